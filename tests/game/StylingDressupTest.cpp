// The bridal dress-up on the virtual clock: its tool and item pages, the item panel that must
// stand in place, the dress top, the locks it shares with the makeup studio, the look it is built
// with, and the competition button with its popups and its one second of deafness.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "game/app/Globals.h"
#include "game/progress/LockFamilies.h"
#include "game/styling/BrideFigure.h"
#include "game/styling/DressupView.h"
#include "tests/game/DrawnPictures.h"
#include "tests/game/StylingFixture.h"

namespace {

using P = BridePart;
using gametest::worldBox;
using stylingtest::json;

// Each test gets a launched game and enters the dress-up itself, so stars, locks and the look can
// be set in between. Taps go through the shared helpers, and results are read from the running
// scene, the figure's pictures and the look globals.
class DressupTest : public stylingtest::StylingSession {
protected:
    void SetUp() override {
        StylingSession::SetUp();
        launch();
    }
    // Asks for the running scene on each call, so it stays right after a second entry, where a
    // pointer kept from the first would be stale. It needs a dress-up to be the running scene.
    DressupView* dv() const { return screen<DressupView>(); }
    const eng::Sprite* part(P p) const { return dv()->figure().part(p); }
    // An item counts as shown when its icon has a scale above 0; the items of other pages stand at
    // scale 0. Only the current tool is looked at, and the numbers come out in rising order.
    std::vector<int> shownItems() const {
        std::vector<int> out;
        for (int n = 1; n <= dv()->itemsPerTool(); ++n) {
            if (dv()->itemIcon(dv()->currentTool(), n)->getScaleX() > 0.f) out.push_back(n);
        }
        return out;
    }
    // Item 1 of every tool (no tool locks its first item): the last one completes the look.
    void dressEveryTool() {
        // Going upwards leaves the last tool, 8, as the current one, which the competition test
        // relies on.
        for (int tool = 1; tool <= dv()->toolCount(); ++tool) {
            chooseTool(tool);
            tapItem(1);
            waitSec(stylingtest::kSettleSec);
        }
    }
    // Counts the popups of the class now standing in the running scene, so 0 means that none is
    // up.
    int popups(const std::string& className) const { return static_cast<int>(findEvery("class", className).size()); }
};

TEST_F(DressupTest, ToolPagesShowTwoToolsAndTheNecklacesAtFourFifths) {
    enter(SCENE_DRESSUP);
    DressupView* d = dv();
    // One row for each page, with its left and right tool. The third page holds the necklaces,
    // tools 5 and 6, at 0.8.
    const std::vector<std::vector<float>> scales = {{1, 1}, {1, 1}, {0.8f, 0.8f}, {1, 1}};
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        for (int t = 1; t <= 8; ++t) {
            // Tools count from 1 and pages from 0. Tool 6 gives (6 - 1) / 2 = 2 and (6 - 1) % 2 =
            // 1, the right place on the third page, so 0.8 is expected there and 0 on the other
            // pages.
            const bool onPage = (t - 1) / 2 == page;
            const float want = onPage ? scales[static_cast<size_t>(page)][static_cast<size_t>((t - 1) % 2)] : 0.f;
            EXPECT_NEAR(d->toolIcon(t)->getScaleX(), want, 1e-4) << "tool " << t;
        }
        // At either end the button that leads nowhere is dimmed to 150.
        EXPECT_EQ(d->toolPageButton(false)->getOpacity(), page == 0 ? 150 : 255);
        EXPECT_EQ(d->toolPageButton(true)->getOpacity(), page == 3 ? 150 : 255);
        // Also tapped on the last page, where the page must not change.
        tapNode(d->toolPageButton(true));
        waitSec(0.45);
    }
    EXPECT_EQ(d->toolPage(), 3) << "the dimmed next button ignores taps";
    // The smaller necklace icons still react.
    chooseTool(6);
    EXPECT_EQ(d->currentTool(), 6);
}

TEST_F(DressupTest, TheDressAndTheLongNecklacePageTwoItemsAtATimeTheOthersThree) {
    struct Case {
        int tool;
        std::vector<std::vector<int>> pages;
    };
    // Ten items make five pages of two, or three pages of three and a last page with item 10
    // alone.
    const std::vector<std::vector<int>> twos = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}};
    const std::vector<std::vector<int>> threes = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10}};
    enter(SCENE_DRESSUP);
    for (const Case& c : {Case{2, twos}, Case{6, twos}, Case{1, threes}, Case{8, threes}}) {
        // Choosing a tool must bring up its first item page, since the comparison starts with the
        // first entry for each tool.
        chooseTool(c.tool);
        for (size_t page = 0; page < c.pages.size(); ++page) {
            EXPECT_EQ(shownItems(), c.pages[page]) << "tool " << c.tool << " page " << page;
            EXPECT_EQ(dv()->itemPageButton(true)->getOpacity(), page + 1 == c.pages.size() ? 150 : 255);
            if (page + 1 == c.pages.size()) break;
            tapNode(dv()->itemPageButton(true));
            waitSec(stylingtest::kSettleSec);
        }
    }
}

TEST_F(DressupTest, AnItemTappedWhileThePanelSlidesInDoesNothing) {
    enter(SCENE_DRESSUP);
    DressupView* d = dv();
    // The panel waits at x 1300, beyond the right edge of the 768-point wide screen, until a tool
    // is chosen.
    EXPECT_EQ(d->itemPanel()->getPositionX(), 1300.f);
    // The icon is tapped directly because chooseTool would wait until the panel had settled.
    tapNode(d->toolIcon(1));
    waitSec(0.85);  // the items have grown; the panel has a fifth of its way left
    // With touches back on the panel still has to stand in place before an item takes a tap.
    d->EnableTouch();
    // The icon itself is at rest, so if the tap is refused, the reason is the moving panel and not
    // a bounce.
    ASSERT_EQ(d->itemIcon(1, 1)->getNumberOfRunningActions(), 0);
    const float midway = d->itemPanel()->getPositionX();
    EXPECT_GT(midway, 0.f);
    EXPECT_LT(midway, 1300.f);
    const double start = now();
    tapNode(d->itemIcon(1, 1));
    EXPECT_EQ(WhichHairTouch, 0);
    EXPECT_EQ(plays("TapButton63.mp3", start), 0);
    // With the 0.85 s before, this makes 1.05 s, the same wait that chooseTool uses for the panel
    // to settle.
    waitSec(0.2);
    EXPECT_EQ(d->itemPanel()->getPositionX(), 0.f);
    tapNode(d->itemIcon(1, 1));
    EXPECT_EQ(WhichHairTouch, 1);
    EXPECT_EQ(part(P::Hair)->getFileName(), "MV_Hair1.png");
}

TEST_F(DressupTest, DressThreeBringsTheDressTopAndARebuiltFigureShowsItsOtherPicture) {
    ok("set DressupView_1 bool false");  // dress 3 carries lock 1
    enter(SCENE_DRESSUP);
    chooseTool(2);
    // The dress tool shows two items at a time, so tapItem turns one page to reach item 3, one
    // more for item 5, and then one back for item 3 again.
    tapItem(3);
    EXPECT_EQ(part(P::Dress)->getFileName(), "DV_Dress3.png");
    EXPECT_TRUE(part(P::DressTop)->isVisible());
    EXPECT_EQ(part(P::DressTop)->getFileName(), "DV_DressUpper3.png");
    tapItem(5);
    EXPECT_EQ(part(P::Dress)->getFileName(), "DV_Dress5.png");
    EXPECT_FALSE(part(P::DressTop)->isVisible());
    tapItem(3);
    EXPECT_EQ(WhichDressTouch, 3);
    // The second entry builds a new figure from the look state. The dress is the same, but its top
    // now has the DressUp picture instead of the DressUpper one shown when the dress was picked.
    enter(SCENE_DRESSUP);
    EXPECT_TRUE(part(P::DressTop)->isVisible());
    EXPECT_EQ(part(P::DressTop)->getFileName(), "DV_DressUp3.png");
    EXPECT_EQ(part(P::Dress)->getFileName(), "DV_Dress3.png");
}

TEST_F(DressupTest, TheFigureIsBuiltWithTheLookChosenBefore) {
    // Set after the launch, which clears the look state, and before the scene is entered, since
    // the figure takes the look up when it is built.
    WhichBajuBandhTouch = 4;
    WhichKamarBandhTouch = 2;
    WhichHairTouch = 3;
    WhichNecklaceTouch = 6;
    enter(SCENE_DRESSUP);
    EXPECT_EQ(part(P::Armlet)->getFileName(), "DV_BajuBandh4.png");
    EXPECT_TRUE(part(P::Armlet)->isVisible());
    EXPECT_EQ(part(P::WaistBelt)->getFileName(), "DV_Kamarbandh2.png");
    // Shown because hair 3 is chosen; it has a back part of its own.
    EXPECT_TRUE(part(P::HairBack)->isVisible());
    EXPECT_EQ(part(P::Necklace)->getFileName(), "MV_Necklace6.png");
    EXPECT_EQ(part(P::Necklace)->getParent(), dv()->figure().headLayer());
    // No dress was chosen, so the figure keeps its first dress, and no top is shown with it.
    EXPECT_EQ(part(P::Dress)->getFileName(), "DV_Dress1.png");
    EXPECT_FALSE(part(P::DressTop)->isVisible());
}

TEST_F(DressupTest, TwentySevenBadgesShowAtLaunchAndTheJewelleryOnesAreTheStudios) {
    enter(SCENE_DRESSUP);
    std::vector<int> locks;
    for (int k = 1; k <= 120; ++k) {
        if (dv()->locks().badge(k)) locks.push_back(k);
    }
    // The dress-up's own locks 1 to 10, then 101 to 114 and 118 to 120 for the jewellery: 10 + 14
    // + 3 = 27.
    std::vector<int> want;
    for (int k = 1; k <= 10; ++k) want.push_back(k);
    for (int k = 101; k <= 114; ++k) want.push_back(k);
    for (int k = 118; k <= 120; ++k) want.push_back(k);
    EXPECT_EQ(locks, want);
    for (int k : want) {
        EXPECT_TRUE(dv()->locks().badge(k)->isVisible()) << k;
        // A badge hangs on its item's icon and the icon on the panel, so badges move along when
        // the panel slides.
        EXPECT_EQ(dv()->locks().badge(k)->getParent()->getParent(), dv()->itemPanel()) << k;
    }
    EXPECT_EQ(dv()->getToolNo(1, 9), 120);
    EXPECT_EQ(dv()->getToolNo(2, 10), 4);
    // The first dress has no lock, and 0 is the number that says so.
    EXPECT_EQ(dv()->getToolNo(2, 1), 0);
    EXPECT_EQ(lockKey(LockFamily::Dressup, 4), "DressupView_4");
    // Above 100 the number less 100 is the studio's lock: 118 gives MakeupView_18. Both scenes
    // thus read the same stored flag.
    EXPECT_EQ(lockKey(LockFamily::Dressup, 118), "MakeupView_18");
}

TEST_F(DressupTest, ANecklaceUnlockedInEitherSceneIsUnlockedInTheOther) {
    struct Case {
        const char* name;
        SceneId unlockIn, checkIn;
        int tool, item;  // where the video is watched
        int lockThere;   // its lock number there
        int lockHere;    // the same lock in the other scene
        int otherTool, otherItem;
    };
    // Both rows follow one necklace through both numberings. Item 2 is lock 101 under the
    // dress-up's tool 5 and lock 1 under the studio's tool 1; item 6 is lock 102 and lock 2.
    const std::vector<Case> cases = {
        {"dress-up to studio", SCENE_DRESSUP, SCENE_MAKEUP, 5, 2, 101, 1, 1, 2},
        {"studio to dress-up", SCENE_MAKEUP, SCENE_DRESSUP, 1, 6, 2, 102, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh launch closes the lock that the case before opened, so each direction is tested
        // on its own.
        launchFresh();
        enter(c.unlockIn);
        if (c.unlockIn == SCENE_MAKEUP) waitSec(1.05);
        chooseTool(c.tool);
        tapItem(c.item);
        answerVideo("video-complete", c.unlockIn == SCENE_MAKEUP ? "MakeupView" : "DressupView");
        EXPECT_FALSE(panels()->checkIsToolLock(c.lockThere));
        enter(c.checkIn);
        if (c.checkIn == SCENE_MAKEUP) waitSec(1.05);
        ItemPanelScene* other = panels();
        EXPECT_FALSE(other->checkIsToolLock(c.lockHere));
        EXPECT_FALSE(other->locks().badge(c.lockHere)->isVisible());
        // The other necklaces stay locked in both.
        EXPECT_TRUE(other->checkIsToolLock(c.lockHere + 1));
        chooseTool(c.otherTool);
        const double start = now();
        tapItem(c.otherItem);
        // No scene is pushed, so no video was asked for, and the necklace goes on at once.
        EXPECT_TRUE(events("scene", "push", start).empty());
        EXPECT_EQ(WhichNecklaceTouch, c.otherItem);
    }
}

TEST_F(DressupTest, TheCompetitionButtonShowsOnceEveryToolIsDoneAndOpensThePopupOfTheBalance) {
    struct Case {
        int stars;
        const char* popup;
    };
    // The two balances lie on either side of the price: 1 star is too few and 2 are enough.
    for (const Case& c : {Case{1, "NotEnoughCoinPopup"}, Case{2, "CompiteStarPopup"}}) {
        SCOPED_TRACE(c.stars);
        launchFresh();
        ok("set collectStar int " + std::to_string(c.stars));
        enter(SCENE_DRESSUP);
        eng::Sprite* competition = dv()->forwardButton();
        tapNode(competition);  // not shown yet: scale 0
        waitSec(0.5);
        EXPECT_EQ(popups(c.popup), 0);
        dressEveryTool();
        EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), 1);
        EXPECT_GT(competition->getScaleX(), 0.f);
        EXPECT_EQ(competition->getNumberOfRunningActions(), 1);
        const double start = now();
        tapNode(competition);
        // An opacity of 254 marks the shut gate. Counted from the tap, the tool is tried at 0.2 s,
        // the popup is up at 0.5 s, the Back key has done nothing by 0.9 s, and at 1.05 s the
        // opacity is 255 again.
        EXPECT_EQ(dv()->menuButton()->getOpacity(), 254);
        waitSec(0.2);
        // Tool 7 shares the last page with tool 8, so its icon is in view and only the deaf scene
        // can keep it from being chosen.
        tapNode(dv()->toolIcon(7));  // the scene is deaf for a second; the popup is not up yet
        EXPECT_EQ(dv()->currentTool(), 8);
        waitSec(0.3);
        EXPECT_EQ(popups(c.popup), 1);
        EXPECT_EQ(popups("NotEnoughCoinPopup") + popups("CompiteStarPopup"), 1);
        ok("back");
        waitSec(0.4);
        EXPECT_TRUE(events("scene", "replace", start).empty()) << "the Back key waits for the gate too";
        // Opening the popup must not take any stars yet.
        EXPECT_EQ(settings().value("collectStar", -1), c.stars);
        EXPECT_EQ(running(), "DressupView");
        waitSec(0.15);
        EXPECT_EQ(dv()->menuButton()->getOpacity(), 255);
        // The celebration has died away and left the scene.
        waitSec(4.0);
        EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), 0);
    }
}

TEST_F(DressupTest, MenuAndBackKeyLeaveOnceForTheMap) {
    // The button is passed as a function because the scene is entered twice and each entry has its
    // own menu button.
    expectMenuAndBackLeaveOnce([&] { enter(SCENE_DRESSUP); }, [&] { return dv()->menuButton(); });
}

// Every control of the dress-up lies inside a portrait screen, and a tap on its middle acts.
class DressupShapeTest : public DressupTest, public testing::WithParamInterface<const char*> {
protected:
    void expectOnScreen(const eng::Node* n, const std::string& what) const {
        // The box is compared with the 768 by 1024 design screen, with a hundredth of a point
        // allowed for rounding.
        const eng::Rect b = worldBox(n);
        EXPECT_GE(b.getMinX(), -0.01f) << what;
        EXPECT_GE(b.getMinY(), -0.01f) << what;
        EXPECT_LE(b.getMaxX(), 768.01f) << what;
        EXPECT_LE(b.getMaxY(), 1024.01f) << what;
    }
};

TEST_P(DressupShapeTest, EveryControlIsOnScreenAndItsMiddleActs) {
    host::Options opts;
    ASSERT_TRUE(host::parseWindowSize(GetParam(), opts.windowWidthPx, opts.windowHeightPx));
    // Launches again in the window under test, replacing the game that SetUp started. The stars
    // are set after it so that the last tap finds enough of them.
    launch(opts);
    ok("set collectStar int 2");
    enter(SCENE_DRESSUP);
    DressupView* d = dv();
    expectOnScreen(d->menuButton(), "menu");
    for (int tool = 1; tool <= d->toolCount(); ++tool) {
        chooseTool(tool);
        for (bool next : {true, false}) {
            expectOnScreen(d->toolPageButton(next), next ? "next tool page" : "previous tool page");
            expectOnScreen(d->itemPageButton(next), next ? "next item page" : "previous item page");
        }
        // Stops here if the tool was not chosen, because tapItem works on the current tool and the
        // checks below would measure the wrong icons.
        ASSERT_EQ(d->currentTool(), tool);
        expectOnScreen(d->toolIcon(tool), "tool " + std::to_string(tool));
        for (int item = 1; item <= d->itemsPerTool(); ++item) {
            const std::string what = "tool " + std::to_string(tool) + " item " + std::to_string(item);
            const double start = now();
            tapItem(item);
            waitSec(stylingtest::kSettleSec);
            expectOnScreen(d->itemIcon(tool, item), what);
            // A locked item asks for its video; an open one goes on the bride.
            if (d->checkIsToolLock(d->getToolNo(tool, item))) {
                EXPECT_EQ(events("scene", "push", start).size(), 1u) << what;
                answerVideo("video-close", "DressupView");
            } else {
                EXPECT_EQ(lookEntry(d->items(tool).category), item) << what;
            }
        }
        // Holds for each tool because its first item is never locked, so at least one item has
        // gone on the bride.
        EXPECT_TRUE(d->toolDone(tool)) << tool;
    }
    waitSec(1.0);  // the competition button at its full size
    expectOnScreen(d->forwardButton(), "competition");
    tapNode(d->forwardButton());
    waitSec(0.6);
    EXPECT_EQ(popups("CompiteStarPopup"), 1);
}

// One window has the shape of the design screen, 3 to 4, and the other is narrower, 9 to 16.
INSTANTIATE_TEST_SUITE_P(Portrait, DressupShapeTest, testing::Values("768x1024", "1080x1920"));

}  // namespace
