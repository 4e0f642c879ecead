// PNG output and render to texture.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <memory>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Util.h"

namespace eng {

bool savePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        logWarning("render: cannot save \"%s\": %dx%d picture with %zu bytes", path.c_str(), width, height,
            rgba.size());
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height,
                                                        32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        logWarning("render: cannot save \"%s\": %s", path.c_str(), SDL_GetError());
        return false;
    }
    // Written beside the target and renamed, so a reader never sees half a picture.
    const std::string tmp = path + ".part";
    const bool written = IMG_SavePNG(s, tmp.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!written || std::rename(tmp.c_str(), path.c_str()) != 0) {
        logWarning("render: cannot save \"%s\": %s", path.c_str(), written ? "rename failed" : IMG_GetError());
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

namespace {
// Used when nothing set a renderer on the director (tools, tests): captures still draw.
Renderer& fallbackRenderer() {
    static std::unique_ptr<Renderer> r = Renderer::createHeadless(1, 1);
    return *r;
}
}  // namespace

bool RenderTexture::capture(Node* node, const Affine& extra) {
    Renderer* r = Director::get().getRenderer();
    if (!r) r = &fallbackRenderer();
    if (!r->captureNode(node, width_, height_, extra, rgba_)) {
        rgba_.clear();
        return false;
    }
    return true;
}

bool RenderTexture::saveToFile(const std::string& path) const {
    if (rgba_.empty()) {
        logWarning("render: nothing captured to save as \"%s\"", path.c_str());
        return false;
    }
    return savePng(path, rgba_, width_, height_);
}

}  // namespace eng
