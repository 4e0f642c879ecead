// The sounds as the mixer plays them: effects decoded the way the game loads them start at once and
// sit at one loudness, the kitchen's cooked, burning and served cues are told apart, and each music
// track played in a loop through SDL's disk audio driver joins itself with no gap and no click.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "resources/Families.h"
#include "resources/Registry.h"
#include "resources/Synth.h"
#include "tests/Harness.h"

namespace {

namespace fs = std::filesystem;
using Samples = std::vector<float>;

constexpr int kRate = 44100;
constexpr const char* kLoops[] = {"MainScreen.mp3", "CompetitionBGMusic.mp3"};
// Every effect is mastered to this momentary loudness, give or take kLoudnessToleranceDb.
constexpr double kTargetLoudnessDb = -14.0;
constexpr double kLoudnessToleranceDb = 3.0;
// Below this an effect counts as not sounding yet.
constexpr double kSilenceDb = -40.0;

fs::path output(const std::string& name) { return fs::path(VERNOLIA_RESOURCE_DIR) / name; }

bool isLoop(const std::string& name) {
    return std::find(std::begin(kLoops), std::end(kLoops), name) != std::end(kLoops);
}

double toDb(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-9)); }

Samples fromS16(const int16_t* pcm, size_t n) {
    Samples out(n);
    for (size_t i = 0; i < n; ++i) out[i] = pcm[i] / 32768.f;
    return out;
}

// Milliseconds before the sound first reaches kSilenceDb.
double leadingSilenceMs(const Samples& s) {
    const double floor = std::pow(10.0, kSilenceDb / 20.0);
    for (size_t i = 0; i < s.size(); ++i) {
        if (std::abs(s[i]) >= floor) return 1000.0 * i / kRate;
    }
    return 1000.0 * s.size() / kRate;
}

// RMS of n samples from `from`, in dBFS.
double rmsDb(const Samples& s, size_t from, size_t n) {
    double sum = 0;
    for (size_t i = from; i < from + n && i < s.size(); ++i) sum += double(s[i]) * s[i];
    return toDb(std::sqrt(sum / std::max<size_t>(n, 1)));
}

// The effect as the game's mixer holds it: decoded once into the device's format.
class MixerSession : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
    static Samples decoded(const std::string& name) {
        Mix_Chunk* c = Mix_LoadWAV(output(name).c_str());
        EXPECT_NE(c, nullptr) << name << ": " << Mix_GetError();
        if (!c) return {};
        Samples s = fromS16(reinterpret_cast<const int16_t*>(c->abuf), c->alen / 2);
        Mix_FreeChunk(c);
        return s;
    }
    static std::vector<std::string> effects() {
        std::vector<std::string> names;
        res::Registry r;
        res::registerSounds(r);
        for (const res::Sound& s : r.sounds) {
            if (!isLoop(s.name)) names.push_back(s.name);
        }
        return names;
    }
};

TEST_F(MixerSession, EveryEffectStartsAtOnceAtOneLoudness) {
    const std::vector<std::string> names = effects();
    ASSERT_GT(names.size(), 20u);
    double quietest = 0, loudest = -200;
    for (const std::string& name : names) {
        const Samples s = decoded(name);
        ASSERT_FALSE(s.empty()) << name;
        const double lead = leadingSilenceMs(s), loud = res::synth::momentaryLoudnessDb(s);
        std::printf("%-30s lead %5.1f ms  loudness %6.1f dBFS\n", name.c_str(), lead, loud);
        EXPECT_LT(lead, 3.0) << name << " starts late";
        EXPECT_NEAR(loud, kTargetLoudnessDb, kLoudnessToleranceDb) << name;
        quietest = std::min(quietest, loud), loudest = std::max(loudest, loud);
    }
    std::printf("loudness spread %.1f dB\n", loudest - quietest);
}

// The share of the sound's energy in each half-octave band from 125 Hz up, summed over 2048-sample
// frames of its first second: a coarse picture of how it sounds.
std::vector<double> bandShares(const Samples& s) {
    constexpr size_t kFrame = 2048;
    constexpr int kBands = 14;
    std::vector<double> bands(kBands, 0.0);
    for (size_t at = 0; at + kFrame <= std::min(s.size(), size_t(kRate)); at += kFrame / 2) {
        std::vector<std::complex<double>> x(kFrame);
        for (size_t i = 0; i < kFrame; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * i / (kFrame - 1));
            x[i] = s[at + i] * hann;
        }
        // An in-place radix-2 transform.
        for (size_t i = 1, j = 0; i < kFrame; ++i) {
            size_t bit = kFrame >> 1;
            for (; j & bit; bit >>= 1) j ^= bit;
            j ^= bit;
            if (i < j) std::swap(x[i], x[j]);
        }
        for (size_t len = 2; len <= kFrame; len <<= 1) {
            const std::complex<double> w = std::polar(1.0, -2 * M_PI / len);
            for (size_t i = 0; i < kFrame; i += len) {
                std::complex<double> wn = 1;
                for (size_t k = 0; k < len / 2; ++k, wn *= w) {
                    const std::complex<double> u = x[i + k], v = x[i + k + len / 2] * wn;
                    x[i + k] = u + v, x[i + k + len / 2] = u - v;
                }
            }
        }
        for (size_t k = 1; k < kFrame / 2; ++k) {
            const double hz = double(k) * kRate / kFrame;
            const int band = static_cast<int>(std::floor(2 * std::log2(hz / 125.0)));
            if (band >= 0 && band < kBands) bands[static_cast<size_t>(band)] += std::norm(x[k]);
        }
    }
    double total = 0;
    for (double b : bands) total += b;
    for (double& b : bands) b /= std::max(total, 1e-12);
    return bands;
}

// How alike two band pictures are: 1 for the same shape, 0 for nothing in common.
double likeness(const std::vector<double>& a, const std::vector<double>& b) {
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) ab += a[i] * b[i], aa += a[i] * a[i], bb += b[i] * b[i];
    return ab / std::sqrt(std::max(aa * bb, 1e-24));
}

TEST_F(MixerSession, TheKitchensCookedBurningAndServedCuesSoundApart) {
    struct Cue {
        const char* what;
        const char* file;
    };
    const Cue cues[] = {{"cooked", "food red.mp3"}, {"burning", "L18_food burn.mp3"}, {"served", "Sparkle105.mp3"}};
    std::vector<std::vector<double>> shares;
    for (const Cue& c : cues) shares.push_back(bandShares(decoded(c.file)));
    for (size_t i = 0; i < std::size(cues); ++i) {
        for (size_t j = i + 1; j < std::size(cues); ++j) {
            const double l = likeness(shares[i], shares[j]);
            std::printf("%s and %s: likeness %.3f\n", cues[i].what, cues[j].what, l);
            EXPECT_LT(l, 0.5) << cues[i].what << " sounds like " << cues[j].what;
        }
    }
}

// ---- the music loops, as the mixer streams them

// The loop as the generator synthesizes it.
Samples synthesized(const std::string& name) {
    res::Registry r;
    res::registerSounds(r);
    for (const res::Sound& s : r.sounds) {
        if (s.name != name) continue;
        Samples v;
        s.synth(v);
        return v;
    }
    return {};
}

// How well `heard` from `at` matches `loop` from `from` over n samples: the normalised correlation.
double match(const Samples& heard, long at, const Samples& loop, long from, long n) {
    double xy = 0, xx = 0, yy = 0;
    const long size = static_cast<long>(loop.size());
    for (long k = 0; k < n; ++k) {
        if (at + k < 0 || at + k >= static_cast<long>(heard.size())) return 0;
        const double x = heard[static_cast<size_t>(at + k)], y = loop[static_cast<size_t>((from + k) % size)];
        xy += x * y, xx += x * x, yy += y * y;
    }
    return xy / std::sqrt(std::max(xx * yy, 1e-12));
}

// Where in `heard`, within `reach` samples of `near`, the loop's sample `from` best lines up.
long lineUp(const Samples& heard, long near, const Samples& loop, long from, long reach) {
    const long n = kRate / 8;
    long best = near;
    double bestMatch = -2;
    for (long at = near - reach; at <= near + reach; ++at) {
        const double m = match(heard, at, loop, from, n);
        if (m > bestMatch) bestMatch = m, best = at;
    }
    return best;
}

// The music looped by the mixer for `seconds`, written by SDL's disk audio driver as it plays.
class DiskMixer : public testing::Test {
protected:
    void SetUp() override {
        file_ = fs::path(testing::TempDir()) / "mixed.raw";
        fs::remove(file_);
        for (const auto& [key, value] : kEnv) {
            const char* old = std::getenv(key);
            saved_.push_back({key, old ? old : ""});
            setenv(key, value, 1);
        }
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    }
    void TearDown() override {
        for (const auto& [key, value] : saved_) setenv(key.c_str(), value.c_str(), 1);
    }
    Samples play(const std::string& name, double seconds) {
        EXPECT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        EXPECT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        Mix_Music* music = Mix_LoadMUS(output(name).c_str());
        EXPECT_NE(music, nullptr) << Mix_GetError();
        if (music) Mix_PlayMusic(music, -1);
        // The disk driver runs without waiting: the file grows as fast as the mixer mixes.
        const uintmax_t want = static_cast<uintmax_t>(seconds * kRate * 2);
        for (int i = 0; i < 60000 && (!fs::exists(file_) || fs::file_size(file_) < want); ++i) SDL_Delay(1);
        Mix_HaltMusic();
        if (music) Mix_FreeMusic(music);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
        std::ifstream in(file_, std::ios::binary);
        std::vector<int16_t> pcm(static_cast<size_t>(want / 2));
        in.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(want));
        pcm.resize(static_cast<size_t>(in.gcount() / 2));
        return fromS16(pcm.data(), pcm.size());
    }

private:
    static constexpr std::array<std::pair<const char*, const char*>, 2> kEnv = {
        {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIODELAY", "0"}}};
    fs::path file_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(DiskMixer, EachMusicLoopJoinsItselfWithNoGapAndNoClick) {
    for (const char* name : kLoops) {
        SCOPED_TRACE(name);
        const Samples loop = synthesized(name);
        const long period = static_cast<long>(loop.size());
        const Samples heard = play(name, 2.0 * period / kRate + 1.0);
        ASSERT_GT(static_cast<long>(heard.size()), 2 * period);
        // The first sound the mixer plays, and the loop's own first sample lined up on it.
        long onset = 0;
        while (onset < static_cast<long>(heard.size()) && std::abs(heard[static_cast<size_t>(onset)]) < 1e-3f) ++onset;
        const long start = lineUp(heard, onset, loop, 0, 2000);
        // Each later pass must line up a whole period after the one before: a gap shifts it.
        const long again = lineUp(heard, start + period, loop, 0, 2000);
        const double gapMs = 1000.0 * (again - start - period) / kRate;
        // Around the join the mix stays as loud as the loop there, with no dip and no spike.
        const size_t tenMs = kRate / 100;
        double worstDip = 0;
        for (long at = start + period - 5 * static_cast<long>(tenMs);
             at < start + period + 5 * static_cast<long>(tenMs); at += static_cast<long>(tenMs)) {
            const long inLoop = (at - start) % period;
            const double heardDb = rmsDb(heard, static_cast<size_t>(at), tenMs);
            double sum = 0;
            for (size_t k = 0; k < tenMs; ++k) {
                const double v = loop[static_cast<size_t>((inLoop + static_cast<long>(k)) % period)];
                sum += v * v;
            }
            worstDip = std::max(worstDip, std::abs(heardDb - toDb(std::sqrt(sum / tenMs))));
        }
        const double joinMatch = match(heard, start + period - kRate / 20, loop, period - kRate / 20, kRate / 10);
        std::printf(
            "%s: onset %.1f ms after the mixer's start, pass 2 off by %.2f ms, level at the join within %.2f dB, "
            "match across the join %.4f\n",
            name, 1000.0 * onset / kRate, gapMs, worstDip, joinMatch);
        EXPECT_EQ(again - start, period);
        EXPECT_LT(worstDip, 1.5);
        EXPECT_GT(joinMatch, 0.98);
    }
}

}  // namespace
