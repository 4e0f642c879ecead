// A window's pictures against the headless ones: a window twice the design area's size gets text
// rasterised for its pixels and smoothly filtered pictures; headless frames keep the design-size
// text and the exact pixel copies every screenshot has shown.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Util.h"
#include "engine/render/SdlRenderer.h"
#include "tests/render/RenderFixture.h"

namespace {

constexpr int kDesignW = 200, kDesignH = 100;

struct Drawn {
    int labelPictureWidth = 0;  // pixels of the label's picture as it went to SDL
    SDL_ScaleMode spriteScaleMode = SDL_ScaleModeNearest;
};

// Draws a label and a sprite into a target twice the design size, as a window's renderer (which
// presents) or as the headless one.
Drawn drawTwiceTheDesign(bool window, float& labelWidthPt) {
    eng::Director& d = eng::Director::get();
    d.reset();
    d.setDesignResolutionSize(kDesignW, kDesignH);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kDesignW * 2, kDesignH * 2, 32, SDL_PIXELFORMAT_RGBA32);
    eng::SdlRenderer renderer(SDL_CreateSoftwareRenderer(surface), surface, window);
    d.setRenderer(&renderer);
    eng::TextureCache::get().addImage("dot.png", rt::makePixels(4, 4, [](int, int) { return rt::kRed; }), 4, 4);
    eng::Scene* scene = eng::Scene::create();
    eng::Label* label = eng::Label::createWithSystemFont("Mehndi", "arial", 20);
    label->setPosition(100, 50);
    scene->addChild(label);
    eng::Sprite* dot = eng::Sprite::create("dot.png");
    dot->setPosition(20, 20);
    scene->addChild(dot);
    d.runWithScene(scene);
    d.mainLoop(1.f / 60.f);
    labelWidthPt = label->getContentSize().width;
    std::vector<eng::RecordedBatch> batches;
    renderer.recordBatches(&batches);
    renderer.renderFrame();
    renderer.recordBatches(nullptr);
    Drawn out;
    for (const eng::RecordedBatch& b : batches) {
        int w = 0, h = 0;
        if (!b.texture || SDL_QueryTexture(b.texture, nullptr, nullptr, &w, &h) != 0) continue;
        if (w == 4 && h == 4) {
            SDL_GetTextureScaleMode(b.texture, &out.spriteScaleMode);
        } else {
            out.labelPictureWidth = w;
        }
    }
    d.setRenderer(nullptr);
    d.reset();
    eng::TextureCache::get().clear();
    return out;
}

TEST(WindowPicture, AWindowRasterisesTextForItsPixelsAndFiltersPicturesSmoothly) {
    eng::setLogQuiet(true);
    float widthPt = 0;
    const Drawn window = drawTwiceTheDesign(true, widthPt);
    EXPECT_NEAR(window.labelPictureWidth, 2 * widthPt, 0.1 * widthPt);
    EXPECT_EQ(window.spriteScaleMode, SDL_ScaleModeLinear);

    const Drawn headless = drawTwiceTheDesign(false, widthPt);
    EXPECT_EQ(headless.labelPictureWidth, static_cast<int>(widthPt));
    EXPECT_EQ(headless.spriteScaleMode, SDL_ScaleModeNearest);
}

}  // namespace
