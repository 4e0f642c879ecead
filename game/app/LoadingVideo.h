// The loading screen in front of a rewarded video: pushed over the asking scene, it starts the
// video (online) or says the device is offline, then pops itself so the asking scene can check
// whether the video was watched to the end.
#pragma once

#include "game/app/LoadingLayout.h"

namespace eng {
class Scene;
}

// The target that returns to the scene underneath; every caller in the game passes it.
inline constexpr int kVideoBackToCaller = 20;

class LoadingVideo : public LoadingLayout {
public:
    static eng::Scene* createScene(int target, bool withVideo);
    // The video, then back to the caller (or on to the target's scene).
    void removeLoadingVideo();

protected:
    LoadingVideo() : LoadingLayout("LoadingVideo") {}
    void removeLayout() override { removeLoadingVideo(); }
    void showAd() override;
    void requestNextAd() override;

private:
    static void switchToTarget(LoadingLayout* layout);
};
