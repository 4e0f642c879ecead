// The ordinary router: the loading picture for about 2 s (or 1.08 s with a full-screen
// advertisement), then the scene of the target SceneId under a 1 s fade.
#pragma once

#include "game/app/LoadingLayout.h"
#include "game/app/SceneId.h"

namespace eng {
class Scene;
}

// Whether a change of scene shows a full-screen advertisement first (only when the device is online).
enum class Advert { None, Show };

class LoadingScreen : public LoadingLayout {
public:
    static eng::Scene* createScene(SceneId sceneId, Advert advert);
    // Replaces the running scene with the loading screen for sceneId under a 1 s fade.
    static void goTo(SceneId sceneId, Advert advert);
    // Replaces the running scene with the loading screen for sceneId at once, with no fade.
    static void goToAtOnce(SceneId sceneId, Advert advert);
    // The tracking request (once per install), the advertisement, then the switch.
    void removeLoadingScreen();

protected:
    LoadingScreen() : LoadingLayout("LoadingScreen") {}
    void removeLayout() override { removeLoadingScreen(); }
    void showAd() override;
    void requestNextAd() override;

private:
    static void switchToTarget(LoadingLayout* layout);
    // Shows how much of the game's remaining files has come, and switches once all of it has.
    void waitForResources();
    // The waiting message for where the download stands.
    void showArrival();
};
