#include "engine/Texture.h"

#include <filesystem>

#include "engine/Util.h"
#include "engine/render/Raster.h"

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
    if (!path.empty() && decodePictureFile(path, w, h, rgba, why)) {
        auto& slot = cache_[fileName];
        slot = std::make_unique<Texture>(fileName, w, h, std::move(rgba), false);
        return slot.get();
    }
    logWarning("texture: missing picture \"%s\" (%s); drawing a placeholder", printable(fileName).c_str(), why.c_str());
    auto& slot = cache_[fileName];
    slot = std::make_unique<Texture>(fileName, kPlaceholderSide, kPlaceholderSide, checker(), true);
    return slot.get();
}

Texture* TextureCache::addImage(const std::string& name, const std::vector<uint8_t>& rgba, int width,
                                int height) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        logWarning("texture: picture \"%s\" has %zu bytes for %dx%d", name.c_str(), rgba.size(), width, height);
        return nullptr;
    }
    auto& slot = cache_[name];
    slot = std::make_unique<Texture>(name, width, height, rgba, false);
    return slot.get();
}

void TextureCache::clear() { cache_.clear(); }

}  // namespace eng
