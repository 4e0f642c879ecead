/*
 * Puts a loading screen in front of a rewarded video and then leaves it by popping or replacing
 * the scene. createScene decides from the request and the connection whether the advertisement
 * flag is set; the base class's timing later calls showAd if it is, and switchToTarget in either
 * case. The outcome of the video travels through the stored isVideoCompleted value, not through
 * this class.
 */
#include "game/app/LoadingVideo.h"

#include <array>

#include "engine/Director.h"
#include "engine/Util.h"
#include "game/app/Router.h"
#include "game/app/SceneFrame.h"
#include "game/app/SceneId.h"
#include "game/bridge/BridgeClass.h"
#include "game/progress/StoredKeys.h"

namespace {

// The video screen's own numbering of the scenes it can go on to.
struct VideoTarget {
    int target;
    SceneId scene;
};
// Matched by the target field, not by position: the numbering jumps from 7 to 10, so 10 is found
// in the ninth entry.
constexpr std::array<VideoTarget, 9> kVideoTargets = {{
    {0, SCENE_MAIN},
    {1, SCENE_MAKEUP},
    {2, SCENE_GAJRA},
    {3, SCENE_MEN_DRESSUP},
    {4, SCENE_HAND_ORNAMENT},
    {5, SCENE_HAND_ORNAMENT_2},
    {6, SCENE_DRESSUP},
    {7, SCENE_PHOTO_SHOOT},
    {10, SCENE_LEVELS},
}};

void tellOffline() {
    eng::messageBox("SLOW or NO INTERNET\nPlease check your internet connection and try again...", "Whoops!");
    // Clears a true left by an earlier video, which the asking scene could otherwise take for this
    // one.
    storeBool(key::isVideoCompleted, false);
}

}  // namespace

eng::Scene* LoadingVideo::createScene(int target, bool withVideo) {
    auto* layer = new LoadingVideo();
    eng::Scene* scene = sceneWith(layer);
    if (withVideo) {
        layer->setMessage("Video Ad is");
        if (BridgeClass::isConnectedToInternet()) {
            layer->setWithAd(true);
        } else {
            // The advertisement flag stays false here, so finishThen skips the video and the
            // banner, waits the plain 1 s and still leaves for the target.
            tellOffline();
        }
    } else {
        layer->setMessage("Resources are");
    }
    layer->setTarget(target);
    return scene;
}

void LoadingVideo::removeLoadingVideo() { finishThen(&LoadingVideo::switchToTarget); }

void LoadingVideo::showAd() { BridgeClass::showRewardedVideo(); }

void LoadingVideo::requestNextAd() { BridgeClass::requestRewardedVideo(); }

void LoadingVideo::switchToTarget(LoadingLayout* layout) {
    eng::Director& d = eng::Director::get();
    if (layout->target() == kVideoBackToCaller) {
        d.popScene();
        return;
    }
    for (const VideoTarget& t : kVideoTargets) {
        if (t.target != layout->target()) continue;
        // If no scene could be created, the loading screen stays up, and this branch logs nothing
        // itself.
        if (eng::Scene* next = createSceneForId(t.scene)) d.replaceScene(next);
        return;
    }
    eng::logWarning("router: the video screen has no target %d; it stays", layout->target());
}
