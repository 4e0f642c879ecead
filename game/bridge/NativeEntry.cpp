#include "game/bridge/NativeEntry.h"

#include <cstdint>

#include "engine/Director.h"
#include "engine/Input.h"
#include "game/app/Globals.h"
#include "game/app/LoadingScreen.h"
#include "game/app/SceneId.h"
#include "game/progress/StoredKeys.h"

namespace {

// Frame of the last host Back that started a scene change: a second press in the same frame or
// during the fade would start a second one.
uint64_t lastHostBackFrame = UINT64_MAX;

void hostBackToMainScreen() {
    eng::Director& d = eng::Director::get();
    if (d.isTransitioning() || d.getFrameCount() == lastHostBackFrame) return;
    lastHostBackFrame = d.getFrameCount();
    LoadingScreen::goTo(SCENE_MAIN, Advert::None);
}

}  // namespace

extern "C" {

void Java_org_mirvane_cpp_AppActivity_callSetRewardedVideoCompleted(void*, void*) {
    storeBool(key::isVideoCompleted, true);
}

void Java_org_mirvane_cpp_AppActivity_callBackOnKeyBack(void*, void*) {
    switch (keyBackPopupAction) {
        case 0: hostBackToMainScreen(); break;
        // The host leaves its loop once the director has ended and exits with status 0.
        case -1: eng::Director::get().end(); break;
        // A level was started (or a scene set its own state): the running scene answers it as
        // it answers the Back key, so styling scenes go back to the map and popups ignore it.
        default: eng::Director::get().getEventDispatcher().keyReleased(static_cast<int>(eng::KeyCode::Back)); break;
    }
}

void Java_org_mirvane_cpp_AppActivity_callScaleMyView(void*, void*) {}
}
