// The activity map: the highlight on arrival, selecting tags, starting a level, home and Back.
#include "engine/Director.h"
#include "game/app/Globals.h"
#include "game/app/Router.h"
#include "game/app/SceneId.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

const json kOrange = {230, 141, 62};
const json kWhite = {255, 255, 255};

class MapTest : public GameSession {
protected:
    // The map in a landscape or portrait window, arrived at with whichLevel as given.
    void showMap(int arrivingWhichLevel, bool landscape = false) {
        host::Options opts;
        opts.windowWidthPx = landscape ? 1024 : 768;
        opts.windowHeightPx = landscape ? 768 : 1024;
        launchFresh(opts);
        ASSERT_TRUE(waitFor("MainScreen"));
        // Set only after the title has arrived, because arriving there resets whichLevel to 0 and
        // would wipe the value under test.
        whichLevel = arrivingWhichLevel;
        enter(SCENE_LEVELS);
    }
    json tag(int level) const { return node("Level" + std::to_string(level) + ".png"); }
    json card(int level) const { return node("BigLevel" + std::to_string(level) + ".png"); }
    json plate(int level) const { return node("LevelName" + std::to_string(level) + ".png"); }
    // The levels whose card shows (scale above 0).
    std::vector<int> shownCards() const {
        std::vector<int> out;
        for (int n = 1; n <= 9; ++n) {
            if (card(n)["sx"].get<float>() > 0.f) out.push_back(n);
        }
        return out;
    }
    // The middle of a tag's picture (its anchor sits at the top centre).
    void tapTag(int level) {
        const json t = tag(level);
        const json& box = t["box"];
        tapAt(box[0].get<float>() + box[2].get<float>() / 2, box[1].get<float>() + box[3].get<float>() / 2);
    }
    void tapCard() { tapAt(isLandscape() ? 560.f : 444.f, 560.f); }
    bool isLandscape() const { return eng::Director::get().getWinSize().width > 800; }
};

struct ArrivalCase {
    int whichLevelBefore;
    int selected;  // level 1-9
};

class ArrivalTest : public MapTest, public testing::WithParamInterface<ArrivalCase> {};

TEST_P(ArrivalTest, HighlightsTheLevelThePlayerComesFrom) {
    const ArrivalCase c = GetParam();
    showMap(c.whichLevelBefore);
    // whichLevel changes its meaning here: before arrival it is the number of the level the player
    // comes from, counted from 1, and once the map is up it is the selected level counted from 0.
    // Coming from level 7 it goes from 7 to 6.
    EXPECT_EQ(globals()["whichLevel"], c.selected - 1);
    EXPECT_EQ(globals()["keyBackPopupAction"], 0);
    // Level 1's card is built shown; the selected one, added later, covers it.
    std::vector<int> shown = {1};
    if (c.selected != 1) shown.push_back(c.selected);
    EXPECT_EQ(shownCards(), shown);
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(tag(n)["color"], n == c.selected ? kOrange : kWhite) << n;
        const bool plateShown = n == 1 || n == c.selected;
        EXPECT_FLOAT_EQ(plate(n)["sx"].get<float>(), plateShown ? 1.f : 0.f) << n;
    }
}

// Values outside 1 to 9, here 0, 11 and -3, fall back to level 1.
INSTANTIATE_TEST_SUITE_P(From, ArrivalTest,
                         testing::Values(ArrivalCase{0, 1}, ArrivalCase{7, 7}, ArrivalCase{2, 2}, ArrivalCase{9, 9},
                                         ArrivalCase{1, 1}, ArrivalCase{11, 1}, ArrivalCase{-3, 1}));

TEST_F(MapTest, TagsHangInAU) {
    // A landscape window shows the map on the portrait stage: the tags hang at the same places.
    for (bool landscape : {false, true}) {
        showMap(0, landscape);
        const float mid = 384.f;
        // Levels 1 to 4 run down the left side, 5 sits in the middle at the bottom, and 6 to 9
        // climb the right side, so level 6 shares its height with level 4 and level 9 with level
        // 1.
        const float xs[] = {100.35f, 100.35f, 100.35f, 100.35f, mid, 666.62f, 666.62f, 666.62f, 666.62f};
        const float ys[] = {830.46f, 639.22f, 444.9f, 232.45f, 232.45f, 232.45f, 444.9f, 639.22f, 830.46f};
        for (int n = 1; n <= 9; ++n) {
            const json t = tag(n);
            EXPECT_NEAR(t["x"].get<float>(), xs[n - 1], 1e-3) << n;
            EXPECT_NEAR(t["y"].get<float>(), ys[n - 1], 1e-3) << n;
            // An anchor y of 1 is the top edge, so the tag hangs down from its position.
            EXPECT_EQ(t["ay"], 1.0) << n;
            EXPECT_EQ(t["tag"], 1) << n;
            EXPECT_EQ(t["actions"], 1) << "the idle pulse";
            EXPECT_NEAR(card(n)["x"].get<float>(), mid, 1e-3);
        }
    }
}

TEST_F(MapTest, SelectingATagGrowsItsCardAndNeverStartsInTheSameTouch) {
    showMap(0, true);
    const double t0 = now();
    const auto middle = [](const json& n) {
        const json& box = n["box"];
        return eng::Vec2(box[0].get<float>() + box[2].get<float>() / 2, box[1].get<float>() + box[3].get<float>() / 2);
    };
    const eng::Vec2 tagAt = middle(tag(8));
    tapAt(tagAt.x, tagAt.y);
    EXPECT_EQ(globals()["whichLevel"], 7);
    EXPECT_EQ(tag(8)["color"], kOrange);
    EXPECT_EQ(tag(1)["color"], kWhite);
    EXPECT_EQ(globals()["keyBackPopupAction"], 0) << "not started";
    // The wait lets card 8 grow and card 1 go. On arrival card 1 stays shown beneath the selected
    // one, but after a touch just the chosen card is left.
    ok("wait 1.1");
    EXPECT_EQ(shownCards(), std::vector<int>{8});
    EXPECT_TRUE(events("scene", "replace", t0).empty());
    const eng::Vec2 cardAt = middle(card(8));
    tapAt(cardAt.x, cardAt.y);
    // Starting turns whichLevel from the index 7 into the level number 8, and keyBackPopupAction
    // goes from 0 to 10.
    EXPECT_EQ(globals()["whichLevel"], 8) << "the second touch starts the photo shoot";
    EXPECT_EQ(globals()["keyBackPopupAction"], 10);
    EXPECT_TRUE(waitFor("PhotoShoot", 5));
}

TEST_F(MapTest, TheSelectedTagAndABouncingTagIgnoreTouches) {
    showMap(0);
    const double t0 = now();
    tapTag(1);
    // One action is the idle pulse alone, so the touch has started no bounce.
    EXPECT_EQ(tag(1)["actions"], 1) << "the selected tag does nothing";
    tapTag(3);
    tapTag(4);
    EXPECT_EQ(globals()["whichLevel"], 3) << "another tag works while the last card still grows";
    // Tag 3 is no longer selected but still bounces from its first touch. The index stays 3, which
    // is tag 4; a touch that counted would make it 2, as happens after the 0.5 s wait.
    tapTag(3);
    EXPECT_EQ(globals()["whichLevel"], 3) << "tag 3 is still bouncing";
    // Two sounds for four touches: just the ones on tags 3 and 4 that counted, so an ignored touch
    // is silent.
    EXPECT_EQ(effectsPlayed("TapButton63.mp3", t0).size(), 2u);
    ok("wait 0.5");
    tapTag(3);
    EXPECT_EQ(globals()["whichLevel"], 2);
}

TEST_F(MapTest, StartingLevelNineGoesToTheCookingMapWithoutAdvertisement) {
    showMap(0);
    tapTag(9);
    ok("wait 1.1");
    const double t0 = now();
    tapCard();
    EXPECT_EQ(globals()["whichLevel"], 9);
    EXPECT_EQ(node("home.png")["opacity"], 254);
    EXPECT_FALSE(eng::Director::get().getEventDispatcher().isEnabled()) << "touches held for 0.5 s";
    ok("wait 0.55");
    EXPECT_TRUE(eng::Director::get().getEventDispatcher().isEnabled());
    // The dispatcher is on again here, so it is the started map itself that refuses: selecting tag
    // 2 would have set whichLevel to 1.
    tapTag(2);
    EXPECT_EQ(globals()["whichLevel"], 9) << "a started map takes no more touches";
    ok("wait 0.5");
    EXPECT_EQ(events("effect", "stopAll", t0).size(), 1u);
    ok("wait 0.6");
    EXPECT_EQ(find("type", "Label")["text"], "Resources are");
    EXPECT_TRUE(waitFor("LevelScreen_Cooking", 5));
    EXPECT_TRUE(hostCalls("ShowFullScreenAd", t0).empty());
}

TEST_F(MapTest, StartAreaIsTheCardsInnerRectangle) {
    struct Case {
        float x, y;
        bool starts;
    };
    // The card of level 1 in portrait: 420 × 540 centred at (384, 540); its start area is
    // x 294-594, y 390-790 on screen.
    for (const Case& c : {Case{300, 400, true}, Case{590, 785, true}, Case{290, 500, false}, Case{444, 385, false},
                          Case{444, 795, false}, Case{598, 500, false}}) {
        // The first two points sit just inside opposite corners, the other four just outside the
        // left, lower, upper and right edges. The map is launched afresh for each, because a
        // started map takes no more touches.
        showMap(0);
        tapAt(c.x, c.y);
        EXPECT_EQ(globals()["keyBackPopupAction"], c.starts ? 10 : 0) << c.x << "," << c.y;
    }
}

TEST_F(MapTest, HomeAndBackLeadToTheTitleOnce) {
    for (const char* way : {"home", "back"}) {
        showMap(0);
        const double t0 = now();
        // Both ways are used twice in a row with no wait between, and the second use must not
        // bring a second scene change.
        if (std::string(way) == "home") {
            tapPicture("home.png");
            tapPicture("home.png");
        } else {
            ok("back\nback");
        }
        ok("wait 0.5");
        const std::vector<json> changes = events("scene", "replace", t0);
        ASSERT_EQ(changes.size(), 1u) << way;
        // The way home leads through LoadingScreen, so MainScreen shows up only after it.
        EXPECT_EQ(changes[0]["class"], "LoadingScreen");
        EXPECT_TRUE(waitFor("MainScreen", 5)) << way;
        EXPECT_TRUE(hostCalls("ShowFullScreenAd", t0).empty());
    }
}

}  // namespace
}  // namespace gametest
