#include "engine/Easing.h"

#include <cmath>
#include <numbers>

namespace eng::ease {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kExpSteepness = 10.f;  // the exponential curves double every tenth of the way
// 2 to the x. exp2 gives the very same float as pow(2, x) for every float x (checked over all of
// them) without pow's logarithm of the base: the easings call this on every step.
float twoTo(float x) { return std::exp2(x); }
}  // namespace

float linear(float t) { return t; }

float elasticIn(float t, float periodFraction) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    const float period = periodFraction > 0.f ? periodFraction : kElasticPeriodFraction;
    const float shift = period / 4.f;  // starts the swing at a zero of the sine
    const float u = t - 1.f;
    return -twoTo(kExpSteepness * u) * std::sin((u - shift) * 2.f * kPi / period);
}

float elasticOut(float t, float periodFraction) {
    return outOf([periodFraction](float x) { return elasticIn(x, periodFraction); }, t);
}

float backIn(float t) { return t * t * ((kBackOvershoot + 1.f) * t - kBackOvershoot); }
float backOut(float t) { return outOf(backIn, t); }

float exponentialIn(float t) {
    if (t <= 0.f) return 0.f;
    return twoTo(kExpSteepness * (t - 1.f));
}
float exponentialOut(float t) { return outOf(exponentialIn, t); }

float sineIn(float t) { return t >= 1.f ? 1.f : 1.f - std::cos(t * kPi * 0.5f); }
float sineOut(float t) { return outOf(sineIn, t); }
float sineInOut(float t) { return t >= 1.f ? 1.f : -0.5f * (std::cos(kPi * t) - 1.f); }

}  // namespace eng::ease
