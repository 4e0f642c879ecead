/*
 * Renders voices sample by sample into a Mix and turns the finished mix into floats. tone,
 * noiseBurst and pluck add to what the buffer already holds, so voices can overlap, and tabla
 * builds its strokes from the first two. Sums may pass 1 until finish scales them by the loudest
 * sample, so gains act as relative levels and finish belongs after the last voice. Each noisy
 * voice seeds its own generator, so its draws do not shift those of another voice.
 */
#include "resources/Synth.h"

#include <algorithm>
#include <cmath>

namespace res::synth {

namespace {
constexpr double kTwoPi = 6.283185307179586;

// One-pole low-pass coefficient for a corner frequency.
double lowpassCoef(double hz) { return 1.0 - std::exp(-kTwoPi * std::clamp(hz, 10.0, 20000.0) / kRate); }

// Multiplies a linear rise, a decay that already runs during the rise, and a 10 ms release. The
// peak therefore stays a little below 1 when there is an attack.
double envelope(double t, double attackSec, double decayPerSec, double durSec) {
    if (t < 0 || t >= durSec) return 0;
    double a = attackSec > 0 ? std::min(1.0, t / attackSec) : 1.0;
    double release = std::min(1.0, (durSec - t) / 0.01);  // no click at the end
    return a * std::exp(-decayPerSec * t) * release;
}
}  // namespace

// At least one sample is kept, because add takes the index modulo the size when looping.
Mix::Mix(double lengthSec, bool loop) : buf_(static_cast<size_t>(std::max(1L, at(lengthSec)))), loop_(loop) {}

void Mix::add(long i, double v) {
    long n = size();
    // % keeps the sign of i, hence the second step: with n = 100, index 105 becomes 5 and -1
    // becomes 99.
    if (loop_) i = ((i % n) + n) % n;
    if (i >= 0 && i < n) buf_[static_cast<size_t>(i)] += v;
}

std::vector<float> Mix::finish(double peak) const {
    // The small floor keeps a silent buffer from dividing by zero.
    double maxAbs = 1e-9;
    for (double v : buf_) maxAbs = std::max(maxAbs, std::abs(v));
    std::vector<float> out(buf_.size());
    double scale = peak / maxAbs;
    // 4 ms is 176 samples. The quarter-length cap keeps the two fades apart in a very short sound,
    // and a loop gets no fade because it would leave a dip at the seam.
    long fade = loop_ ? 0 : std::min<long>(size() / 4, at(0.004));
    for (long i = 0; i < size(); ++i) {
        // The curve maps 1 to 1 and lifts what lies below it: a sample scaled to 0.85 comes out
        // near 0.92.
        double v = std::tanh(buf_[static_cast<size_t>(i)] * scale * 1.1) / std::tanh(1.1);
        double g = 1.0;
        if (i < fade) g = static_cast<double>(i) / fade;
        if (size() - 1 - i < fade) g = std::min(g, static_cast<double>(size() - 1 - i) / fade);
        out[static_cast<size_t>(i)] = static_cast<float>(v * g);
    }
    return out;
}

double Noise::next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_ / 2147483648.0 - 1.0;
}

void tone(Mix& m, double startSec, const Tone& t) {
    long start = Mix::at(startSec), n = Mix::at(t.durSec);
    double phase = 0;
    // The rate is chosen so that freq * exp(glide * durSec) equals freqEnd: 150 to 85 Hz in 0.5 s
    // gives about -1.14 per second and passes 113 Hz halfway.
    double glide = t.freqEnd > 0 ? std::log(t.freqEnd / t.freq) / std::max(t.durSec, 1e-3) : 0;
    for (long i = 0; i < n; ++i) {
        double sec = i / kRate;
        double f = t.freq * std::exp(glide * sec);
        if (t.vibratoDepth > 0) f *= 1.0 + t.vibratoDepth * std::sin(kTwoPi * t.vibratoHz * sec);
        // Phase is summed step by step, so a gliding or wobbling pitch never makes the wave jump.
        phase += kTwoPi * f / kRate;
        double v = 0;
        for (int k = 1; k <= t.harmonics; ++k) v += std::sin(phase * k) / k;
        m.add(start + i, v * t.gain * envelope(sec, t.attackSec, t.decayPerSec, t.durSec));
    }
}

void noiseBurst(Mix& m, double startSec, const NoiseBurst& b) {
    Noise noise(b.seed);
    long start = Mix::at(startSec), n = Mix::at(b.durSec);
    double lp = 0, lp2 = 0, hpState = 0, pop = 0;
    double hpCoef = lowpassCoef(b.highpassHz);
    for (long i = 0; i < n; ++i) {
        double sec = i / kRate;
        double corner =
            b.lowpassEndHz > 0 ? b.lowpassHz * std::pow(b.lowpassEndHz / b.lowpassHz, sec / b.durSec) : b.lowpassHz;
        double c = lowpassCoef(corner);
        double x = noise.next();
        lp += c * (x - lp);
        lp2 += c * (lp - lp2);
        // hpState follows the slow part of the signal, and subtracting it below leaves the highs.
        hpState += hpCoef * (lp2 - hpState);
        double v = lp2 - hpState;
        // Crackle is a chance per millisecond, so it is divided by 44.1 samples. This draw is
        // skipped when crackle is 0, which changes the noise sequence for the same seed.
        if (b.crackle > 0 && (noise.next() * 0.5 + 0.5) < b.crackle / (kRate / 1000.0)) pop = 1.0;
        v += pop * noise.next() * 1.5;
        pop *= 0.93;
        m.add(start + i, v * b.gain * 2.0 * envelope(sec, b.attackSec, b.decayPerSec, b.durSec));
    }
}

void pluck(Mix& m, double startSec, double freq, double durSec, double gain, double brightness, uint32_t seed) {
    Noise noise(seed);
    // The string length is a whole number of samples, which rounds the pitch: 440 Hz asks for
    // 100.2 and gets 100.
    size_t period = static_cast<size_t>(std::max(2.0, kRate / freq));
    std::vector<double> line(period);
    double lp = 0;
    for (double& v : line) {  // a softened noise burst excites the string
        lp += brightness * (noise.next() - lp);
        v = lp;
    }
    long start = Mix::at(startSec), n = Mix::at(durSec);
    double damp = 0.996;
    for (long i = 0; i < n; ++i) {
        size_t k = static_cast<size_t>(i) % period;
        double cur = line[k];
        double nxt = line[(k + 1) % period];
        // Averaging neighbours wears down the high partials first, as on a real string, while damp
        // takes a little off everything on each pass.
        line[k] = damp * 0.5 * (cur + nxt);
        double release = std::min(1.0, static_cast<double>(n - i) / Mix::at(0.03));
        m.add(start + i, cur * gain * release);
    }
}

void tabla(Mix& m, double startSec, Stroke s, double gain, uint32_t seed) {
    if (s == Stroke::Na || s == Stroke::Dha) {
        tone(m, startSec, {.freq = 520, .durSec = 0.45, .attackSec = 0.001, .decayPerSec = 9, .gain = gain * 0.5});
        tone(m, startSec, {.freq = 1310, .durSec = 0.2, .attackSec = 0.001, .decayPerSec = 22, .gain = gain * 0.18});
        noiseBurst(m, startSec,
                   {.durSec = 0.03,
                    .decayPerSec = 120,
                    .gain = gain * 0.35,
                    .lowpassHz = 6000,
                    .highpassHz = 1500,
                    .seed = seed});
    }
    if (s == Stroke::Ge || s == Stroke::Dha) {
        tone(m, startSec,
             {.freq = 150, .freqEnd = 85, .durSec = 0.5, .attackSec = 0.002, .decayPerSec = 6, .gain = gain * 0.8});
    }
    if (s == Stroke::Ti) {
        tone(m, startSec, {.freq = 760, .durSec = 0.12, .attackSec = 0.001, .decayPerSec = 40, .gain = gain * 0.35});
        noiseBurst(m, startSec,
                   {.durSec = 0.02,
                    .decayPerSec = 200,
                    .gain = gain * 0.3,
                    .lowpassHz = 8000,
                    .highpassHz = 2500,
                    .seed = seed + 7});
    }
}

// Equal temperament: 12 semitones double the frequency, and negative steps go below the tonic.
double pitch(double tonicHz, double semitones) { return tonicHz * std::pow(2.0, semitones / 12.0); }

}  // namespace res::synth
