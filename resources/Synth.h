// A small deterministic synthesizer for the game's sound effects and music: voices are rendered
// into a mono buffer at 44100 Hz, optionally wrapping around its end so a loop joins seamlessly.
#pragma once

#include <cstdint>
#include <vector>

namespace res::synth {

constexpr double kRate = 44100.0;  // samples per second

// A mono mix buffer.
class Mix {
public:
    // A buffer of lengthSec seconds; loop = true wraps what sounds past the end to the start.
    Mix(double lengthSec, bool loop);
    // Adds one sample at index i (wrapped or dropped outside the buffer).
    void add(long i, double v);
    // Index of a time in seconds.
    static long at(double sec) { return static_cast<long>(sec * kRate + 0.5); }
    long size() const { return static_cast<long>(buf_.size()); }
    // Soft-limits to peak `peak`, fades the first and last milliseconds unless looping, and returns
    // the samples.
    std::vector<float> finish(double peak = 0.85) const;

private:
    std::vector<double> buf_;  // the mix
    bool loop_;                // wrap instead of drop
};

// A fixed-seed white noise source in [-1, 1].
class Noise {
public:
    explicit Noise(uint32_t seed) : s_(seed ? seed : 1u) {}
    double next();

private:
    uint32_t s_;  // xorshift state, never 0
};

// A sine (or brighter) tone with an exponential decay and a short attack; the pitch glides
// exponentially from freq to freqEnd over the tone.
struct Tone {
    double freq = 440, freqEnd = 0;          // Hz; freqEnd 0 = no glide
    double durSec = 0.3;                     // how long it sounds
    double attackSec = 0.005;                // rise time
    double decayPerSec = 8;                  // exponential decay rate (1/s)
    double gain = 0.5;                       // peak amplitude
    int harmonics = 1;                       // 1 = pure sine; more add 1/k overtones
    double vibratoHz = 0, vibratoDepth = 0;  // pitch wobble (depth as a frequency ratio)
};
void tone(Mix& m, double startSec, const Tone& t);

// Filtered noise with an envelope: a burst (taps, whooshes, sizzles, shutters).
struct NoiseBurst {
    double durSec = 0.1;
    double attackSec = 0.002;
    double decayPerSec = 30;
    double gain = 0.4;
    double lowpassHz = 8000;  // upper corner, start of the sweep
    double lowpassEndHz = 0;  // 0 = no sweep
    double highpassHz = 200;  // lower corner
    double crackle = 0;       // 0..1: chance per ms of a pop, for frying and burning
    uint32_t seed = 1;
};
void noiseBurst(Mix& m, double startSec, const NoiseBurst& n);

// A plucked string (Karplus-Strong), for the melody and the drone's plucks.
void pluck(Mix& m, double startSec, double freq, double durSec, double gain, double brightness, uint32_t seed);

// Tabla-like strokes: a high ringing "na", a low gliding "ge", or both together ("dha").
enum class Stroke { Na, Ge, Dha, Ti };
void tabla(Mix& m, double startSec, Stroke s, double gain, uint32_t seed);

// The frequency of a scale step: semitones above the tonic.
double pitch(double tonicHz, double semitones);

}  // namespace res::synth
