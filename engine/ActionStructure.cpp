// Actions made of actions: sequence, spawn, repeat, repeat-forever and the easings.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Action.h"
#include "engine/ActionKinds.h"
#include "engine/Easing.h"

namespace eng {

namespace {

// Steps back to back: each step hands the time it did not use to the next one.
class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {
        std::erase(steps_, nullptr);
        done_ = steps_.empty();
        running_ = done_ ? nullptr : steps_[0].get();
    }
    void start(Node* target) override {
        Action::start(target);
        cur_ = 0;
        startSec_ = 0.f;
        done_ = steps_.empty();
        running_ = done_ ? nullptr : steps_[0].get();
        if (running_) running_->start(target);
    }
    float step(float dtSec) override {
        while (!done_) {
            Action& s = *running_;
            const float rest = s.step(dtSec);
            if (stopped_ || !s.isDone()) return 0.f;
            dtSec = rest;
            advance();
        }
        return dtSec;
    }
    // Progress set from outside (an easing): finishes the steps before t, moves the one at t.
    void update(float t) override {
        const float at = std::clamp(t, 0.f, 1.f) * durationSec();
        while (!done_ && !stopped_) {
            Action& s = *running_;
            const float d = s.durationSec();
            if (at < startSec_ + d - kActionEpsilonSec) {
                s.update(d > 0.f ? (at - startSec_) / d : 1.f);
                return;
            }
            s.update(1.f);
            advance();
        }
    }
    IntervalAction* runningLeaf() override { return done_ || stopped_ ? nullptr : running_->runningLeaf(); }
    float durationSec() const override {
        float sum = 0.f;
        for (const auto& s : steps_) sum += s->durationSec();
        return sum;
    }
    void stop() override {
        Action::stop();
        for (auto& s : steps_) s->stop();
    }

private:
    void advance() {
        startSec_ += running_->durationSec();
        done_ = ++cur_ >= steps_.size();
        running_ = done_ ? nullptr : steps_[cur_].get();
        if (running_) running_->start(target_);
    }
    std::vector<ActionPtr> steps_;  // in order
    size_t cur_ = 0;                // the step running
    Action* running_ = nullptr;     // steps_[cur_] while not done, so a step does not read the list
    float startSec_ = 0.f;          // when the running step began, for update(t)
};

// Parts run together; as long as the longest.
class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)) { std::erase(parts_, nullptr); }
    void start(Node* target) override {
        Action::start(target);
        done_ = parts_.empty();
        for (auto& p : parts_) p->start(target);
    }
    float step(float dtSec) override {
        if (done_) return dtSec;
        float rest = dtSec;
        bool running = false;
        for (auto& p : parts_) {
            if (p->isDone()) continue;
            const float r = p->step(dtSec);
            if (stopped_) return 0.f;
            if (p->isDone())
                rest = std::min(rest, r);
            else
                running = true;
        }
        done_ = !running;
        return running ? 0.f : rest;
    }
    void update(float t) override {
        const float at = std::clamp(t, 0.f, 1.f) * durationSec();
        for (auto& p : parts_) {
            const float d = p->durationSec();
            p->update(d > 0.f ? std::min(1.f, at / d) : 1.f);
        }
        if (t >= 1.f) done_ = true;
    }
    float durationSec() const override {
        float longest = 0.f;
        for (const auto& p : parts_) longest = std::max(longest, p->durationSec());
        return longest;
    }
    void stop() override {
        Action::stop();
        for (auto& p : parts_) p->stop();
    }

private:
    std::vector<ActionPtr> parts_;  // run together
};

// Runs the inner action `times` times (forever when times < 0), each round starting afresh.
class Repeat final : public Action {
public:
    Repeat(ActionPtr inner, int times) : inner_(std::move(inner)), times_(times) { settle(); }
    void start(Node* target) override {
        Action::start(target);
        rounds_ = 0;
        settle();
        if (inner_) inner_->start(target);
    }
    float step(float dtSec) override {
        if (isDone()) return dtSec;
        // A round that uses no time (instants only) runs once per frame, not endlessly.
        for (int guard = 0; guard < kMaxRoundsPerStep; ++guard) {
            const float rest = inner_->step(dtSec);
            if (stopped_ || !inner_->isDone()) return 0.f;
            ++rounds_;
            settle();
            if (isDone()) return rest;
            inner_->start(target_);
            if (rest >= dtSec && forever()) return 0.f;
            dtSec = rest;
        }
        return 0.f;
    }
    void update(float t) override {
        if (forever() || isDone()) return;
        const float at = std::clamp(t, 0.f, 1.f) * static_cast<float>(times_);
        const int whole = std::min(times_, static_cast<int>(at));
        while (rounds_ < whole) {
            inner_->update(1.f);
            ++rounds_;
            settle();
            if (rounds_ < times_) inner_->start(target_);
        }
        if (rounds_ < times_) inner_->update(at - static_cast<float>(rounds_));
    }
    IntervalAction* runningLeaf() override { return done_ || stopped_ ? nullptr : inner_->runningLeaf(); }
    float durationSec() const override {
        if (forever()) return std::numeric_limits<float>::infinity();
        return inner_ ? inner_->durationSec() * static_cast<float>(std::max(0, times_)) : 0.f;
    }
    void stop() override {
        Action::stop();
        if (inner_) inner_->stop();
    }

private:
    static constexpr int kMaxRoundsPerStep = 1000;  // rounds of a very short action in one frame
    bool forever() const { return times_ < 0; }
    // Done once every round ran (never, forever); an empty repeat is done from the start.
    void settle() { done_ = !inner_ || (!forever() && rounds_ >= times_); }
    ActionPtr inner_;  // the repeated action
    int times_;        // rounds; < 0 = forever
    int rounds_ = 0;   // finished rounds
};

// Remaps the progress of an action that cannot take a curve itself (a sequence, a spawn, a
// repeat, an action already eased) through an easing curve.
class Ease final : public IntervalAction {
public:
    explicit Ease(ActionPtr inner) : IntervalAction(inner->durationSec()), inner_(std::move(inner)) {}
    void begin() override { inner_->start(target_); }
    void apply(float t) override { inner_->update(t); }
    void stop() override {
        Action::stop();
        inner_->stop();
    }

private:
    ActionPtr inner_;  // the eased action
};

// A timed action without a curve takes it; anything else is wrapped.
ActionPtr eased(ActionPtr inner, Curve curve, float param = 0.f) {
    if (!inner) return nullptr;
    if (auto* timed = dynamic_cast<IntervalAction*>(inner.get()); timed && timed->takeCurve(curve, param)) return inner;
    auto ease = std::make_unique<Ease>(std::move(inner));
    ease->takeCurve(curve, param);
    return ease;
}

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }
ActionPtr spawn(std::vector<ActionPtr> parts) { return std::make_unique<Spawn>(std::move(parts)); }
ActionPtr repeat(ActionPtr action, int times) {
    return std::make_unique<Repeat>(std::move(action), std::max(0, times));
}
ActionPtr repeatForever(ActionPtr action) { return std::make_unique<Repeat>(std::move(action), -1); }

ActionPtr easeElasticIn(ActionPtr a, float periodFraction) {
    return eased(
        std::move(a), [](float t, float p) { return ease::elasticIn(t, p); }, periodFraction);
}
ActionPtr easeElasticOut(ActionPtr a, float periodFraction) {
    return eased(
        std::move(a), [](float t, float p) { return ease::elasticOut(t, p); }, periodFraction);
}
ActionPtr easeBackIn(ActionPtr a) {
    return eased(std::move(a), [](float t, float) { return ease::backIn(t); });
}
ActionPtr easeBackOut(ActionPtr a) {
    return eased(std::move(a), [](float t, float) { return ease::backOut(t); });
}
ActionPtr easeExponentialIn(ActionPtr a) {
    return eased(std::move(a), [](float t, float) { return ease::exponentialIn(t); });
}
ActionPtr easeExponentialOut(ActionPtr a) {
    return eased(std::move(a), [](float t, float) { return ease::exponentialOut(t); });
}
ActionPtr easeSineInOut(ActionPtr a) {
    return eased(std::move(a), [](float t, float) { return ease::sineInOut(t); });
}

}  // namespace eng
