// The renderer keeps what it hands to SDL within reach of SDL's rasteriser: a shape wholly outside
// the target or with a corner that is not a number is dropped, a far-reaching one is cut.
#include <cmath>
#include <limits>

#include "engine/Node.h"
#include "tests/render/RenderFixture.h"

namespace {

using namespace rt;

// A node that draws the given triangles (design points) with a picture.
class Triangles : public eng::Node {
public:
    static Triangles* create(eng::Texture* t, std::vector<eng::Vertex> v) {
        auto* n = new Triangles();
        n->texture_ = t;
        n->verts_ = std::move(v);
        return n;
    }
    void draw(eng::Renderer& r, const eng::Affine&, uint8_t) override {
        r.drawTriangles(texture_, verts_.data(), static_cast<int>(verts_.size()));
    }

private:
    eng::Texture* texture_ = nullptr;
    std::vector<eng::Vertex> verts_;
};

// A square of half-side h about (cx, cy), turned by deg, as drawQuad hands it over.
std::vector<eng::Vertex> square(float cx, float cy, float h, float deg) {
    const float c = std::cos(deg * 3.14159265f / 180.f), s = std::sin(deg * 3.14159265f / 180.f);
    const auto at = [&](float x, float y, float u, float v) {
        return eng::Vertex{cx + x * c - y * s, cy + x * s + y * c, u, v, 255, 255, 255, 255};
    };
    const eng::Vertex bl = at(-h, -h, 0, 1), br = at(h, -h, 1, 1), tr = at(h, h, 1, 0), tl = at(-h, h, 0, 0);
    return {bl, br, tr, bl, tr, tl};
}

class GuardBandTest : public RenderTest {};

TEST_F(GuardBandTest, HugeOrBrokenQuadsNeverReachSdlAsTheyAre) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    eng::Texture* blue =
        eng::TextureCache::get().addImage("blue.png", makePixels(4, 4, [](int, int) { return kBlue; }), 4, 4);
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
        {"a corner not a number",
         [] {
             auto v = square(384, 512, 100, 0);
             v[2].x = v[4].x = kNan;
             return v;
         }(),
         true, false},
        {"a corner at infinity",
         [] {
             auto v = square(384, 512, 100, 0);
             v[1].y = kInf;
             return v;
         }(),
         true, false},
    };
    for (const Case& c : cases) {
        Triangles* t = Triangles::create(c.textured ? blue : nullptr, c.verts);
        const std::vector<uint8_t> rgba = capture(t, 768, 1024);
        for (const auto& [x, y] : {std::pair{384, 512}, std::pair{2, 2}, std::pair{765, 1021}}) {
            const eng::Color4B got = pixelAt(rgba, 768, x, y);
            const eng::Color4B want = !c.covers ? kClear : c.textured ? kBlue : kWhite;
            EXPECT_TRUE(near(got, want)) << c.name << " at " << x << "," << y << ": " << str(got);
        }
        delete t;
    }
}

}  // namespace
