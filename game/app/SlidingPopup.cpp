#include "game/app/SlidingPopup.h"

#include "engine/Action.h"
#include "engine/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/SharedFunctions.h"

namespace {

constexpr float kDimScale = 2.5f;
constexpr uint8_t kDimOpacity = 150;
constexpr float kDimFadeSec = 0.2f;
// The box waits right of the screen and slides in to the centre.
constexpr float kBoxWaitX = 1500.f;
constexpr float kSlideInSec = 0.5f;
constexpr float kSlideOutSec = 0.5f;
constexpr float kSlideOutPt = 1000.f;
// After a press the popup ignores touches this long.
constexpr float kGuardSec = 0.6f;
constexpr float kSquashStepSec = 0.15f;
// A popup button at full opacity answers touches.
constexpr uint8_t kActive = 255;

}  // namespace

void SlidingPopup::createBox(const char* picture) {
    dim_ = createDimming(this, 0, kDimScale);
    dim_->runAction(eng::fadeTo(kDimFadeSec, kDimOpacity));
    box_ = createSprite(this, picture, {kBoxWaitX, designCentre().y}, 0);
    box_->runAction(eng::easeExponentialOut(eng::moveTo(kSlideInSec, designCentre())));
}

bool SlidingPopup::ready() const {
    // The popup's own running action is its removal after a close: the box is on its way out.
    return dim_->getNumberOfRunningActions() == 0 && getNumberOfRunningActions() == 0;
}

void SlidingPopup::squashThen(eng::Sprite* button, std::function<void()> then) {
    TapButton();
    dim_->runAction(eng::delay(kGuardSec));
    button->runAction(eng::sequence(eng::scaleTo(kSquashStepSec, 0.98f, 1.05f),
                                    eng::scaleTo(kSquashStepSec, 1.05f, 0.98f), eng::scaleTo(kSquashStepSec, 1.f, 1.f),
                                    eng::callFunc(std::move(then))));
}

void SlidingPopup::closePopup() {
    dim_->runAction(eng::fadeTo(kDimFadeSec, 0));
    box_->runAction(eng::easeBackIn(eng::moveBy(kSlideOutSec, {-kSlideOutPt, 0})));
    runAction(eng::sequence(eng::delay(kSlideOutSec), eng::removeSelf()));
}

void SlidingPopup::createCloseButton(float insetPt) {
    const eng::Size b = box_->getContentSize();
    close_ = createSprite(box_, "CloseBtn.png", {b.width - insetPt, b.height - insetPt}, 0);
}

bool SlidingPopup::pressable(const eng::Sprite* button) const {
    return touches(button) && button->getOpacity() == kActive;
}

bool SlidingPopup::pressClose() {
    if (!close_ || !pressable(close_)) return false;
    squashThen(close_, [this] { closePopup(); });
    return true;
}
