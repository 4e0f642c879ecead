/*
 * Sets up the garland scene from constant tables and leaves the tap handling to DesignCycleScene.
 * The constructor hands the tables to the base, and init() then builds background, tools with
 * pieces, and buttons before it registers for touches. Tool k changes piece k, so the tool and
 * piece tables must stay in the same order.
 */
#include "game/styling/Gajra.h"

#include <array>

#include "engine/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/SceneId.h"
#include "game/app/SharedFunctions.h"

namespace {

using V = eng::Vec2;

constexpr const char* kTool = "G_PanelTool%d.png";
constexpr std::array<ToolRow, 4> kTools = {{
    {{kTool, 1}, {147, 874}},
    {{kTool, 2}, {147, 654}},
    {{kTool, 3}, {147, 434}},
    {{kTool, 4}, {147, 214}},
}};
constexpr int kToolZ = 8;

// The base constructor asserts exactly four pieces and four tools.
constexpr std::array<PieceRow, 4> kPieces = {{{{506, 813}, 0}, {{488, 872}, 0}, {{499, 340}, 0}, {{500, 849}, 0}}};

// Tools 2 and 4 are locked; each tool is its own item, so the rows name item 0.
constexpr std::array<LockRow, 2> kLocks = {{{2, 0, 1}, {4, 0, 2}}};

// Zero-based row of the cook button in kButtons; cookIcon() looks it up by this, so reordering the
// rows means changing it too.
constexpr size_t kCookRow = 2;
constexpr std::array<SceneButtonRow, 3> kButtons = {{
    {"setting_Menu.png", {969, 713}, {713, 969}, ButtonRole::Menu, SCENE_LEVELS},
    {"setting_next.png", {969, 613}, {713, 869}, ButtonRole::Forward, SCENE_DRESSUP},
    {"CookIcon.png", {969, 513}, {713, 769}, ButtonRole::Other, SCENE_COOKING, Press::BounceSqueeze},
}};

constexpr StylingConfig kStyling = {
    .tools = kTools, .buttons = kButtons, .locks = LockFamily::Gajra, .lockTable = kLocks, .pulseStepSec = 0.2f};
// Pieces start with picture 2 while their counters start at 0, so the first tap shows design 1 and
// the second design 2.
constexpr PieceConfig kPieceConfig = {.picture = "G_Panel%d_UI%d.png", .pieces = kPieces, .firstDesign = 2};

}  // namespace

Gajra::Gajra() : DesignCycleScene(kStyling, kPieceConfig, nullptr, "Gajra") {}

eng::Scene* Gajra::createScene() { return sceneWith(new Gajra()); }

eng::Sprite* Gajra::cookIcon() const { return button(kCookRow); }

bool Gajra::init() {
    if (!DesignCycleScene::init()) return false;
    applyPhoneFit(this);
    whichLevel = SCENE_GAJRA;
    createBackground("G_bg.png");
    createPanel();
    createButtons();
    setTouchRegister();
    return true;
}

void Gajra::createPanel() {
    createTools(this, kToolZ);
    createPieces(this);
    addLockBadges();
}
