// The rate popup over the title screen: stars, rate, close, and the touches it takes.
#include <algorithm>

#include "game/app/Globals.h"
#include "game/app/SceneId.h"
#include "tests/game/DrawnPictures.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

// Brings the popup up before the test body runs and fails at once unless exactly one is there. The
// helpers keep no state: they look the stars and the popup up in the scene tree at the moment of
// the call, so they stay right after a tap or a wait.
class RatePopupTest : public GameSession {
protected:
    // The title screen on the visit that offers the rating, with the board slid in.
    void SetUp() override {
        GameSession::SetUp();
        launch();
        // The visit count has to be stored before the title screen is entered, since that visit is
        // the one expected to show the popup.
        ok("wait 2.2\nset userEnterInGameCount int 4");
        enter(SCENE_MAIN);
        ok("wait 1.2");
        ASSERT_EQ(findEvery("class", "RatePopup").size(), 1u);
    }
    // Stars count from 1, so k must be 1 to 5 and star 5 is stars[4]. A failed ASSERT here leaves
    // this helper only; the test goes on.
    void tapStar(int k) {
        const std::vector<json> stars = findEvery("picture", "RateusStar.png");
        ASSERT_EQ(stars.size(), 5u);
        tapAt(stars[static_cast<size_t>(k - 1)]["wx"].get<float>(),
              stars[static_cast<size_t>(k - 1)]["wy"].get<float>());
    }
    // The five star pictures stay in the tree whether lit or not, so the visible ones are counted:
    // after tapStar(3) there are five nodes and the result is 3.
    int starsShown() const {
        int n = 0;
        for (const json& s : findEvery("picture", "RateusStar.png")) n += s["visible"].get<bool>() ? 1 : 0;
        return n;
    }
    bool popupOpen() const { return !findEvery("class", "RatePopup").empty(); }
    std::vector<std::string> logLines() const {
        std::vector<std::string> out;
        for (const json& e : events("log")) out.push_back(e["text"]);
        return out;
    }
};

TEST_F(RatePopupTest, SlidesInDimmedWithTheRateButtonDimmed) {
    const json board = node("RateusPopup.png");
    EXPECT_NEAR(board["wx"].get<float>(), 384.f, 1e-2);
    EXPECT_NEAR(board["wy"].get<float>(), 512.f, 1e-2);
    EXPECT_EQ(find("type", "LayerColor")["opacity"], 150);
    EXPECT_EQ(node("Pop_RateusBtn.png")["opacity"], 100);
    EXPECT_EQ(starsShown(), 0);
}

TEST_F(RatePopupTest, ItsDimCoversTheWholeWindowInEveryShape) {
    for (const Window& win : kAllWindows) {
        SCOPED_TRACE(win.name);
        // The window is fixed at launch, so the steps of SetUp are repeated for each shape.
        launchFresh(windowed(win));
        ok("wait 2.2\nset userEnterInGameCount int 4");
        enter(SCENE_MAIN);
        ok("wait 1.2");
        const json dim = find("type", "LayerColor");
        ASSERT_FALSE(dim.is_null());
        EXPECT_TRUE(inside(designArea(win), boxOf(dim))) << "the dim covers only " << str(boxOf(dim));
    }
}

TEST_F(RatePopupTest, RateBeforeAStarDoesNothing) {
    tapPicture("Pop_RateusBtn.png");
    // Long enough for a close to finish, as CloseWithoutRating shows, so a popup still open means
    // none was begun.
    ok("wait 1.5");
    EXPECT_TRUE(popupOpen());
    EXPECT_EQ(node("RateusPopup.png")["opacity"], 255);
}

// `never` is the expected isRateNever and also tells whether the store is asked for; it changes
// between 3 and 4 stars.
struct RatingCase {
    int stars;
    bool never;
};

class RatingTest : public RatePopupTest, public testing::WithParamInterface<RatingCase> {};

TEST_P(RatingTest, RateClosesAndOnlyGoodRatingsOpenTheStore) {
    const RatingCase c = GetParam();
    tapStar(c.stars);
    EXPECT_EQ(starsShown(), c.stars);
    EXPECT_EQ(node("Pop_RateusBtn.png")["opacity"], 255);
    tapPicture("Pop_RateusBtn.png");
    // The board drops from 255 to 254 once the tap on Rate is accepted. From then on stars take no
    // taps: with 5 chosen, tapStar(1) would otherwise leave one shown.
    EXPECT_EQ(node("RateusPopup.png")["opacity"], 254);
    tapStar(1);
    EXPECT_EQ(starsShown(), c.stars) << "busy while it closes";
    EXPECT_EQ(settings().value("isRateNever", false), c.never);
    EXPECT_EQ(hostCalls("rateUs").size(), c.never ? 1u : 0u);
    const std::vector<std::string> lines = logLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "abcd: countStar =" + std::to_string(c.stars)), 1);
    // The two waits, 1.3 s and 0.2 s, bracket the end of the slide, when the popup leaves the
    // tree.
    ok("wait 1.3");
    EXPECT_TRUE(popupOpen()) << "still sliding out";
    ok("wait 0.2");
    EXPECT_FALSE(popupOpen());
}

INSTANTIATE_TEST_SUITE_P(Stars, RatingTest,
                         testing::Values(RatingCase{1, false}, RatingCase{3, false}, RatingCase{4, true},
                                         RatingCase{5, true}));

TEST_F(RatePopupTest, FifthThenFirstStarLeavesOneShown) {
    tapStar(5);
    tapStar(1);
    // A new tap replaces the rating, up or down; it isn't added to the old one.
    EXPECT_EQ(starsShown(), 1);
    const std::vector<json> stars = findEvery("picture", "RateusStar.png");
    EXPECT_TRUE(stars[0]["visible"].get<bool>());
}

TEST_F(RatePopupTest, CloseWithoutRating) {
    tapStar(5);
    tapPicture("CloseBtn.png");
    ok("wait 1.5");
    EXPECT_FALSE(popupOpen());
    EXPECT_FALSE(settings().contains("isRateNever"));
    EXPECT_TRUE(hostCalls("rateUs").empty());
}

TEST_F(RatePopupTest, TouchesNeverReachTheScreenUnderneath) {
    // Entering the title screen logged events of its own, so the checks below look only at what
    // came after this moment.
    const double t0 = now();
    for (const char* picture : {"Sound-On.png", "more apps.png", "MS_play-button.png", "MS_Title.png"}) {
        tapPicture(picture);
    }
    ok("wait 1");
    // Still 1: the tap on the sound button did not toggle the music.
    EXPECT_EQ(Music, 1);
    EXPECT_TRUE(hostCalls("moreApps", t0).empty());
    EXPECT_TRUE(events("scene", "replace", t0).empty());
    EXPECT_TRUE(findEvery("file", "ToolCompletion.plist").empty());
    EXPECT_TRUE(findEvery("file", "ToolCompleteParticle.plist").empty());
    ok("back");
    EXPECT_EQ(hostCalls("exitGameAdPopup", t0).size(), 1u) << "the Back key still belongs to the title screen";
}

}  // namespace
}  // namespace gametest
