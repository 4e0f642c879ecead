// The router's one door to every scene. It is defined by the scene table at the top of game/,
// so that app/ never includes a scene.
#pragma once

#include "game/app/SceneId.h"

namespace eng {
class Scene;
}

// A new scene for the SceneId, or nullptr for a number the router does not know.
eng::Scene* createSceneForId(SceneId sceneId);
// The class of the screen the SceneId creates, or nullptr for an unknown number.
const char* sceneClassForId(SceneId sceneId);
