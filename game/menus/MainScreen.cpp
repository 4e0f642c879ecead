/*
 * Runs the title screen: it builds the animated title and buttons, then routes touches to the
 * level map, the host's share and more-apps calls, the sound switch or a sparkle trail. The gate
 * on the Play button decides whether a touch acts at once. A small button shuts that gate for a
 * moment and names itself as the guard; a tap elsewhere meanwhile is held and replayed when the
 * guard ends. Play shuts the gate with no guard, so later taps and the back key are dropped while
 * the screen leaves.
 */
#include "game/menus/MainScreen.h"

#include <array>
#include <utility>

#include "engine/Action.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/LoadingScreen.h"
#include "game/app/SceneId.h"
#include "game/app/SharedFunctions.h"
#include "game/bridge/BridgeClass.h"
#include "game/menus/MenuShared.h"
#include "game/styling/LookState.h"

namespace {

constexpr eng::Vec2 kTitleAt{514, 856};
constexpr eng::Vec2 kPlayAt{597, 429};
constexpr eng::Vec2 kPlayLandsAt{613, 533};
constexpr eng::Vec2 kMoreAt{479, 369};
constexpr eng::Vec2 kShareAt{599, 369};
constexpr eng::Vec2 kSoundAt{719, 369};
constexpr float kShareTitleDropPt = 50.f;

// The title's sparkle trail.
constexpr std::array<eng::Vec2, 17> kSparklePath = {{
    {325, 873},
    {391, 930},
    {496, 949},
    {585, 943},
    {671, 905},
    {696, 890},
    {691, 827},
    {638, 779},
    {546, 760},
    {478, 771},
    {398, 789},
    {344, 840},
    {431, 855},
    {500, 918},
    {605, 903},
    {587, 848},
    {504, 887},
}};

const char* soundPicture() { return Music == 1 ? "Sound-On.png" : "Sound-OFF.png"; }

bool hits(const eng::Node* node, eng::Vec2 p) { return node->getBoundingBox().containsPoint(p); }

}  // namespace

eng::Scene* MainScreen::createScene() { return sceneWith(new MainScreen()); }

bool MainScreen::init() {
    if (!SceneFrame::init()) return false;
    keyBackPopupAction = -1;
    // LevelScreen takes one off a nonzero value and keeps zero as index 0, so zero here opens the
    // map on its first level, while 5 would select index 4.
    whichLevel = 0;
    applyPhoneFit(this);
    resetLookForNewPlay();
    createSpriteBG(this, "MS_background.png", designCentre(), 0);
    addTitle();
    addPlayButton();
    addSmallButtons();
    offerRating(this);
    setTouchRegister();
    return true;
}

void MainScreen::addTitle() {
    title_ = createSprite(this, "MS_Title.png", kTitleAt, 1);
    // The title's three endless actions run side by side because each drives a different property:
    // scale here, then rotation, then position.
    title_->runAction(eng::repeatForever(eng::sequence(eng::scaleTo(2.f, 0.9f), eng::scaleTo(2.f, 1.f))));
    title_->runAction(eng::repeatForever(
        eng::sequence(eng::rotateTo(0.2f, -20.f, 1.f), eng::rotateTo(0.2f, 0.f, 1.f), eng::delay(randomWaitSec(1.f)))));
    // The sprite starts at the unlifted kTitleAt, and its first hop carries it to the lifted
    // point. share() puts the title back on this same point, so the two must agree.
    const eng::Vec2 hop = phoneLifted(kTitleAt, 0.5f);
    title_->runAction(eng::repeatForever(eng::sequence(eng::jumpTo(0.5f, hop, 50.f, 1), eng::jumpTo(0.5f, hop, 20.f, 1),
                                                       eng::delay(randomWaitSec(1.f)))));
}

void MainScreen::addPlayButton() {
    playButton_ = createSprite(this, "MS_play-button.png", kPlayAt, 7);
    const eng::Size s = playButton_->getContentSize();
    eng::Sprite* rays = createSprite(playButton_, "MS_rays.png", {s.width / 2, s.height / 2}, 0);
    rays->setLocalZOrder(-7);  // behind the button itself
    rays->runAction(eng::repeatForever(eng::rotateBy(6.f, 360.f)));
    playButton_->runAction(eng::jumpTo(1.f, kPlayLandsAt, 50.f, 1));
    // The play button's wait reaches its end: 5 to 8 s inclusive.
    const float waitSec = randomSpan(5.f, 3.f, SpanEnd::Closed);
    // The wait is drawn once, so every round lasts equally long: 1.2 s of pulse and sway, the
    // wait, then 1 s of spinning, which makes 7.2 to 10.2 s.
    playButton_->runAction(eng::repeatForever(
        eng::sequence(eng::scaleTo(0.2f, 0.9f), eng::scaleTo(0.2f, 1.1f), eng::scaleTo(0.2f, 1.f),
                      eng::rotateTo(0.2f, -10.f), eng::rotateTo(0.2f, 10.f), eng::rotateTo(0.2f, 0.f),
                      eng::delay(waitSec), eng::rotateBy(0.5f, 360.f), eng::rotateBy(0.5f, -360.f))));
}

void MainScreen::addSmallButtons() {
    moreButton_ = createSprite(this, "more apps.png", kMoreAt, 5);
    shareButton_ = createSprite(this, "share.png", kShareAt, 5);
    soundButton_ = createSprite(this, soundPicture(), designCentre(), 0);
    soundButton_->setPosition(kSoundAt);
    for (eng::Sprite* b : {moreButton_, shareButton_, soundButton_}) runIdlePulse(b);
}

bool MainScreen::onTouchesBegan(eng::Touch*) {
    tapAt(touchPoint());
    return true;
}

void MainScreen::tapAt(eng::Vec2 p) {
    if (!gateOpen(playButton_)) return holdTap(p);
    if (hits(playButton_, p)) {
        play();
    } else if (hits(moreButton_, p)) {
        // The gate shuts before the host is called, so a second tap cannot call it again during
        // that second.
        pressButton(moreButton_, 1.f);
        BridgeClass::moreApps();
    } else if (hits(shareButton_, p)) {
        pressButton(shareButton_, 1.f);
        share();
    } else if (hits(soundButton_, p)) {
        pressButton(soundButton_, 0.5f);
        switchSound();
    } else if (hits(title_, p) && gateOpen(title_)) {
        sparkleTitle();
    }
}

void MainScreen::holdTap(eng::Vec2 p) {
    // Without a guard the gate is shut for good: Play was pressed and the screen is leaving.
    if (!guarded_ || hits(guarded_, p)) return;
    // A later tap overwrites an earlier one, so only the last is replayed. A tap on Share 0.3 s
    // into the 1 s guard of the more-apps button acts about 0.7 s later.
    heldTap_ = p;
}

void MainScreen::pressButton(eng::Sprite* button, float gateSec) {
    TapButton();
    guarded_ = button;
    closeGateFor(playButton_, gateSec, [this] { endGuard(); });
    TapEffect(button);
}

void MainScreen::endGuard() {
    // Both fields are emptied before the replay, because the replayed tap may press a small button
    // and set a new guard, which clearing afterwards would wipe out.
    guarded_ = nullptr;
    const std::optional<eng::Vec2> held = std::exchange(heldTap_, std::nullopt);
    if (held) tapAt(*held);
}

void MainScreen::play() {
    closeGate(playButton_);
    setParticle(this, playButton_->getPosition(), false);
    runAction(eng::sequence(eng::delay(0.5f), eng::callFunc([] { LoadingScreen::goTo(SCENE_LEVELS, Advert::Show); })));
}

void MainScreen::share() {
    title_->setPositionY(title_->getPositionY() - kShareTitleDropPt);
    const float sx = getScaleX(), sy = getScaleY();
    // The scale changes only around the share call; the saved values must go back afterwards or
    // the screen would stay unfitted.
    setScale(unfittedScale());
    BridgeClass::shareImage();
    setScale(sx, sy);
    title_->setPosition(phoneLifted(kTitleAt, 0.5f));
}

void MainScreen::switchSound() {
    Music = Music == 1 ? 0 : 1;
    // The picture is chosen from Music, so the flip has to come first.
    soundButton_->setTexture(soundPicture());
    setVolumes(Music == 1 ? 1.f : kSilentVolume);
}

void MainScreen::sparkleTitle() {
    closeGate(title_);
    playSound("Sparkle86.mp3");
    eng::ParticleSystem* trail = createSparkleTrail(this, kSparklePath[0], 20, 2.f, 0.4f);
    // One trail per touch of the title: a finished one leaves the screen rather than pile up.
    trail->setAutoRemoveOnFinish(true);
    trail->runAction(eng::cardinalSplineTo(2.f, {kSparklePath.begin(), kSparklePath.end()}, 1.f));
    title_->runAction(eng::fadeIn(3.f));
}

void MainScreen::onBackKey() {
    // The back key still works during a small button's guard.
    if (!gateOpen(playButton_) && !guarded_) return;
    // The player chose to leave the title: a tap held by a guard no longer stands.
    heldTap_.reset();
    BridgeClass::exitGameAdPopup();
}
