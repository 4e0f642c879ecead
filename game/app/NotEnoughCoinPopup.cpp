#include "game/app/NotEnoughCoinPopup.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "game/app/LoadingScreen.h"
#include "game/app/SharedFunctions.h"

namespace {

constexpr float kPlayY = 120.f;
// The close button's centre this far in from the box's top right corner.
constexpr float kCloseInsetPt = 25.f;

}  // namespace

NotEnoughCoinPopup* NotEnoughCoinPopup::create() {
    auto* popup = new NotEnoughCoinPopup();
    popup->init();
    return popup;
}

eng::Scene* NotEnoughCoinPopup::createScene() { return wrapInScene(create()); }

bool NotEnoughCoinPopup::init() {
    if (!SlidingPopup::init()) return false;
    createBox("NotEnoughStarBox.png");
    const eng::Size b = box()->getContentSize();
    play_ = createSprite(box(), "NotEnoughStar_PlayBtn.png", {b.width / 2, kPlayY}, 0);
    createCloseButton(kCloseInsetPt);
    registerTouch();
    return true;
}

bool NotEnoughCoinPopup::onTouchesBegan(eng::Touch*) {
    if (!ready()) return true;
    if (pressable(play_)) {
        // Nothing is bought or changed: the player only goes to earn stars.
        squashThen(play_,
                   [] { eng::Director::get().replaceScene(LoadingScreen::createScene(SCENE_COOKING, Advert::Show)); });
        return true;
    }
    pressClose();
    return true;
}
