// The building blocks behind the action factories: a timed action and an instant one.
#pragma once

#include "engine/Action.h"

namespace eng {

// Runs over durationSec; subclasses say what progress t in [0, 1] (or beyond, under an easing)
// does to the node. A zero duration finishes in its first step without using time.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float durationSec) : duration_(durationSec > 0.f ? durationSec : 0.f) {}
    void start(Node* target) override;
    float step(float dtSec) override;
    float durationSec() const override { return duration_; }

protected:
    // Captures the node's starting values (called by start).
    virtual void begin() {}

private:
    float duration_;          // seconds
    float elapsedSec_ = 0.f;  // since start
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

constexpr float kActionEpsilonSec = 1e-4f;  // an action this close to its end has reached it

}  // namespace eng
