// The engine's drawing against the same quads sent straight to SDL, software renderer, 768 × 1024.
// Run the Release build; the ratio of the two times is the scene graph's overhead.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "bench/HeadlessDirector.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Util.h"
#include "engine/render/SdlRenderer.h"

namespace {

constexpr int kW = 768, kH = 1024;  // target pixels = design points
constexpr int kPic = 24;            // sprite picture side, pixels

// N sprites: a third turned and skewed, a third scaled unevenly, a third mirrored, all tinted.
eng::Scene* buildScene(int n) {
    std::vector<uint8_t> px(kPic * kPic * 4);
    for (int i = 0; i < kPic * kPic; ++i) {
        // The cast keeps the low eight bits, so red wraps as i grows: pixel 37 gives 259, stored
        // as 3. Blue wraps too once i passes 255.
        px[i * 4 + 0] = static_cast<uint8_t>(i * 7);
        px[i * 4 + 1] = 128;
        px[i * 4 + 2] = static_cast<uint8_t>(255 - i);
        // Every fifth pixel is half transparent, so the picture itself carries varying alpha
        // besides the sprite's opacity.
        px[i * 4 + 3] = (i % 5) ? 255 : 128;
    }
    eng::TextureCache::get().addImage("bench.png", px, kPic, kPic);
    // The fixed seed gives both benchmarks the same sprites for the same n, which their comparison
    // depends on.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(0, kW), y(0, kH), s(0.5f, 1.5f), a(0, 360);
    eng::Scene* scene = eng::Scene::create();
    for (int i = 0; i < n; ++i) {
        eng::Sprite* sp = eng::Sprite::create("bench.png");
        sp->setPosition(x(rng), y(rng));
        switch (i % 3) {
            case 0:
                sp->setRotationSkewX(a(rng));
                sp->setRotationSkewY(a(rng));
                break;
            case 1:
                sp->setScale(s(rng), s(rng));
                break;
            default:
                sp->setFlippedX(true);
                sp->setRotation(a(rng));
                break;
        }
        sp->setColor({255, static_cast<uint8_t>(i % 256), 200});
        sp->setOpacity(static_cast<uint8_t>(128 + i % 128));
        scene->addChild(sp, i % 4);
    }
    return scene;
}

struct Fixture {
    // The renderer is made in the initialiser list because starting the director also resets it; a
    // scene run earlier would not outlast that.
    explicit Fixture(int n) : renderer(bench::startHeadlessDirector(kW, kH)) {
        eng::Director::get().runWithScene(buildScene(n));
        eng::Director::get().mainLoop(1.f / 60.f);
    }
    // This body runs before the members are destroyed, so the director lets go of its raw renderer
    // pointer while the renderer still exists.
    ~Fixture() { bench::stopHeadlessDirector(); }
    std::unique_ptr<eng::Renderer> renderer;
};

void BM_EngineSprites(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    for (auto _ : state) f.renderer->renderFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same quads (corners, texture coordinates and tints taken from the engine's sprites once),
// one SDL_RenderGeometry call each, on the same SDL renderer.
void BM_DirectSdlQuads(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    // The cast is unchecked and relies on the headless renderer being an SdlRenderer.
    auto* sdlR = static_cast<eng::SdlRenderer*>(f.renderer.get());
    SDL_Renderer* r = sdlR->sdl();
    eng::Texture* pic = eng::TextureCache::get().load("bench.png");
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPic, kPic);
    SDL_UpdateTexture(tex, nullptr, pic->rgba().data(), kPic * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> quads;
    for (eng::Node* n : eng::Director::get().getRunningScene()->getChildren()) {
        // Holds because buildScene puts nothing but sprites directly under the scene.
        auto* sp = static_cast<eng::Sprite*>(n);
        const eng::Affine w = sp->getNodeToWorldTransform();
        // Mirroring swaps the horizontal texture coordinates: a flipped sprite runs from u0 = 1 to
        // u1 = 0, with its corners unmoved.
        const float u0 = sp->isFlippedX() ? 1.f : 0.f, u1 = 1.f - u0;
        const eng::Color3B c = sp->getColor();
        const SDL_Color col{c.r, c.g, c.b, sp->getOpacity()};
        const auto v = [&](float lx, float ly, float u, float tv) {
            const eng::Vec2 p = w.apply({lx, ly});
            // World y grows upwards and SDL's downwards, so y = 1000 becomes 24. For the same
            // reason the quad's lower corners take texture row 1.
            return SDL_Vertex{{p.x, kH - p.y}, col, {u, tv}};
        };
        const float s = kPic;
        quads.insert(quads.end(), {v(0, 0, u0, 1), v(s, 0, u1, 1), v(s, s, u1, 0), v(0, s, u0, 0)});
    }
    // Two triangles share the diagonal from corner 0 to corner 2. The indices stay 0 to 3 because
    // each call gets a pointer to its own quad's first vertex.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (size_t i = 0; i < quads.size(); i += 4) SDL_RenderGeometry(r, tex, &quads[i], 4, indices, 6);
        // SDL queues draw calls, so without the flush the rasterising could fall outside the
        // iteration that asked for it.
        SDL_RenderFlush(r);
    }
    // Must come before f leaves scope, since destroying an SDL renderer also frees its textures.
    SDL_DestroyTexture(tex);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_EngineSprites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectSdlQuads)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
