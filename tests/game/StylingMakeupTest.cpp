// The makeup studio on the virtual clock: its deaf first second, the tool and item pages, the
// locked items and their video, the sparkle trail's cool-down, the celebration and the ways out.
#include <vector>

#include "engine/Director.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "game/app/Globals.h"
#include "game/styling/BrideFigure.h"
#include "tests/game/StylingFixture.h"

namespace {

using P = BridePart;
using stylingtest::json;

class MakeupTest : public stylingtest::StylingSession {
protected:
    void SetUp() override {
        StylingSession::SetUp();
        launch();
    }
    const eng::Sprite* part(P p) const { return studio()->figure().part(p); }
    // The item numbers of the current tool whose icons are shown.
    std::vector<int> shownItems() const {
        std::vector<int> out;
        MakeupView* m = studio();
        for (int n = 1; n <= m->itemsPerTool(); ++n) {
            if (m->itemIcon(m->currentTool(), n)->getScaleX() > 0.f) out.push_back(n);
        }
        return out;
    }
    std::vector<int> shownTools() const {
        std::vector<int> out;
        for (int t = 1; t <= studio()->toolCount(); ++t) {
            if (studio()->toolIcon(t)->getScaleX() > 0.f) out.push_back(t);
        }
        return out;
    }
};

TEST_F(MakeupTest, TouchesInTheFirstSecondDoNothing) {
    enterMakeup(false);
    const double start = now();
    tapNode(studio()->toolIcon(1));
    waitSec(0.5);
    tapNode(studio()->menuButton());
    ok("back");
    waitSec(0.3);
    EXPECT_EQ(studio()->currentTool(), 0);
    EXPECT_EQ(plays("TapButton63.mp3", start), 0);
    EXPECT_EQ(plays("buttonup.mp3", start), 0);
    for (const json& e : events("scene", "replace", start)) EXPECT_NE(e["class"], "LoadingScreen");
    waitSec(0.3);
    tapNode(studio()->toolIcon(1));
    EXPECT_EQ(studio()->currentTool(), 1);
}

TEST_F(MakeupTest, TheFirstToolTapSlidesThePanelInWithTouchesOffForOneSecond) {
    enterMakeup();
    MakeupView* m = studio();
    EXPECT_EQ(m->itemPanel()->getPositionX(), -1300.f);
    tapNode(m->toolIcon(1));
    waitSec(0.5);
    tapNode(m->toolIcon(2));
    EXPECT_EQ(m->currentTool(), 1);
    waitSec(0.55);
    EXPECT_EQ(m->itemPanel()->getPositionX(), 0.f);
    tapNode(m->itemPageButton(true));
    waitSec(stylingtest::kSettleSec);
    EXPECT_EQ(m->itemPage(), 1);
    tapNode(m->toolIcon(2));
    EXPECT_EQ(m->currentTool(), 2);
    // Choosing another tool always starts on its first item page; the panel stays in place.
    EXPECT_EQ(m->itemPage(), 0);
    waitSec(stylingtest::kSettleSec);
    EXPECT_EQ(shownItems(), (std::vector<int>{1, 2}));
    tapNode(m->itemIcon(2, 1));
    EXPECT_EQ(WhichLongNecklaceTouch, 1);
}

struct PagingCase {
    int tool;
    std::vector<std::vector<int>> pages;  // the items each page shows
};

TEST_F(MakeupTest, ItemPagesHoldThreeItemsOrTwoForTheLongNecklace) {
    const std::vector<PagingCase> cases = {
        {2, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}},
        {1, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10}}},
        {11, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10}}},
    };
    enterMakeup();
    for (const PagingCase& c : cases) {
        chooseTool(c.tool);
        MakeupView* m = studio();
        for (size_t page = 0; page < c.pages.size(); ++page) {
            EXPECT_EQ(shownItems(), c.pages[page]) << "tool " << c.tool << " page " << page;
            EXPECT_EQ(m->itemPageButton(false)->getOpacity(), page == 0 ? 150 : 255);
            EXPECT_EQ(m->itemPageButton(true)->getOpacity(), page + 1 == c.pages.size() ? 150 : 255);
            if (page + 1 < c.pages.size()) {
                tapNode(m->itemPageButton(true));
                waitSec(stylingtest::kSettleSec);
            }
        }
        // The dimmed next button ignores taps on the last page.
        tapNode(m->itemPageButton(true));
        waitSec(stylingtest::kSettleSec);
        EXPECT_EQ(m->itemPage(), static_cast<int>(c.pages.size()) - 1);
    }
}

TEST_F(MakeupTest, ToolPagesEndWithTheBlushAlone) {
    enterMakeup();
    MakeupView* m = studio();
    EXPECT_EQ(shownTools(), (std::vector<int>{1, 2}));
    tapNode(m->toolPageButton(false));  // dimmed on the first page
    waitSec(0.45);
    EXPECT_EQ(m->toolPage(), 0);
    for (int page = 1; page <= 5; ++page) {
        tapNode(m->toolPageButton(true));
        waitSec(0.45);
    }
    EXPECT_EQ(m->toolPage(), 5);
    EXPECT_EQ(shownTools(), (std::vector<int>{11}));
    EXPECT_EQ(m->toolPageButton(true)->getOpacity(), 150);
    tapNode(m->toolPageButton(true));
    waitSec(0.45);
    EXPECT_EQ(m->toolPage(), 5);
    tapNode(m->toolPageButton(false));
    waitSec(0.45);
    EXPECT_EQ(shownTools(), (std::vector<int>{9, 10}));
    EXPECT_EQ(m->toolPageButton(true)->getOpacity(), 255);
}

TEST_F(MakeupTest, WhereButtonsOverlapAnItemTheButtonTakesTheTouch) {
    struct Case {
        const char* name;
        const char* window;
        int itemPage;  // of the necklaces, before the tap
        eng::Vec2 at;  // on the button, over the top item or just beside it
        bool leaves;   // the menu button took it
        int pageAfter;
        int necklace;  // what the bride wears afterwards
    };
    // The item icons clear the page arrows (and in every window the menu button).
    const std::vector<Case> cases = {
        {"previous page just above the top item", "768x1024", 1, {84, 825}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::Options opts;
        ASSERT_TRUE(host::parseWindowSize(c.window, opts.windowWidthPx, opts.windowHeightPx));
        launch(opts);
        enterMakeup();
        chooseTool(1);
        for (int page = 0; page < c.itemPage; ++page) {
            tapNode(studio()->itemPageButton(true));
            waitSec(stylingtest::kSettleSec);
        }
        const double start = now();
        tapAt(c.at.x, c.at.y);
        waitSec(0.5);
        EXPECT_EQ(events("scene", "replace", start).size(), c.leaves ? 1u : 0u);
        if (!c.leaves) {
            EXPECT_EQ(studio()->itemPage(), c.pageAfter);
        }
        EXPECT_EQ(WhichNecklaceTouch, c.necklace);
    }
}

// How the player comes back from the video of a locked necklace.
struct UnlockCase {
    const char* name;
    const char* before;  // script lines before the tap
    const char* answer;  // what the player does with the video
    bool unlocked;
};

TEST_F(MakeupTest, ALockedItemOpensOnlyAfterAVideoWatchedToTheEnd) {
    const std::vector<UnlockCase> cases = {
        {"watched", "", "video-complete", true},
        {"closed early", "", "video-close", false},
        {"offline", "online off", "", false},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        launchFresh();
        enterMakeup();
        ok(c.before);
        chooseTool(1);
        const double start = now();
        tapItem(2);  // necklace 2 carries lock 1
        EXPECT_EQ(plays("TapButton63.mp3", start), 1);
        ASSERT_EQ(events("scene", "push", start).size(), 1u);
        EXPECT_EQ(events("scene", "push", start)[0]["class"], "LoadingVideo");
        answerVideo(c.answer, "MakeupView");
        EXPECT_FALSE(part(P::Necklace)->isVisible());
        EXPECT_EQ(WhichNecklaceTouch, 0);
        EXPECT_EQ(studio()->locks().badge(1)->getOpacity(), c.unlocked ? 0 : 255);
        EXPECT_EQ(studio()->checkIsToolLock(1), !c.unlocked);
        // The unlock did not put the necklace on; the next tap does, or asks for a video again.
        const double again = now();
        tapItem(2);
        EXPECT_EQ(events("scene", "push", again).size(), c.unlocked ? 0u : 1u);
        EXPECT_EQ(WhichNecklaceTouch, c.unlocked ? 2 : 0);
        if (c.unlocked) {
            EXPECT_EQ(part(P::Necklace)->getFileName(), "MV_Necklace2.png");
        }
    }
}

TEST_F(MakeupTest, ThirtyOneBadgesShowAtLaunchAndTheBlushHasNone) {
    enterMakeup(false);
    MakeupView* m = studio();
    for (int k = 1; k <= 31; ++k) {
        ASSERT_NE(m->locks().badge(k), nullptr) << k;
        EXPECT_TRUE(m->locks().badge(k)->isVisible()) << k;
        EXPECT_EQ(m->locks().badge(k)->getParent()->getParent(), m->itemPanel()) << k;
    }
    EXPECT_EQ(m->locks().badge(32), nullptr);
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(m->getToolNo(11, n), 0) << n;
        EXPECT_TRUE(m->itemIcon(11, n)->getChildren().empty()) << n;
    }
    EXPECT_EQ(m->getToolNo(0, 2), 0);
    EXPECT_EQ(m->getToolNo(12, 2), 0);
    EXPECT_EQ(m->getToolNo(10, 9), 31);
}

TEST_F(MakeupTest, AnUnlockedItemIsLockedAgainAtTheNextLaunch) {
    enterMakeup();
    chooseTool(6);
    tapItem(2);  // hairstyle 2 carries lock 18
    answerVideo("video-complete", "MakeupView");
    EXPECT_FALSE(studio()->checkIsToolLock(18));
    EXPECT_TRUE(studio()->checkIsToolLock(19));
    ok("wait 0.1");
    launch();
    enterMakeup();
    EXPECT_TRUE(studio()->checkIsToolLock(18));
    EXPECT_TRUE(studio()->locks().badge(18)->isVisible());
}

TEST_F(MakeupTest, HairThreeThenFiveShowsAndHidesTheHairBack) {
    enterMakeup();
    chooseTool(6);
    tapItem(3);
    waitSec(stylingtest::kSettleSec);
    EXPECT_TRUE(part(P::HairBack)->isVisible());
    EXPECT_EQ(part(P::Hair)->getFileName(), "MV_Hair3.png");
    tapItem(5);
    waitSec(stylingtest::kSettleSec);
    EXPECT_FALSE(part(P::HairBack)->isVisible());
    EXPECT_EQ(part(P::Hair)->getFileName(), "MV_Hair5.png");
    EXPECT_EQ(WhichHairTouch, 5);
}

TEST_F(MakeupTest, ASecondItemWithinTheCooldownChangesTheBrideWithoutATrail) {
    const std::vector<std::string> sparkles = {"sparkle.mp3", "Sparkle68.mp3", "Sparkle72.mp3", "Sparkle77.mp3"};
    auto sparkleSounds = [&](double since) {
        int n = 0;
        for (const std::string& s : sparkles) n += plays(s, since);
        return n;
    };
    enterMakeup();
    chooseTool(10);
    const double start = now();
    tapItem(1);
    waitSec(0.45);
    tapItem(2);
    waitSec(0.1);
    EXPECT_EQ(part(P::Lips)->getFileName(), "MV_Lips2.png");
    EXPECT_EQ(emitters("ToolCompletion.plist"), 1);
    EXPECT_EQ(sparkleSounds(start), 1);
    waitSec(0.4);  // past the 0.9 s cool-down of the first trail
    tapItem(3);
    waitSec(0.1);
    EXPECT_EQ(part(P::Lips)->getFileName(), "MV_Lips3.png");
    EXPECT_EQ(emitters("ToolCompletion.plist"), 2);
    EXPECT_EQ(sparkleSounds(start), 2);
}

TEST_F(MakeupTest, TrailsAndTheCelebrationLeaveOnceTheirParticlesAreGone) {
    enterMakeup();
    for (int tool = 1; tool <= 11; ++tool) {
        chooseTool(tool);
        const int trails = emitters("ToolCompletion.plist");
        tapItem(1);
        EXPECT_EQ(emitters("ToolCompletion.plist"), trails + 1) << "tool " << tool << ": its own trail";
        EXPECT_LE(trails, 1) << "tool " << tool << ": only the last trail may still fade";
    }
    EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), 1);
    waitSec(4.5);  // the celebration pours for 1.6 s and its particles live 2.2 s
    EXPECT_TRUE(findEvery("type", "Particles").empty()) << findEvery("type", "Particles").size() << " emitters stay";
}

TEST_F(MakeupTest, EveryToolDoneCelebratesOncePerVisitAndLeadsOnToTheGarland) {
    // An unlocked item of every tool (item 1 carries no lock anywhere).
    enterMakeup();
    MakeupView* m = studio();
    tapNode(m->forwardButton());
    waitSec(0.5);
    EXPECT_EQ(running(), "MakeupView");
    for (int tool = 1; tool <= 11; ++tool) {
        chooseTool(tool);
        tapItem(1);
        waitSec(stylingtest::kSettleSec);
        EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), tool == 11 ? 1 : 0) << tool;
    }
    EXPECT_GT(m->forwardButton()->getScaleX(), 0.f);
    EXPECT_EQ(m->forwardButton()->getNumberOfRunningActions(), 1);
    tapItem(4);
    waitSec(stylingtest::kSettleSec);
    EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), 1);
    const double start = now();
    tapNode(m->forwardButton());
    waitSec(0.5);
    const std::vector<json> replaced = events("scene", "replace", start);
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0]["class"], "LoadingScreen");
    ASSERT_TRUE(waitFor("Gajra", 5.0));
    EXPECT_EQ(globals()["whichLevel"], SCENE_GAJRA);
    // A new visit starts over: nothing done, the forward button hidden, the look kept.
    enterMakeup();
    EXPECT_FALSE(studio()->toolDone(1));
    EXPECT_EQ(studio()->forwardButton()->getScaleX(), 0.f);
    EXPECT_EQ(part(P::Blush)->getFileName(), "MV_Blush4.png");
    EXPECT_TRUE(part(P::Blush)->isVisible());
}

TEST_F(MakeupTest, MenuBackAndCookLeaveOnceThroughTheLoadingScreen) {
    struct Way {
        const char* name;
        bool viaBack;
        bool cook;
        const char* target;
    };
    for (const Way& w : {Way{"menu", false, false, "LevelScreen"}, Way{"back key", true, false, "LevelScreen"},
                         Way{"cook icon", false, true, "CookingServing"}}) {
        SCOPED_TRACE(w.name);
        enterMakeup();
        const double start = now();
        eng::Sprite* button = w.cook ? nullptr : studio()->menuButton();
        for (int i = 0; i < 2; ++i) {
            if (w.viaBack) {
                ok("back");
            } else if (w.cook) {
                tapNode(studio()->cookIcon());
            } else {
                tapNode(button);
            }
        }
        waitSec(0.5);
        EXPECT_EQ(events("scene", "replace", start).size(), 1u);
        ASSERT_TRUE(waitFor(w.target, 6.0));
    }
}

// The studio's pieces stand at their portrait places in every window: a wide window shows them on
// the portrait stage, and only a tall phone lifts the top-edge buttons into its upper band.
class MakeupLayoutTest : public stylingtest::StylingSession, public testing::WithParamInterface<const char*> {
protected:
    // The studio's own sprite showing the picture.
    const eng::Node* child(const std::string& picture) const {
        for (const eng::Node* n : studio()->getChildren()) {
            const auto* s = dynamic_cast<const eng::Sprite*>(n);
            if (s && s->getFileName() == picture) return s;
        }
        return nullptr;
    }
};

TEST_P(MakeupLayoutTest, EveryWindowUsesThePortraitPlaces) {
    host::Options opts;
    ASSERT_TRUE(host::parseWindowSize(GetParam(), opts.windowWidthPx, opts.windowHeightPx));
    launch(opts);
    enterMakeup(false);
    const bool wide = opts.windowWidthPx > opts.windowHeightPx;
    // The phone lift keeps the top-edge buttons to the top where the bands lie above and below
    // (tall windows); beside a wide window's stage the bands lie left and right and nothing moves.
    const float shift = wide ? 0.f : phonePosChange;
    struct Place {
        const char* picture;
        eng::Vec2 at;  // before the phone lift of y, where it applies
        bool shifted;
    };
    const std::vector<Place> places = {
        {"Makeup Bg.png", {384, 512}, false},   {"panel.png", {384, 0}, false},
        {"setting_Menu.png", {55, 969}, true},  {"CookIcon.png", {718, 974}, true},
        {"setting_next.png", {718, 859}, true}, {"Panel_next.png", {718, 140}, false},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.picture);
        const eng::Node* n = child(p.picture);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->getPosition(), eng::Vec2(p.at.x, p.at.y + (p.shifted ? shift : 0.f)));
    }
}

// The tool panel's mirror, which fills a tall window's band below it, reaches up under the panel:
// a join edge to edge would let a line of the scene show through between them.
TEST_P(MakeupLayoutTest, ThePanelsMirrorJoinsItWithoutAGap) {
    host::Options opts;
    ASSERT_TRUE(host::parseWindowSize(GetParam(), opts.windowWidthPx, opts.windowHeightPx));
    launch(opts);
    enterMakeup(false);
    const eng::Node* panel = child("panel.png");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getChildren().size(), 1u);
    const eng::Node* mirror = panel->getChildren()[0];
    EXPECT_LT(mirror->getLocalZOrder(), 0) << "under the panel";
    const eng::Rect box = mirror->getBoundingBox();
    EXPECT_GT(box.getMaxY(), 0.f) << "reaches up over the panel's foot";
    EXPECT_LE(box.getMaxY(), 2.f);
    EXPECT_FLOAT_EQ(box.getMinY(), box.getMaxY() - panel->getContentSize().height);
}

INSTANTIATE_TEST_SUITE_P(Windows, MakeupLayoutTest, testing::Values("768x1024", "1024x768", "1080x1920", "1920x1080"));

// The touch lands where the pictures are on every window shape.
class MakeupShapeTest : public stylingtest::StylingSession, public testing::WithParamInterface<const char*> {};

TEST_P(MakeupShapeTest, ATappedItemGoesOnTheBride) {
    host::Options opts;
    ASSERT_TRUE(host::parseWindowSize(GetParam(), opts.windowWidthPx, opts.windowHeightPx));
    launch(opts);
    enterMakeup();
    chooseTool(3);
    tapItem(5);
    waitSec(0.1);
    EXPECT_EQ(WhichEarringTouch, 5);
    EXPECT_TRUE(studio()->figure().part(P::Earrings)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Windows, MakeupShapeTest, testing::Values("768x1024", "1024x768", "1080x1920", "1920x1080"));

}  // namespace

namespace {

// The mark frames exactly one icon: null when it is hidden.
const eng::Sprite* marked(const std::vector<const eng::Sprite*>& icons, const eng::Sprite* mark) {
    if (!mark->isVisible()) return nullptr;
    for (const eng::Sprite* icon : icons) {
        if (icon->getParent() == mark->getParent() && icon->getPosition() == mark->getPosition() &&
            icon->getScaleX() > 0.f)
            return icon;
    }
    return nullptr;
}

const eng::Sprite* markOf(const eng::Node* parent) {
    for (const eng::Node* child : parent->getChildren()) {
        const auto* s = dynamic_cast<const eng::Sprite*>(child);
        if (s && s->getFileName() == "ItemInUseMark.png") return s;
    }
    return nullptr;
}

}  // namespace

// The chosen tool and the item in use are framed in every scene with item panels, and the frame
// follows the look: none while nothing of the tool is worn, then on each item tapped, gone while
// another page shows, back with the item's page, and there again on the next visit, which reads
// the worn item from the look.
TEST_F(MakeupTest, TheChosenToolAndTheItemInUseAreFramedInEveryPanelScene) {
    struct Case {
        SceneId scene;
        int tool;
        int first, second;  // open items on the first and on a later item page
    };
    for (const Case& c :
         {Case{SCENE_MAKEUP, 8, 1, 4}, Case{SCENE_DRESSUP, 4, 1, 4}, Case{SCENE_MEN_DRESSUP, 2, 1, 7}}) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        waitSec(1.05);
        ItemPanelScene* m = panels();
        chooseTool(c.tool);
        const eng::Sprite* toolMark = markOf(m->toolIcon(c.tool)->getParent());
        const eng::Sprite* itemMark = markOf(m->itemIcon(c.tool, 1)->getParent());
        ASSERT_NE(toolMark, nullptr);
        ASSERT_NE(itemMark, nullptr);
        std::vector<const eng::Sprite*> tools, items;
        for (int t = 1; t <= m->toolCount(); ++t) tools.push_back(m->toolIcon(t));
        for (int n = 1; n <= m->itemsPerTool(); ++n) items.push_back(m->itemIcon(c.tool, n));
        EXPECT_EQ(marked(tools, toolMark), m->toolIcon(c.tool));
        EXPECT_EQ(marked(items, itemMark), nullptr) << "nothing of the tool is worn yet";
        EXPECT_FALSE(itemMark->isVisible());
        for (int item : {c.first, c.second}) {
            tapItem(item);
            waitSec(stylingtest::kSettleSec);
            EXPECT_EQ(marked(items, itemMark), m->itemIcon(c.tool, item)) << "item " << item;
        }
        // The tick stays round however the frame stretches to its icon.
        ASSERT_EQ(itemMark->getChildren().size(), 1u);
        const auto* tick = dynamic_cast<const eng::Sprite*>(itemMark->getChildren().front());
        ASSERT_NE(tick, nullptr);
        EXPECT_EQ(tick->getFileName(), "ItemInUseTick.png");
        EXPECT_NEAR(itemMark->getScaleX() * tick->getScaleX(), itemMark->getScaleY() * tick->getScaleY(), 1e-4);
        tapNode(m->itemPageButton(false));
        waitSec(stylingtest::kSettleSec);
        EXPECT_FALSE(itemMark->isVisible()) << "the worn item's page is not shown";
        tapNode(m->itemPageButton(true));
        waitSec(stylingtest::kSettleSec);
        EXPECT_EQ(marked(items, itemMark), m->itemIcon(c.tool, c.second)) << "back with its page";
        // The next visit frames the item the look remembers, once its page shows.
        enter(c.scene);
        waitSec(1.05);
        m = panels();
        chooseTool(c.tool);
        itemMark = markOf(m->itemIcon(c.tool, 1)->getParent());
        items.clear();
        for (int n = 1; n <= m->itemsPerTool(); ++n) items.push_back(m->itemIcon(c.tool, n));
        while (m->lastItem() < c.second) {
            tapNode(m->itemPageButton(true));
            waitSec(stylingtest::kSettleSec);
        }
        EXPECT_EQ(marked(items, itemMark), m->itemIcon(c.tool, c.second)) << "on the next visit";
    }
}

// The worn item's tick stays on the screen in every window, also on the last slot of the panel
// that a phone's window puts against its right edge.
class MarkShapeTest : public stylingtest::StylingSession, public testing::WithParamInterface<const char*> {};

TEST_P(MarkShapeTest, TheTickOfTheItemInUseLiesInsideTheWindow) {
    host::Options opts;
    ASSERT_TRUE(host::parseWindowSize(GetParam(), opts.windowWidthPx, opts.windowHeightPx));
    launch(opts);
    const eng::Size win = eng::Director::get().getWinSize();
    for (SceneId scene : {SCENE_MAKEUP, SCENE_DRESSUP, SCENE_MEN_DRESSUP}) {
        SCOPED_TRACE(scene);
        enter(scene);
        waitSec(1.05);
        ItemPanelScene* m = panels();
        chooseTool(2);
        tapItem(m->lastItem());
        waitSec(stylingtest::kSettleSec);
        const eng::Sprite* itemMark = markOf(m->itemIcon(2, 1)->getParent());
        ASSERT_NE(itemMark, nullptr);
        ASSERT_TRUE(itemMark->isVisible());
        const eng::Node* tick = itemMark->getChildren().front();
        const eng::Rect box = tick->getBoundingBox();
        const eng::Vec2 low = itemMark->convertToWorldSpace({box.getMinX(), box.getMinY()});
        const eng::Vec2 high = itemMark->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
        EXPECT_GE(low.x, -0.5f);
        EXPECT_GE(low.y, -0.5f);
        EXPECT_LE(high.x, win.width + 0.5f);
        EXPECT_LE(high.y, win.height + 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MarkShapeTest, testing::Values("768x1024", "1024x768", "1080x1920", "1920x1080"));
