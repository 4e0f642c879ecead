/*
 * Builds the rating popup, turns touches into a star count and plays the popup out. The board is
 * the parent of the stars and both buttons, so one slide moves them all and touches are tested in
 * its own points. A star tap only records the choice; a button press shuts the board's gate, and
 * the closing animation ends with the popup removing itself.
 */
#include "game/menus/RatePopup.h"

#include "engine/Action.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/DisplayFit.h"
#include "game/app/SharedFunctions.h"
#include "game/bridge/BridgeClass.h"
#include "game/progress/StoredKeys.h"

namespace {

// In the board's own points; index k stands for a rating of k + 1.
constexpr std::array<eng::Vec2, 5> kStarsOnBoard = {{
    {119.61f, 200.38f},
    {205.63f, 199.61f},
    {293.69f, 200.38f},
    {380.73f, 198.84f},
    {467.77f, 199.61f},
}};
constexpr int kPopupZ = 100;
constexpr uint8_t kDimOpacity = 150;
constexpr float kDimScale = 2.5f;
constexpr uint8_t kRateDimmed = 100;
constexpr float kSlideSec = 1.f;
constexpr float kSlidePt = 1000.f;
// Ratings from here on open the store page and end the requests.
constexpr int kGoodRating = 4;

}  // namespace

RatePopup* RatePopup::create() {
    auto* popup = new RatePopup();
    popup->init();
    return popup;
}

eng::Scene* RatePopup::createScene() { return wrapInScene(create()); }

bool RatePopup::init() {
    if (!SceneFrame::init()) return false;
    // Scaled about its centre so that it covers the bands too, also beside a wide window's portrait stage.
    dim_ = createDimming(this, kPopupZ, kDimScale);
    dim_->runAction(eng::fadeTo(kSlideSec, kDimOpacity));
    // Starts 1000 points right of the centre, so the move by -1000 lands it there.
    board_ = createSprite(this, "RateusPopup.png", designCentre() + eng::Vec2(kSlidePt, 0), kPopupZ);
    board_->runAction(eng::easeBackOut(eng::moveBy(kSlideSec, {-kSlidePt, 0})));
    for (size_t i = 0; i < stars_.size(); ++i) {
        stars_[i] = createSprite(board_, "RateusStar.png", kStarsOnBoard[i], 0);
        stars_[i]->setVisible(false);
    }
    const eng::Size b = board_->getContentSize();
    closeButton_ = createSprite(board_, "CloseBtn.png", {b.width - 50, b.height - 55}, kPopupZ);
    rateButton_ = createSprite(board_, "Pop_RateusBtn.png", {b.width / 2, b.height / 2 - 165}, kPopupZ);
    rateButton_->setOpacity(kRateDimmed);
    countStar_ = 0;
    // Comes last because the touch handler uses the board, stars and buttons without null checks.
    registerTouch();
    return true;
}

bool RatePopup::onTouchesBegan(eng::Touch* touch) {
    if (!gateOpen(board_)) return true;
    const eng::Vec2 p = board_->convertToNodeSpace(touch->getLocation());
    takeStar(p);
    if (rateButton_->getBoundingBox().containsPoint(p) && gateOpen(rateButton_)) {
        pressAndClose(rateButton_);
        if (countStar_ >= kGoodRating) {
            // Stored before the store page opens; offerRating then returns early on every later
            // visit. Three stars skip this, so the visit count can bring the popup back.
            storeBool(key::isRateNever, true);
            BridgeClass::rateUs();
        }
    } else if (closeButton_->getBoundingBox().containsPoint(p)) {
        pressAndClose(closeButton_);
    }
    return true;
}

// Stars are hit by their boxes even while hidden. Touching the third (k = 2) shows indices 0 to 2
// and sets the count to 3; a later, lower choice hides the ones above it.
bool RatePopup::takeStar(eng::Vec2 onBoard) {
    for (size_t k = 0; k < stars_.size(); ++k) {
        if (!stars_[k]->getBoundingBox().containsPoint(onBoard)) continue;
        TapButton();
        for (size_t i = 0; i < stars_.size(); ++i) stars_[i]->setVisible(i <= k);
        countStar_ = static_cast<int>(k) + 1;
        eng::log("abcd: countStar =%d", countStar_);
        rateButton_->setOpacity(255);
        return true;
    }
    return false;
}

void RatePopup::pressAndClose(eng::Sprite* button) {
    TapButton();
    // Shut before the animation starts, so a second tap cannot run closePopup twice.
    closeGate(board_);
    button->runAction(eng::sequence(eng::scaleTo(0.1f, 0.5f), eng::easeElasticOut(eng::scaleTo(0.3f, 1.f), 0.3f),
                                    eng::callFunc([this] { closePopup(); })));
}

void RatePopup::closePopup() {
    dim_->runAction(eng::fadeTo(kSlideSec, 0));
    board_->runAction(eng::easeBackIn(eng::moveBy(kSlideSec, {-kSlidePt, 0})));
    // The wait matches the fade and the slide, so removal comes once both have played.
    runAction(eng::sequence(eng::delay(kSlideSec), eng::removeSelf()));
}
