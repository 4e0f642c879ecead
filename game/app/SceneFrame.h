// The skeleton every screen and popup of the game shares: its listeners, the touch point in the
// layer's own coordinates, switching touches (and for kind B the Back key) off and on, also for
// a fixed time, and the Back key.
//
//   A1  MainScreen, LevelScreen          touches off/on act on the whole event dispatcher
//   A2  the styling screens              ... on the class's own touch listener
//   B   other screens and most popups    ... on its own touch listener; Back key off/on too
//   C   RatePopup                        no off/on operations
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Input.h"
#include "engine/Node.h"

enum class FrameKind { A1, A2, B, C };

// Popups make their touch listener swallow, so the screen under them gets no touch.
enum class Swallow { No, Yes };

class SceneFrame : public eng::Layer {
public:
    // Kinds A1 and A2 register with this name ...
    void setTouchRegister();
    // ... kinds B and C with this one; both do the same.
    void registerTouch();

    // Each handler sees the touch point already stored (touchPoint()).
    virtual bool onTouchesBegan(eng::Touch* touch);
    virtual void onTouchesMoved(eng::Touch* touch);
    virtual void onTouchesEnded(eng::Touch* touch);
    // Ends the touch as onTouchesEnded does.
    virtual void onTouchesCancelled(eng::Touch* touch);
    // Only the Back key (code 6) reaches onBackKey.
    void onKeyReleased(int keyCode);

    // A kind A1 screen that leaves while it holds the dispatcher off turns it back on.
    void onExit() override;

    virtual void DisableTouch();
    virtual void EnableTouch();
    // Touches off now and on again after `seconds`; a later hold replaces an earlier one.
    void HoldTouchOFF(float seconds);
    virtual void DisableBackKey();
    virtual void EnableBackKey();
    // The Back key off now and on again after `seconds`; a later hold replaces an earlier one.
    void HoldKeyBackOFF(float seconds);

    FrameKind kind() const { return kind_; }
    // The last touch position, in the layer's own coordinates.
    eng::Vec2 touchPoint() const { return touchPoint_; }
    // True when the last touch lies inside the node's box, whatever the node's parent.
    bool touches(const eng::Node* node) const;

protected:
    SceneFrame(FrameKind kind, Swallow swallow, const char* className);
    // What the Back key does on this screen (nothing unless the screen says otherwise).
    virtual void onBackKey() {}
    // The styling screens' Back key: through their menu button's gate to the activity map.
    static void backToActivityMap(eng::Node* menuButton);

private:
    void storeTouchPoint(eng::Touch* touch);
    // Touches on or off in the kind's own way.
    void switchTouch(bool on);

    FrameKind kind_;                                      // how touches are switched off
    Swallow swallow_;                                     // the touch listener swallows
    eng::Vec2 touchPoint_;                                // last touch, layer coordinates
    std::shared_ptr<eng::TouchListener> touchListener_;   // A2, B, C
    std::shared_ptr<eng::KeyboardListener> keyListener_;  // A2, B, C
    bool dispatcherOff_ = false;                          // A1: this screen switched input off
};

// ---- the busy gate: an element at opacity 255 is idle, at 254 busy
// The gate element is idle.
bool gateOpen(const eng::Node* gate);
// Marks the gate busy until something reopens it.
void closeGate(eng::Node* gate);
// Marks the gate busy for exactly `seconds`: a fade-in from 254 reaches 255 only at its end.
void closeGateFor(eng::Node* gate, float seconds);
// The same, and `onOpen` runs in the frame the gate opens again.
void closeGateFor(eng::Node* gate, float seconds, std::function<void()> onOpen);
// A full-screen layer inside a new scene.
eng::Scene* wrapInScene(eng::Layer* layer);
// A new scene holding the layer, built by its init once it is in the scene.
eng::Scene* sceneWith(eng::Layer* layer);
