// PNG output and render to texture.
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "engine/Director.h"
#include "engine/FileWrite.h"
#include "engine/Renderer.h"
#include "engine/Util.h"

namespace eng {

namespace {

// The stream holds only a pointer to the string, so the string must outlive the stream.
std::string& streamText(SDL_RWops* c) { return *static_cast<std::string*>(c->hidden.unknown.data1); }

// An SDL stream that appends everything written to it to a string.
SDL_RWops* appendingStream(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* c) { return static_cast<Sint64>(streamText(c).size()); };
    // Seeking moves nothing and reports the end, where the next write lands anyway. That is enough
    // for a PNG, which is written front to back.
    rw->seek = [](SDL_RWops* c, Sint64, int) { return static_cast<Sint64>(streamText(c).size()); };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) {
        streamText(c).append(static_cast<const char*>(p), size * n);
        return n;
    };
    // Frees the stream alone; the string with the encoded bytes stays with the caller.
    rw->close = [](SDL_RWops* c) {
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}

}  // namespace

bool encodePng(const std::vector<uint8_t>& rgba, int width, int height, std::string& png) {
    png.clear();
    // Widening to size_t before multiplying keeps large sizes from overflowing int. The exact
    // match matters because the surface below reads width × 4 bytes for each row straight from
    // this buffer.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        logWarning("render: cannot encode a %dx%d picture with %zu bytes", width, height, rgba.size());
        return false;
    }
    // The surface borrows the pixels instead of copying them, so freeing it later leaves rgba
    // intact.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* rw = s ? appendingStream(png) : nullptr;
    // The 1 has SDL_image close the stream, so it must not be closed again here.
    const bool ok = rw && IMG_SavePNG_RW(s, rw, 1) == 0;
    if (!ok)
        logWarning("render: cannot encode a %dx%d picture: %s", width, height, s ? IMG_GetError() : SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

bool savePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
    std::string png, why;
    if (!encodePng(rgba, width, height, png)) return false;
    // Written whole beside the target and renamed, so a reader never sees half a picture.
    if (replaceFile(path, png, why)) return true;
    logWarning("render: cannot save \"%s\": %s", path.c_str(), why.c_str());
    return false;
}

namespace {
// Used when nothing set a renderer on the director (tools, tests): captures still draw.
Renderer& fallbackRenderer() {
    // One pixel is enough, since captureNode() draws into a texture of the size asked for, not
    // into this surface.
    static std::unique_ptr<Renderer> r = Renderer::createHeadless(1, 1);
    return *r;
}
}  // namespace

bool RenderTexture::capture(Node* node, const Affine& extra) {
    Renderer* r = Director::get().getRenderer();
    if (!r) r = &fallbackRenderer();
    if (!r->captureNode(node, width_, height_, extra, rgba_)) {
        // Drops the pixels of an earlier capture, so that saveToFile() refuses instead of writing
        // an outdated picture.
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
