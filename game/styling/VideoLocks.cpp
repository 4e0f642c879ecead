/*
 * Keeps each lock as a stored boolean, true meaning closed, with a badge on the icon to show it.
 * An unlock notes the lock number, covers the scene with the video, and a delayed check then
 * stores false if the bridge reports the video completed.
 */
#include "game/styling/VideoLocks.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "game/app/LoadingVideo.h"
#include "game/app/SharedFunctions.h"
#include "game/bridge/BridgeClass.h"
#include "game/progress/StoredKeys.h"

namespace {

// How long after the asking scene is shown again its check runs.
constexpr float kVideoCheckDelaySec = 0.1f;

}  // namespace

void VideoLocks::addToolLock(eng::Node* icon, int k, float scale) {
    const eng::Size s = icon->getContentSize();
    eng::Sprite* badge = createSprite(icon, "VideoLock.png", {s.width / 2, s.height / 2}, 0, scale, scale);
    badge->setVisible(checkIsToolLock(k));
    // One badge per number: a second icon with the same k takes over the entry, and an unlock then
    // reaches only the later badge.
    badges_[k] = badge;
}

bool VideoLocks::checkIsToolLock(int k) const {
    return k > 0 && eng::SettingsStore::get().getBoolForKey(lockKey(family_, k));
}

void VideoLocks::startVideoUnlock(eng::Node* scene, int k) {
    // Set before the video because the check takes no argument and reads the lock number from
    // here.
    pendingLock_ = k;
    eng::Director::get().pushScene(LoadingVideo::createScene(kVideoBackToCaller, true));
    scene->runAction(
        eng::sequence(eng::delay(kVideoCheckDelaySec), eng::callFunc([this] { checkForVideoCompletion(); })));
}

void VideoLocks::checkForVideoCompletion() {
    // An unfinished video writes nothing, so the lock stays closed.
    if (pendingLock_ <= 0 || !BridgeClass::checkRewardedVideoCompleted()) return;
    const std::string k = lockKey(family_, pendingLock_);
    // A flushed unlock (the groom's) hides its badge; the bride's badge turns transparent.
    if (flushesUnlock(family_)) {
        storeBool(k.c_str(), false);
        // A lock without a badge is still opened in the store.
        if (eng::Sprite* b = badge(pendingLock_)) b->setVisible(false);
        return;
    }
    if (eng::Sprite* b = badge(pendingLock_)) b->setOpacity(0);
    eng::SettingsStore::get().setBoolForKey(k, false);
}

eng::Sprite* VideoLocks::badge(int k) const {
    const auto it = badges_.find(k);
    return it == badges_.end() ? nullptr : it->second;
}
