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

uint32_t littleEndian(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// A WebP's size, from its first chunk: a lossy frame ("VP8 "), a lossless one ("VP8L") or the
// extended header ("VP8X", which lossy pictures with alpha have).
bool webpSize(SDL_RWops* in, uint32_t& w, uint32_t& h) {
    unsigned char b[20], body[10];
    if (!readBytes(in, b, sizeof b) || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WEBP", 4) != 0)
        return false;
    const unsigned char* chunk = b + 12;
    if (std::memcmp(chunk, "VP8 ", 4) == 0) {
        if (!readBytes(in, body, 10) || body[3] != 0x9d || body[4] != 0x01 || body[5] != 0x2a) return false;
        w = littleEndian(body + 6, 2) & 0x3fff;
        h = littleEndian(body + 8, 2) & 0x3fff;
        return true;
    }
    if (std::memcmp(chunk, "VP8L", 4) == 0) {
        if (!readBytes(in, body, 5) || body[0] != 0x2f) return false;
        const uint32_t bits = littleEndian(body + 1, 4);
        w = (bits & 0x3fff) + 1;
        h = ((bits >> 14) & 0x3fff) + 1;
        return true;
    }
    if (std::memcmp(chunk, "VP8X", 4) != 0 || !readBytes(in, body, 10)) return false;
    w = littleEndian(body + 4, 3) + 1;
    h = littleEndian(body + 7, 3) + 1;
    return true;
}

// The picture types read, each with the name SDL_image knows it by and what finds its size.
struct PictureType {
    const char* name;
    bool (*size)(SDL_RWops*, uint32_t&, uint32_t&);
};
constexpr PictureType kPictureTypes[] = {{"PNG", pngSize}, {"JPG", jpegSize}, {"WEBP", webpSize}};

// What the header of the open file says about it: its type for SDL_image and its size, or nullptr
// with the reason. Leaves the stream anywhere.
const char* checkHeader(SDL_RWops* in, uint32_t& w, uint32_t& h, std::string& why) {
    const char* type = nullptr;
    for (const PictureType& t : kPictureTypes) {
        if (!in) break;
        SDL_RWseek(in, 0, RW_SEEK_SET);
        if (t.size(in, w, h)) {
            type = t.name;
            break;
        }
    }
    if (!type) {
        why = "neither a PNG, a JPEG nor a WebP picture";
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
    // A surface in the wanted format is copied as it is: a converted copy of a large picture would
    // only add its size again to what decoding holds at once.
    SDL_Surface* c =
        s->format->format == SDL_PIXELFORMAT_RGBA32 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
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
    if (c != s) SDL_FreeSurface(c);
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
