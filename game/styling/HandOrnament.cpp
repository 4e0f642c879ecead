/*
 * Builds the ornament scene for a hand or a leg with the same code, each variant bringing its own
 * tools, locks, pieces and limb picture. whichLevel picks the variant when the scene is created,
 * and the forward button writes it again before the next scene loads, so this global carries the
 * progress from step to step. DesignCycleScene gets the tables through its constructor, and the
 * code here places the pictures. The limb must be created before the pieces, because that step
 * makes the layer they go into.
 */
#include "game/styling/HandOrnament.h"

#include <array>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/LoadingScreen.h"
#include "game/app/SceneId.h"
#include "game/app/SharedFunctions.h"
#include "game/styling/LookState.h"

namespace {

using V = eng::Vec2;

// The hand's next step is the leg, the leg's the groom; from anywhere else the hand.
void leadOn(SceneFrame*) {
    struct Step {
        int from, to;
    };
    constexpr std::array<Step, 2> kChain = {
        {{SCENE_HAND_ORNAMENT, SCENE_HAND_ORNAMENT_2}, {SCENE_HAND_ORNAMENT_2, SCENE_MEN_DRESSUP}}};
    // whichLevel does not change during the loop, so one tap goes one step: from the hand, next
    // becomes the leg and the second row no longer matches.
    int next = SCENE_HAND_ORNAMENT;
    for (const Step& s : kChain) {
        if (s.from == whichLevel) next = s.to;
    }
    // Written before the load, because createScene reads whichLevel to choose between hand and
    // leg.
    whichLevel = next;
    LoadingScreen::goTo(static_cast<SceneId>(next), Advert::Show);
}

// Index of the cook icon's row in kButtons; it has to follow when rows are moved.
constexpr size_t kCookRow = 2;
constexpr std::array<SceneButtonRow, 3> kButtons = {{
    {"setting_Menu.png", {55, 713}, {55, 969}, ButtonRole::Menu, SCENE_LEVELS},
    {"setting_next.png",
     {969, 603},
     {713, 859},
     ButtonRole::Forward,
     SCENE_HAND_ORNAMENT_2,
     Press::Squeeze,
     Shown::FromStart,
     Advert::Show,
     kGateShutForGood,
     &TapButton,
     &leadOn},
    {"CookIcon.png", {969, 718}, {713, 974}, ButtonRole::Other, SCENE_COOKING_LEVELS, Press::BounceSqueeze},
}};

constexpr const char* kHandTool = "HO_PanelTool%d.png";
constexpr std::array<ToolRow, 4> kHandTools = {{
    {{kHandTool, 1}, {78, 141}},
    {{kHandTool, 2}, {258, 172}},
    {{kHandTool, 3}, {448, 195}},
    {{kHandTool, 4}, {623, 152}},
}};
constexpr const char* kLegTool = "LO_PanelTool%d.png";
constexpr std::array<ToolRow, 4> kLegTools = {{
    {{kLegTool, 1}, {137, 105}},
    {{kLegTool, 2}, {326, 202}},
    {{kLegTool, 3}, {493, 202}},
    {{kLegTool, 4}, {661, 135}},
}};
// Piece 3 lies over the others; on the hand piece 2 lies under them.
constexpr std::array<PieceRow, 4> kHandPieces = {{{{290, 464}, 4}, {{430, 614}, 3}, {{728, 837}, 5}, {{396, 609}, 4}}};
constexpr std::array<PieceRow, 4> kLegPieces = {{{{376, 586}, 4}, {{498, 796}, 4}, {{357, 556}, 5}, {{265, 408}, 4}}};

// Hand tools 1 and 4 carry locks 1 and 2, leg tools 2 and 4 locks 3 and 4.
constexpr std::array<LockRow, 2> kHandLocks = {{{1, 0, 1}, {4, 0, 2}}};
// Both variants use the same lock family, so the numbers run on from the hand's and none stands
// for two tools.
constexpr std::array<LockRow, 2> kLegLocks = {{{2, 0, 3}, {4, 0, 4}}};

struct Variant {
    StylingConfig styling;
    PieceConfig pieces;
    const char* limb;  // the hand or the leg
    V limbAt;          // its place in the ornament layer
};

constexpr Variant kHand = {
    {.tools = kHandTools,
     .buttons = kButtons,
     .locks = LockFamily::HandOrnament,
     .lockTable = kHandLocks,
     .pulseStepSec = 0.2f},
    {.picture = "HO_Panel%d_UI%d.png", .pieces = kHandPieces, .firstOpacity = 0},
    "HO_hand.png",
    {384, 612},
};
constexpr Variant kLeg = {
    {.tools = kLegTools,
     .buttons = kButtons,
     .locks = LockFamily::HandOrnament,
     .lockTable = kLegLocks,
     .pulseStepSec = 0.2f},
    {.picture = "LO_Panel%d_UI%d.png", .pieces = kLegPieces, .firstOpacity = 0},
    "LO_leg.png",
    {387, 718},
};

constexpr const char* kPanel = "HO_panel.png";
constexpr float kPanelY = -130.f;
constexpr V kTopBandAt{384, 894};
constexpr int kTopBandZ = 5;
constexpr int kToolZ = 4;

const Variant& variant(bool leg) { return leg ? kLeg : kHand; }

}  // namespace

// The base class is built before leg_ is set, so the tables are looked up with the parameter.
HandOrnament::HandOrnament(bool leg)
    : DesignCycleScene(variant(leg).styling, variant(leg).pieces, leg ? nullptr : WhichHandOrnamentTouch,
                       "HandOrnament"),
      leg_(leg) {}

eng::Scene* HandOrnament::createScene() { return sceneWith(new HandOrnament(whichLevel == SCENE_HAND_ORNAMENT_2)); }

eng::Sprite* HandOrnament::cookIcon() const { return button(kCookRow); }

bool HandOrnament::init() {
    if (!DesignCycleScene::init()) return false;
    applyPhoneFit(this);
    createBackground("HO_bg.png");
    // A hand opened from another level takes its own number here, or leadOn would find no row and
    // lead to the hand again. The leg needs no such line: it is built only when whichLevel already
    // names it.
    if (!leg_) whichLevel = SCENE_HAND_ORNAMENT;
    createLimb();
    CreateBottomPanel();
    CreateHandOrnament();
    createButtons();
    setTouchRegister();
    return true;
}

void HandOrnament::createLimb() {
    ornaments_ = eng::Layer::create();
    addChild(ornaments_, 0);
    createSprite(ornaments_, variant(leg_).limb, variant(leg_).limbAt, 0);
    if (!leg_) return;
    // The band over the leg is the tool panel turned upside down.
    eng::Sprite* band = createSprite(this, kPanel, kTopBandAt, kTopBandZ);
    // The anchor on the top edge is the line the picture is flipped about, so the band rises from
    // y 894 instead of hanging below it.
    band->setAnchorPoint({0.5f, 1.f});
    band->setScale(1.f, -1.f);
}

void HandOrnament::CreateBottomPanel() {
    createMirroredPanel(kPanel, {byOrientation(512.f, 384.f), kPanelY}, 0);
    createTools(this, kToolZ);
    addLockBadges();
}

void HandOrnament::CreateHandOrnament() { createPieces(ornaments_); }
