// Easing curves: pure functions f(t) on [0, 1] with f(0) = 0 and f(1) = 1.
// Private to the engine: only the easing factories include it, so a change to a curve rebuilds
// one file. Each factory's curve is one function with these bodies inlined into it, which the
// eased action calls through its pointer on every step.
#pragma once

#include <cmath>
#include <numbers>

namespace eng::ease {

constexpr float kBackOvershoot = 1.70158f;  // the classic back overshoot
// The elastic swing's period as a fraction of the eased action's duration, when none is given.
constexpr float kElasticPeriodFraction = 0.3f;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kExpSteepness = 10.f;  // the exponential curves double every tenth of the way

// Derives the "out" curve of an "in" curve: 1 - f(1 - t).
template <class F>
float outOf(F in, float t) {
    return 1.f - in(1.f - t);
}

// periodFraction: one swing as a fraction of the duration (0 or less = the default).
// 2^x is exp2, the very same float as pow(2, x) for every float x (checked over all of them)
// without pow's logarithm of the base.
inline float elasticIn(float t, float periodFraction) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    const float period = periodFraction > 0.f ? periodFraction : kElasticPeriodFraction;
    const float shift = period / 4.f;  // starts the swing at a zero of the sine
    const float u = t - 1.f;
    return -std::exp2(kExpSteepness * u) * std::sin((u - shift) * 2.f * kPi / period);
}
inline float elasticOut(float t, float periodFraction) {
    return outOf([periodFraction](float x) { return elasticIn(x, periodFraction); }, t);
}

inline float backIn(float t) { return t * t * ((kBackOvershoot + 1.f) * t - kBackOvershoot); }
inline float backOut(float t) { return outOf(backIn, t); }

inline float exponentialIn(float t) {
    if (t <= 0.f) return 0.f;
    return std::exp2(kExpSteepness * (t - 1.f));
}
inline float exponentialOut(float t) { return outOf(exponentialIn, t); }

inline float sineInOut(float t) { return t >= 1.f ? 1.f : -0.5f * (std::cos(kPi * t) - 1.f); }

}  // namespace eng::ease
