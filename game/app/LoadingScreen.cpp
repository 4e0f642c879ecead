#include "game/app/LoadingScreen.h"

#include "engine/Director.h"
#include "engine/SettingsStore.h"
#include "engine/Util.h"
#include "game/app/Router.h"
#include "game/app/SceneFrame.h"
#include "game/bridge/BridgeClass.h"
#include "game/progress/StoredKeys.h"

namespace {
constexpr float kFadeSec = 1.f;
}

eng::Scene* LoadingScreen::createScene(int sceneId, bool withAd) {
    auto* layer = new LoadingScreen();
    eng::Scene* scene = sceneWith(layer);
    const bool showAd = withAd && BridgeClass::isConnectedToInternet();
    layer->setMessage(showAd ? "Ad is" : "Resources are");
    layer->setWithAd(showAd);
    layer->setTarget(sceneId);
    return scene;
}

void LoadingScreen::goTo(int sceneId, bool withAd) {
    eng::Director::get().replaceScene(createScene(sceneId, withAd), kFadeSec);
}

void LoadingScreen::removeLoadingScreen() {
    if (!eng::SettingsStore::get().getBoolForKey(key::isTrakingPermissionShown)) {
        storeBool(key::isTrakingPermissionShown, true);
        BridgeClass::requestTrakingPermission();
    }
    if (withAd()) BridgeClass::showFullScreenAd();
    finishThen(&LoadingScreen::switchToTarget);
}

void LoadingScreen::switchToTarget(LoadingLayout* layout) {
    if (layout->withAd()) {
        BridgeClass::showBannerAd();
        BridgeClass::requestFullScreenAd();
    }
    eng::Scene* next = createSceneForId(layout->target());
    if (!next) {
        eng::logWarning("router: no scene has the id %d; the loading screen stays", layout->target());
        return;
    }
    eng::Director::get().replaceScene(next, kFadeSec);
}
