#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/Util.h"
#include "engine/render/Pixels.h"

namespace eng {

namespace {

// The placeholder: a checker of magenta and black cells, impossible to miss on screen.
constexpr int kPlaceholderSide = 64;  // pixels
constexpr int kPlaceholderCell = 8;   // pixels per checker cell

std::vector<uint8_t> checker() {
    std::vector<uint8_t> px(kPlaceholderSide * kPlaceholderSide * 4);
    for (int y = 0; y < kPlaceholderSide; ++y) {
        for (int x = 0; x < kPlaceholderSide; ++x) {
            const bool magenta = ((x / kPlaceholderCell) + (y / kPlaceholderCell)) % 2 == 0;
            uint8_t* p = &px[(y * kPlaceholderSide + x) * 4];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    return px;
}

// A name that climbs out of the search folders is never looked up.
bool escapesSearchPath(const std::filesystem::path& p) {
    for (const auto& part : p) {
        if (part == "..") return true;
    }
    return false;
}

bool isFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// The largest picture side accepted from a file, in pixels: a header that declares more is refused
// before anything is allocated for it.
constexpr int kMaxPictureSidePx = 8192;
// How far into a JPEG file its frame header is looked for.
constexpr std::streamoff kMostJpegHeaderBytes = 1 << 20;

uint32_t bigEndian(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// A PNG's size, from the header chunk that must come first.
bool pngSize(std::istream& in, uint32_t& w, uint32_t& h) {
    unsigned char b[24];
    if (!in.read(reinterpret_cast<char*>(b), sizeof b) || std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) != 0 ||
        std::memcmp(b + 12, "IHDR", 4) != 0)
        return false;
    w = bigEndian(b + 16, 4);
    h = bigEndian(b + 20, 4);
    return true;
}

// A JPEG's size, from its first frame header (a start-of-frame marker other than C4, C8 and CC).
bool jpegSize(std::istream& in, uint32_t& w, uint32_t& h) {
    unsigned char b[9];
    if (!in.read(reinterpret_cast<char*>(b), 2) || b[0] != 0xFF || b[1] != 0xD8) return false;
    while (in.tellg() < kMostJpegHeaderBytes && in.read(reinterpret_cast<char*>(b), 4)) {
        if (b[0] != 0xFF) return false;
        const unsigned marker = b[1];
        const uint32_t length = bigEndian(b + 2, 2);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (!in.read(reinterpret_cast<char*>(b), 5)) return false;
            h = bigEndian(b + 1, 2);
            w = bigEndian(b + 3, 2);
            return true;
        }
        if (length < 2) return false;
        in.seekg(length - 2, std::ios::cur);
    }
    return false;
}

// What the file's header says about it: its type for SDL_image, or "" with the reason.
const char* checkHeader(const std::string& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    uint32_t w = 0, h = 0;
    const char* type = pngSize(in, w, h) ? "PNG" : nullptr;
    if (!type) {
        in.clear();
        in.seekg(0);
        type = jpegSize(in, w, h) ? "JPG" : nullptr;
    }
    if (!type) {
        why = "neither a PNG nor a JPEG picture";
        return nullptr;
    }
    if (w == 0 || h == 0 || w > kMaxPictureSidePx || h > kMaxPictureSidePx) {
        why = format("its header declares %ux%u pixels (at most %d a side)", w, h, kMaxPictureSidePx);
        return nullptr;
    }
    return type;
}

// Decodes a picture file to straight RGBA8, or returns false with the reason.
bool decode(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba, std::string& why) {
    const char* type = checkHeader(path, why);
    if (!type) return false;
    SDL_Surface* loaded = IMG_LoadTyped_RW(SDL_RWFromFile(path.c_str(), "rb"), 1, type);
    if (!loaded) {
        why = IMG_GetError();
        return false;
    }
    const bool ok = surfaceToRgba(loaded, w, h, rgba);
    if (!ok) why = SDL_GetError();
    SDL_FreeSurface(loaded);
    return ok;
}

}  // namespace

Texture::Texture(std::string fileName, int w, int h, std::vector<uint8_t> rgba, bool placeholder)
    : fileName_(std::move(fileName)), width_(w), height_(h), rgba_(std::move(rgba)),
      placeholder_(placeholder) {}

Texture::~Texture() {
    if (gpuRelease && gpuHandle) gpuRelease(gpuHandle);
}

TextureCache& TextureCache::get() {
    static TextureCache cache;
    return cache;
}

void TextureCache::setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }

std::string TextureCache::fullPathFor(const std::string& fileName) const {
    if (fileName.empty()) return {};
    const std::filesystem::path name(fileName);
    if (name.is_absolute()) return isFile(name) ? fileName : std::string();
    if (escapesSearchPath(name)) return {};
    for (const auto& dir : searchPaths_) {
        const auto candidate = std::filesystem::path(dir) / name;
        if (isFile(candidate)) return candidate.string();
    }
    return {};
}

Texture* TextureCache::load(const std::string& fileName) {
    if (auto it = cache_.find(fileName); it != cache_.end()) return it->second.get();
    const std::string path = fullPathFor(fileName);
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    std::string why = "not found";
    if (!path.empty() && decode(path, w, h, rgba, why)) {
        auto& slot = cache_[fileName];
        slot = std::make_unique<Texture>(fileName, w, h, std::move(rgba), false);
        return slot.get();
    }
    log("texture: missing picture \"%s\" (%s); drawing a placeholder", printable(fileName).c_str(), why.c_str());
    auto& slot = cache_[fileName];
    slot = std::make_unique<Texture>(fileName, kPlaceholderSide, kPlaceholderSide, checker(), true);
    return slot.get();
}

Texture* TextureCache::addImage(const std::string& name, const std::vector<uint8_t>& rgba, int width,
                                int height) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        log("texture: picture \"%s\" has %zu bytes for %dx%d", name.c_str(), rgba.size(), width, height);
        return nullptr;
    }
    auto& slot = cache_[name];
    slot = std::make_unique<Texture>(name, width, height, rgba, false);
    return slot.get();
}

void TextureCache::clear() { cache_.clear(); }

}  // namespace eng
