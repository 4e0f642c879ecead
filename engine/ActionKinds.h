// The building blocks behind the action factories: a timed action and an instant one.
#pragma once

#include "engine/Action.h"

namespace eng {

constexpr float kActionEpsilonSec = 1e-4f;  // an action this close to its end has reached it

// An easing curve: progress t in [0, 1] to eased progress, with the curve's parameter (the
// elastic period, a fraction of the duration; unused by the others).
using Curve = float (*)(float t, float param);

// Runs over durationSec; subclasses say what progress t in [0, 1] (or beyond, under an easing)
// does to the node. A zero duration finishes in its first step without using time.
//
// An easing of a timed action is kept in the action itself, so an eased move is one object and
// one call a step: its progress goes through the curve before the subclass sees it, exactly as
// when a wrapper remapped it.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float durationSec)
        : duration_(durationSec > 0.f ? durationSec : 0.f), endSec_(duration_ - kActionEpsilonSec) {}
    void start(Node* target) override;
    float step(float dtSec) final;
    IntervalAction* runningLeaf() final { return done_ ? nullptr : this; }
    // True when a step of dtSec leaves it running: the step then only moves it on. The one end
    // test of both step() and the director's direct step of a remembered leaf.
    bool keepsRunningOver(float dtSec) const { return !done_ && elapsedSec_ + dtSec < endSec_; }
    // The step of dtSec when keepsRunningOver(dtSec).
    void stepWithin(float dtSec) {
        elapsedSec_ += dtSec;
        update(elapsedSec_ / duration_);
    }
    // Shows progress t (before the curve).
    void update(float t) final { apply(curve_ ? curve_(t, curveParam_) : t); }
    float durationSec() const override { return duration_; }
    // Takes an easing curve if the action has none yet (false: it has one; wrap it instead).
    bool takeCurve(Curve curve, float param) {
        if (curve_) return false;
        curve_ = curve;
        curveParam_ = param;
        return true;
    }

protected:
    // Captures the node's starting values (called by start).
    virtual void begin() {}
    // What progress t (after the curve) does to the node.
    virtual void apply(float t) = 0;

private:
    float duration_;          // seconds
    float endSec_;            // elapsed time from which it has ended (within the epsilon)
    float elapsedSec_ = 0.f;  // since start
    Curve curve_ = nullptr;   // the easing; none is linear
    float curveParam_ = 0.f;  // the curve's parameter (the elastic period, a fraction of the duration)
};

// Happens at once and uses no time.
class InstantAction : public Action {
public:
    void start(Node* target) override;
    float step(float dtSec) override;
    void update(float t) override;
    float durationSec() const override { return 0.f; }

protected:
    virtual void fire() = 0;
};

}  // namespace eng
