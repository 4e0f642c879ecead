/*
 * Connects a layer to the engine's touch and key events and keeps the two ways of holding input
 * back. registerTouch installs the listeners; from then on an event first updates the stored touch
 * point and then reaches the virtual handler, which can ask touches() what was hit. Switching
 * touches off blocks events at their source, while the gate functions merely mark a node's
 * opacity, which callers have to test with gateOpen.
 */
#include "game/app/SceneFrame.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "game/app/LoadingScreen.h"
#include "game/app/SceneId.h"

namespace {

constexpr uint8_t kGateIdle = 255;
constexpr uint8_t kGateBusy = 254;
constexpr const char* kEnableTouchTimer = "EnableTouch";
constexpr const char* kEnableBackKeyTimer = "EnableBackKey";

eng::EventDispatcher& dispatcher() { return eng::Director::get().getEventDispatcher(); }

}  // namespace

bool gateOpen(const eng::Node* gate) { return gate->getOpacity() == kGateIdle; }

void closeGate(eng::Node* gate) { gate->setOpacity(kGateBusy); }

void closeGateFor(eng::Node* gate, float seconds) {
    closeGate(gate);
    gate->runAction(eng::fadeIn(seconds));
}

// The callback follows the fade in one sequence, so the gate is already at 255 when onOpen runs,
// and onOpen may close it again.
void closeGateFor(eng::Node* gate, float seconds, std::function<void()> onOpen) {
    closeGate(gate);
    gate->runAction(eng::sequence(eng::fadeIn(seconds), eng::callFunc(std::move(onOpen))));
}

eng::Scene* wrapInScene(eng::Layer* layer) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    return scene;
}

eng::Scene* sceneWith(eng::Layer* layer) {
    eng::Scene* scene = wrapInScene(layer);
    layer->init();
    return scene;
}

SceneFrame::SceneFrame(FrameKind kind, Swallow swallow, const char* className) : kind_(kind), swallow_(swallow) {
    setClassName(className);
}

void SceneFrame::setTouchRegister() { registerTouch(); }

void SceneFrame::registerTouch() {
    touchListener_ = eng::TouchListener::create();
    touchListener_->onTouchBegan = [this](eng::Touch* t) {
        storeTouchPoint(t);
        return onTouchesBegan(t);
    };
    touchListener_->onTouchMoved = [this](eng::Touch* t) {
        storeTouchPoint(t);
        onTouchesMoved(t);
    };
    touchListener_->onTouchEnded = [this](eng::Touch* t) {
        storeTouchPoint(t);
        onTouchesEnded(t);
    };
    touchListener_->onTouchCancelled = [this](eng::Touch* t) {
        storeTouchPoint(t);
        onTouchesCancelled(t);
    };
    touchListener_->setSwallowTouches(swallow_ == Swallow::Yes);
    dispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
    keyListener_ = eng::KeyboardListener::create();
    keyListener_->onKeyReleased = [this](int code) { onKeyReleased(code); };
    dispatcher().addEventListenerWithSceneGraphPriority(keyListener_, this);
}

void SceneFrame::storeTouchPoint(eng::Touch* touch) { touchPoint_ = convertToNodeSpace(touch->getLocation()); }

bool SceneFrame::onTouchesBegan(eng::Touch*) { return true; }
void SceneFrame::onTouchesMoved(eng::Touch*) {}
void SceneFrame::onTouchesEnded(eng::Touch*) {}
// A screen that overrides just onTouchesEnded thus also finishes a drag the system interrupts.
void SceneFrame::onTouchesCancelled(eng::Touch* touch) { onTouchesEnded(touch); }

void SceneFrame::onKeyReleased(int keyCode) {
    if (keyCode == static_cast<int>(eng::KeyCode::Back)) onBackKey();
}

void SceneFrame::onExit() {
    // Its pending re-enable dies with the screen; without this no touch would ever arrive again.
    if (dispatcherOff_) EnableTouch();
    eng::Layer::onExit();
}

// The bounding box is in the parent's coordinates, so the point goes from layer to world to parent
// space. A node without a parent counts as not touched.
bool SceneFrame::touches(const eng::Node* node) const {
    const eng::Node* parent = node->getParent();
    if (!parent) return false;
    const eng::Vec2 world = convertToWorldSpace(touchPoint());
    return node->getBoundingBox().containsPoint(parent->convertToNodeSpace(world));
}

// For A1 the flag lets onExit undo the switch. Kind C, and A2 or B before registerTouch, fall
// through with no effect.
void SceneFrame::switchTouch(bool on) {
    if (kind_ == FrameKind::A1) {
        dispatcher().setEnabled(on);
        dispatcherOff_ = !on;
    } else if (kind_ != FrameKind::C && touchListener_) {
        touchListener_->setEnabled(on);
    }
}

void SceneFrame::DisableTouch() { switchTouch(false); }

void SceneFrame::EnableTouch() { switchTouch(true); }

void SceneFrame::HoldTouchOFF(float seconds) {
    DisableTouch();
    // Without this an older timer would end the new hold early: holds of 1 s at 0 s and 3 s at 0.5
    // s must reopen at 3.5 s, not at 1 s.
    unschedule(kEnableTouchTimer);
    scheduleOnce([this](float) { EnableTouch(); }, seconds, kEnableTouchTimer);
}

void SceneFrame::DisableBackKey() {
    if (kind_ == FrameKind::B && keyListener_) keyListener_->setEnabled(false);
}

void SceneFrame::EnableBackKey() {
    if (kind_ == FrameKind::B && keyListener_) keyListener_->setEnabled(true);
}

void SceneFrame::HoldKeyBackOFF(float seconds) {
    DisableBackKey();
    unschedule(kEnableBackKeyTimer);
    scheduleOnce([this](float) { EnableBackKey(); }, seconds, kEnableBackKeyTimer);
}

// The gate stays at 254 after the first press, so a repeated Back key cannot start a second scene
// change.
void SceneFrame::backToActivityMap(eng::Node* menuButton) {
    if (!gateOpen(menuButton)) return;
    closeGate(menuButton);
    LoadingScreen::goTo(SCENE_LEVELS, Advert::Show);
}
