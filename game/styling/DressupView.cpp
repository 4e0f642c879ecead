#include "game/styling/DressupView.h"

#include <array>

#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "game/app/CompetitionStarPopup.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/SceneId.h"
#include "game/app/SharedFunctions.h"

namespace {

using C = BrideCategory;
using V = eng::Vec2;

// Item slots on the item panel: three a page, two for the dresses and the long necklaces.
constexpr std::array<V, 3> kThreeSlots = {{{680, 694}, {680, 524}, {680, 354}}};
constexpr std::array<V, 2> kDressSlots = {{{680, 650}, {680, 390}}};
constexpr std::array<V, 2> kLongNecklaceSlots = {{{680, 660}, {680, 400}}};

// The sparkle trails over the part each tool changes.
constexpr std::array<V, 7> kTrailHair = {
    {{319, 915}, {324, 936}, {334, 956}, {367, 960}, {389, 954}, {403, 933}, {410, 900}}};
constexpr std::array<V, 8> kTrailDress = {
    {{413, 172}, {295, 278}, {405, 421}, {305, 506}, {467, 632}, {293, 718}, {438, 799}, {352, 837}}};
constexpr std::array<V, 6> kTrailArmlet = {{{270, 707}, {275, 726}, {285, 739}, {297, 733}, {297, 718}, {300, 700}}};
constexpr std::array<V, 8> kTrailBelt = {
    {{291, 627}, {318, 624}, {336, 624}, {354, 624}, {373, 622}, {395, 622}, {422, 621}, {440, 621}}};
constexpr std::array<V, 5> kTrailNecklace = {{{336, 815}, {347, 790}, {369, 782}, {385, 793}, {396, 820}}};
constexpr std::array<V, 7> kTrailLongNecklace = {
    {{333, 807}, {334, 772}, {350, 752}, {375, 746}, {390, 767}, {400, 786}, {403, 813}}};
constexpr std::array<V, 5> kTrailEarrings = {{{327, 875}, {327, 862}, {331, 850}, {407, 860}, {406, 852}}};
constexpr std::array<V, 4> kTrailNoseRing = {{{373, 876}, {377, 867}, {372, 861}, {369, 868}}};

constexpr const char* kMakeupTool = "MV_panel_tools_%d.png";
constexpr const char* kDressTool = "DV_Panel_item_%d.png";
constexpr const char* kMakeupItem = "MV_panelItem_%d_%d.png";
constexpr const char* kDressItem = "DV_panelItem%d_%d.png";
constexpr V kOddTool{84, 662};
constexpr V kEvenTool{90, 366};
// The necklaces' icons show smaller than the others.
constexpr float kNecklaceToolScale = 0.8f;

// The tools at the left edge, odd tools above even ones; the makeup studio's icons where its
// hairstyle and jewellery come back.
constexpr std::array<ToolRow, 8> kTools = {{
    {{kMakeupTool, 6}, kOddTool, 1.f, kTrailHair},
    {{kDressTool, 2}, kEvenTool, 1.f, kTrailDress},
    {{kDressTool, 3}, kOddTool, 1.f, kTrailArmlet},
    {{kDressTool, 4}, kEvenTool, 1.f, kTrailBelt},
    {{kMakeupTool, 1}, kOddTool, kNecklaceToolScale, kTrailNecklace},
    {{kMakeupTool, 2}, kEvenTool, kNecklaceToolScale, kTrailLongNecklace},
    {{kMakeupTool, 3}, kOddTool, 1.f, kTrailEarrings},
    {{kMakeupTool, 4}, kEvenTool, 1.f, kTrailNoseRing},
}};

// Each tool's items on the panel at the right edge.
constexpr std::array<ItemRow, 8> kItems = {{
    {C::Hair, {kMakeupItem, 6}, kThreeSlots, 1.f},
    {C::Dress, {kDressItem, 2}, kDressSlots, 1.f},
    {C::BajuBandh, {kDressItem, 3}, kThreeSlots, 1.f},
    {C::KamarBandh, {kDressItem, 4}, kThreeSlots, 1.f},
    {C::Necklace, {kMakeupItem, 1}, kThreeSlots, 1.f},
    {C::LongNecklace, {kMakeupItem, 2}, kLongNecklaceSlots, 1.f},
    {C::Earring, {kMakeupItem, 3}, kThreeSlots, 1.f},
    {C::NoseRing, {kMakeupItem, 4}, kThreeSlots, 1.f},
}};

// The items a rewarded video unlocks (tool, item, lock number). Numbers above 100 are the makeup
// studio's locks of the same hairstyles and jewellery.
constexpr std::array<LockRow, 27> kLocks = {{
    {1, 2, 118}, {1, 4, 119}, {1, 9, 120},                // hairstyle
    {2, 3, 1},   {2, 6, 2},   {2, 7, 3},   {2, 10, 4},    // dress
    {3, 4, 5},   {3, 8, 6},   {3, 10, 7},                 // armlet
    {4, 2, 8},   {4, 7, 9},   {4, 9, 10},                 // waist belt
    {5, 2, 101}, {5, 6, 102}, {5, 8, 103},                // necklace
    {6, 3, 104}, {6, 4, 105}, {6, 8, 106},                // long necklace
    {7, 2, 107}, {7, 4, 108}, {7, 7, 109}, {7, 10, 110},  // earrings
    {8, 2, 111}, {8, 5, 112}, {8, 7, 113}, {8, 9, 114},   // nose ring
}};

// The competition costs two stars from here.
constexpr int kCompetitionPrice = 2;
void openCompetition(SceneFrame* scene) { openCompetitionPopup(scene, kCompetitionPrice); }
// The competition button's press keeps the scene deaf this long.
constexpr float kCompetitionGateSec = 1.f;

// The menu, and the competition button once every tool is done.
constexpr std::array<SceneButtonRow, 2> kButtons = {{
    {"setting_Menu.png", {55, 713}, {55, 969}, ButtonRole::Menu, SCENE_LEVELS},
    {"CompetitionBtn.png",
     {969, 718},
     {713, 974},
     ButtonRole::Forward,
     SCENE_COMPETITION,
     Press::BounceSqueeze,
     Shown::WhenDone,
     Advert::Show,
     kCompetitionGateSec,
     &TapButton,
     &openCompetition},
}};

constexpr StylingConfig kStyling = {
    .tools = kTools, .itemsPerTool = 10, .buttons = kButtons, .locks = LockFamily::Dressup, .lockTable = kLocks};
constexpr PanelConfig kPanels = {.items = kItems,
                                 .toolsPerPage = 2,
                                 .toolReactScale = 0.3f,
                                 .itemsNeedPanelInPlace = true,
                                 .previousToolPageSound = PageSound::TapButton};

constexpr float kItemPanelWaitX = 1300.f;
constexpr V kToolNextPage{85, 213};
constexpr V kToolPrevPage{85, 819};
constexpr V kItemNextPage{681, 213};
constexpr V kItemPrevPage{681, 819};
}  // namespace

DressupView::DressupView() : ItemPanelScene(kStyling, kPanels, "DressupView") {}

eng::Scene* DressupView::createScene() { return sceneWith(new DressupView()); }

bool DressupView::init() {
    if (!ItemPanelScene::init()) return false;
    eng::SoundPlayer::get().stopAllEffects();
    applyPhoneFit(this);
    whichLevel = SCENE_DRESSUP;
    createBackground("DV_Bg.png");
    CreateCharacter();
    CreateBottomPanel();
    CreateSidePanel();
    createButtons();
    InitMaintain();
    setTouchRegister();
    return true;
}

void DressupView::CreateCharacter() { figure_ = BrideFigure::full(this, {{0, 0}, 367.f}); }

void DressupView::CreateBottomPanel() {
    toolPanel_ = eng::Layer::create();
    addChild(toolPanel_, 0);
    createSidePanelPicture(toolPanel_, PanelEdge::Left, designSize().height / 2);
    createPageButtons(toolPanel_, kToolNextPage, kToolPrevPage, toolNext_, toolPrev_);
    createToolPanel(toolPanel_, 0);
}

void DressupView::CreateSidePanel() {
    itemPanel_ = eng::Layer::create();
    addChild(itemPanel_, 0);
    itemPanel_->setPosition(kItemPanelWaitX, 0);
    createSidePanelPicture(itemPanel_, PanelEdge::Right, designSize().height / 2);
    createItemIcons(itemPanel_);
    createPageButtons(itemPanel_, kItemNextPage, kItemPrevPage, itemNext_, itemPrev_);
}
