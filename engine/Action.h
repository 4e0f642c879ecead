// Actions: changes of a node over virtual time.
//
// Timing contract:
//  - `step(dt)` advances an action and returns the part of dt it did not use (0 while it runs;
//    the rest once it has finished within this step). Sequence and Repeat hand that rest to their
//    next step in the same frame, so a chain of steps lands exactly on its total time and no frame
//    is lost between steps. Instant actions use no time.
//  - An action started from input handling runs its first step in the same frame (with that
//    frame's dt); one started while the frame's actions and timers are being stepped runs from the
//    next frame on.
//  - An interval action of duration d is finished once its elapsed time reaches d within 1e-4 s,
//    so sixty steps of 1/60 s finish a 1 s action.
//  - Interpolated opacity is truncated: fadeIn from 254 over d stays 254 until d, then is 255.
//  - An action whose node is gone ends; a closure may remove its own node or replace the scene.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Types.h"

namespace eng {

class Node;
class Action;
class IntervalAction;
using ActionPtr = std::unique_ptr<Action>;

class Action {
public:
    virtual ~Action() = default;
    // Binds to the target and resets all progress (also called by Repeat before each round).
    virtual void start(Node* target);
    // Advances by dtSec; returns the unused part of dtSec (see the contract above).
    virtual float step(float dtSec) = 0;
    // Sets the progress directly, t in [0, 1] (used by easings; finite actions only).
    virtual void update(float t) = 0;
    // Finished: takes no more time (a flag each kind keeps, so the steppers ask it without a call).
    bool isDone() const { return done_; }
    // Total length in seconds; infinite for repeat-forever.
    virtual float durationSec() const = 0;
    // Ends the action where it stands (its node stopped it); composites stop their parts, so a
    // sequence whose closure removed its node takes no further step.
    virtual void stop() { stopped_ = true; }
    // The timed action the next step goes to with its whole time, while nothing else in this one
    // changes unless that one ends: itself for a running timed action, the running step of a
    // sequence, the round of a repeat; null where there is none (a spawn, an instant, finished).
    // The director steps that one directly on the frames where it does not end.
    virtual IntervalAction* runningLeaf() { return nullptr; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Node* target_ = nullptr;  // not owned
    int tag_ = -1;            // game-defined
    bool stopped_ = false;    // stopped by its node; takes no further step
    bool done_ = false;       // finished (kept by each kind as its progress changes)
};

// ---- moves, scales, rotations, fades
ActionPtr moveTo(float durationSec, Vec2 to);
ActionPtr moveBy(float durationSec, Vec2 delta);
ActionPtr scaleTo(float durationSec, float s);
ActionPtr scaleTo(float durationSec, float sx, float sy);
ActionPtr rotateTo(float durationSec, float degrees);
// Rotation skews to (degX, degY).
ActionPtr rotateTo(float durationSec, float degX, float degY);
ActionPtr rotateBy(float durationSec, float degrees);
ActionPtr fadeIn(float durationSec);   // to 255 from the current opacity
ActionPtr fadeOut(float durationSec);  // to 0 from the current opacity
ActionPtr fadeTo(float durationSec, uint8_t opacity);
ActionPtr tintTo(float durationSec, Color3B to);
// Jumps to `to` with `jumps` arcs of the given height (points).
ActionPtr jumpTo(float durationSec, Vec2 to, float heightPt, int jumps);
ActionPtr jumpBy(float durationSec, Vec2 delta, float heightPt, int jumps);
// Toggles visibility `times` times over the duration, then restores the visibility.
ActionPtr blink(float durationSec, int times);
// Follows a cardinal spline through the points (absolute positions in the parent); tension 0
// is Catmull-Rom, 1 gives straight segments. Passes through every control point.
ActionPtr cardinalSplineTo(float durationSec, std::vector<Vec2> points, float tension);
// ProgressTimer percentage from → to.
ActionPtr progressFromTo(float durationSec, float fromPercent, float toPercent);

// ---- time and structure
ActionPtr delay(float durationSec);
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parts);  // all together; as long as the longest
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);  // never done

template <class... A>
ActionPtr sequence(ActionPtr first, A&&... rest) {
    std::vector<ActionPtr> v;
    v.push_back(std::move(first));
    (v.push_back(std::forward<A>(rest)), ...);
    return sequence(std::move(v));
}
template <class... A>
ActionPtr spawn(ActionPtr first, A&&... rest) {
    std::vector<ActionPtr> v;
    v.push_back(std::move(first));
    (v.push_back(std::forward<A>(rest)), ...);
    return spawn(std::move(v));
}

// ---- instants
ActionPtr callFunc(std::function<void()> fn);
ActionPtr removeSelf();  // removes the target from its parent (cleanup)
ActionPtr show();
ActionPtr hide();
ActionPtr flipX(bool flipped);  // sprites
ActionPtr flipY(bool flipped);  // sprites

// ---- easings (wrap a finite action and remap its time)
// periodFraction: one swing as a fraction of the action's duration (0 or less: 0.3).
ActionPtr easeElasticIn(ActionPtr action, float periodFraction = 0.f);
ActionPtr easeElasticOut(ActionPtr action, float periodFraction = 0.f);
ActionPtr easeBackIn(ActionPtr action);
ActionPtr easeBackOut(ActionPtr action);
ActionPtr easeExponentialIn(ActionPtr action);
ActionPtr easeExponentialOut(ActionPtr action);
ActionPtr easeSineInOut(ActionPtr action);

}  // namespace eng
