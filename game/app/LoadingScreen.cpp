#include "game/app/LoadingScreen.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ResourceArrival.h"
#include "engine/SettingsStore.h"
#include "engine/Util.h"
#include "game/app/Router.h"
#include "game/app/SceneFrame.h"
#include "game/bridge/BridgeClass.h"
#include "game/progress/StoredKeys.h"

namespace {
constexpr float kFadeSec = 1.f;
// How often a loading screen that waits for the game's files looks again (seconds).
constexpr float kArrivalCheckSec = 0.1f;
constexpr const char* kArrivalTimer = "resources";
}  // namespace

eng::Scene* LoadingScreen::createScene(SceneId sceneId, Advert advert) {
    auto* layer = new LoadingScreen();
    eng::Scene* scene = sceneWith(layer);
    const bool showAd = advert == Advert::Show && BridgeClass::isConnectedToInternet();
    layer->setMessage(showAd ? "Ad is" : "Resources are");
    layer->setWithAd(showAd);
    layer->setTarget(sceneId);
    return scene;
}

void LoadingScreen::goTo(SceneId sceneId, Advert advert) {
    eng::Director::get().replaceScene(createScene(sceneId, advert), kFadeSec);
}

void LoadingScreen::goToAtOnce(SceneId sceneId, Advert advert) {
    eng::Director::get().replaceScene(createScene(sceneId, advert));
}

void LoadingScreen::removeLoadingScreen() {
    // This platform has no tracking permission to ask for; the request counts as made.
    if (!eng::SettingsStore::get().getBoolForKey(key::isTrackingPermissionShown)) {
        storeBool(key::isTrackingPermissionShown, true);
    }
    finishThen(&LoadingScreen::switchToTarget);
}

void LoadingScreen::showAd() { BridgeClass::showFullScreenAd(); }

void LoadingScreen::requestNextAd() { BridgeClass::requestFullScreenAd(); }

void LoadingScreen::switchToTarget(LoadingLayout* layout) {
    // The layout keeps the SceneId it was given as its target number.
    const auto target = static_cast<SceneId>(layout->target());
    // Only the title's files come before the game starts in a web page: any other scene waits
    // here for the rest rather than show missing pictures.
    if (target != SCENE_MAIN && !eng::ResourceArrival::get().arrived()) {
        static_cast<LoadingScreen*>(layout)->waitForResources();
        return;
    }
    eng::Scene* next = createSceneForId(target);
    if (!next) {
        eng::logWarning("router: no scene has the id %d; the loading screen stays", layout->target());
        return;
    }
    eng::Director::get().replaceScene(next, kFadeSec);
}

void LoadingScreen::waitForResources() {
    for (eng::Node* child : getChildren()) child->setVisible(true);
    label()->stopAllActions();
    label()->setScale(1.f);
    showArrival();
    schedule(
        [this](float) {
            if (!eng::ResourceArrival::get().arrived()) return showArrival();
            unschedule(kArrivalTimer);
            switchToTarget(this);
        },
        kArrivalCheckSec, kArrivalTimer);
}

void LoadingScreen::showArrival() {
    const eng::ResourceArrival& arrival = eng::ResourceArrival::get();
    label()->setString(arrival.failing() ? std::string("Download failed, trying again")
                                         : eng::format("Loading %d %%", static_cast<int>(100 * arrival.fraction())));
}
