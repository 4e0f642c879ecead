// The ordinary router: the loading picture for about 2 s (or 1.08 s with a full-screen
// advertisement), then the scene of the target SceneId under a 1 s fade.
#pragma once

#include "game/app/LoadingLayout.h"

namespace eng {
class Scene;
}

class LoadingScreen : public LoadingLayout {
public:
    // withAd: show a full-screen advertisement first when the device is online.
    static eng::Scene* createScene(int sceneId, bool withAd);
    // Replaces the running scene with the loading screen for sceneId under a 1 s fade.
    static void goTo(int sceneId, bool withAd);
    // The tracking request (once per install), the advertisement, then the switch.
    void removeLoadingScreen();

protected:
    LoadingScreen() : LoadingLayout("LoadingScreen") {}
    void removeLayout() override { removeLoadingScreen(); }

private:
    static void switchToTarget(LoadingLayout* layout);
};
