#include "game/app/GameApp.h"

#include "engine/Director.h"
#include "engine/Sound.h"
#include "engine/Util.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/LoadingScreen.h"
#include "game/app/SceneId.h"
#include "game/app/SharedFunctions.h"
#include "game/bridge/BridgeClass.h"
#include "game/progress/GameHandler.h"
#include "game/progress/StoredKeys.h"

namespace {

constexpr float kFullVolume = 1.f;
constexpr double kFrameIntervalSec = 1.0 / 60.0;

// How many of each bride tool group a rewarded video can unlock (all counted from 1).
struct LockGroup {
    const char* pattern;
    int count;
};
constexpr LockGroup kBrideLocks[] = {
    {key::MakeupViewLock, 42},
    {key::GajraLock, 2},
    {key::HandOrnamentLock, 4},
    {key::DressupViewLock, 10},
};
constexpr int kMostBrideLocks = 42;

// Sets the design resolution and the phone-fit globals from the window.
void fitDesignToWindow() {
    eng::Director& d = eng::Director::get();
    const eng::Size window = d.getFrameSize();
    const PhoneFit fit = phoneFitForWindow(window.width, window.height);
    isPhone = fit.isPhone;
    phoneScale = fit.phoneScale;
    phonePosChange = fit.phonePosChange;
    if (fit.landscape) {
        d.setDesignResolutionSize(kDesignLongSide, kDesignShortSide);
    } else {
        d.setDesignResolutionSize(kDesignShortSide, kDesignLongSide);
    }
}

// Every item a rewarded video unlocked is locked again, in increasing number across the groups.
void relockBrideItems() {
    for (int i = 1; i <= kMostBrideLocks; ++i) {
        for (const LockGroup& g : kBrideLocks) {
            if (i <= g.count) storeBool(eng::format(g.pattern, i).c_str(), true);
        }
    }
}

}  // namespace

GameApp::GameApp() = default;

GameApp::~GameApp() { eng::SoundPlayer::get().end(); }

void GameApp::initGLContextAttrs() {
    eng::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    eng::Application::setGLContextAttrs(attrs);
}

bool GameApp::applicationDidFinishLaunching() {
    eng::Director& d = eng::Director::get();
    if (d.getWindowTitle().empty()) d.setWindowTitle("Vernolia");
    d.setDisplayStats(false);
    d.setAnimationInterval(kFrameIntervalSec);
    d.setProjection2D();
    fitDesignToWindow();
    BridgeClass::requestRewardedVideo();
    BridgeClass::requestFullScreenAd();
    GameHandler::get()->initGame();
    storeBool(key::isFirstLoad, true);
    relockBrideItems();
    storeFloat(key::AdScaleRatio, 1.f);
    eng::SoundPlayer::get().playBackgroundMusic("MainScreen.mp3", true);
    d.runWithScene(LoadingScreen::createScene(SCENE_MAIN, false));
    return true;
}

void GameApp::applicationDidEnterBackground() {
    eng::Director::get().pause();
    eng::SoundPlayer& sound = eng::SoundPlayer::get();
    sound.pauseBackgroundMusic();
    sound.pauseAllEffects();
    setVolumes(kSilentVolume);
}

void GameApp::applicationWillEnterForeground() {
    eng::Director::get().resume();
    eng::SoundPlayer& sound = eng::SoundPlayer::get();
    sound.resumeBackgroundMusic();
    sound.resumeAllEffects();
    if (Music == 1) setVolumes(kFullVolume);
}

eng::Application* createGameApplication() { return new GameApp(); }
