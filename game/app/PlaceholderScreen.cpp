#include "game/app/PlaceholderScreen.h"

#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/LoadingScreen.h"
#include "game/app/SceneId.h"
#include "game/app/SharedFunctions.h"

namespace {
constexpr float kTitleFontPt = 44.f;
// Where the activity map keeps its home button (before the phone lift), so the way back sits in
// the same place.
constexpr eng::Vec2 kHomeLandscape{55, 713}, kHomePortrait{55, 969};
}  // namespace

eng::Scene* PlaceholderScreen::createScene(const char* className, FrameKind kind) {
    return sceneWith(new PlaceholderScreen(className, kind));
}

bool PlaceholderScreen::init() {
    if (!SceneFrame::init()) return false;
    applyPhoneFit(this);
    createSpriteBG(this, "Levelbg.png", designCentre(), 0);
    eng::Label* title = eng::Label::createWithSystemFont(getClassName() + " \u2014 coming soon", "arial", kTitleFontPt);
    title->setAlignment(eng::TextHAlign::Center, eng::TextVAlign::Center);
    title->setTextColor({90, 20, 40, 255});
    title->setPosition(designCentre());
    addChild(title, 1);
    homeButton_ = createSprite(this, "home.png", phoneLifted(byOrientation(kHomeLandscape, kHomePortrait)), 3);
    setTouchRegister();
    return true;
}

bool PlaceholderScreen::onTouchesBegan(eng::Touch*) {
    // Touches outside the button, or while the gate is shut, are still reported as handled.
    if (!gateOpen(homeButton_) || !homeButton_->getBoundingBox().containsPoint(touchPoint())) return true;
    // The gate closes before the scene change starts, so another tap during the 1 s fade does not
    // start a second one.
    closeGate(homeButton_);
    TapButton();
    LoadingScreen::goTo(SCENE_LEVELS, Advert::None);
    return true;
}

void PlaceholderScreen::onBackKey() {
    // Frames of another kind do nothing on Back and are left through the button.
    if (kind() == FrameKind::A2) backToActivityMap(homeButton_);
}
