#include "game/styling/VideoLocks.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/LoadingVideo.h"
#include "game/app/SharedFunctions.h"
#include "game/bridge/BridgeClass.h"
#include "game/progress/StoredKeys.h"

namespace {

// Dress-up lock numbers above this are the makeup studio's locks, less this.
constexpr int kSharedMakeupLocks = 100;
// How long after the asking scene is shown again its check runs.
constexpr float kVideoCheckDelaySec = 0.1f;

}  // namespace

std::string lockKey(LockFamily family, int k) {
    switch (family) {
        case LockFamily::Makeup: return eng::format(key::MakeupViewLock, k);
        case LockFamily::Dressup:
            return k > kSharedMakeupLocks ? eng::format(key::MakeupViewLock, k - kSharedMakeupLocks)
                                          : eng::format(key::DressupViewLock, k);
        case LockFamily::Gajra: return eng::format(key::GajraLock, k);
        case LockFamily::HandOrnament: return eng::format(key::HandOrnamentLock, k);
        case LockFamily::MenDressup:
            return eng::format(key::isMenDressupToolLock, k / kGroomToolStride, k % kGroomToolStride);
    }
    return {};
}

void VideoLocks::addToolLock(eng::Node* icon, int k) {
    const eng::Size s = icon->getContentSize();
    eng::Sprite* badge = createSprite(icon, "VideoLock.png", {s.width / 2, s.height / 2}, 0);
    badge->setVisible(checkIsToolLock(k));
    badges_[k] = badge;
}

bool VideoLocks::checkIsToolLock(int k) const {
    return k > 0 && eng::SettingsStore::get().getBoolForKey(lockKey(family_, k));
}

void VideoLocks::startVideoUnlock(eng::Node* scene, int k) {
    pendingLock_ = k;
    eng::Director::get().pushScene(LoadingVideo::createScene(kVideoBackToCaller, true));
    scene->runAction(eng::sequence(eng::delay(kVideoCheckDelaySec), eng::callFunc([this] { checkForVideoCompletion(); })));
}

void VideoLocks::checkForVideoCompletion() {
    if (pendingLock_ <= 0 || !BridgeClass::checkRewardedVideoCompleted()) return;
    const std::string k = lockKey(family_, pendingLock_);
    if (family_ == LockFamily::MenDressup) {
        storeBool(k.c_str(), false);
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
