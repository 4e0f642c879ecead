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
constexpr std::array<PanelTool, 8> kTools = {{
    {C::Hair, {kIcon, 6}, kItems, 6, kSlots, 1.f, 1.f, kPath},
    {C::Dress, {"DV_Panel_item_%d.png", 2}, "DV_panelItem%d_%d.png", 2, kSlots, 1.f, 1.f, kPath},
    {C::BajuBandh, {"DV_Panel_item_%d.png", 3}, "DV_panelItem%d_%d.png", 3, kSlots, 1.f, 1.f, kPath},
    {C::KamarBandh, {"DV_Panel_item_%d.png", 4}, "DV_panelItem%d_%d.png", 4, kSlots, 1.f, 1.f, kPath},
    {C::Necklace, {kIcon, 1}, kItems, 1, kSlots, 0.8f, 1.f, kPath},
    {C::LongNecklace, {kIcon, 2}, kItems, 2, kSlots, 0.8f, 1.f, kPath},
    {C::Earring, {kIcon, 3}, kItems, 3, kSlots, 1.f, 1.f, kPath},
    {C::NoseRing, {kIcon, 4}, kItems, 4, kSlots, 1.f, 1.f, kPath},
}};
constexpr std::array<LockRow, 2> kLocks = {{{2, 3, 1}, {5, 2, 101}}};
constexpr PanelConfig kConfig = {.tools = kTools,
                                 .itemsPerTool = 10,
                                 .toolReactScale = 0.3f,
                                 .itemsNeedPanelInPlace = true,
                                 .locks = LockFamily::Dressup,
                                 .lockTable = kLocks};
constexpr std::array<V, 8> kToolSpots = {{{84, 662}, {90, 366}, {84, 662}, {90, 366}, {84, 662}, {90, 366}, {84, 662}, {90, 366}}};

// A scene over the shared panels: tools at the left, items sliding in at the right; with
// toolPages false it has no tool page buttons, as the groom's.
class PanelsScene : public ItemPanelScene {
public:
    static eng::Scene* createScene(const PanelConfig& config, std::span<const V> toolSpots, bool toolPages) {
        auto* layer = new PanelsScene(config);
        eng::Scene* scene = wrapInScene(layer);
        layer->build(toolSpots, toolPages);
        return scene;
    }
    bool onTouchesBegan(eng::Touch*) override { return panelTouch(); }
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
    explicit PanelsScene(const PanelConfig& config) : ItemPanelScene(config, "PanelsScene") {}
    void build(std::span<const V> toolSpots, bool toolPages) {
        init();
        background_ = createSpriteBG(this, "DV_Bg.png", designCentre(), 0);
        ownFigure_ = toolPages;
        if (ownFigure_) figure_ = BrideFigure::full(this, {});
        if (toolPages) {
            toolNext_ = createSprite(this, "Panel_next.png", {85, 213}, 0);
            toolPrev_ = createSprite(this, "Panel_next.png", {85, 819}, 0);
            toolPrev_->setOpacity(150);
        }
        createToolIcons(this, toolSpots, 0);
        itemPanel_ = eng::Layer::create();
        addChild(itemPanel_);
        itemPanel_->setPositionX(1300);
        createItemIcons(itemPanel_);
        itemNext_ = createSprite(itemPanel_, "Panel_next.png", {681, 213}, 0);
        itemPrev_ = createSprite(itemPanel_, "Panel_next.png", {681, 819}, 0);
        menuButton_ = createSprite(this, "setting_Menu.png", {55, 969}, 100);
        forwardButton_ = createSprite(this, "CompetitionBtn.png", {713, 974}, 100, 0.f, 0.f);
        setTouchRegister();
    }
    bool ownFigure_ = false;  // the items go on a bride
};

// The groom's values: two tools without pages, locks on even items by tool and item, silent item
// taps, a longer trail from its first point, and a celebration on every choice once both are done.
constexpr std::array<V, 3> kGroomSlots = {{{693, 712}, {693, 522}, {693, 322}}};
constexpr std::array<V, 3> kGroomPath = {{{452, 114}, {308, 229}, {451, 323}}};
constexpr std::array<PanelTool, 2> kGroomTools = {{
    {C::Dress, {"MDV_Panel_item_%d.png", 1}, "MDV_Panel%d_UI%d.png", 1, kGroomSlots, 1.f, 0.23f, kGroomPath},
    {C::Dress, {"MDV_Panel_item_%d.png", 2}, "MDV_Panel%d_UI%d.png", 2, kGroomSlots, 1.f, 0.6f, kGroomPath},
}};
constexpr std::array<LockRow, 2> kGroomLocks = {{{1, 2, groomLockNumber(1, 2)}, {2, 4, groomLockNumber(2, 4)}}};
constexpr PanelConfig kGroomConfig = {.tools = kGroomTools,
                                      .toolReactScale = 0.5f,
                                      .locks = LockFamily::MenDressup,
                                      .lockTable = kGroomLocks,
                                      .itemTapSound = false,
                                      .trail = {1.6f, 1.5f, true},
                                      .celebrateEveryTime = true,
                                      .pulseStepSec = 0.2f};
constexpr std::array<V, 2> kGroomToolSpots = {{{84, 657}, {84, 317}}};

class PanelsTest : public stylingtest::StylingSession {
protected:
    void SetUp() override {
        StylingSession::SetUp();
        launch();
        enter(kConfig, kToolSpots, true);
    }
    void enter(const PanelConfig& config, std::span<const V> spots, bool toolPages) {
        StylingSession::enter(PanelsScene::createScene(config, spots, toolPages), "PanelsScene");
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
    for (const Case& c : {Case{LockFamily::Makeup, 31, "MakeupView_31"}, Case{LockFamily::Dressup, 10, "DressupView_10"},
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
    enter(kGroomConfig, kGroomToolSpots, false);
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
