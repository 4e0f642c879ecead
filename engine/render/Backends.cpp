// The two ways to get a renderer: a window's, or a software one into an off-screen surface.
#include <SDL.h>

#include "engine/Util.h"
#include "engine/render/SdlRenderer.h"

namespace eng {

namespace {
// The largest headless target per side, in pixels.
constexpr int kMaxHeadlessSide = 8192;
}  // namespace

std::unique_ptr<Renderer> Renderer::createForWindow(void* sdlWindow) {
    auto* window = static_cast<SDL_Window*>(sdlWindow);
    if (!window) {
        logWarning("render: no window to draw into");
        return nullptr;
    }
    // The index -1 lets SDL pick a driver that has these flags. Target textures are among them
    // because captureNode() draws a node into one.
    SDL_Renderer* r = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!r) {
        log("render: no accelerated renderer (%s); drawing in software", SDL_GetError());
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        logWarning("render: cannot create a renderer: %s", SDL_GetError());
        return nullptr;
    }
    // The new object takes over r and destroys it in its destructor; the window stays the
    // caller's. The last argument makes renderFrame() present and gives pictures the linear
    // filter.
    return std::make_unique<SdlRenderer>(r, nullptr, true);
}

std::unique_ptr<Renderer> Renderer::createHeadless(int widthPx, int heightPx) {
    // The limit also bounds memory: 8192 × 8192 pixels of 4 bytes are already 256 MiB.
    if (widthPx <= 0 || heightPx <= 0 || widthPx > kMaxHeadlessSide || heightPx > kMaxHeadlessSide) {
        logWarning("render: cannot draw into a %dx%d picture", widthPx, heightPx);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        logWarning("render: cannot make a %dx%d surface: %s", widthPx, heightPx, SDL_GetError());
        return nullptr;
    }
    // The renderer draws straight into the surface without owning it, so the surface must outlive
    // it. The SdlRenderer made below takes both and destroys the renderer first.
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        logWarning("render: cannot create a software renderer: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(r, surface, false);
}

}  // namespace eng
