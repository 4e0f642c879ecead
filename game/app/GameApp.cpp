/*
 * Starts the game and silences it while it is in the background. Launch configures the director,
 * derives the design resolution and the phone globals from the window, requests the first
 * advertisements, loads progress and then runs a loading screen that leads to the main scene. The
 * background and foreground handlers mirror each other except for the volume, whose return depends
 * on the Music global.
 */
#include "game/app/GameApp.h"

#include "engine/Director.h"
#include "engine/Sound.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/LoadingScreen.h"
#include "game/app/NativeEntry.h"
#include "game/app/SceneId.h"
#include "game/app/SharedFunctions.h"
#include "game/bridge/BridgeClass.h"
#include "game/progress/GameHandler.h"
#include "game/progress/StoredKeys.h"

namespace {

constexpr float kFullVolume = 1.f;
constexpr double kFrameIntervalSec = 1.0 / 60.0;

// Sets the design resolution and the phone-fit globals from the window.
void fitDesignToWindow() {
    // Measures the frame, not the design size, because the design size is what this function sets.
    // A 1920 × 1080 frame gets the 1024 × 768 design; a square one gets the portrait design.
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
    // Must come before the first scene is created: layers read phoneScale and the design size
    // while they build themselves.
    fitDesignToWindow();
    forgetHostBackPresses();
    BridgeClass::requestRewardedVideo();
    BridgeClass::requestFullScreenAd();
    GameHandler::get()->initGame();
    storeBool(key::isFirstLoad, true);
    storeFloat(key::AdScaleRatio, 1.f);
    eng::SoundPlayer::get().playBackgroundMusic("MainScreen.mp3", true);
    d.runWithScene(LoadingScreen::createScene(SCENE_MAIN, Advert::None));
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
    // With Music at 0 the volume stays silent after the return, although the music and effects
    // were resumed just above.
    if (Music == 1) setVolumes(kFullVolume);
}

eng::Application* createGameApplication() { return new GameApp(); }
