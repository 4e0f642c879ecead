// Whole frames (exact fit, transition veil, host overlay) and captures (size, upright, alpha, PNG).
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "tests/render/RenderFixture.h"

namespace {

using namespace rt;

struct FitCase {
    const char* name;
    int windowW, windowH;  // target pixels
    float designW, designH;
};

constexpr FitCase kFits[] = {
    {"portrait tablet", 768, 1024, 768, 1024},
    {"tall phone", 1080, 1920, 768, 1024},
    {"landscape", 1024, 768, 1024, 768},
    {"wide phone", 1920, 1080, 1024, 768},
};

class ExactFitTest : public RenderTest, public ::testing::WithParamInterface<FitCase> {};

// A green square covering design (100..200, 300..400) on a grey layer lands on the pixels that
// stretching each axis on its own gives, and the grey fills the whole target.
TEST_P(ExactFitTest, TheDesignAreaIsStretchedToTheTargetAxisByAxis) {
    const FitCase& fc = GetParam();
    auto r = eng::Renderer::createHeadless(fc.windowW, fc.windowH);
    ASSERT_TRUE(r);
    eng::Director& d = eng::Director::get();
    d.setRenderer(r.get());
    d.setFrameSize(static_cast<float>(fc.windowW), static_cast<float>(fc.windowH));
    d.setDesignResolutionSize(fc.designW, fc.designH);
    eng::TextureCache::get().addImage("green.png",
                                      makePixels(100, 100,
                                                 [](int, int) {
                                                     return eng::Color4B{0, 200, 0, 255};
                                                 }),
                                      100, 100);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create({90, 90, 90, 255}), -1);
    eng::Sprite* s = eng::Sprite::create("green.png");
    s->setAnchorPoint({0, 0});
    s->setPosition(100, 300);
    scene->addChild(s);
    d.runWithScene(scene);
    d.mainLoop(1.f / 60.f);

    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(r->readFrame(rgba, w, h));
    ASSERT_EQ(w, fc.windowW);
    ASSERT_EQ(h, fc.windowH);
    const float kx = fc.windowW / fc.designW, ky = fc.windowH / fc.designH;
    const auto at = [&](float dx, float dy) {  // the pixel under a design point
        return pixelAt(rgba, w, static_cast<int>(dx * kx), static_cast<int>(fc.windowH - dy * ky));
    };
    const eng::Color4B green{0, 200, 0, 255}, grey{90, 90, 90, 255};
    EXPECT_TRUE(near(at(103, 303), green)) << fc.name;
    EXPECT_TRUE(near(at(197, 397), green)) << fc.name;
    EXPECT_TRUE(near(at(97, 350), grey)) << fc.name;
    EXPECT_TRUE(near(at(203, 350), grey)) << fc.name;
    EXPECT_TRUE(near(at(150, 297), grey)) << fc.name;
    EXPECT_TRUE(near(at(150, 403), grey)) << fc.name;
    EXPECT_TRUE(near(pixelAt(rgba, w, 0, 0), grey)) << fc.name;
    EXPECT_TRUE(near(pixelAt(rgba, w, w - 1, h - 1), grey)) << fc.name;
    d.setRenderer(renderer_.get());
}

INSTANTIATE_TEST_SUITE_P(Fits, ExactFitTest, ::testing::ValuesIn(kFits));

TEST_F(RenderTest, ACaptureHasTheAskedSizeIsUprightAndKeepsAlpha) {
    // Top half opaque red, bottom half half-transparent blue.
    eng::TextureCache::get().addImage("top.png",
                                      makePixels(40, 30,
                                                 [](int, int y) {
                                                     return y < 15 ? kRed : eng::Color4B{0, 0, 255, 128};
                                                 }),
                                      40, 30);
    eng::Sprite* s = eng::Sprite::create("top.png");
    s->setAnchorPoint({0, 0});
    const auto rgba = capture(s, 40, 30);
    EXPECT_TRUE(near(pixelAt(rgba, 40, 20, 2), kRed)) << str(pixelAt(rgba, 40, 20, 2));
    EXPECT_TRUE(near(pixelAt(rgba, 40, 20, 27), {0, 0, 255, 128})) << str(pixelAt(rgba, 40, 20, 27));

    // Through a PNG file and back, alpha and orientation survive.
    const std::string path = (harness::freshDir("capture") / "capture.png").string();
    ASSERT_TRUE(eng::savePng(path, rgba, 40, 30));
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 40);
    EXPECT_EQ(back->h, 30);
    SDL_FreeSurface(back);
    eng::TextureCache::get().clear();
    eng::Texture* t = eng::TextureCache::get().load(path);
    ASSERT_FALSE(t->isPlaceholder());
    EXPECT_TRUE(near(pixelAt(t->rgba(), 40, 20, 2), kRed));
    EXPECT_TRUE(near(pixelAt(t->rgba(), 40, 20, 27), {0, 0, 255, 128}));
    std::remove(path.c_str());
}

TEST_F(RenderTest, RenderTextureUsesTheExtraTransformAndSavesWithAlpha) {
    eng::TextureCache::get().addImage("dot.png", makePixels(10, 10, [](int, int) { return kRed; }), 10, 10);
    eng::Node* root = eng::Node::create();
    eng::Sprite* s = eng::Sprite::create("dot.png");
    root->addChild(s);
    s->setPosition(5, 5);  // fills 0..10 × 0..10
    eng::RenderTexture rt(40, 20);
    eng::Affine shift;  // moved right by 20 and scaled by 2
    shift.a = shift.d = 2.f;
    shift.tx = 20.f;
    ASSERT_TRUE(rt.capture(root, shift));
    ASSERT_EQ(rt.pixels().size(), 40u * 20u * 4u);
    EXPECT_EQ(pixelAt(rt.pixels(), 40, 10, 10).a, 0);
    EXPECT_TRUE(near(pixelAt(rt.pixels(), 40, 30, 10), kRed));
    EXPECT_TRUE(near(pixelAt(rt.pixels(), 40, 38, 1), kRed));
    const std::string path = (harness::freshDir("rt") / "rt.png").string();
    EXPECT_TRUE(rt.saveToFile(path));
    EXPECT_TRUE(std::filesystem::exists(path));
    std::remove(path.c_str());
}

TEST_F(RenderTest, BadCapturesAndSavesFailWithALogLine) {
    std::vector<uint8_t> rgba;
    eng::Node* n = eng::Node::create();
    EXPECT_FALSE(renderer_->captureNode(nullptr, 10, 10, eng::Affine::identity(), rgba));
    EXPECT_FALSE(renderer_->captureNode(n, 0, 10, eng::Affine::identity(), rgba));
    EXPECT_FALSE(renderer_->captureNode(n, 10, 100000, eng::Affine::identity(), rgba));
    EXPECT_FALSE(eng::savePng("/tmp/x.png", std::vector<uint8_t>(10), 4, 4));
    EXPECT_FALSE(eng::savePng("/no/such/folder/x.png", std::vector<uint8_t>(64), 4, 4));
    EXPECT_FALSE(std::filesystem::exists("/no/such/folder/x.png.part"));
    eng::RenderTexture empty(8, 8);
    EXPECT_FALSE(empty.saveToFile("/tmp/never_captured.png"));
    EXPECT_EQ(logLinesMentioning("render:"), 6);
}

TEST_F(RenderTest, TheFrameShowsTheVeilAndThenTheHostOverlayInWindowPixels) {
    eng::Director& d = eng::Director::get();
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create({200, 200, 200, 255}));
    d.runWithScene(scene);
    d.mainLoop(1.f / 60.f);
    // The overlay fills window pixels 0..10 × 0..10 from the lower-left corner in white.
    renderer_->setOverlay(
        [](eng::Renderer& r, void*) {
            eng::Affine at;
            r.drawQuad(nullptr, at, {10, 10}, kWhite, false, false);
        },
        nullptr);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer_->readFrame(rgba, w, h));
    EXPECT_TRUE(near(pixelAt(rgba, w, 5, h - 5), kWhite));
    EXPECT_TRUE(near(pixelAt(rgba, w, 15, h - 5), {200, 200, 200, 255}));
    EXPECT_TRUE(near(pixelAt(rgba, w, 5, h - 15), {200, 200, 200, 255}));
    renderer_->setOverlay(nullptr, nullptr);
}

TEST_F(RenderTest, TheGameIsDrawnOnlyInItsViewAndTheOverlayBesideIt) {
    eng::Director& d = eng::Director::get();
    d.setClearColor({0, 0, 0, 255});
    eng::Scene* scene = eng::Scene::create();
    // Red over the design area and, as a background's band would, far past it.
    eng::LayerColor* red = eng::LayerColor::create(kRed);
    red->setScale(3.f);
    scene->addChild(red);
    d.runWithScene(scene);
    d.mainLoop(1.f / 60.f);
    // The view: 568 × 924 pixels from x 100, above a strip of 100 the overlay fills in white.
    renderer_->setGameView({100, 100, 568, 924});
    renderer_->setOverlay(
        [](eng::Renderer& r, void*) {
            eng::Affine at;
            r.drawQuad(nullptr, at, {768, 100}, kWhite, false, false);
        },
        nullptr);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer_->readFrame(rgba, w, h));
    // Window rows, top first: the view's top and bottom rows are red, the strip below is white.
    const std::pair<int, eng::Color4B> rows[] = {{2, kRed}, {921, kRed}, {926, kWhite}, {1020, kWhite}};
    for (const auto& [row, want] : rows) {
        EXPECT_TRUE(near(pixelAt(rgba, w, 384, row), want)) << row << " " << str(pixelAt(rgba, w, 384, row));
    }
    // The bars beside the view keep the clear colour.
    for (int x : {50, 718})
        EXPECT_TRUE(near(pixelAt(rgba, w, x, 500), {0, 0, 0, 255})) << str(pixelAt(rgba, w, x, 500));
    renderer_->setOverlay(nullptr, nullptr);
    renderer_->setGameView({});
}

}  // namespace

// Mirrored copies of a background reaching past the target's edges (the bands above and below the
// design area on a tall window) draw the part that is inside, mirrored as asked.
TEST_F(RenderTest, MirroredPicturesReachingPastTheEdgesDrawTheirInsidePart) {
    auto r = eng::Renderer::createHeadless(1080, 1920);
    ASSERT_TRUE(r);
    eng::Director& d = eng::Director::get();
    d.setRenderer(r.get());
    d.setFrameSize(1080, 1920);
    // Top half red, bottom half blue.
    eng::TextureCache::get().addImage(
        "halves.png", makePixels(1024, 1024, [](int, int y) { return y < 512 ? kRed : kBlue; }), 1024, 1024);
    eng::Scene* scene = eng::Scene::create();
    eng::Sprite* main = eng::Sprite::create("halves.png");
    main->setPosition(384, 512);
    main->setScale(1.f, 0.75f);  // squeezed as the phone fit does
    scene->addChild(main);
    for (float y : {-512.f, 1024.f + 512.f}) {
        eng::Sprite* band = eng::Sprite::create("halves.png");
        band->setPosition(512, y);
        band->setFlippedY(true);
        main->addChild(band);
    }
    d.runWithScene(scene);
    d.mainLoop(1.f / 60.f);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(r->readFrame(rgba, w, h));
    // Window rows, top first. The main picture covers rows 240..1680 (red above blue); the band
    // above it is mirrored, so its red half meets the main red half, and the band below is blue.
    const std::pair<int, eng::Color4B> rows[] = {{300, kRed}, {1600, kBlue}, {200, kRed},
                                                 {20, kRed},  {1720, kBlue}, {1900, kBlue}};
    for (const auto& [row, want] : rows) {
        EXPECT_TRUE(near(pixelAt(rgba, w, 540, row), want)) << row << " " << str(pixelAt(rgba, w, 540, row));
    }
    d.setRenderer(renderer_.get());
}

// The frame's clear is left out only under a picture that hides every pixel of it: a picture
// drawn the frame before (green) must never show through where the clear would have been.
TEST_F(RenderTest, TheClearColourShowsWhereverTheFirstPictureLetsItThrough) {
    struct Case {
        const char* name;
        uint8_t alpha;        // of every texel of the first picture
        float widthPt;        // the picture's width from the left edge (768 = the whole width)
        eng::Color4B middle;  // the pixel in the middle of the target
        eng::Color4B corner;  // the pixel at the right edge
    };
    const eng::Color4B blue{0, 0, 200, 255};
    const Case cases[] = {
        {"opaque over everything", 255, 768, {120, 0, 0, 255}, {120, 0, 0, 255}},
        {"half-transparent over everything", 128, 768, {60, 0, 100, 255}, {60, 0, 100, 255}},
        {"opaque but a column short", 255, 700, {120, 0, 0, 255}, blue},
    };
    eng::Director& d = eng::Director::get();
    d.setClearColor(blue);
    eng::TextureCache::get().addImage("frame-green.png",
                                      makePixels(768, 1024,
                                                 [](int, int) {
                                                     return eng::Color4B{0, 200, 0, 255};
                                                 }),
                                      768, 1024);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string("frame-red-") + std::to_string(c.alpha) + ".png";
        const uint8_t a = c.alpha;
        eng::TextureCache::get().addImage(name,
                                          makePixels(768, 1024,
                                                     [a](int, int) {
                                                         return eng::Color4B{120, 0, 0, a};
                                                     }),
                                          768, 1024);
        for (const char* picture : {"frame-green.png", name.c_str()}) {
            eng::Scene* scene = eng::Scene::create();
            eng::Sprite* s = eng::Sprite::create(picture);
            s->setAnchorPoint({0, 0});
            if (picture == name.c_str()) s->setScaleX(c.widthPt / 768.f);
            scene->addChild(s);
            d.replaceScene(scene);
            d.mainLoop(1.f / 60.f);
            renderer_->renderFrame();
        }
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        ASSERT_TRUE(renderer_->readFrame(rgba, w, h));
        EXPECT_TRUE(near(pixelAt(rgba, w, w / 2, h / 2), c.middle)) << str(pixelAt(rgba, w, w / 2, h / 2));
        EXPECT_TRUE(near(pixelAt(rgba, w, w - 1, h / 2), c.corner)) << str(pixelAt(rgba, w, w - 1, h / 2));
    }
}
