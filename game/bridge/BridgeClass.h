// The game's calls into the host activity. Each one looks its host method up by class path, name
// and signature at the moment of the call and is skipped silently when the host lacks it.
#pragma once

#include <string>

class BridgeClass {
public:
    static void showBannerAd();
    static void hideBannerAd();
    static void showFullScreenAd();
    static void requestFullScreenAd();
    static void requestRewardedVideo();
    // Clears "isVideoCompleted" first, so only a report for this video can set it.
    static void showRewardedVideo();
    // Writes the running scene at design size to "imageNameToSave.png" and hands it to the host.
    static void shareImage();
    static void saveToGallery(const char* path);
    static void moreApps();
    static void rateUs();
    static void exitGameAdPopup();
    // The room photo's share: the host method without a BridgeClass counterpart of its own.
    static void openShare();
    // True when the last rewarded video was watched to the end.
    static bool checkRewardedVideoCompleted();
    // Whether the device is online; false when the connectivity class is missing.
    static bool isConnectedToInternet();

    // Calls a void host method of the activity; false when it was not found (and so skipped).
    static bool callHost(const char* name, const char* signature, const std::string* arg = nullptr);
};

// Class path of the host activity: every call above goes to a static method of it.
extern const char* AppActivityClassName;

// The picture the share writes into the writable directory.
inline constexpr const char* kSharedImageName = "imageNameToSave.png";
