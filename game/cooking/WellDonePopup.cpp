/*
 * Shows a level's result on a board that pops up over a dimmed backdrop, with the customers
 * served, the stars won and three buttons that lead on. Everything is built at once, then chained
 * actions take over: the end of the pop-up calls showResult, which on a win stores the result and
 * starts one chain per star, from filling on the board to landing on the balance panel. The stored
 * balance less the stars still in flight gives the number shown. Actions running on the board
 * double as the touch lock, so any further action put on it also blocks the buttons.
 */
#include "game/cooking/WellDonePopup.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/DisplayFit.h"
#include "game/app/Indexing.h"
#include "game/app/LoadingScreen.h"
#include "game/app/SharedFunctions.h"
#include "game/app/StarPanel.h"
#include "game/progress/GameHandler.h"

namespace {

constexpr float kDimScale = 3.f;
constexpr uint8_t kDimOpacity = 180;
constexpr float kDimFadeSec = 0.5f;
constexpr float kPopUpSec = 0.6f;
constexpr float kPopUpPeriod = 0.3f;

// An empty star on the board: its offset from the board's middle, its height and its turn.
struct StarSlot {
    float dx;
    // Used as it stands in the board's space, while dx is added to half the board's width.
    float y;
    float degrees;
};
// Stars fill from the front of this list, so a result of two lights the middle one and the left
// one.
constexpr std::array<StarSlot, WellDonePopup::kMaxStars> kStarSlots = {{{0, 290, 0}, {-130, 240, -8}, {130, 240, 8}}};
constexpr int kFilledZ = 100;
// The filled stars wait this large, invisible, and shrink onto the empty ones.
constexpr float kFilledWaitScale = 3.f;
constexpr float kFillSec = 0.4f;
constexpr float kFillStaggerSec = 0.5f;
constexpr float kFlightStaggerSec = 0.3f;
constexpr float kFlightSec = 0.5f;
constexpr float kFlightHeightPt = 200.f;
constexpr float kShrinkSec = 0.1f;

constexpr const char* kFont = "ARLRDBD.ttf";
constexpr float kServedSizePt = 65.f;
constexpr eng::Vec2 kServedAt{260, 117};
constexpr float kServedMaxWidthPt = 260.f;

// The balance stands clear of the kitchen's top panel: in portrait between it and the board's
// ribbon (a phone's lifted top panel leaves the same gap), in landscape to the panel's left.
constexpr eng::Vec2 kPanelLandscape{250, 713}, kPanelPortrait{384, 826};
constexpr float kBalanceIntervalSec = 0.1f;
constexpr float kConfettiBelowPt = 100.f;

// A button on the board's bottom edge and where it leads.
struct ButtonRow {
    const char* picture;
    const char* lostPicture;  // after a loss, or nullptr for the same
    float dx;                 // from the board's middle
    SceneId target;
};
// press finds the target by the button's index, so buttons_ must keep this order. The third row
// leads to the kitchen after a win and a loss alike; only its picture differs.
constexpr std::array<ButtonRow, 3> kButtons = {{
    {"settingBackBtn.png", nullptr, -120, SCENE_COOKING_LEVELS},
    {"setting_Menu.png", nullptr, 0, SCENE_LEVELS},
    {"setting_next.png", "ReplayBtn.png", 120, SCENE_COOKING},
}};
// After a press the board takes no touch for this long.
constexpr float kPressGuardSec = 4.f;
constexpr float kPressStepSec = 0.2f;
constexpr float kPressScale = 0.5f;

}  // namespace

// Gives nullptr when the base screen's init fails, after deleting the half-built popup.
WellDonePopup* WellDonePopup::create(bool won, int stars, int target, int served) {
    auto* popup = new WellDonePopup();
    if (popup->initWithResult(won, stars, target, served)) return popup;
    delete popup;
    return nullptr;
}

bool WellDonePopup::initWithResult(bool won, int stars, int target, int served) {
    if (!SceneFrame::init()) return false;
    won_ = won;
    // The count later indexes the filled stars, so it must stay within them: 5 becomes 3 and -1
    // becomes 0.
    stars_ = std::clamp(stars, 0, kMaxStars);
    dim_ = createDimming(this, 0, kDimScale);
    dim_->runAction(eng::fadeTo(kDimFadeSec, kDimOpacity));
    board_ = createSprite(this, won ? "LevelCompletePopup.png" : "LevelTryAgainPopup.png", designCentre(), 0);
    // Must come before popUp: the filled stars' places are worked out through the board's scale,
    // and at scale 0 all three would fall on one point.
    createStars();
    createServedText(target, served);
    popUp();
    const StarPanel panel =
        createStarPanel(this, byOrientation(kPanelLandscape, kPanelPortrait), 0, GameHandler::get()->getStar());
    panel_ = panel.panel;
    balance_ = panel.count;
    // Keeps the number in step with the store between landings too.
    balance_->schedule([this](float) { showBalance(); }, kBalanceIntervalSec, "showBalance");
    createButtons();
    registerTouch();
    return true;
}

// The empty stars belong to the board and grow with it. The filled ones belong to the popup, so
// their places are converted from board space, and they keep their own waiting scale while the
// board bounces.
void WellDonePopup::createStars() {
    const float middle = board_->getContentSize().width * 0.5f;
    for (size_t i = 0; i < kStarSlots.size(); ++i) {
        const StarSlot& slot = kStarSlots[i];
        empty_[i] = createSprite(board_, "WellDoneStar_0.png", {middle + slot.dx, slot.y}, 0);
        empty_[i]->setRotation(slot.degrees);
        empty_[i]->setVisible(won_);
        const eng::Vec2 at = convertToNodeSpace(board_->convertToWorldSpace(empty_[i]->getPosition()));
        filled_[i] = createSprite(this, "WellDoneStar_1.png", at, kFilledZ, kFilledWaitScale, kFilledWaitScale);
        filled_[i]->setRotation(slot.degrees);
        filled_[i]->setOpacity(0);
    }
}

void WellDonePopup::createServedText(int target, int served) {
    // A customer served after the last one the level needed still counts as the target.
    eng::Label* text =
        eng::Label::createWithTTF(eng::format("%d/%d", std::min(served, target), target), kFont, kServedSizePt);
    text->enableBold();
    board_->addChild(text);
    text->setPosition(kServedAt);
    const float width = text->getContentSize().width;
    // A text 325 points wide, for example, is scaled by 260 / 325 = 0.8.
    if (width > kServedMaxWidthPt) text->setScale(kServedMaxWidthPt / width);
}

void WellDonePopup::createButtons() {
    const float middle = board_->getContentSize().width * 0.5f;
    for (size_t i = 0; i < kButtons.size(); ++i) {
        const ButtonRow& row = kButtons[i];
        const char* picture = !won_ && row.lostPicture ? row.lostPicture : row.picture;
        buttons_[i] = createSprite(board_, picture, {middle + row.dx, 0}, 0);
    }
}

// The result follows as the last step of the board's own sequence, so sounds and stars wait until
// the bounce has ended.
void WellDonePopup::popUp() {
    board_->setScale(0.f);
    playSound("window pop up close.mp3");
    board_->runAction(eng::sequence(eng::easeElasticOut(eng::scaleTo(kPopUpSec, 1.f), kPopUpPeriod),
                                    eng::callFunc([this] { showResult(); })));
}

void WellDonePopup::showResult() {
    if (!won_) {
        playSound("LevelFail.mp3");
        return;
    }
    // Comes before the star chains, so leaving while stars still fly loses only the animation, not
    // the win.
    settle();
    celebrate();
    for (int i = 0; i < stars_; ++i) fillStar(i);
}

// Reached from both showResult and onExit; the flag keeps the win from being stored twice. A loss
// stores nothing.
void WellDonePopup::settle() {
    if (!won_ || settled_) return;
    settled_ = true;
    GameHandler::get()->setLevelWon(stars_);
    // The panel keeps showing the balance before the win until each star lands on it.
    inFlight_ = stars_;
}

// Covers a popup that leaves the stage before its pop-up has ended and showResult has run.
void WellDonePopup::onExit() {
    settle();
    SceneFrame::onExit();
}

void WellDonePopup::celebrate() {
    playSound("effect_chooseroom.mp3");
    playSound("cheer.mp3");
    eng::ParticleSystem* confetti = eng::ParticleSystem::create("fullscreenconfeti.plist");
    addChild(confetti, kParticleZ);
    confetti->setPosition(designCentre().x, -kConfettiBelowPt);
    confetti->setAutoRemoveOnFinish(true);
    confetti->resetSystem();
}

// Both staggers grow with i, so the stars land 0.8 s apart. Star 0 is full at 0.4 s and lands at
// 1.0 s; star 2 starts at 1.0 s, is full at 1.4 s, takes off at 2.0 s and lands at 2.6 s.
void WellDonePopup::fillStar(int i) {
    eng::Sprite* star = at(filled_, i);
    star->runAction(eng::sequence(eng::delay(kFillStaggerSec * static_cast<float>(i)),
                                  eng::spawn(eng::scaleTo(kFillSec, 1.f), eng::fadeTo(kFillSec, 255)),
                                  eng::callFunc([] { playSound("star.mp3"); }),
                                  eng::delay(kFlightStaggerSec * static_cast<float>(i)),
                                  eng::callFunc([this, i] { flyStar(i); })));
}

// A copy flies and then removes itself, so the filled star stays on the board.
void WellDonePopup::flyStar(int i) {
    const eng::Sprite* filled = at(filled_, i);
    eng::Sprite* copy = createSprite(this, "WellDoneStar_1.png", filled->getPosition(), kFilledZ);
    copy->setRotation(filled->getRotation());
    copy->runAction(eng::sequence(eng::spawn(eng::jumpTo(kFlightSec, panel_->getPosition(), kFlightHeightPt, 1),
                                             eng::rotateBy(kFlightSec, 360.f)),
                                  eng::scaleTo(kShrinkSec, 0.f), eng::callFunc([this] { landStar(); }),
                                  eng::removeSelf()));
}

void WellDonePopup::landStar() {
    playSound("Coin.mp3");
    inFlight_ = std::max(0, inFlight_ - 1);
    showBalance();
}

// If the store holds 43 after a win of three stars, the panel shows 40, then 41, 42 and 43 as they
// land.
void WellDonePopup::showBalance() { showStarCount(balance_, GameHandler::get()->getStar() - inFlight_); }

bool WellDonePopup::onTouchesBegan(eng::Touch*) {
    // The pop-up and the guard after a press both run on the board.
    if (board_->getNumberOfRunningActions() > 0) return true;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (touches(buttons_[i])) {
            press(i);
            break;
        }
    }
    return true;
}

// The guard far outlasts the button's 0.4 s of shrinking and growing, after which the scene
// changes, so a second tap cannot start another change meanwhile.
void WellDonePopup::press(size_t i) {
    TapButton();
    board_->runAction(eng::delay(kPressGuardSec));
    buttons_[i]->runAction(eng::sequence(
        eng::scaleTo(kPressStepSec, kPressScale), eng::scaleTo(kPressStepSec, 1.f),
        eng::callFunc([target = kButtons[i].target] { LoadingScreen::goToAtOnce(target, Advert::Show); })));
}
