// Sprites land where their node's transform puts them, with opacity and colour applied.
#include <cmath>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "tests/render/RenderFixture.h"

namespace {

using namespace rt;

// A picture with a red left half and a blue right half, so a mirror shows; 40 × 20 unless a case
// says otherwise.

struct TransformCase {
    const char* name;
    eng::Vec2 position, anchor, scale;
    // Equal angles turn the picture as a whole; unequal ones, such as 20 and -15, slant it.
    float rotX, rotY;  // rotation skews, degrees
    bool flipX, flipY;
    // Rows of the table that leave these out get the 40 × 20 picture; the two long-picture rows
    // give 1024 × 32.
    int picW = 40, picH = 20;
};

constexpr TransformCase kTransforms[] = {
    {"plain", {200, 300}, {0.5f, 0.5f}, {1, 1}, 0, 0, false, false},
    {"scaled unevenly", {400, 600}, {0.5f, 0.5f}, {3, 1.5f}, 0, 0, false, false},
    {"rotated and scaled", {384, 512}, {0.5f, 0.5f}, {2.5f, 4}, 30, 30, false, false},
    {"anchored at a corner, quarter turn", {100, 100}, {0, 0}, {2, 2}, 90, 90, false, false},
    {"skewed", {300, 700}, {0.25f, 0.75f}, {2, 2}, 20, -15, false, false},
    {"mirrored left-right", {500, 200}, {0.5f, 0.5f}, {2, 3}, -40, -40, true, false},
    {"mirrored both ways, negative scale", {250, 800}, {0.5f, 0.5f}, {-2, 2}, 10, 10, true, true},
    {"mirrored, square to the axes", {600, 900}, {0.5f, 0.5f}, {2, -3}, 0, 0, true, false},
    {"half turn", {600, 400}, {0.5f, 0.5f}, {2, 2}, 180, 180, false, true},
    {"quarter turn back, mirrored", {650, 650}, {0.5f, 0.5f}, {3, 2}, -90, -90, true, false},
    // A long picture turned over most of the target: the software renderer's own sums overflow
    // on triangles this large unless they are drawn in pieces.
    {"long picture, quarter turn over the screen",
     {384, 512},
     {0.5f, 0.5f},
     {0.95f, 22},
     90,
     90,
     false,
     false,
     1024,
     32},
    {"long picture, turned a little over the screen",
     {384, 512},
     {0.5f, 0.5f},
     {0.9f, 20},
     80,
     80,
     true,
     false,
     1024,
     32},
};

// RenderTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SpriteTransformTest : public RenderTest, public ::testing::WithParamInterface<TransformCase> {};

// Works backwards from the screen: each sampled pixel is mapped through the inverse of the
// sprite's world transform into picture coordinates, and the colour expected there is compared
// with the drawn one. The transform comes from the engine itself, so this checks that drawing
// agrees with it, not that the transform is right.
TEST_P(SpriteTransformTest, EachPixelShowsWhatTheNodesTransformPutsThere) {
    const TransformCase& tc = GetParam();
    const int kPicW = tc.picW, kPicH = tc.picH;
    eng::TextureCache::get().addImage(
        "halves.png", makePixels(kPicW, kPicH, [kPicW](int x, int) { return x < kPicW / 2 ? kRed : kBlue; }), kPicW,
        kPicH);
    eng::Node* root = eng::Node::create();
    eng::Sprite* s = eng::Sprite::create("halves.png");
    root->addChild(s);
    s->setPosition(tc.position);
    s->setAnchorPoint(tc.anchor);
    s->setScale(tc.scale.x, tc.scale.y);
    s->setRotationSkewX(tc.rotX);
    s->setRotationSkewY(tc.rotY);
    s->setFlippedX(tc.flipX);
    s->setFlippedY(tc.flipY);
    // Must equal the size of the headless target that SetUp makes, since the sprite positions are
    // laid out for it.
    constexpr int W = 768, H = 1024;
    const auto rgba = capture(root, W, H);

    // The inverse, and the division by the scale in the loop, need scales other than zero in every
    // row of the table.
    const eng::Affine toLocal = s->getNodeToWorldTransform().inverse();
    // Pixels this close (in pixels) to an edge or to the colour boundary may go either way.
    constexpr float kMargin = 2.f;
    // checkedInside guards against a case that passes because no pixel of the picture was ever
    // compared.
    int checkedInside = 0, wrong = 0;
    // Every third pixel in both directions gives 256 × 342 samples, enough to find misplaced areas
    // at a ninth of the work.
    for (int py = 0; py < H; py += 3) {
        for (int px = 0; px < W; px += 3) {
            // Takes the pixel's centre and turns rows counted from the top into world y counted
            // from the bottom: row 0 has y 1023.5, row 1023 has y 0.5.
            const eng::Vec2 l = toLocal.apply({px + 0.5f, H - py - 0.5f});
            // The margin is turned from screen pixels into picture units by the smaller scale, so
            // it is wide enough on both axes. With scale (3, 1.5) it is 2 / 1.5 = 1.33 units,
            // which is 4 pixels along x and 2 along y.
            const float m = kMargin / std::min(std::fabs(tc.scale.x), std::fabs(tc.scale.y));
            const bool inside = l.x > m && l.x < kPicW - m && l.y > m && l.y < kPicH - m;
            const bool outside = l.x < -m || l.x > kPicW + m || l.y < -m || l.y > kPicH + m;
            // Neither flag is set in the strip around the edge, where filtering and rounding
            // decide the colour. For the plain case m is 2, so x from 2 to 38 can count as inside
            // and x below -2 or above 42 as outside.
            if (!inside && !outside) continue;
            if (inside && std::fabs(l.x - kPicW / 2.f) < m) continue;
            eng::Color4B want = kClear;
            if (inside) {
                // Flipping mirrors the picture within the node's box and leaves the node's
                // transform alone, so the local point stays and the colour swaps. At l.x = 5 of 40
                // the colour is red, or blue with flipX. flipY needs no term because each column
                // has a single colour.
                const bool leftHalfOfPicture = (l.x < kPicW / 2.f) != tc.flipX;
                want = leftHalfOfPicture ? kRed : kBlue;
                ++checkedInside;
            }
            if (!near(pixelAt(rgba, W, px, py), want)) {
                // Prints the first three bad pixels of a case; the rest are only counted and show
                // up in the total below.
                if (++wrong <= 3)
                    ADD_FAILURE() << tc.name << ": pixel (" << px << ", " << py << ") is "
                                  << str(pixelAt(rgba, W, px, py)) << ", want " << str(want);
            }
        }
    }
    // The smallest case, the plain one, leaves about 32 × 16 pixels to compare after the margins,
    // or some 57 samples at one in nine, so 20 is a low bar.
    EXPECT_GT(checkedInside, 20) << tc.name;
    EXPECT_EQ(wrong, 0) << tc.name;
}

// GoogleTest accepts only letters, digits and underscores in test names, so other characters
// become underscores: "half turn" gives half_turn. Names must stay different after this
// replacement, or registration fails.
INSTANTIATE_TEST_SUITE_P(Transforms, SpriteTransformTest, ::testing::ValuesIn(kTransforms), [](const auto& test) {
    std::string n = test.param.name;
    // The cast to unsigned char matters because std::isalnum is undefined for negative char
    // values.
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

struct TintCase {
    const char* name;
    uint8_t opacity;
    eng::Color3B color;
    bool overBlack;  // drawn over an opaque black layer, else over nothing
    // Straight colour, not multiplied by alpha, as capture returns it.
    eng::Color4B expected;
};

// Over opaque black a channel becomes colour × opacity / 255 and alpha stays 255: 128 × 128 / 255
// gives the 64 of the tinted and faded row. Over nothing, the colour stays whole and opacity goes
// to alpha alone; a premultiplied result would read (0, 50, 25, 64) instead.
constexpr TintCase kTints[] = {
    {"opaque white", 255, {255, 255, 255}, true, {255, 255, 255, 255}},
    {"tinted orange", 255, {255, 128, 0}, true, {255, 128, 0, 255}},
    {"half opacity over black", 128, {255, 255, 255}, true, {128, 128, 128, 255}},
    {"tinted and faded over black", 128, {255, 128, 0}, true, {128, 64, 0, 255}},
    {"faded over nothing keeps straight colour", 64, {0, 200, 100}, false, {0, 200, 100, 64}},
    {"invisible opacity", 0, {255, 255, 255}, true, {0, 0, 0, 255}},
};

class SpriteTintTest : public RenderTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(SpriteTintTest, OpacityAndColourModulateThePicture) {
    const TintCase& tc = GetParam();
    eng::TextureCache::get().addImage("white.png", makePixels(8, 8, [](int, int) { return kWhite; }), 8, 8);
    eng::Node* root = eng::Node::create();
    if (tc.overBlack) root->addChild(eng::LayerColor::create({0, 0, 0, 255}, 32, 32), -1);
    eng::Sprite* s = eng::Sprite::create("white.png");
    root->addChild(s);
    s->setPosition(16, 16);
    // The 8 × 8 picture doubled around (16, 16) covers 8 to 24 on both axes, so the pixel read
    // below lies well away from its edges.
    s->setScale(2);
    s->setColor(tc.color);
    s->setOpacity(tc.opacity);
    const auto rgba = capture(root, 32, 32);
    EXPECT_TRUE(near(pixelAt(rgba, 32, 16, 16), tc.expected)) << tc.name << ": " << str(pixelAt(rgba, 32, 16, 16));
}

INSTANTIATE_TEST_SUITE_P(Tints, SpriteTintTest, ::testing::ValuesIn(kTints));

TEST_F(RenderTest, InvisibleNodesAndTheirChildrenAreNotDrawnAndZOrderDecidesWhatIsOnTop) {
    eng::TextureCache::get().addImage("r.png", makePixels(4, 4, [](int, int) { return kRed; }), 4, 4);
    eng::TextureCache::get().addImage("b.png", makePixels(4, 4, [](int, int) { return kBlue; }), 4, 4);
    eng::Node* root = eng::Node::create();
    eng::Sprite* blueOnTop = eng::Sprite::create("b.png");
    eng::Sprite* red = eng::Sprite::create("r.png");
    root->addChild(blueOnTop, 2);
    root->addChild(red, 1);  // added later but lower z: under the blue one
    blueOnTop->setPosition(5, 5);
    red->setPosition(5, 5);
    eng::Sprite* hiddenParent = eng::Sprite::create("r.png");
    eng::Sprite* childOfHidden = eng::Sprite::create("b.png");
    // The child stays at the parent's lower left corner and would cover columns 11 to 14, so the
    // scan below would catch it even where the parent does not reach.
    hiddenParent->addChild(childOfHidden);
    root->addChild(hiddenParent);
    hiddenParent->setPosition(15, 5);
    hiddenParent->setVisible(false);
    const auto rgba = capture(root, 20, 10);
    EXPECT_TRUE(near(pixelAt(rgba, 20, 5, 5), kBlue)) << str(pixelAt(rgba, 20, 5, 5));
    for (int x = 12; x < 20; ++x) EXPECT_EQ(pixelAt(rgba, 20, x, 5).a, 0) << x;
}

// Both sprites ask for the same absent name, and the single log line shows that the second request
// does not report it again. The count relies on SetUp having emptied the event log and the texture
// cache.
TEST_F(RenderTest, AMissingPictureDrawsTheCheckerAndLogsOnce) {
    eng::Node* root = eng::Node::create();
    eng::Sprite* a = eng::Sprite::create("no_such_picture.png");
    eng::Sprite* b = eng::Sprite::create("no_such_picture.png");
    root->addChild(a);
    root->addChild(b);
    // With corner anchors the placeholder fills the 64 × 64 capture exactly, so picture and
    // capture pixels match one to one.
    a->setAnchorPoint({0, 0});
    b->setAnchorPoint({0, 0});
    EXPECT_EQ(a->getContentSize(), eng::Size(64, 64));
    EXPECT_TRUE(a->getTexture()->isPlaceholder());
    EXPECT_EQ(a->getFileName(), "no_such_picture.png");
    EXPECT_EQ(logLinesMentioning("no_such_picture.png"), 1);
    const auto rgba = capture(root, 64, 64);
    // Cells of 8: the top-left cell is magenta, its right neighbour black, both opaque.
    EXPECT_TRUE(near(pixelAt(rgba, 64, 4, 4), {255, 0, 255, 255})) << str(pixelAt(rgba, 64, 4, 4));
    EXPECT_TRUE(near(pixelAt(rgba, 64, 12, 4), {0, 0, 0, 255})) << str(pixelAt(rgba, 64, 12, 4));
}

// Nothing is drawn here; only the sprite's state is read. The content size is that of the picture
// before scaling, so it becomes 30 × 10 although the scale stays 2.
TEST_F(RenderTest, ReplacingThePictureKeepsTheSpritesPlaceAndTakesTheNewSize) {
    eng::TextureCache::get().addImage("small.png", makePixels(4, 6, [](int, int) { return kRed; }), 4, 6);
    eng::TextureCache::get().addImage("big.png", makePixels(30, 10, [](int, int) { return kBlue; }), 30, 10);
    eng::Sprite* s = eng::Sprite::create("small.png");
    s->setPosition(50, 60);
    s->setScale(2);
    s->setLocalZOrder(7);
    s->setTexture("big.png");
    EXPECT_EQ(s->getContentSize(), eng::Size(30, 10));
    EXPECT_EQ(s->getPosition(), eng::Vec2(50, 60));
    EXPECT_EQ(s->getScaleX(), 2);
    EXPECT_EQ(s->getLocalZOrder(), 7);
    EXPECT_EQ(s->getFileName(), "big.png");
    s->setTexture("");
    EXPECT_EQ(s->getContentSize(), eng::Size(0, 0));
    EXPECT_EQ(s->getTexture(), nullptr);
}

}  // namespace
