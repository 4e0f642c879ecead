#include "game/wedding/MenDressup.h"

#include <array>

#include "engine/Node.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "game/app/CompetitionStarPopup.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/SceneId.h"
#include "game/styling/LookState.h"

namespace {

using V = eng::Vec2;

// The sparkle trails: a zigzag up the body for the first item, down and up again for the second.
constexpr std::array<V, 8> kTrailFirst = {
    {{452, 114}, {308, 229}, {451, 323}, {305, 470}, {455, 592}, {319, 687}, {456, 771}, {365, 827}}};
constexpr std::array<V, 12> kTrailSecond = {{{360, 832},
                                             {355, 781},
                                             {361, 738},
                                             {364, 695},
                                             {375, 646},
                                             {386, 606},
                                             {396, 564},
                                             {420, 627},
                                             {423, 681},
                                             {429, 734},
                                             {428, 772},
                                             {426, 830}}};

constexpr const char* kToolIcon = "MDV_Panel_item_%d.png";
constexpr std::array<ToolRow, kGroomTools> kTools = {{
    {{kToolIcon, 1}, {84, 657}, 1.f, kTrailFirst},
    {{kToolIcon, 2}, {84, 317}, 1.f, kTrailSecond},
}};

// Items 1, 4, 7 and 10 take the top slot, 2, 5 and 8 the middle one, 3, 6 and 9 the bottom one.
constexpr std::array<V, 3> kSlots = {{{693, 712}, {693, 522}, {693, 322}}};
// The item icons are the outfit pictures shrunk; the badge scales undo the shrink.
constexpr float kFirstItemScale = 0.23f, kSecondItemScale = 0.6f;
constexpr const char* kItemIcon = "MDV_Panel%d_UI%d.png";
// The category is the bride's and goes unused: the groom's items go on through applyItem.
constexpr std::array<ItemRow, kGroomTools> kItems = {{
    {BrideCategory::Dress, {kItemIcon, 1}, kSlots, kFirstItemScale, 1.f / kFirstItemScale},
    {BrideCategory::Dress, {kItemIcon, 2}, kSlots, kSecondItemScale, 1.f / kSecondItemScale},
}};

// Every even item of both tools is locked until a video is watched; odd items never are.
constexpr std::array<LockRow, kGroomTools * kGroomItems / 2> evenItemLocks() {
    std::array<LockRow, kGroomTools * kGroomItems / 2> rows{};
    size_t i = 0;
    for (int t = 1; t <= kGroomTools; ++t) {
        for (int n = 2; n <= kGroomItems; n += 2) rows[i++] = {t, n, groomLockNumber(t, n)};
    }
    return rows;
}
constexpr auto kLocks = evenItemLocks();

// The competition costs two stars from here.
constexpr int kCompetitionPrice = 2;
void openCompetition(SceneFrame* scene) { openCompetitionPopup(scene, kCompetitionPrice); }
// The competition button's press keeps the scene deaf this long.
constexpr float kCompetitionGateSec = 1.f;

constexpr std::array<SceneButtonRow, 2> kButtons = {{
    {"setting_Menu.png", {55, 713}, {55, 969}, ButtonRole::Menu, SCENE_LEVELS},
    {"CompetitionBtn.png",
     {964, 718},
     {708, 974},
     ButtonRole::Forward,
     SCENE_COMPETITION,
     Press::BounceSqueeze,
     Shown::WhenDone,
     Advert::Show,
     kCompetitionGateSec,
     &TapButton,
     &openCompetition},
}};

// A second item within 1.6 s gets no trail; the trail runs 1.5 s from its first point.
constexpr TrailStyle kGroomTrail = {1.6f, 1.5f, true};
// The competition button's pulse: 0.9 and back, 0.2 s each way.
constexpr float kPulseStepSec = 0.2f;

constexpr StylingConfig kStyling = {.tools = kTools,
                                    .itemsPerTool = kGroomItems,
                                    .buttons = kButtons,
                                    .locks = LockFamily::MenDressup,
                                    .lockTable = kLocks,
                                    .trail = kGroomTrail,
                                    .celebration = Celebration::EveryTime,
                                    .pulseStepSec = kPulseStepSec};
// Both tools on one page; an item tap is silent (the trail's sparkle is its sound).
constexpr PanelConfig kPanels = {
    .items = kItems, .toolsPerPage = kGroomTools, .toolReactScale = 0.5f, .itemTapSound = false};

// The groom layer stands this far right of the scene's left edge.
constexpr V kGroomLayer{50, 0};
// The panels' picture is centred at this height in both window shapes.
constexpr float kPanelY = 511.f;
constexpr float kItemPanelWaitX = 1300.f;
constexpr V kItemNextPage{683, 179};
constexpr V kItemPrevPage{683, 845};

}  // namespace

MenDressup::MenDressup() : ItemPanelScene(kStyling, kPanels, "MenDressup") {}

eng::Scene* MenDressup::createScene() { return sceneWith(new MenDressup()); }

bool MenDressup::init() {
    if (!ItemPanelScene::init()) return false;
    eng::SoundPlayer::get().stopAllEffects();
    whichLevel = SCENE_MEN_DRESSUP;
    applyPhoneFit(this);
    createBackground("MD_Bg.jpg");
    CreateCharacter();
    CreateBottomPanel();
    CreateSidePanel();
    createButtons();
    setTouchRegister();
    return true;
}

void MenDressup::CreateCharacter() {
    groom_ = GroomFigure::create(this, kGroomLayer);
    groom_.applyLookState();
}

void MenDressup::CreateBottomPanel() {
    toolPanel_ = eng::Layer::create();
    addChild(toolPanel_, 0);
    createSidePanelPicture(toolPanel_, PanelEdge::Left, kPanelY);
    createToolPanel(toolPanel_, 0);
}

void MenDressup::CreateSidePanel() {
    itemPanel_ = eng::Layer::create();
    addChild(itemPanel_, 0);
    itemPanel_->setPosition(kItemPanelWaitX, 0);
    createSidePanelPicture(itemPanel_, PanelEdge::Right, kPanelY, true);
    createItemIcons(itemPanel_);
    createPageButtons(itemPanel_, kItemNextPage, kItemPrevPage, itemNext_, itemPrev_);
}

int MenDressup::itemInUse(int tool) const { return WhichMenDressTouch[tool]; }

void MenDressup::applyItem(int tool, int item) {
    groom_.wear(tool, item);
    WhichMenDressTouch[tool] = item;
}
