// The timed actions that change one property of a node, and the instant ones.
#include "engine/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/ActionKinds.h"
#include "engine/Node.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

namespace eng {

void Action::start(Node* target) {
    target_ = target;
    stopped_ = false;
}

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsedSec_ = 0.f;
    done_ = false;
    begin();
}

float IntervalAction::step(float dtSec) {
    if (done_) return dtSec;
    if (keepsRunningOver(dtSec)) {
        stepWithin(dtSec);
        return 0.f;
    }
    elapsedSec_ += dtSec;
    done_ = true;
    update(1.f);
    return std::max(0.f, elapsedSec_ - duration_);
}

void InstantAction::start(Node* target) {
    Action::start(target);
    done_ = false;
}

float InstantAction::step(float dtSec) {
    update(1.f);
    return dtSec;
}

void InstantAction::update(float) {
    if (done_) return;
    done_ = true;
    fire();
}

namespace {

float lerp(float from, float to, float t) { return from + (to - from) * t; }

// Opacity and colour channels are integers: interpolated values are truncated, clamped to 0-255.
uint8_t channel(float from, float to, float t) {
    return static_cast<uint8_t>(std::clamp(lerp(from, to, t), 0.f, 255.f));
}

// The path of a plain move: straight along the delta.
struct Straight {
    Vec2 offset(Vec2 delta, float t) const { return delta * t; }
};

// The path of a jump: arcs of a height, `jumps` times, while moving along the delta.
struct Arcs {
    float height;  // points
    int jumps;     // arcs, at least 1
    Vec2 offset(Vec2 delta, float t) const {
        const float frac = t >= 1.f ? 0.f : std::fmod(t * static_cast<float>(jumps), 1.f);
        return {delta.x * t, delta.y * t + height * 4.f * frac * (1.f - frac)};
    }
};

// Moves by a delta over time along a path. Moves stack: if something else moves the node
// meanwhile, that change is kept and this move's delta is added on top.
template <class Path>
class Move final : public IntervalAction {
public:
    Move(float d, Vec2 delta, bool absolute, Path path = {})
        : IntervalAction(d), delta_(delta), path_(path), to_(delta), absolute_(absolute) {}
    void begin() override {
        start_ = prev_ = target_->getPosition();
        if (absolute_) delta_ = to_ - start_;
    }
    void apply(float t) override {
        const Vec2 cur = target_->getPosition();
        start_ = start_ + (cur - prev_);
        prev_ = start_ + path_.offset(delta_, t);
        target_->setPosition(prev_);
    }

private:
    Vec2 delta_;         // points
    Path path_;          // the shape of the way there
    Vec2 start_, prev_;  // where it began and where it last put the node
    Vec2 to_;            // destination for move-to, points
    bool absolute_;      // a move-to: the delta is found at start
};

class ScaleTo final : public IntervalAction {
public:
    ScaleTo(float d, float sx, float sy, bool relative) : IntervalAction(d), toX_(sx), toY_(sy), relative_(relative) {}
    void begin() override {
        fromX_ = target_->getScaleX();
        fromY_ = target_->getScaleY();
        endX_ = relative_ ? fromX_ * toX_ : toX_;
        endY_ = relative_ ? fromY_ * toY_ : toY_;
    }
    void apply(float t) override { target_->setScale(lerp(fromX_, endX_, t), lerp(fromY_, endY_, t)); }

private:
    float toX_, toY_;              // target scales, or factors when relative
    bool relative_;                // a scale-by
    float fromX_ = 1, fromY_ = 1;  // at start
    float endX_ = 1, endY_ = 1;    // at the end
};

// Rotation skews to angles the short way round; lands exactly on the angles asked for.
class RotateTo final : public IntervalAction {
public:
    RotateTo(float d, float degX, float degY) : IntervalAction(d), toX_(degX), toY_(degY) {}
    void begin() override {
        fromX_ = target_->getRotationSkewX();
        fromY_ = target_->getRotationSkewY();
        diffX_ = shortest(toX_ - fromX_);
        diffY_ = shortest(toY_ - fromY_);
    }
    void apply(float t) override {
        target_->setRotationSkewX(t == 1.f ? toX_ : fromX_ + diffX_ * t);
        target_->setRotationSkewY(t == 1.f ? toY_ : fromY_ + diffY_ * t);
    }

private:
    static float shortest(float deg) {
        deg = std::fmod(deg, 360.f);
        if (deg > 180.f) deg -= 360.f;
        if (deg < -180.f) deg += 360.f;
        return deg;
    }
    float toX_, toY_;              // degrees
    float fromX_ = 0, fromY_ = 0;  // degrees at start
    float diffX_ = 0, diffY_ = 0;  // degrees to turn
};

class RotateBy final : public IntervalAction {
public:
    RotateBy(float d, float deg) : IntervalAction(d), deg_(deg) {}
    void begin() override {
        fromX_ = target_->getRotationSkewX();
        fromY_ = target_->getRotationSkewY();
    }
    void apply(float t) override {
        target_->setRotationSkewX(fromX_ + deg_ * t);
        target_->setRotationSkewY(fromY_ + deg_ * t);
    }

private:
    float deg_;                    // degrees, clockwise
    float fromX_ = 0, fromY_ = 0;  // degrees at start
};

class FadeTo final : public IntervalAction {
public:
    FadeTo(float d, uint8_t to) : IntervalAction(d), to_(to) {}
    void begin() override { from_ = target_->getOpacity(); }
    void apply(float t) override { target_->setOpacity(channel(from_, to_, t)); }

private:
    uint8_t to_;        // 0-255
    uint8_t from_ = 0;  // at start
};

class TintTo final : public IntervalAction {
public:
    TintTo(float d, Color3B to) : IntervalAction(d), to_(to) {}
    void begin() override { from_ = target_->getColor(); }
    void apply(float t) override {
        target_->setColor({channel(from_.r, to_.r, t), channel(from_.g, to_.g, t), channel(from_.b, to_.b, t)});
    }

private:
    Color3B to_;    // tint at the end
    Color3B from_;  // at start
};

class Blink final : public IntervalAction {
public:
    Blink(float d, int times) : IntervalAction(d), times_(std::max(1, times)) {}
    void begin() override { wasVisible_ = target_->isVisible(); }
    void apply(float t) override {
        if (t >= 1.f) {
            target_->setVisible(wasVisible_);
            return;
        }
        const float slice = 1.f / static_cast<float>(times_);
        target_->setVisible(std::fmod(std::max(0.f, t), slice) > slice * 0.5f);
    }

private:
    int times_;               // toggles
    bool wasVisible_ = true;  // restored at the end
};

// A cardinal spline through the points, uniform in time per segment.
class CardinalSpline final : public IntervalAction {
public:
    CardinalSpline(float d, std::vector<Vec2> pts, float tension)
        : IntervalAction(d), pts_(std::move(pts)), tension_(tension) {}
    void apply(float t) override {
        if (pts_.empty()) return;
        target_->setPosition(at(std::clamp(t, 0.f, 1.f)));
    }

private:
    Vec2 at(float t) const {
        const int last = static_cast<int>(pts_.size()) - 1;
        if (last == 0) return pts_[0];
        const int seg = std::min(static_cast<int>(t * static_cast<float>(last)), last - 1);
        const float u = t * static_cast<float>(last) - static_cast<float>(seg);
        auto p = [&](int i) { return pts_[static_cast<size_t>(std::clamp(i, 0, last))]; };
        // Hermite basis with tangents s·(p[i+1] − p[i−1]), s = (1 − tension) / 2.
        const float s = (1.f - tension_) * 0.5f;
        const float u2 = u * u, u3 = u2 * u;
        const float b0 = s * (-u3 + 2.f * u2 - u);
        const float b1 = s * (-u3 + u2) + (2.f * u3 - 3.f * u2 + 1.f);
        const float b2 = s * (u3 - 2.f * u2 + u) + (-2.f * u3 + 3.f * u2);
        const float b3 = s * (u3 - u2);
        return p(seg - 1) * b0 + p(seg) * b1 + p(seg + 1) * b2 + p(seg + 2) * b3;
    }
    std::vector<Vec2> pts_;  // control points, absolute in the parent
    float tension_;          // 0 = Catmull-Rom, 1 = straight segments
};

class ProgressFromTo final : public IntervalAction {
public:
    ProgressFromTo(float d, float from, float to) : IntervalAction(d), from_(from), to_(to) {}
    void apply(float t) override {
        if (auto* p = dynamic_cast<ProgressTimer*>(target_)) p->setPercentage(lerp(from_, to_, t));
    }

private:
    float from_, to_;  // percent
};

class Delay final : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    void apply(float) override {}
};

// ---- instants

class CallFunc final : public InstantAction {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void fire() override {
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;  // the closure
};

// Any one-line change of the node.
class NodeInstant final : public InstantAction {
public:
    using Fn = void (*)(Node*, bool);
    NodeInstant(Fn fn, bool arg) : fn_(fn), arg_(arg) {}
    void fire() override { fn_(target_, arg_); }

private:
    Fn fn_;     // what to do to the node
    bool arg_;  // its argument
};

}  // namespace

ActionPtr moveTo(float d, Vec2 to) { return std::make_unique<Move<Straight>>(d, to, true); }
ActionPtr moveBy(float d, Vec2 delta) { return std::make_unique<Move<Straight>>(d, delta, false); }
ActionPtr scaleTo(float d, float s) { return std::make_unique<ScaleTo>(d, s, s, false); }
ActionPtr scaleTo(float d, float sx, float sy) { return std::make_unique<ScaleTo>(d, sx, sy, false); }
ActionPtr rotateTo(float d, float deg) { return std::make_unique<RotateTo>(d, deg, deg); }
ActionPtr rotateTo(float d, float degX, float degY) { return std::make_unique<RotateTo>(d, degX, degY); }
ActionPtr rotateBy(float d, float deg) { return std::make_unique<RotateBy>(d, deg); }
ActionPtr fadeIn(float d) { return std::make_unique<FadeTo>(d, 255); }
ActionPtr fadeOut(float d) { return std::make_unique<FadeTo>(d, 0); }
ActionPtr fadeTo(float d, uint8_t opacity) { return std::make_unique<FadeTo>(d, opacity); }
ActionPtr tintTo(float d, Color3B to) { return std::make_unique<TintTo>(d, to); }
ActionPtr jumpTo(float d, Vec2 to, float h, int jumps) {
    return std::make_unique<Move<Arcs>>(d, to, true, Arcs{h, std::max(1, jumps)});
}
ActionPtr jumpBy(float d, Vec2 delta, float h, int jumps) {
    return std::make_unique<Move<Arcs>>(d, delta, false, Arcs{h, std::max(1, jumps)});
}
ActionPtr blink(float d, int times) { return std::make_unique<Blink>(d, times); }
ActionPtr cardinalSplineTo(float d, std::vector<Vec2> points, float tension) {
    return std::make_unique<CardinalSpline>(d, std::move(points), tension);
}
ActionPtr progressFromTo(float d, float from, float to) { return std::make_unique<ProgressFromTo>(d, from, to); }
ActionPtr delay(float d) { return std::make_unique<Delay>(d); }

ActionPtr callFunc(std::function<void()> fn) { return std::make_unique<CallFunc>(std::move(fn)); }
ActionPtr removeSelf() {
    return std::make_unique<NodeInstant>([](Node* n, bool) { n->removeFromParent(true); }, true);
}
ActionPtr show() {
    return std::make_unique<NodeInstant>([](Node* n, bool v) { n->setVisible(v); }, true);
}
ActionPtr hide() {
    return std::make_unique<NodeInstant>([](Node* n, bool v) { n->setVisible(v); }, false);
}
ActionPtr flipX(bool flipped) {
    return std::make_unique<NodeInstant>(
        [](Node* n, bool f) {
            if (auto* s = dynamic_cast<Sprite*>(n)) s->setFlippedX(f);
        },
        flipped);
}
ActionPtr flipY(bool flipped) {
    return std::make_unique<NodeInstant>(
        [](Node* n, bool f) {
            if (auto* s = dynamic_cast<Sprite*>(n)) s->setFlippedY(f);
        },
        flipped);
}

}  // namespace eng
