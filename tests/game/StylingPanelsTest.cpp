// The shared panels configured the way the dress-up needs them: tool pages of four with two
// smaller tools, items that wait for the panel to stand still, and lock numbers above 100 that
// are the makeup studio's locks.
#include <array>
#include <vector>

#include "engine/Node.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/SharedFunctions.h"
#include "game/styling/ItemPanelScene.h"
#include "game/styling/VideoLocks.h"
#include "tests/game/StylingFixture.h"

namespace {

using C = BrideCategory;
using V = eng::Vec2;

constexpr std::array<V, 3> kSlots = {{{680, 694}, {680, 524}, {680, 354}}};
constexpr std::array<V, 2> kPath = {{{300, 600}, {400, 700}}};
constexpr const char* kIcon = "MV_panel_tools_%d.png";
constexpr const char* kItems = "MV_panelItem_%d_%d.png";
// Odd tools above, even tools below on each page.
constexpr V kUpper{84, 662}, kLower{90, 366};
constexpr std::array<ToolRow, 8> kTools = {{
    {{kIcon, 6}, kUpper, 1.f, kPath},
    {{"DV_Panel_item_%d.png", 2}, kLower, 1.f, kPath},
    {{"DV_Panel_item_%d.png", 3}, kUpper, 1.f, kPath},
    {{"DV_Panel_item_%d.png", 4}, kLower, 1.f, kPath},
    {{kIcon, 1}, kUpper, 0.8f, kPath},
    {{kIcon, 2}, kLower, 0.8f, kPath},
    {{kIcon, 3}, kUpper, 1.f, kPath},
    {{kIcon, 4}, kLower, 1.f, kPath},
}};
constexpr std::array<ItemRow, 8> kToolItems = {{
    {C::Hair, {kItems, 6}, kSlots, 1.f},
    {C::Dress, {"DV_panelItem%d_%d.png", 2}, kSlots, 1.f},
    {C::BajuBandh, {"DV_panelItem%d_%d.png", 3}, kSlots, 1.f},
    {C::KamarBandh, {"DV_panelItem%d_%d.png", 4}, kSlots, 1.f},
    {C::Necklace, {kItems, 1}, kSlots, 1.f},
    {C::LongNecklace, {kItems, 2}, kSlots, 1.f},
    {C::Earring, {kItems, 3}, kSlots, 1.f},
    {C::NoseRing, {kItems, 4}, kSlots, 1.f},
}};
constexpr std::array<LockRow, 2> kLocks = {{{2, 3, 1}, {5, 2, 101}}};
// The menu button and a competition button that shows once every tool is done.
constexpr std::array<SceneButtonRow, 2> kButtons = {{
    {"setting_Menu.png", {55, 969}, {55, 969}, ButtonRole::Menu, SCENE_LEVELS},
    {"CompetitionBtn.png",
     {713, 974},
     {713, 974},
     ButtonRole::Forward,
     SCENE_COMPETITION,
     Press::Squeeze,
     Shown::WhenDone},
}};
constexpr StylingConfig kStyling = {
    .tools = kTools, .itemsPerTool = 10, .buttons = kButtons, .locks = LockFamily::Dressup, .lockTable = kLocks};
constexpr PanelConfig kPanels = {
    .items = kToolItems, .toolsPerPage = 2, .toolReactScale = 0.3f, .itemsNeedPanelInPlace = true};

// A scene over the shared panels: tools at the left, items sliding in at the right; with
// toolPages false it has no tool page buttons, as the groom's.
class PanelsScene : public ItemPanelScene {
public:
    static eng::Scene* createScene(const StylingConfig& styling, const PanelConfig& panels, bool toolPages) {
        auto* layer = new PanelsScene(styling, panels);
        eng::Scene* scene = wrapInScene(layer);
        layer->build(toolPages);
        return scene;
    }
    // What the items were put on as, when the scene dresses no bride.
    std::vector<std::pair<int, int>> applied;

protected:
    void applyItem(int tool, int item) override {
        if (ownFigure_) {
            ItemPanelScene::applyItem(tool, item);
        } else {
            applied.push_back({tool, item});
        }
    }

private:
    PanelsScene(const StylingConfig& styling, const PanelConfig& panels)
        : ItemPanelScene(styling, panels, "PanelsScene") {}
    void build(bool toolPages) {
        init();
        createBackground("DV_Bg.png");
        ownFigure_ = toolPages;
        if (ownFigure_) figure_ = BrideFigure::full(this, {});
        if (toolPages) {
            toolNext_ = createSprite(this, "Panel_next.png", {85, 213}, 0);
            toolPrev_ = createSprite(this, "Panel_next.png", {85, 819}, 0);
            toolPrev_->setOpacity(150);
        }
        createToolPanel(this, 0);
        itemPanel_ = eng::Layer::create();
        addChild(itemPanel_);
        itemPanel_->setPositionX(1300);
        createItemIcons(itemPanel_);
        itemNext_ = createSprite(itemPanel_, "Panel_next.png", {681, 213}, 0);
        itemPrev_ = createSprite(itemPanel_, "Panel_next.png", {681, 819}, 0);
        createButtons();
        setTouchRegister();
    }
    bool ownFigure_ = false;  // the items go on a bride
};

// The groom's values: two tools without pages, locks on even items by tool and item, silent item
// taps, a longer trail from its first point, and a celebration on every choice once both are done.
constexpr std::array<V, 3> kGroomSlots = {{{693, 712}, {693, 522}, {693, 322}}};
constexpr std::array<V, 3> kGroomPath = {{{452, 114}, {308, 229}, {451, 323}}};
constexpr std::array<ToolRow, 2> kGroomTools = {{
    {{"MDV_Panel_item_%d.png", 1}, {84, 657}, 1.f, kGroomPath},
    {{"MDV_Panel_item_%d.png", 2}, {84, 317}, 1.f, kGroomPath},
}};
constexpr std::array<ItemRow, 2> kGroomItems = {{
    {C::Dress, {"MDV_Panel%d_UI%d.png", 1}, kGroomSlots, 0.23f},
    {C::Dress, {"MDV_Panel%d_UI%d.png", 2}, kGroomSlots, 0.6f},
}};
constexpr std::array<LockRow, 2> kGroomLocks = {{{1, 2, groomLockNumber(1, 2)}, {2, 4, groomLockNumber(2, 4)}}};
constexpr StylingConfig kGroomStyling = {.tools = kGroomTools,
                                         .itemsPerTool = 10,
                                         .buttons = kButtons,
                                         .locks = LockFamily::MenDressup,
                                         .lockTable = kGroomLocks,
                                         .trail = {1.6f, 1.5f, true},
                                         .celebration = Celebration::EveryTime,
                                         .pulseStepSec = 0.2f};
constexpr PanelConfig kGroomPanels = {
    .items = kGroomItems, .toolsPerPage = 2, .toolReactScale = 0.5f, .itemTapSound = false};

class PanelsTest : public stylingtest::StylingSession {
protected:
    void SetUp() override {
        StylingSession::SetUp();
        launch();
        enter(kStyling, kPanels, true);
    }
    void enter(const StylingConfig& styling, const PanelConfig& panels, bool toolPages) {
        StylingSession::enter(PanelsScene::createScene(styling, panels, toolPages), "PanelsScene");
        scene = screen<PanelsScene>();
    }
    void nextToolPage() {
        tapNode(scene->toolPageButton(true));
        waitSec(0.45);
    }
    PanelsScene* scene = nullptr;  // the running panels
};

TEST(LockKeys, EachActivityNamesItsOwnKeysAndTheDressUpSharesTheMakeupLocks) {
    struct Case {
        LockFamily family;
        int k;
        const char* key;
    };
    for (const Case& c :
         {Case{LockFamily::Makeup, 31, "MakeupView_31"}, Case{LockFamily::Dressup, 10, "DressupView_10"},
          Case{LockFamily::Dressup, 100, "DressupView_100"}, Case{LockFamily::Dressup, 101, "MakeupView_1"},
          Case{LockFamily::Dressup, 120, "MakeupView_20"}, Case{LockFamily::Gajra, 2, "Gajra_2"},
          Case{LockFamily::HandOrnament, 4, "HandOrnament_4"},
          Case{LockFamily::MenDressup, groomLockNumber(2, 10), "isMenDressupToolLock_2_10"}}) {
        EXPECT_EQ(lockKey(c.family, c.k), c.key);
    }
}

TEST_F(PanelsTest, ToolPagesOfTwoEndAtTheEighthToolWithTheNecklacesSmaller) {
    nextToolPage();
    nextToolPage();
    EXPECT_FLOAT_EQ(scene->toolIcon(5)->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(scene->toolIcon(6)->getScaleX(), 0.8f);
    EXPECT_EQ(scene->toolPageButton(true)->getOpacity(), 255);
    // A tool at 0.8 is above this scene's threshold and reacts.
    tapNode(scene->toolIcon(5));
    EXPECT_EQ(scene->currentTool(), 5);
    waitSec(1.05);
    nextToolPage();
    EXPECT_EQ(scene->toolPage(), 3);
    EXPECT_EQ(scene->toolPageButton(true)->getOpacity(), 150);
    EXPECT_EQ(scene->toolIcon(8)->getScaleX(), 1.f);
}

TEST_F(PanelsTest, ADressUpUnlockOpensTheSameItemInTheMakeupStudio) {
    nextToolPage();
    nextToolPage();
    tapNode(scene->toolIcon(5));
    waitSec(1.05);
    tapNode(scene->itemIcon(5, 2));  // lock 101 is the makeup studio's necklace lock 1
    const double completed = answerVideo("video-complete", "PanelsScene");
    // Only the host's completion report is flushed; the bride's unlock waits for the next flush.
    EXPECT_EQ(events("store", "flush", completed).size(), 1u);
    EXPECT_EQ(scene->locks().badge(101)->getOpacity(), 0);
    EXPECT_FALSE(eng::SettingsStore::get().getBoolForKey("MakeupView_1"));
    EXPECT_TRUE(eng::SettingsStore::get().getBoolForKey("DressupView_1"));
    enterMakeup();
    EXPECT_FALSE(studio()->locks().badge(1)->isVisible());
    EXPECT_TRUE(studio()->locks().badge(2)->isVisible());
}

TEST_F(PanelsTest, TheLastOfEightToolsDoneStartsTheForwardPulse) {
    // Every tool's item 1 (none locked here): the forward button grows once the eighth is done.
    for (int tool = 1; tool <= 8; ++tool) {
        while (scene->toolPage() < (tool - 1) / 2) nextToolPage();
        tapNode(scene->toolIcon(tool));
        waitSec(1.05);
        tapNode(scene->itemIcon(tool, 1));
        waitSec(stylingtest::kSettleSec);
        EXPECT_EQ(scene->forwardButton()->getNumberOfRunningActions(), tool == 8 ? 1 : 0) << tool;
    }
    EXPECT_EQ(WhichDressTouch, 1);
    EXPECT_EQ(WhichKamarBandhTouch, 1);
    EXPECT_TRUE(scene->figure().part(BridePart::WaistBelt)->isVisible());
}

TEST_F(PanelsTest, TheGroomsValuesDriveTheSamePanels) {
    enter(kGroomStyling, kGroomPanels, false);
    tapNode(scene->toolIcon(1));
    waitSec(1.05);
    EXPECT_FLOAT_EQ(scene->itemIcon(1, 1)->getScaleX(), 0.23f);
    // A locked groom item: no tap sound; the unlock is flushed and hides the badge.
    double t = now();
    tapNode(scene->itemIcon(1, 2));
    EXPECT_EQ(plays("TapButton63.mp3", t), 0);
    const double completed = answerVideo("video-complete", "PanelsScene");
    // The host's completion report and the groom's unlock are both flushed.
    EXPECT_EQ(events("store", "flush", completed).size(), 2u);
    EXPECT_FALSE(scene->locks().badge(groomLockNumber(1, 2))->isVisible());
    EXPECT_EQ(settings()["isMenDressupToolLock_1_2"], false);
    // The trail starts at its first point; a second item within 1.6 s gets none.
    t = now();
    tapNode(scene->itemIcon(1, 1));
    waitSec(1.2);
    tapNode(scene->itemIcon(1, 3));
    waitSec(0.1);
    EXPECT_EQ(emitters("ToolCompletion.plist"), 1);
    EXPECT_EQ(plays("TapButton63.mp3", t), 0);
    EXPECT_EQ(scene->applied, (std::vector<std::pair<int, int>>{{1, 1}, {1, 3}}));
    // Both tools done: a celebration, and another on every later choice, with one pulse running.
    tapNode(scene->toolIcon(2));
    waitSec(1.05);
    for (int item : {1, 3}) {
        tapNode(scene->itemIcon(2, item));
        waitSec(stylingtest::kSettleSec);
    }
    EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), 2);
    EXPECT_EQ(scene->forwardButton()->getNumberOfRunningActions(), 1);
    EXPECT_FLOAT_EQ(scene->itemIcon(2, 1)->getScaleX(), 0.6f);
}

}  // namespace
