#include "game/app/NativeEntry.h"

#include <cstdint>

#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "game/app/Globals.h"
#include "game/app/LoadingScreen.h"
#include "game/app/SceneId.h"
#include "game/progress/StoredKeys.h"

namespace {

// Frame of the last host Back that started a scene change: a second press in the same frame would
// start a second one.
uint64_t lastHostBackFrame = UINT64_MAX;
// The timer on a fading-in scene that hands a press on once the fade has ended.
constexpr const char* kBackAfterFadeTimer = "hostBackAfterFade";

// A change to the title screen is already under way: started this frame, or the scene fading in
// or shown is the loading screen that leads there. Starting another would begin the loading again,
// and a player pressing Back while it loads would never arrive.
bool backToMainUnderWay() {
    eng::Director& d = eng::Director::get();
    if (d.getFrameCount() == lastHostBackFrame) return true;
    const eng::Scene* incoming = d.getRunningScene();
    if (!incoming) return false;
    for (const eng::Node* child : incoming->getChildren()) {
        const auto* loading = dynamic_cast<const LoadingScreen*>(child);
        if (loading && loading->target() == SCENE_MAIN) return true;
    }
    return false;
}

// A press during the fade of another change (the map fading in) is not lost: once the fade has
// ended the press is answered as the scene then shown answers it. One press waits at a time.
void answerAfterFade() {
    eng::Scene* incoming = eng::Director::get().getRunningScene();
    if (!incoming || incoming->isScheduled(kBackAfterFadeTimer)) return;
    incoming->schedule(
        [incoming](float) {
            if (eng::Director::get().isTransitioning()) return;
            incoming->unschedule(kBackAfterFadeTimer);
            Java_org_mirvane_cpp_AppActivity_callBackOnKeyBack(nullptr, nullptr);
        },
        0.f, kBackAfterFadeTimer);
}

void hostBackToMainScreen() {
    if (backToMainUnderWay()) return;
    eng::Director& d = eng::Director::get();
    if (d.isTransitioning()) {
        answerAfterFade();
        return;
    }
    lastHostBackFrame = d.getFrameCount();
    LoadingScreen::goTo(SCENE_MAIN, Advert::None);
}

}  // namespace

void forgetHostBackPresses() { lastHostBackFrame = UINT64_MAX; }

extern "C" {

void Java_org_mirvane_cpp_AppActivity_callSetRewardedVideoCompleted(void*, void*) {
    storeBool(key::isVideoCompleted, true);
}

void Java_org_mirvane_cpp_AppActivity_callBackOnKeyBack(void*, void*) {
    switch (keyBackPopupAction) {
        case 0:
            hostBackToMainScreen();
            break;
        // The host leaves its loop once the director has ended and exits with status 0.
        case -1:
            eng::Director::get().end();
            break;
        // A level was started (or a scene set its own state): the running scene answers it as
        // it answers the Back key, so styling scenes go back to the map and popups ignore it.
        default:
            eng::Director::get().getEventDispatcher().keyReleased(static_cast<int>(eng::KeyCode::Back));
            break;
    }
}

void Java_org_mirvane_cpp_AppActivity_callScaleMyView(void*, void*) {}
}
