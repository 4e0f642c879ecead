// The groom dress-up on the virtual clock: the saved look he is built with, the locks on his even
// items, the trail's cool-down, the item pages, and the competition button that needs both tools
// used during the visit and opens the popup of the balance.
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "game/app/Globals.h"
#include "game/progress/LockFamilies.h"
#include "game/styling/GroomFigure.h"
#include "game/styling/LookState.h"
#include "game/wedding/MenDressup.h"
#include "tests/game/DrawnPictures.h"
#include "tests/game/StylingFixture.h"

namespace {

using P = GroomPart;
using gametest::worldBox;

class GroomTest : public stylingtest::StylingSession {
protected:
    void SetUp() override {
        StylingSession::SetUp();
        launch();
    }
    MenDressup* md() const { return screen<MenDressup>(); }
    const eng::Sprite* part(P p) const { return md()->groom().part(p); }
    // The trail's four sparkle sounds started since t.
    int sparkles(double t) const {
        int n = 0;
        for (const char* f : {"sparkle.mp3", "Sparkle68.mp3", "Sparkle72.mp3", "Sparkle77.mp3"}) n += plays(f, t);
        return n;
    }
    int popups(const std::string& className) const { return static_cast<int>(findEvery("class", className).size()); }
    // An open item of each tool; the second tool's completes the visit.
    void dressBothTools(int item = 3) {
        for (int tool = 1; tool <= kGroomTools; ++tool) {
            chooseTool(tool);
            tapItem(item);
            waitSec(stylingtest::kSettleSec);
        }
    }
};

TEST_F(GroomTest, TheSavedLookDressesHimOnEntryAndHandsFollowItemsFourEightAndTen) {
    struct Case {
        int first, second;
        const char* firstPicture;
        bool hands, secondShown;
    };
    for (const Case& c :
         {Case{8, 0, "MDV_Panel1_UI8.png", true, false}, Case{5, 6, "MDV_Panel1_UI5.png", false, true},
          Case{0, 0, "MDV_Panel1_UI1.png", false, false}, Case{10, 2, "MDV_Panel1_UI10.png", true, true}}) {
        SCOPED_TRACE(c.first);
        WhichMenDressTouch[1] = c.first;
        WhichMenDressTouch[2] = c.second;
        enter(SCENE_MEN_DRESSUP);
        EXPECT_EQ(whichLevel, SCENE_MEN_DRESSUP);
        EXPECT_EQ(md()->groom().layer()->getPosition(), eng::Vec2(50, 0));
        EXPECT_EQ(part(P::FirstItem)->getFileName(), c.firstPicture);
        EXPECT_EQ(part(P::Hands)->isVisible(), c.hands);
        if (c.hands) {
            EXPECT_EQ(part(P::Hands)->getFileName(), "MDV_Hand" + std::to_string(c.first) + ".png");
        }
        EXPECT_EQ(part(P::SecondItem)->isVisible(), c.secondShown);
        // The item panel waits off screen until the first tool is chosen.
        EXPECT_EQ(md()->itemPanel()->getPositionX(), 1300.f);
        EXPECT_EQ(md()->currentTool(), 0);
    }
}

TEST_F(GroomTest, EvenItemsAreLockedAtEveryLaunchUntilAVideoOddOnesNever) {
    enter(SCENE_MEN_DRESSUP);
    for (int tool = 1; tool <= kGroomTools; ++tool) {
        for (int n = 1; n <= kGroomItems; ++n) {
            const eng::Sprite* badge = md()->locks().badge(groomLockNumber(tool, n));
            const bool even = n % 2 == 0;
            ASSERT_EQ(badge != nullptr, even) << tool << " " << n;
            if (!even) continue;
            EXPECT_TRUE(badge->isVisible()) << tool << " " << n;
            // The badge keeps its own size on the shrunk icon.
            EXPECT_NEAR(badge->getScaleX() * md()->items(tool).scale, 1.f, 1e-4) << tool;
        }
    }
    // A locked item asks for the video and leaves the groom as he was.
    chooseTool(1);
    const double start = now();
    tapItem(2);
    EXPECT_EQ(plays("TapButton63.mp3", start), 0) << "a locked item's tap is silent";
    const double completed = answerVideo("video-complete", "MenDressup");
    EXPECT_EQ(events("scene", "push", start).size(), 1u);
    EXPECT_EQ(part(P::FirstItem)->getFileName(), "MDV_Panel1_UI1.png");
    EXPECT_EQ(WhichMenDressTouch[1], 0);
    // The unlock is flushed and hides the badge; the second touch dresses him.
    EXPECT_EQ(events("store", "flush", completed).size(), 2u);
    EXPECT_FALSE(md()->locks().badge(groomLockNumber(1, 2))->isVisible());
    EXPECT_EQ(settings()["isMenDressupToolLock_1_2"], false);
    tapItem(2);
    EXPECT_EQ(part(P::FirstItem)->getFileName(), "MDV_Panel1_UI2.png");
    EXPECT_EQ(WhichMenDressTouch[1], 2);
    // The next launch locks it again.
    launch();
    enter(SCENE_MEN_DRESSUP);
    EXPECT_TRUE(md()->locks().badge(groomLockNumber(1, 2))->isVisible());
}

TEST_F(GroomTest, ASecondItemWithinTheCoolDownGetsNoTrailAndTrailsLeaveWhenDone) {
    enter(SCENE_MEN_DRESSUP);
    chooseTool(2);
    double t = now();
    tapItem(1);
    waitSec(1.5);
    tapItem(3);
    waitSec(0.05);
    EXPECT_EQ(emitters("ToolCompletion.plist"), 1);
    EXPECT_EQ(sparkles(t), 1);
    EXPECT_EQ(part(P::SecondItem)->getFileName(), "MDV_Panel2_UI3.png");
    EXPECT_EQ(WhichMenDressTouch[2], 3);
    // Past the cool-down the next item gets its own trail.
    waitSec(0.1);
    t = now();
    tapItem(5);
    waitSec(0.05);
    EXPECT_EQ(sparkles(t), 1);
    EXPECT_GE(emitters("ToolCompletion.plist"), 1);
    waitSec(4.0);
    EXPECT_EQ(emitters("ToolCompletion.plist"), 0) << "every trail removes itself";
}

TEST_F(GroomTest, ItemPagesOfThreeEndAtTenWithTheOuterPageButtonsDimmed) {
    enter(SCENE_MEN_DRESSUP);
    chooseTool(1);
    const std::vector<std::pair<int, int>> pages = {{1, 3}, {4, 6}, {7, 9}, {10, 10}};
    for (size_t page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(md()->firstItem(), pages[page].first);
        EXPECT_EQ(md()->lastItem(), pages[page].second);
        EXPECT_EQ(md()->itemPageButton(false)->getOpacity(), page == 0 ? 150 : 255);
        EXPECT_EQ(md()->itemPageButton(true)->getOpacity(), page == 3 ? 150 : 255);
        for (int n = 1; n <= kGroomItems; ++n) {
            const bool onPage = n >= pages[page].first && n <= pages[page].second;
            EXPECT_NEAR(md()->itemIcon(1, n)->getScaleX(), onPage ? 0.23f : 0.f, 1e-4) << n;
        }
        if (page + 1 < pages.size()) {
            tapNode(md()->itemPageButton(true));
            waitSec(stylingtest::kSettleSec);
        }
    }
    // The dimmed next button does not react on the last page.
    tapNode(md()->itemPageButton(true));
    waitSec(stylingtest::kSettleSec);
    EXPECT_EQ(md()->itemPage(), 3);
    // The second tool starts again on page 0, at its own scale; its dimmed previous button does nothing.
    chooseTool(2);
    tapNode(md()->itemPageButton(false));
    waitSec(stylingtest::kSettleSec);
    EXPECT_EQ(md()->itemPage(), 0);
    EXPECT_NEAR(md()->itemIcon(2, 1)->getScaleX(), 0.6f, 1e-4);
}

TEST_F(GroomTest, BothToolsUsedThisVisitBringTheCompetitionOfTheBalanceAndEveryLaterChoiceCelebrates) {
    struct Case {
        int stars;
        const char* popup;
    };
    for (const Case& c : {Case{1, "NotEnoughCoinPopup"}, Case{2, "CompiteStarPopup"}}) {
        SCOPED_TRACE(c.stars);
        launchFresh();
        ok("set collectStar int " + std::to_string(c.stars));
        // A look chosen on an earlier visit does not count for this one.
        WhichMenDressTouch[1] = 3;
        WhichMenDressTouch[2] = 3;
        enter(SCENE_MEN_DRESSUP);
        eng::Sprite* competition = md()->forwardButton();
        chooseTool(1);
        tapItem(1);
        waitSec(stylingtest::kSettleSec);
        EXPECT_EQ(competition->getScaleX(), 0.f);
        tapNode(competition);  // scale 0: cannot be hit
        waitSec(0.5);
        EXPECT_EQ(popups(c.popup), 0);
        chooseTool(2);
        tapItem(1);
        waitSec(stylingtest::kSettleSec);
        EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), 1);
        EXPECT_EQ(competition->getNumberOfRunningActions(), 1);
        tapItem(3);
        waitSec(stylingtest::kSettleSec);
        EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), 2) << "every later choice celebrates";
        EXPECT_EQ(competition->getNumberOfRunningActions(), 1) << "one pulse, restarted";
        waitSec(0.5);
        const double start = now();
        tapNode(competition);
        EXPECT_EQ(md()->menuButton()->getOpacity(), 254);
        waitSec(0.6);
        EXPECT_EQ(popups(c.popup), 1);
        EXPECT_EQ(popups("NotEnoughCoinPopup") + popups("CompiteStarPopup"), 1);
        EXPECT_TRUE(events("scene", "replace", start).empty());
        EXPECT_EQ(settings().value("collectStar", -1), c.stars) << "opening the popup costs nothing";
        // The celebrations have died away and left the scene.
        waitSec(4.0);
        EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), 0);
    }
}

TEST_F(GroomTest, MenuAndBackKeyLeaveOnceForTheMap) {
    expectMenuAndBackLeaveOnce([&] { enter(SCENE_MEN_DRESSUP); }, [&] { return md()->menuButton(); });
}

}  // namespace
