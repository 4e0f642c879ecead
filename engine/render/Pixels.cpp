#include "engine/render/Pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/Util.h"
#include "engine/render/Raster.h"

namespace eng {

namespace {

// The largest picture accepted from a file: twice the pixels of the game's largest picture
// (2048 x 2048) and half again its longest side (2604). A header that declares more is refused
// before anything is allocated for it.
constexpr int kMaxPictureSidePx = 4096;
constexpr uint64_t kMaxPicturePixels = 2ull * 2048 * 2048;
// How far into a JPEG file its frame header is looked for.
constexpr Sint64 kMostJpegHeaderBytes = 1 << 20;

uint32_t bigEndian(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

bool readBytes(SDL_RWops* in, unsigned char* b, size_t n) { return SDL_RWread(in, b, 1, n) == n; }

// A PNG's size, from the header chunk that must come first.
bool pngSize(SDL_RWops* in, uint32_t& w, uint32_t& h) {
    unsigned char b[24];
    if (!readBytes(in, b, sizeof b) || std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) != 0 ||
        std::memcmp(b + 12, "IHDR", 4) != 0)
        return false;
    w = bigEndian(b + 16, 4);
    h = bigEndian(b + 20, 4);
    return true;
}

// A JPEG's size, from its first frame header (a start-of-frame marker other than C4, C8 and CC).
bool jpegSize(SDL_RWops* in, uint32_t& w, uint32_t& h) {
    unsigned char b[9];
    if (!readBytes(in, b, 2) || b[0] != 0xFF || b[1] != 0xD8) return false;
    while (SDL_RWtell(in) < kMostJpegHeaderBytes && readBytes(in, b, 4)) {
        if (b[0] != 0xFF) return false;
        const unsigned marker = b[1];
        const uint32_t length = bigEndian(b + 2, 2);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (!readBytes(in, b, 5)) return false;
            h = bigEndian(b + 1, 2);
            w = bigEndian(b + 3, 2);
            return true;
        }
        if (length < 2) return false;
        SDL_RWseek(in, length - 2, RW_SEEK_CUR);
    }
    return false;
}

// What the header of the open file says about it: its type for SDL_image and its size, or nullptr
// with the reason. Leaves the stream anywhere.
const char* checkHeader(SDL_RWops* in, uint32_t& w, uint32_t& h, std::string& why) {
    const char* type = in && pngSize(in, w, h) ? "PNG" : nullptr;
    if (in && !type) {
        SDL_RWseek(in, 0, RW_SEEK_SET);
        type = jpegSize(in, w, h) ? "JPG" : nullptr;
    }
    if (!type) {
        why = "neither a PNG nor a JPEG picture";
        return nullptr;
    }
    if (w == 0 || h == 0 || w > kMaxPictureSidePx || h > kMaxPictureSidePx || uint64_t{w} * h > kMaxPicturePixels) {
        why = format("its header declares %ux%u pixels (at most %d a side and %llu in all)", w, h, kMaxPictureSidePx,
                     static_cast<unsigned long long>(kMaxPicturePixels));
        return nullptr;
    }
    return type;
}

}  // namespace

bool surfaceToRgba(SDL_Surface* s, int& w, int& h, std::vector<uint8_t>& rgba) {
    if (!s) return false;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!c) return false;
    w = c->w;
    h = c->h;
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    rgba.resize(rowBytes * h);
    SDL_LockSurface(c);
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const uint8_t*>(c->pixels) + static_cast<size_t>(y) * c->pitch;
        std::copy(row, row + rowBytes, rgba.begin() + static_cast<ptrdiff_t>(y * rowBytes));
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return true;
}

bool readPictureHeader(const std::string& path, int& w, int& h, std::string& why) {
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    uint32_t hw = 0, hh = 0;
    const bool ok = checkHeader(in, hw, hh, why) != nullptr;
    if (in) SDL_RWclose(in);
    if (!ok) return false;
    w = static_cast<int>(hw);
    h = static_cast<int>(hh);
    return true;
}

bool decodePictureFile(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba, std::string& why) {
    // One open file serves the header check and the decoder.
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    uint32_t hw = 0, hh = 0;
    const char* type = checkHeader(in, hw, hh, why);
    if (!type) {
        if (in) SDL_RWclose(in);
        return false;
    }
    SDL_RWseek(in, 0, RW_SEEK_SET);
    SDL_Surface* loaded = IMG_LoadTyped_RW(in, 1, type);
    if (!loaded) {
        why = IMG_GetError();
        return false;
    }
    const bool ok = surfaceToRgba(loaded, w, h, rgba);
    if (!ok) why = SDL_GetError();
    SDL_FreeSurface(loaded);
    return ok;
}

}  // namespace eng
