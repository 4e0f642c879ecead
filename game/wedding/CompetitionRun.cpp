// The run: each side steps forward in turn while its points count up, then the result with the
// trophy and the banner; and the two buttons that leave the stage.
#include <string>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/LoadingScreen.h"
#include "game/app/SharedFunctions.h"
#include "game/wedding/CompetitionContest.h"
#include "game/wedding/CompetitionScreen.h"

namespace {

using V = eng::Vec2;
using CS = CompetitionSide;

// A side steps 180 points forward, growing, and back again, shrinking to its place on the stage.
constexpr float kForwardStepPt = 180.f;
constexpr float kStepSec = 0.5f;
constexpr float kStageScale = 0.75f;
constexpr int kFrontZ = 5;
constexpr int kBackZ = 0;
constexpr float kCountAfterSec = 1.f;
constexpr float kResultAfterSec = 2.7f;
// One point a twentieth of a second: 150 points take 7.5 s.
constexpr float kPointSec = 0.05f;
constexpr float kCheckAfterSec = 1.f;

constexpr float kPulseScale = 0.95f;
constexpr float kPulseSec = 0.5f;
constexpr float kTrophyWaitSec = 0.5f;
constexpr float kTrophyGrowSec = 0.5f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kRaysTurnSec = 6.f;
constexpr V kConfettiLandscape{512, -100};
constexpr V kConfettiPortrait{384, -100};
constexpr float kBannerSec = 0.5f;
constexpr float kPanelsAwayPt = 500.f;
constexpr float kPanelsAwaySec = 0.5f;
constexpr float kDimWaitSec = 0.5f;
constexpr float kDimSec = 0.5f;
constexpr uint8_t kDimmed = 150;

// Where the next button's tag goes on with the wedding.
struct NextRow {
    int tag;
    SceneId target;
};
constexpr std::array<NextRow, 3> kNext = {{
    {1, SCENE_MEN_DRESSUP},     // after the bride contest, the groom's dress-up
    {2, SCENE_PHOTO_SHOOT},     // after the groom contest, the photo shoot
    {3, SCENE_COOKING_LEVELS},  // after the couple contest, the kitchen
}};

// Towards the centre of the stage: right for the player's side, left for the opponent's.
float towardCentre(CS side) { return side == CS::Player ? 1.f : -1.f; }
CS other(CS side) { return side == CS::Player ? CS::Opponent : CS::Player; }

void switchToTitleMusic() {
    eng::SoundPlayer& sound = eng::SoundPlayer::get();
    sound.stopBackgroundMusic();
    sound.playBackgroundMusic("MainScreen.mp3", true);
    setVolumes(Music == 1 ? 1.f : kSilentVolume);
}

void leaveToMap(SceneFrame*) {
    switchToTitleMusic();
    LoadingScreen::goTo(SCENE_LEVELS, Advert::Show);
}

// The loading screen replaces the stage at once: the press was the transition.
void goOnWithWedding(SceneFrame* scene) {
    const int tag = static_cast<CompetitionScreen*>(scene)->nextButton()->getTag();
    for (const NextRow& row : kNext) {
        if (row.tag == tag) eng::Director::get().replaceScene(LoadingScreen::createScene(row.target, Advert::Show));
    }
}

// The menu (the busy gate) and the next button, which shows with the result.
constexpr std::array<SceneButtonRow, 2> kButtons = {{
    {"setting_Menu.png",
     {55, 713},
     {55, 969},
     ButtonRole::Menu,
     SCENE_LEVELS,
     Press::Squeeze,
     Shown::FromStart,
     Advert::Show,
     kGateShutForGood,
     &TapButton,
     &leaveToMap},
    {"setting_next.png",
     {974, 713},
     {718, 969},
     ButtonRole::Forward,
     SCENE_MEN_DRESSUP,
     Press::Squeeze,
     Shown::WhenDone,
     Advert::Show,
     kGateShutForGood,
     &TapButton,
     &goOnWithWedding},
}};

}  // namespace

void CompetitionScreen::createButtons() { buttons_.create(this, kButtons); }

bool CompetitionScreen::leaving() const { return !gateOpen(menuButton()); }

void CompetitionScreen::competitionStart() {
    if (!contest_ || leaving()) return;
    if (step_ >= 2) {
        bg_->runAction(eng::sequence(eng::delay(kResultAfterSec), eng::callFunc([this] { checkScore(2); })));
        return;
    }
    const CS side = step_ == 0 ? CS::Player : CS::Opponent;
    step_ += 1;
    stepForward(side);
    bg_->runAction(eng::sequence(eng::delay(kCountAfterSec), eng::callFunc([this, side] { countScore(side); })));
}

void CompetitionScreen::stepForward(CompetitionSide side) {
    for (eng::Layer* figure : figures(side)) {
        figure->setLocalZOrder(kFrontZ);
        figure->runAction(eng::spawn(eng::moveBy(kStepSec, {towardCentre(side) * kForwardStepPt, 0}),
                                     eng::scaleTo(kStepSec, contest_->forwardScale)));
    }
}

void CompetitionScreen::setScores(int mine, int opponent) {
    sides_[0].points = mine;
    sides_[1].points = opponent;
}

void CompetitionScreen::countScore(CompetitionSide side) {
    scan_->resetSystem();
    eng::SoundPlayer::get().playEffect("CountDown.mp3", true);
    const SideState& s = sideOf(side);
    scoreSparks_->setPosition(s.panel->getPosition());
    scoreSparks_->resetSystem();
    // Every point is its own wait, all made now, so the label passes through every value.
    for (int i = 1; i <= s.points; ++i) {
        eng::ActionPtr show = eng::callFunc([label = s.score, i] { label->setString(eng::format("%d", i)); });
        if (i < s.points) {
            bg_->runAction(eng::sequence(eng::delay(i * kPointSec), std::move(show)));
        } else {
            bg_->runAction(eng::sequence(eng::delay(i * kPointSec), std::move(show),
                                         eng::callFunc([this, side] { finishCount(side); })));
        }
    }
    if (s.points <= 0) finishCount(side);
}

void CompetitionScreen::finishCount(CompetitionSide side) {
    scoreSparks_->stopSystem();
    scan_->stopSystem();
    bg_->stopAllActions();
    eng::SoundPlayer::get().stopAllEffects();
    const int ended = side == CS::Player ? 0 : 1;
    bg_->runAction(eng::sequence(eng::delay(kCheckAfterSec), eng::callFunc([this, ended] { checkScore(ended); })));
}

void CompetitionScreen::checkScore(int step) {
    if (!contest_) return;
    if (step == 2) {
        decideResult();
        return;
    }
    if (step != 0 && step != 1) return;
    const CS side = step == 0 ? CS::Player : CS::Opponent;
    for (eng::Layer* figure : figures(side)) {
        figure->stopAllActions();
        eng::ActionPtr back = eng::spawn(eng::moveBy(kStepSec, {-towardCentre(side) * kForwardStepPt, 0}),
                                         eng::scaleTo(kStepSec, kStageScale));
        if (figure == carrier(side)) {
            back = eng::sequence(std::move(back), eng::callFunc([this] { competitionStart(); }));
        }
        figure->runAction(std::move(back));
    }
}

void CompetitionScreen::decideResult() {
    eng::log("abcd: myScore=%d,oppScore=%d", myScore(), oppScore());
    // A tie goes to the opponent.
    const CS winner = oppScore() < myScore() ? CS::Player : CS::Opponent;
    playerWon_ = winner == CS::Player;
    banner_->setTexture(playerWon_ ? "Winner.png" : "Winner_Lost.png");
    for (eng::Layer* figure : figures(other(winner))) figure->setLocalZOrder(kBackZ);
    stepForward(winner);
    eng::Sprite* next = nextButton();
    next->setScale(1.f);
    next->setTag(contest_->nextTag);
    next->runAction(
        eng::repeatForever(eng::sequence(eng::scaleTo(kPulseSec, kPulseScale), eng::scaleTo(kPulseSec, 1.f))));
    trophy_->setTexture(eng::format("Trophy_%d.png", contest_->trophy));
    trophy_->runAction(eng::sequence(eng::delay(kTrophyWaitSec), eng::callFunc([this] { presentResult(); }),
                                     eng::easeElasticOut(eng::scaleTo(kTrophyGrowSec, 1.f), kElasticPeriod)));
}

void CompetitionScreen::presentResult() {
    // A button pressed while the trophy waited: the stage is on its way out and starts nothing more.
    if (leaving()) return;
    rays_->setOpacity(255);
    rays_->runAction(eng::repeatForever(eng::rotateBy(kRaysTurnSec, 360.f)));
    for (const char* sound : {"DecorationDone.mp3", "effect_chooseroom.mp3", "cheer.mp3"}) playSound(sound);
    eng::ParticleSystem* confetti = eng::ParticleSystem::create("fullscreenconfeti.plist");
    addChild(confetti, kParticleZ);
    confetti->setPosition(byOrientation(kConfettiLandscape, kConfettiPortrait));
    confetti->setAutoRemoveOnFinish(true);
    confetti->resetSystem();
    // Only a win sparkles.
    banner_->runAction(eng::sequence(eng::easeBackOut(eng::scaleTo(kBannerSec, 1.f)), eng::callFunc([this] {
                                         if (leaving() || !playerWon_) return;
                                         for (eng::ParticleSystem* sparks : bannerSparks_) sparks->resetSystem();
                                     })));
    for (CS side : {CS::Player, CS::Opponent}) {
        const V away{-towardCentre(side) * kPanelsAwayPt, 0};
        sideOf(side).panel->runAction(eng::sequence(eng::moveBy(kPanelsAwaySec, away), eng::hide()));
    }
    dim_->runAction(eng::sequence(eng::delay(kDimWaitSec), eng::fadeTo(kDimSec, kDimmed)));
}

bool CompetitionScreen::onTouchesBegan(eng::Touch*) {
    eng::Sprite* menu = menuButton();
    if (!gateOpen(menu)) return true;
    const bool onMenu = touches(menu);
    // The next button only once the result stands and nothing is pending on the stage.
    eng::Sprite* next = nextButton();
    const bool onNext = !onMenu && bg_->getNumberOfRunningActions() == 0 && next->getScaleX() > 0.f && touches(next);
    if (!onMenu && !onNext) return true;
    eng::SoundPlayer::get().stopAllEffects();
    bg_->stopAllActions();
    if (onNext) switchToTitleMusic();
    buttons_.press(this);
    return true;
}
