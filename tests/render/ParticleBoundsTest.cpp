// Numbers a particle file may give are cut to sane ranges, and the renderer keeps what it hands to
// SDL within reach of SDL's rasteriser: nothing a file or a transform holds can crash a frame.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/Node.h"
#include "engine/Particles.h"
#include "tests/render/RenderFixture.h"

namespace {

using namespace rt;

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

// The value goes in as text, so a case can give numbers such as 1e300 that no float holds.
std::string number(const char* key, const char* value) {
    return std::string("<key>") + key + "</key><real>" + value + "</real>";
}

const std::string kCountAndLife = "<key>totalParticles</key><integer>10</integer><key>lifeSec</key><real>1</real>";

// Each row feeds one number to the parser and reads it back through a captureless lambda. The
// lower bounds differ by key: endSize -3 becomes -1, lifeSec -1 becomes 0, and startSizeVar may go
// down to -2048.
TEST(ParticleBounds, EveryNumberBeyondItsRangeIsCutWithANote) {
    const struct Case {
        const char* key;
        const char* value;
        float (*field)(const eng::EmitterConfig&);
        float kept;
    } cases[] = {
        {"startSize", "5e7", [](const eng::EmitterConfig& c) { return c.startSize; }, 2048},
        {"endSize", "1e300", [](const eng::EmitterConfig& c) { return c.endSize; }, 2048},
        {"endSize", "-3", [](const eng::EmitterConfig& c) { return c.endSize; }, -1},
        {"startSizeVar", "-9e9", [](const eng::EmitterConfig& c) { return c.startSizeVar; }, -2048},
        {"speed", "1e12", [](const eng::EmitterConfig& c) { return c.speed; }, 10000},
        {"gravityY", "-1e9", [](const eng::EmitterConfig& c) { return c.gravity.y; }, -100000},
        {"sourceVarX", "1e8", [](const eng::EmitterConfig& c) { return c.sourcePosVar.x; }, 10000},
        {"lifeSec", "-1", [](const eng::EmitterConfig& c) { return c.lifeSec; }, 0},
        {"lifeSec", "1e9", [](const eng::EmitterConfig& c) { return c.lifeSec; }, 3600},
        {"durationSec", "-2", [](const eng::EmitterConfig& c) { return c.durationSec; }, -1},
        {"emissionRate", "-5", [](const eng::EmitterConfig& c) { return c.emissionRate; }, 0},
        {"angleDeg", "1e20", [](const eng::EmitterConfig& c) { return c.angleDeg; }, 3600},
        {"endSpinVarDeg", "-1e20", [](const eng::EmitterConfig& c) { return c.endSpinVarDeg; }, -3600},
    };
    for (const Case& c : cases) {
        // The lifeSec rows leave out kCountAndLife, which would put a second lifeSec key in the
        // same dict. Converting to std::string makes this compare the text and not two pointers.
        const std::string body = c.key == std::string("lifeSec")
                                     ? "<key>totalParticles</key><integer>10</integer>" + number(c.key, c.value)
                                     : kCountAndLife + number(c.key, c.value);
        eng::EmitterConfig cfg;
        std::string error, cut;
        // A number out of range is not an error: parsing still succeeds, and the cut is reported
        // only through the separate note.
        ASSERT_TRUE(eng::parseEmitterConfig(plist(body), cfg, error, &cut)) << c.key << ": " << error;
        // Exact comparison is fine here, as every bound is a whole number that a float holds
        // exactly.
        EXPECT_EQ(c.field(cfg), c.kept) << c.key << " " << c.value;
        EXPECT_NE(cut.find(c.key), std::string::npos) << c.key << ": " << cut;
    }
    // The particle count is an integer element, so it gets its own table; it is held between 0 and
    // 20000.
    const struct {
        const char* why;
        std::string body;
        int count;
    } counts[] = {
        {"count too large", "<key>totalParticles</key><integer>99999999</integer><key>lifeSec</key><real>1</real>", 20000},
        {"negative count", "<key>totalParticles</key><integer>-1</integer><key>lifeSec</key><real>1</real>", 0},
    };
    for (const auto& c : counts) {
        eng::EmitterConfig cfg;
        std::string error, cut;
        ASSERT_TRUE(eng::parseEmitterConfig(plist(c.body), cfg, error, &cut)) << c.why;
        EXPECT_EQ(cfg.totalParticles, c.count) << c.why;
        EXPECT_NE(cut.find("totalParticles"), std::string::npos) << c.why;
    }
    eng::EmitterConfig cfg;
    // Starts with old text so that the exact match below also proves the parser replaces the note
    // instead of appending to it.
    std::string error, cut = "stale";
    ASSERT_TRUE(eng::parseEmitterConfig(
        plist(kCountAndLife + number("durationSec", "-1") + number("endSize", "-1") +
              "<key>endColor</key><array><real>1</real><real>2</real><real>-1</real><real>1</real></array>"),
        cfg, error, &cut));
    // The colour 1, 2, -1, 1 comes back as 1, 1, 0, 1, with one note entry for each component
    // changed. The -1 given for durationSec and endSize adds none.
    EXPECT_EQ(cfg.endColor, (eng::Color4F{1, 1, 0, 1}));
    EXPECT_EQ(cut, "endColor 2 to 1, endColor -1 to 0") << "-1 is no cut where it has its meaning";
}

// A node that draws the given triangles (design points) with a picture.
class Triangles : public eng::Node {
public:
    static Triangles* create(eng::Texture* t, std::vector<eng::Vertex> v) {
        auto* n = new Triangles();
        n->texture_ = t;
        n->verts_ = std::move(v);
        return n;
    }
    // Passes the vertices on exactly as stored; the transform and opacity handed in are not used.
    void draw(eng::Renderer& r, const eng::Affine&, uint8_t) override {
        r.drawTriangles(texture_, verts_.data(), static_cast<int>(verts_.size()));
    }

private:
    eng::Texture* texture_ = nullptr;
    std::vector<eng::Vertex> verts_;
};

// A square of half-side h about (cx, cy), turned by deg, as drawQuad hands it over.
std::vector<eng::Vertex> square(float cx, float cy, float h, float deg) {
    // For 81.4 degrees the cosine is about 0.150 and the sine 0.989, so with h = 28000 about (384,
    // 512) the top right corner lands near (-23114, 32384).
    const float c = std::cos(deg * 3.14159265f / 180.f), s = std::sin(deg * 3.14159265f / 180.f);
    const auto at = [&](float x, float y, float u, float v) {
        return eng::Vertex{cx + x * c - y * s, cy + x * s + y * c, u, v, 255, 255, 255, 255};
    };
    // v is 1 at the bottom corners and 0 at the top ones, because texture rows run downwards while
    // y runs up.
    const eng::Vertex bl = at(-h, -h, 0, 1), br = at(h, -h, 1, 1), tr = at(h, h, 1, 0), tl = at(-h, h, 0, 0);
    // Two triangles sharing the diagonal from bl to tr. The broken cases below rely on this order:
    // indices 2 and 4 are both copies of tr, while index 1 is br, which only the first triangle
    // uses.
    return {bl, br, tr, bl, tr, tl};
}

class GuardBandTest : public RenderTest {};

TEST_F(GuardBandTest, HugeOrBrokenQuadsNeverReachSdlAsTheyAre) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    eng::Texture* blue = eng::TextureCache::get().addImage("blue.png", makePixels(4, 4, [](int, int) { return kBlue; }), 4, 4);
    const struct Case {
        const char* name;
        std::vector<eng::Vertex> verts;
        bool textured;
        bool covers;  // the quad covers the whole target, else nothing of it shows
    } cases[] = {
        // Corners tens of thousands of pixels out: SDL's software rasteriser crashes on these.
        {"a huge turned picture", square(384, 512, 28000, 81.4f), true, true},
        {"a huge turned colour", square(384, 512, 28000, 81.4f), false, true},
        {"far outside", square(5e8f, 5e8f, 10, 30), true, false},
        {"a corner not a number", [] { auto v = square(384, 512, 100, 0); v[2].x = v[4].x = kNan; return v; }(), true, false},
        {"a corner at infinity", [] { auto v = square(384, 512, 100, 0); v[1].y = kInf; return v; }(), true, false},
    };
    for (const Case& c : cases) {
        Triangles* t = Triangles::create(c.textured ? blue : nullptr, c.verts);
        const std::vector<uint8_t> rgba = capture(t, 768, 1024);
        // Samples the centre and two points near opposite corners, so a quad cut too short shows
        // up as well as one missing altogether.
        for (const auto& [x, y] : {std::pair{384, 512}, std::pair{2, 2}, std::pair{765, 1021}}) {
            const eng::Color4B got = pixelAt(rgba, 768, x, y);
            // Without a texture the vertices' own colour, opaque white, is what shows.
            const eng::Color4B want = !c.covers ? kClear : c.textured ? kBlue : kWhite;
            EXPECT_TRUE(near(got, want)) << c.name << " at " << x << "," << y << ": " << str(got);
        }
        // create returns a plain new object, so each round frees its own node once the capture is
        // done.
        delete t;
    }
}

// Gives each test an empty-handed start with a temporary folder on the search path, so a file
// written to dir_ can be named without its path.
class ParticleFileTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() / "vernolia_render_bounds";
        std::filesystem::create_directories(dir_);
        eng::TextureCache::get().setSearchPaths({dir_.string()});
    }
    void TearDown() override {
        // Undone in reverse order: the search path goes before the folder it names, and the base
        // fixture is torn down last.
        eng::TextureCache::get().setSearchPaths({});
        std::filesystem::remove_all(dir_);
        RenderTest::TearDown();
    }
    std::filesystem::path dir_;
};

TEST_F(ParticleFileTest, AParticleFileWithGiantSizesDrawsWithOneLogLine) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the particle system reads it.
    std::ofstream(dir_ / "giant.plist") << plist(
        "<key>totalParticles</key><integer>3</integer><key>lifeSec</key><real>2</real>"
        "<key>emissionRate</key><real>60</real><key>startSize</key><real>5e7</real>"
        "<key>endSize</key><real>9e9</real><key>startSpinVarDeg</key><real>180</real>"
        "<key>texture</key><string>dot.png</string>");
    eng::TextureCache::get().addImage("dot.png", makePixels(8, 8, [](int, int) { return kRed; }), 8, 8);
    eng::Scene* scene = eng::Scene::create();
    eng::Director::get().runWithScene(scene);
    eng::ParticleSystem* ps = eng::ParticleSystem::create("giant.plist");
    scene->addChild(ps);
    ps->setPosition(384, 512);
    ps->setScale(2.f);  // corners beyond the guard band: cut before they reach SDL
    // Both oversized values must share one line: the file name is found once, and so is the text
    // listing the two cuts together.
    EXPECT_EQ(logLinesMentioning("giant.plist"), 1);
    EXPECT_EQ(logLinesMentioning("startSize 5e+07 to 2048, endSize 9e+09 to 2048"), 1);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // Eight frames come to about 0.13 seconds, well within the 2 second life, so particles emitted
    // at 60 a second are still alive at the end. Reading back every frame ties a failure to the
    // frame that caused it.
    for (int i = 0; i < 8; ++i) {
        eng::Director::get().mainLoop(1.f / 60.f);
        ASSERT_TRUE(renderer_->readFrame(rgba, w, h));
    }
    // The emitter sits at design point (384, 512), so a picture this large must cover the middle
    // of the target; a renderer that dropped the quads instead of cutting them would fail here.
    EXPECT_TRUE(near(pixelAt(rgba, w, w / 2, h / 2), kRed)) << str(pixelAt(rgba, w, w / 2, h / 2));
}

}  // namespace
