/*
 * Turns the game's requests for adverts, sharing, rating and similar services into static calls on
 * the Java host. The void requests go through callHost, which drops the result of the call.
 * Nothing comes back from a rewarded video directly: its outcome travels through the stored
 * isVideoCompleted flag, which the host's callback sets. Sharing first renders the running scene
 * to a file and calls the host only once that file is written.
 */
#include "game/bridge/BridgeClass.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/HostCalls.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/SettingsStore.h"
#include "engine/Util.h"
#include "game/progress/StoredKeys.h"

const char* AppActivityClassName = "org/mirvane/cpp/AppActivity";

namespace {

constexpr const char* kVoid = "()V";
constexpr const char* kStringVoid = "(Ljava/lang/String;)V";
constexpr const char* kConnectivityClass = "org/mirvane/cpp/Connectivity";

// Draws the running scene, unscaled vertically, into a design-sized picture and saves it.
bool captureRunningScene(const std::string& path) {
    eng::Scene* scene = eng::Director::get().getRunningScene();
    if (!scene) return false;
    // The window's design area, with the bands beside a portrait stage.
    const eng::Size size = eng::Director::get().getWinSize();
    eng::RenderTexture target(static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)));
    // The scene is live, so its vertical scale is put back after the capture, whether or not that
    // succeeded.
    const float scaleY = scene->getScaleY();
    scene->setScaleY(1.f);
    // Drawn in the screen's own space, so a portrait stage fills the picture as in portrait.
    const std::vector<eng::Node*>& layers = scene->getChildren();
    // Taken after the scale is reset to 1, so the inverse cancels the first layer's transform as
    // it stands during the capture.
    const eng::Affine own =
        layers.empty() ? eng::Affine::identity() : layers.front()->getNodeToWorldTransform().inverse();
    const bool captured = target.capture(scene, own);
    scene->setScaleY(scaleY);
    return captured && target.saveToFile(path);
}

}  // namespace

// The argument must agree with the signature: null for kVoid, which sends an empty list, and a
// string for kStringVoid.
bool BridgeClass::callHost(const char* name, const char* signature, const std::string* arg) {
    eng::HostCalls& calls = eng::HostCalls::get();
    eng::HostMethodInfo info;
    if (!calls.getStaticMethodInfo(info, AppActivityClassName, name, signature)) return false;
    calls.callStaticVoidMethod(info, arg ? eng::HostArgs{*arg} : eng::HostArgs{});
    return true;
}

void BridgeClass::showBannerAd() { callHost("showBannerAd", kVoid); }
void BridgeClass::hideBannerAd() { callHost("hideBannerAd", kVoid); }
void BridgeClass::showFullScreenAd() { callHost("ShowFullScreenAd", kVoid); }
void BridgeClass::requestFullScreenAd() { callHost("requestFullScreenAd", kVoid); }
void BridgeClass::requestRewardedVideo() { callHost("requestRewardedVideo", kVoid); }
void BridgeClass::moreApps() { callHost("moreApps", kVoid); }
void BridgeClass::rateUs() { callHost("rateUs", kVoid); }
void BridgeClass::exitGameAdPopup() { callHost("exitGameAdPopup", kVoid); }
void BridgeClass::openShare() { callHost("openShare", kVoid); }

void BridgeClass::showRewardedVideo() {
    storeBool(key::isVideoCompleted, false);
    callHost("ShowRewardedVideo", kVoid);
}

void BridgeClass::shareImage() {
    const std::string path = eng::getWritablePath() + kSharedImageName;
    // Without a picture there is nothing to share: the host would offer a stale or missing file.
    if (!captureRunningScene(path)) {
        eng::log("abcd: the screen picture could not be written; nothing shared");
        return;
    }
    // The host receives the bare file name, not the full path the picture was written to.
    const std::string name = kSharedImageName;
    callHost("shareImage", kStringVoid, &name);
}

void BridgeClass::saveToGallery(const char* path) {
    // A null path still reaches the host, as an empty string.
    const std::string arg = path ? path : "";
    callHost("saveToGallery", kStringVoid, &arg);
}

// Reading does not clear the flag: it stays true until the next showRewardedVideo.
bool BridgeClass::checkRewardedVideoCompleted() {
    return eng::SettingsStore::get().getBoolForKey(key::isVideoCompleted);
}

bool BridgeClass::isConnectedToInternet() {
    eng::HostCalls& calls = eng::HostCalls::get();
    eng::HostMethodInfo info;
    // Bypasses callHost because this method sits in another class and returns a boolean.
    if (!calls.getStaticMethodInfo(info, kConnectivityClass, "isConnectedToInternet", "()Z")) return false;
    return calls.callStaticBooleanMethod(info);
}
