// The one table from SceneId to the screen it creates. A row without a factory is a screen that
// is not built yet: it shows as a placeholder carrying the screen's class name.
#include <array>

#include "game/app/PlaceholderScreen.h"
#include "game/app/Router.h"
#include "game/app/SceneId.h"
#include "game/cooking/CookingServing.h"
#include "game/cooking/LevelScreen_Cooking.h"
#include "game/decoration/LivingRoomDecoration.h"
#include "game/menus/LevelScreen.h"
#include "game/menus/MainScreen.h"
#include "game/styling/DressupView.h"
#include "game/styling/Gajra.h"
#include "game/styling/HandOrnament.h"
#include "game/styling/MakeupView.h"
#include "game/wedding/CompetitionScreen.h"
#include "game/wedding/MenDressup.h"
#include "game/wedding/PhotoShoot.h"

namespace {

// A row is the single place that ties an id to its screen. The class name and the kind are handed
// to the placeholder when create is null, so they must be filled in even for a screen without a
// factory.
struct SceneRow {
    SceneId id;
    const char* className;
    FrameKind kind;           // decides the placeholder's Back key
    eng::Scene* (*create)();  // nullptr: not built yet
};

// The size is written out: a fourteenth row fails to compile until 13 is raised, while removing a
// row without lowering it leaves a zeroed last row with a null name. The names are plain strings,
// independent of the C++ classes: SCENE_ROOM_DECORATION reports "LeavingRoomDecoration" but
// creates LivingRoomDecoration.
constexpr std::array<SceneRow, 13> kScenes = {{
    {SCENE_MAIN, "MainScreen", FrameKind::A1, &MainScreen::createScene},
    {SCENE_ROOM_DECORATION, "LeavingRoomDecoration", FrameKind::B, &LivingRoomDecoration::createScene},
    {SCENE_MAKEUP, "MakeupView", FrameKind::A2, &MakeupView::createScene},
    {SCENE_GAJRA, "Gajra", FrameKind::A2, &Gajra::createScene},
    {SCENE_DRESSUP, "DressupView", FrameKind::A2, &DressupView::createScene},
    {SCENE_HAND_ORNAMENT, "HandOrnament", FrameKind::A2, &HandOrnament::createScene},
    {SCENE_HAND_ORNAMENT_2, "HandOrnament", FrameKind::A2, &HandOrnament::createScene},
    {SCENE_MEN_DRESSUP, "MenDressup", FrameKind::A2, &MenDressup::createScene},
    {SCENE_PHOTO_SHOOT, "PhotoShoot", FrameKind::A2, &PhotoShoot::createScene},
    {SCENE_COOKING_LEVELS, "LevelScreen_Cooking", FrameKind::B, &LevelScreen_Cooking::createScene},
    {SCENE_COOKING, "CookingServing", FrameKind::B, &CookingServing::createScene},
    {SCENE_COMPETITION, "CompititionScreen", FrameKind::B, &CompetitionScreen::createScene},
    {SCENE_LEVELS, "LevelScreen", FrameKind::A1, &LevelScreen::createScene},
}};

// Scans in table order, so the first row with the id wins. The pointer refers to the constant
// table and stays valid for the whole run.
const SceneRow* rowFor(SceneId sceneId) {
    for (const SceneRow& row : kScenes) {
        if (row.id == sceneId) return &row;
    }
    return nullptr;
}

}  // namespace

// An id without a row gives nullptr, which the caller must handle; a row without a factory still
// gives a scene.
eng::Scene* createSceneForId(SceneId sceneId) {
    const SceneRow* row = rowFor(sceneId);
    if (!row) return nullptr;
    return row->create ? row->create() : PlaceholderScreen::createScene(row->className, row->kind);
}

// Both hand ornament ids return "HandOrnament", so a name does not lead back to one id.
const char* sceneClassForId(SceneId sceneId) {
    const SceneRow* row = rowFor(sceneId);
    return row ? row->className : nullptr;
}
