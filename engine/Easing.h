// Easing curves: pure functions f(t) on [0, 1] with f(0) = 0 and f(1) = 1.
#pragma once

namespace eng::ease {

constexpr float kBackOvershoot = 1.70158f;  // the classic back overshoot
// The elastic swing's period as a fraction of the eased action's duration, when none is given.
constexpr float kElasticPeriodFraction = 0.3f;

float linear(float t);
// periodFraction: one swing as a fraction of the duration (0 or less = the default).
float elasticIn(float t, float periodFraction);
float elasticOut(float t, float periodFraction);
float backIn(float t);
float backOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
// Derives the "out" curve of an "in" curve: 1 - f(1 - t).
template <class F>
float outOf(F in, float t) { return 1.f - in(1.f - t); }

}  // namespace eng::ease
