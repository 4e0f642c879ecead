// The page's Ogg Vorbis sounds: the reference decoder gives back exactly the samples encoded, from
// the first one on (no delay before it, none after the last), close to what went in.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>

#include "tools/OggSound.h"

namespace {

constexpr int kRateHz = 44100;

// Reads the decoder's input from a byte vector.
struct Reader {
    // Borrowed, not owned: the vector has to outlive the decoding.
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

// Follows fread's contract: it returns whole items, not bytes, and 0 once the bytes run out, which
// the decoder takes as the end.
size_t readBytes(void* into, size_t size, size_t count, void* source) {
    Reader& r = *static_cast<Reader*>(source);
    const size_t n = std::min(size * count, r.bytes->size() - r.at);
    std::memcpy(into, r.bytes->data() + r.at, n);
    r.at += n;
    return size ? n / size : 0;
}

std::vector<float> decoded(const std::vector<uint8_t>& bytes) {
    Reader reader{&bytes};
    OggVorbis_File file;
    // Without a seek function vorbisfile reads the input as a plain stream, and without a close
    // function ov_clear leaves the source alone.
    const ov_callbacks callbacks = {readBytes, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return {};
    std::vector<float> out;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        // 0 is the end and a negative value an error; either stops the loop, so a broken stream
        // shows as a wrong sample count.
        if (n <= 0) break;
        // Takes the first channel alone, copied because the buffer belongs to the decoder.
        out.insert(out.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&file);
    return out;
}

// How alike two signals are sample for sample: 1 when one is the other.
double correlation(const std::vector<float>& a, const std::vector<float>& b, size_t from, size_t n) {
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = from; i < from + n; ++i) ab += a[i] * b[i], aa += a[i] * a[i], bb += b[i] * b[i];
    // Dividing by both energies makes loudness drop out; the floor avoids dividing by zero, so
    // silence gives 0.
    return ab / std::sqrt(std::max(aa * bb, 1e-24));
}

std::vector<float> synthesized(size_t n, double hz, bool decays) {
    std::vector<float> s(n);
    for (size_t i = 0; i < n; ++i) {
        const double sec = double(i) / kRateHz;
        s[i] = static_cast<float>(0.4 * std::sin(2 * M_PI * hz * sec) * (decays ? std::exp(-8 * sec) : 1.0));
    }
    return s;
}

TEST(OggSoundTest, DecodesToTheSamplesEncodedFromTheFirstOn) {
    const struct {
        const char* what;
        std::vector<float> samples;
    } cases[] = {
        {"a tap of 30 ms", synthesized(1323, 880, true)},
        {"an effect of odd length", synthesized(30011, 440, true)},
        {"a loop of a whole second", synthesized(kRateHz, 220, false)},
    };
    for (const auto& c : cases) {
        std::string why;
        const std::vector<uint8_t> bytes = tools::oggVorbisBytes(c.samples, kRateHz, why);
        ASSERT_FALSE(bytes.empty()) << c.what << ": " << why;
        EXPECT_EQ(tools::oggVorbisBytes(c.samples, kRateHz, why), bytes) << c.what << ": the same bytes each run";
        const std::vector<float> back = decoded(bytes);
        // Has to hold before the comparisons below, which index both signals alike.
        ASSERT_EQ(back.size(), c.samples.size()) << c.what;
        // Whole samples: 44100 / 1000 gives 44, so the windows at either end are 88 samples long.
        // They show damage at the edges that the figure for the whole sound could hide.
        const size_t ms = kRateHz / 1000;
        EXPECT_GT(correlation(back, c.samples, 0, 2 * ms), 0.9) << c.what << ": the first 2 ms";
        EXPECT_GT(correlation(back, c.samples, 0, back.size()), 0.99) << c.what;
        EXPECT_GT(correlation(back, c.samples, back.size() - 2 * ms, 2 * ms), 0.9) << c.what << ": the last 2 ms";
    }
}

TEST(OggSoundTest, NoSamplesIsAnError) {
    std::string why;
    EXPECT_TRUE(tools::oggVorbisBytes({}, kRateHz, why).empty());
    // An empty result has to come with a reason.
    EXPECT_FALSE(why.empty());
}

}  // namespace
