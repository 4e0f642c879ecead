// The board that ends a cooking level, opened over a stand-in kitchen: what the won and the lost
// boards show, what a won level stores and pays however early the player leaves, the balance
// counting up as the stars land, and the touches it takes.
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/app/LoadingScreen.h"
#include "game/app/PlaceholderScreen.h"
#include "game/cooking/WellDonePopup.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

constexpr int kBalance = 5;  // stars before the level
constexpr int kPopupZ = 1000;
// The board has popped up this long after it was opened.
constexpr double kPopUpSec = 0.6;

class CookingResultTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        launch();
        ok("set isTrakingPermissionShown bool true\nset collectStar int " + std::to_string(kBalance));
        enter(PlaceholderScreen::createScene("CookingServing", FrameKind::B), "CookingServing");
    }
    // The board over the kitchen, as the kitchen adds it when the level ends.
    WellDonePopup* open(bool won, int stars, int target = 5, int served = 5) {
        popup_ = WellDonePopup::create(won, stars, target, served);
        runningScreen()->addChild(popup_, kPopupZ);
        opened_ = now();
        return popup_;
    }
    // Waits until `sec` after the board was opened.
    void until(double sec) { waitSec(sec - (now() - opened_)); }
    int stored(const std::string& key) const { return settings().value(key, -1); }
    std::string balanceShown() const { return popup_->balanceLabel()->getString(); }
    // The middle of a board button, in design points.
    void tapButton(const eng::Sprite* button) {
        const eng::Vec2 p = button->getParent()->convertToWorldSpace(button->getPosition());
        tapAt(p.x, p.y);
    }
    size_t plays(const std::string& file) const { return effectsPlayed(file, opened_).size(); }

    WellDonePopup* popup_ = nullptr;
    double opened_ = 0;
};

TEST_F(CookingResultTest, AWonLevelIsRecordedInOneFlushAsTheBoardHasPoppedUp) {
    open(true, 3);
    until(kPopUpSec - 0.05);
    EXPECT_EQ(stored("reachLevel"), 1);
    EXPECT_EQ(stored("collectStar"), kBalance);
    const double before = now();
    until(kPopUpSec + 0.05);
    EXPECT_EQ(stored("levelStar_1"), 3);
    EXPECT_EQ(stored("reachLevel"), 2);
    EXPECT_EQ(stored("collectStar"), kBalance + 3);
    EXPECT_EQ(events("store", "flush", before).size(), 1u);
    EXPECT_EQ(popup_->board()->getScaleX(), 1.f);
    EXPECT_EQ(plays("cheer.mp3"), 1u);
    EXPECT_EQ(plays("effect_chooseroom.mp3"), 1u);
    EXPECT_EQ(plays("LevelFail.mp3"), 0u);
}

TEST_F(CookingResultTest, TheBalanceCountsUpAsEachStarLandsAndTheStarsLeaveNoTrace) {
    open(true, 3);
    // Star i lands 0.8 i + 1.0 s after the board has popped up.
    for (int i = 0; i < 3; ++i) {
        const double lands = kPopUpSec + 1.0 + 0.8 * i;
        until(lands - 0.05);
        EXPECT_EQ(balanceShown(), std::to_string(kBalance + i)) << "before star " << i;
        EXPECT_EQ(plays("Coin.mp3"), static_cast<size_t>(i));
        until(lands + 0.05);
        EXPECT_EQ(balanceShown(), std::to_string(kBalance + i + 1)) << "after star " << i;
        EXPECT_EQ(popup_->starsInFlight(), 2 - i);
    }
    EXPECT_EQ(plays("star.mp3"), 3u);
    EXPECT_EQ(stored("collectStar"), kBalance + 3);
    // The flying copies and the confetti remove themselves once done.
    until(8.0);
    EXPECT_EQ(findEvery("picture", "WellDoneStar_1.png").size(), 3u);
    EXPECT_TRUE(findEvery("type", "Particles").empty());
}

TEST_F(CookingResultTest, EveryEarnedStarIsPaidOnceHoweverEarlyThePlayerLeaves) {
    struct Case {
        const char* when;
        double leaveSec;  // after the board was opened
        bool byNext;      // through the next button, else the scene is replaced under it
    };
    // A negative time: the first frame the board takes a tap.
    for (const Case& c :
         {Case{"during the pop-up", 0.3, false}, Case{"the moment it has popped up", -1, true},
          Case{"with two stars in the air", kPopUpSec + 1.2, true}, Case{"after every star", kPopUpSec + 3.0, true}}) {
        SCOPED_TRACE(c.when);
        launchFresh();
        ok("set isTrakingPermissionShown bool true\nset collectStar int " + std::to_string(kBalance));
        enter(PlaceholderScreen::createScene("CookingServing", FrameKind::B), "CookingServing");
        open(true, 3);
        if (c.leaveSec < 0) {
            while (popup_->board()->getNumberOfRunningActions() > 0) session->frames(1);
        } else {
            until(c.leaveSec);
        }
        if (c.byNext) {
            tapButton(popup_->nextButton());
        } else {
            LoadingScreen::goToAtOnce(SCENE_COOKING, Advert::None);
        }
        ASSERT_TRUE(waitFor("LoadingScreen", 1.0));
        ASSERT_TRUE(waitFor("CookingServing"));
        EXPECT_EQ(stored("levelStar_1"), 3);
        EXPECT_EQ(stored("reachLevel"), 2);
        EXPECT_EQ(stored("collectStar"), kBalance + 3);
    }
}

TEST_F(CookingResultTest, AWinWithNoStarsStillPassesTheLevel) {
    open(true, 0);
    until(4.0);
    EXPECT_EQ(stored("levelStar_1"), 0);
    EXPECT_EQ(stored("reachLevel"), 2);
    EXPECT_EQ(stored("collectStar"), kBalance);
    EXPECT_EQ(balanceShown(), std::to_string(kBalance));
    EXPECT_EQ(findEvery("picture", "WellDoneStar_0.png").size(), 3u);
    for (const json& star : findEvery("picture", "WellDoneStar_0.png")) EXPECT_TRUE(star["visible"].get<bool>());
    for (const json& star : findEvery("picture", "WellDoneStar_1.png")) EXPECT_EQ(star["opacity"], 0);
    EXPECT_EQ(plays("star.mp3"), 0u);
    EXPECT_EQ(plays("Coin.mp3"), 0u);
}

TEST_F(CookingResultTest, ALostLevelShowsTheTryAgainBoardAndStoresNothing) {
    ok("set reachLevel int 4\nset levelStar_4 int 2");
    const json before = settings();
    open(false, 2);
    until(4.0);
    EXPECT_EQ(popup_->board()->getFileName(), "LevelTryAgainPopup.png");
    EXPECT_EQ(popup_->nextButton()->getFileName(), "ReplayBtn.png");
    for (const json& star : findEvery("picture", "WellDoneStar_0.png")) EXPECT_FALSE(star["visible"].get<bool>());
    for (const json& star : findEvery("picture", "WellDoneStar_1.png")) EXPECT_EQ(star["opacity"], 0);
    EXPECT_EQ(plays("LevelFail.mp3"), 1u);
    EXPECT_EQ(plays("cheer.mp3") + plays("star.mp3") + plays("Coin.mp3"), 0u);
    tapButton(popup_->nextButton());
    ASSERT_TRUE(waitFor("CookingServing"));
    EXPECT_EQ(settings(), before);
}

TEST_F(CookingResultTest, TheServedCountNeverShowsMoreThanTheTarget) {
    struct Case {
        int target, served;
        const char* shown;
    };
    for (const Case& c : {Case{5, 3, "3/5"}, Case{12, 12, "12/12"}, Case{12, 15, "12/12"}, Case{5, 0, "0/5"}}) {
        SCOPED_TRACE(c.shown);
        open(c.served >= c.target, 1, c.target, c.served);
        const json text = find("size", 65);
        EXPECT_EQ(text["text"], c.shown);
        popup_->removeFromParent();
    }
}

TEST_F(CookingResultTest, TapsDuringThePopUpAndWithinFourSecondsOfAPressAreIgnored) {
    open(true, 3);
    until(0.3);
    tapButton(popup_->menuButton());
    // The kitchen under the dimming takes no touch either: its home button does nothing.
    tapPicture("home.png");
    until(kPopUpSec + 0.1);
    EXPECT_EQ(plays("buttonup.mp3"), 0u);
    EXPECT_TRUE(events("scene", "replace", opened_).empty());
    tapButton(popup_->backButton());
    waitSec(0.2);
    tapButton(popup_->menuButton());
    EXPECT_EQ(plays("buttonup.mp3"), 1u);
    ASSERT_TRUE(waitFor("LevelScreen_Cooking"));
    const std::vector<json> replaced = events("scene", "replace", opened_);
    ASSERT_GE(replaced.size(), 1u);
    EXPECT_EQ(replaced[0]["class"], "LoadingScreen");
    EXPECT_EQ(replaced[0]["fade"], 0);
    EXPECT_EQ(hostCalls("ShowFullScreenAd", opened_).size(), 1u);
}

}  // namespace
}  // namespace gametest
namespace gametest {
namespace {

using KitchenResultTest = GameSession;

// The mean brightness (0-255) of the frame's rows from `fromShare` to `toShare` of its height.
double meanBrightness(const std::vector<uint8_t>& rgba, int w, int h, double fromShare, double toShare) {
    double sum = 0;
    size_t n = 0;
    for (int y = static_cast<int>(h * fromShare); y < static_cast<int>(h * toShare); ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = (static_cast<size_t>(y) * w + x) * 4;
            sum += (rgba[i] + rgba[i + 1] + rgba[i + 2]) / 3.0;
            ++n;
        }
    }
    return n ? sum / static_cast<double>(n) : 0;
}

// Once the clock has run out, the kitchen shows darkened around the try-again board, in every
// window shape: its top strip and its lowest rows, which the board leaves in view.
TEST_F(KitchenResultTest, TheKitchenDarkensBehindTheBoard) {
    for (const auto& [w, h] : {std::pair{768, 1024}, {1024, 768}, {1080, 1920}, {1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        host::Options opts;
        opts.windowWidthPx = w;
        opts.windowHeightPx = h;
        launchFresh(opts);
        ok("set isTrakingPermissionShown bool true");
        skipCookingTutorials();
        enter(SCENE_COOKING);
        waitSec(1);
        std::vector<uint8_t> before, after;
        int fw = 0, fh = 0;
        ASSERT_TRUE(session->frame(before, fw, fh));
        for (int i = 0; i < 300 && find("class", "WellDonePopup").is_null(); ++i) waitSec(1);
        ASSERT_FALSE(find("class", "WellDonePopup").is_null());
        waitSec(1);  // the dimming has faded in
        ASSERT_TRUE(session->frame(after, fw, fh));
        for (const auto& [from, to] : {std::pair{0.0, 0.05}, {0.92, 1.0}}) {
            EXPECT_LT(meanBrightness(after, fw, fh, from, to), 0.5 * meanBrightness(before, fw, fh, from, to))
                << "rows " << from << " to " << to;
        }
    }
}

}  // namespace
}  // namespace gametest
