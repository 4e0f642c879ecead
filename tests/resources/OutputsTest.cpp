// The generated files: every picture, sound, particle file and font the manifest lists decodes
// and has the size or length it declares; the encoders are deterministic; loops join seamlessly.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/Particles.h"
#include "resources/Encode.h"
#include "resources/Families.h"
#include "resources/Manifest.h"
#include "tests/Harness.h"

namespace {

namespace fs = std::filesystem;
using Kind = res::ManifestEntry::Kind;

res::Manifest manifest() { return res::loadManifest(std::string(VERNOLIA_SOURCE_DIR) + "/resources/manifest"); }
fs::path output(const std::string& name) { return fs::path(VERNOLIA_RESOURCE_DIR) / name; }

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, which is left to the caller's parser to refuse.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class Outputs : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the test framework skip the test body, so no test goes on
        // without audio or fonts. TearDown still runs.
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        ASSERT_EQ(TTF_Init(), 0);
    }
    // Closes in the reverse order of SetUp: SDL goes last because the libraries above it rest on
    // it.
    void TearDown() override {
        TTF_Quit();
        Mix_CloseAudio();
        Mix_Quit();
        IMG_Quit();
        SDL_Quit();
    }
};

TEST_F(Outputs, EveryPictureDecodesAtItsSize) {
    // The loop keeps the temporary manifest alive until it ends, because its range is a member of
    // that temporary.
    for (const auto& e : manifest().entries) {
        if (e.kind != Kind::Picture) continue;
        SDL_Surface* s = IMG_Load(output(e.name).c_str());
        ASSERT_NE(s, nullptr) << e.name << ": " << IMG_GetError();
        EXPECT_EQ(s->w, e.width) << e.name;
        EXPECT_EQ(s->h, e.height) << e.name;
        SDL_FreeSurface(s);
    }
}

TEST_F(Outputs, EverySoundDecodesWithinItsLength) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // Asks for the format actually opened, which may differ from the one requested. Mix_LoadWAV
    // converts to that format, so the length has to be worked out from it.
    ASSERT_NE(Mix_QuerySpec(&freq, &format, &channels), 0);
    // At 44100 Hz, one channel and 16 bits this is 88200 bytes per second, so a chunk of 44100
    // bytes lasts half a second.
    double bytesPerSec = static_cast<double>(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    for (const auto& e : manifest().entries) {
        if (e.kind != Kind::Sound) continue;
        Mix_Chunk* c = Mix_LoadWAV(output(e.name).c_str());
        ASSERT_NE(c, nullptr) << e.name << ": " << Mix_GetError();
        double sec = c->alen / bytesPerSec;
        EXPECT_GE(sec, e.minSec) << e.name;
        EXPECT_LE(sec, e.maxSec) << e.name;
        Mix_FreeChunk(c);
    }
}

TEST_F(Outputs, EveryParticleFileParsesIntoAnEmitterWithAListedPicture) {
    res::Manifest m = manifest();
    // The picture names are collected before any particle file is read, since an entry may come
    // before the picture it uses.
    std::set<std::string> pictures;
    for (const auto& e : m.entries) {
        if (e.kind == Kind::Picture) pictures.insert(e.name);
    }
    int files = 0;
    for (const auto& e : m.entries) {
        // The length is tested first: for a shorter name the unsigned subtraction would wrap and
        // substr would throw. The ending is compared because the file kind covers fonts too.
        if (e.name.size() < 6 || e.name.substr(e.name.size() - 6) != ".plist") continue;
        ++files;
        eng::EmitterConfig cfg;
        std::string error;
        ASSERT_TRUE(eng::parseEmitterConfig(readText(output(e.name)), cfg, error)) << e.name << ": " << error;
        EXPECT_GT(cfg.totalParticles, 0) << e.name;
        EXPECT_GT(cfg.lifeSec, 0.f) << e.name;
        EXPECT_GT(cfg.emissionRate, 0.f) << e.name;
        EXPECT_TRUE(pictures.count(cfg.textureFile)) << e.name << " uses " << cfg.textureFile;
    }
    // Without this the test would pass on a manifest that lists no particle files.
    EXPECT_GT(files, 0);
}

TEST_F(Outputs, FontsOpenAndDrawText) {
    for (const char* name : {"ARLRDBD.ttf", "arial.ttf"}) {
        TTF_Font* f = TTF_OpenFont(output(name).c_str(), 40);
        ASSERT_NE(f, nullptr) << name << ": " << TTF_GetError();
        int w = 0, h = 0;
        EXPECT_EQ(TTF_SizeUTF8(f, "You 12/30", &w, &h), 0);
        // Nine characters at size 40 must measure more than 100 pixels, which a font whose glyphs
        // have no width would fail.
        EXPECT_GT(w, 100) << name;
        TTF_CloseFont(f);
    }
}

// The registry entry called name, from the family that registers it.
template <class Fn>
void withRegistered(const std::string& family, Fn fn) {
    const res::Family* f = res::findFamily(family);
    // This assertion leaves only this helper: fn is then not called, but the calling test carries
    // on with its next statement. In the same way, an assertion inside fn ends only fn.
    ASSERT_NE(f, nullptr);
    res::Registry r;
    f->registerFn(r);
    // The registry lives only for this call, so fn must not keep references to its entries.
    fn(r);
}

TEST(Encoders, SameBytesEveryRun) {
    withRegistered("menus", [](const res::Registry& r) {
        ASSERT_FALSE(r.pictures.empty());
        std::string e1, e2;
        const res::Picture& p = r.pictures.front();
        std::vector<uint8_t> a = res::encodePicture(p, e1), b = res::encodePicture(p, e2);
        // Checked before the comparison because two failed encodings are both empty and would
        // count as equal.
        ASSERT_FALSE(a.empty()) << e1;
        EXPECT_EQ(a, b) << p.name;
    });
    withRegistered("sounds", [](const res::Registry& r) {
        ASSERT_FALSE(r.sounds.empty());
        std::string e1, e2;
        double l1 = 0, l2 = 0;
        const res::Sound& s = r.sounds.front();
        std::vector<uint8_t> a = res::encodeSound(s, l1, e1), b = res::encodeSound(s, l2, e2);
        ASSERT_FALSE(a.empty()) << e1;
        EXPECT_EQ(a, b) << s.name;
    });
}

TEST(Encoders, JpegPictureIsFlattenedAndDecodes) {
    // Only the left 20 of 40 columns are painted and the rest stays transparent. JPEG has no
    // alpha, so the encoder has to put a background behind them.
    res::Picture p{"t.jpg", 40, 30, [](cairo_t* cr, int, int) {
                       cairo_set_source_rgba(cr, 1, 0, 0, 1);
                       cairo_rectangle(cr, 0, 0, 20, 30);
                       cairo_fill(cr);
                   }};
    std::string error;
    std::vector<uint8_t> bytes = res::encodePicture(p, error);
    ASSERT_FALSE(bytes.empty()) << error;
    // The stream reads from bytes in place, so the vector must outlive it. The loader does not
    // close the stream, hence the separate close once the picture is decoded.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    ASSERT_NE(s, nullptr) << IMG_GetError();
    // Conversion gives three bytes per pixel in a known order, which at relies on. Rows may be
    // padded, so at steps by pitch and not by width times 3.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    auto at = [&](int x, int y) {
        const uint8_t* px = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 3;
        return std::array<int, 3>{px[0], px[1], px[2]};
    };
    // Both samples lie 15 pixels from the colour change at x = 20, away from the blur JPEG leaves
    // there. The limits below are loose because the format is lossy.
    auto red = at(5, 15), empty = at(35, 15);
    EXPECT_GT(red[0], 230);
    EXPECT_LT(red[1], 30);
    EXPECT_GT(empty[0], 240);  // the transparent half comes out white
    EXPECT_GT(empty[1], 240);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(s);
}

TEST(Encoders, BadEntriesFailWithAReason) {
    std::string error;
    // The draw function is null, so the zero width has to be refused before anything is drawn.
    EXPECT_TRUE(res::encodePicture({"z.png", 0, 10, nullptr}, error).empty());
    EXPECT_FALSE(error.empty());
    error.clear();
    // Starts at 1 so that the final check shows the encoder itself set the length to 0. The sound
    // is refused because its synth leaves no samples.
    double len = 1;
    EXPECT_TRUE(res::encodeSound({"s.mp3", 0, 1, [](std::vector<float>& s) { s.clear(); }}, len, error).empty());
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(len, 0);
}

TEST(Music, TracksLoopWithoutAJump) {
    withRegistered("sounds", [](const res::Registry& r) {
        int loops = 0;
        for (const res::Sound& s : r.sounds) {
            if (s.name != "MainScreen.mp3" && s.name != "CompetitionBGMusic.mp3") continue;
            ++loops;
            std::vector<float> v;
            // Works on the synthesised samples, before any encoding, so the seam is judged without
            // the padding MP3 can add.
            s.synth(v);
            // At 44100 samples per second this asks for more than 20 seconds, 882000 samples. It
            // also keeps the start of the last window below from going negative.
            ASSERT_GT(v.size(), 20u * 44100u) << s.name;
            // Both ends sound (no fade out and in), and the step from the last sample back to the
            // first is an ordinary step, not a click.
            auto rms = [&](size_t from, size_t n) {
                double sum = 0;
                for (size_t i = from; i < from + n; ++i) sum += double(v[i]) * v[i];
                return std::sqrt(sum / n);
            };
            // A tenth of a second at 44100 samples per second.
            const size_t tenth = 4410;
            EXPECT_GT(rms(0, tenth), 0.02) << s.name;
            EXPECT_GT(rms(v.size() - tenth, tenth), 0.02) << s.name;
            // (Notes start on the first beat, so the seam may carry an attack like any other beat.)
            double largest = 0;
            // The largest step between neighbouring samples is the track's own measure of an
            // ordinary step. If it is 0.3, a track that ends on -0.1 and starts on 0.1 passes with
            // a seam of 0.2.
            for (size_t i = 1; i < v.size(); ++i) largest = std::max(largest, std::abs(double(v[i]) - v[i - 1]));
            EXPECT_LE(std::abs(double(v.front()) - v.back()), largest) << s.name;
        }
        // Fails when either track is renamed or dropped, which the name filter above would
        // otherwise pass over in silence.
        EXPECT_EQ(loops, 2);
    });
}

}  // namespace
