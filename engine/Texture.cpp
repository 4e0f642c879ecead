/*
 * Finds picture files and keeps one Texture per name, whose pixels come and go while its size
 * stays fixed. load reads the header and queues the name; decode later fills the pixels, called by
 * whoever asks for them or by decodePending, and releasePixels drops them until the next decode.
 * decoded_ and released_ tell these states apart. The cache owns the textures, so a pointer it
 * gave out holds until clear or until addImage replaces that name.
 */
#include "engine/Texture.h"

#include <chrono>
#include <filesystem>

#include "engine/Renderer.h"
#include "engine/Util.h"
#include "engine/render/Raster.h"

namespace eng {

namespace {

// The placeholder: a checker of magenta and black cells, impossible to miss on screen.
constexpr int kPlaceholderSide = 64;  // pixels
constexpr int kPlaceholderCell = 8;   // pixels per checker cell

std::vector<uint8_t> checker(int w = kPlaceholderSide, int h = kPlaceholderSide) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Pixel (9, 3) lies in cell (1, 0), sum 1, so black; (9, 8) lies in cell (1, 1), sum
            // 2, so magenta.
            const bool magenta = ((x / kPlaceholderCell) + (y / kPlaceholderCell)) % 2 == 0;
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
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
    // Whole parts are compared: "a..b.png" passes, while "a/../b.png" is refused although it stays
    // inside.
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

// path_ stays empty and decoded_ true, so decode and releasePixels both return at once.
Texture::Texture(std::string fileName, int w, int h, std::vector<uint8_t> rgba, bool placeholder)
    : fileName_(std::move(fileName)), width_(w), height_(h), rgba_(std::move(rgba)), placeholder_(placeholder) {}

Texture::Texture(std::string fileName, int w, int h, std::string path)
    : fileName_(std::move(fileName)), width_(w), height_(h), path_(std::move(path)), decoded_(false) {}

void Texture::decode() const {
    if (decoded_ && !released_) return;
    // Set before the read, so a damaged file is not tried again at every use.
    decoded_ = true;
    released_ = false;
    int w = 0, h = 0;
    std::string why;
    if (decodePictureFile(path_, w, h, rgba_, why) && w == width_ && h == height_) return;
    // An empty reason is taken as a successful decode of the wrong size, refused because users
    // already rely on the header's size.
    if (why.empty()) why = format("it decodes to %dx%d, not the %dx%d of its header", w, h, width_, height_);
    logWarning("texture: cannot decode picture \"%s\" (%s); drawing a placeholder", printable(fileName_).c_str(),
               why.c_str());
    rgba_ = checker(width_, height_);
    placeholder_ = true;
}

void Texture::releasePixels() {
    if (path_.empty() || !decoded_ || released_ || placeholder_) return;
    // The swap gives the memory back; clear() would keep the capacity, which heldPixelBytes
    // counts.
    std::vector<uint8_t>().swap(rgba_);
    released_ = true;
}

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
    // Noted before the checks, so refused and missing names are listed too, but an empty one is
    // not.
    lookedUp_.insert(fileName);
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
    // Placeholders are found here too, so a missing file is not searched for again until clear.
    if (auto it = cache_.find(fileName); it != cache_.end()) return it->second.get();
    const std::string path = fullPathFor(fileName);
    int w = 0, h = 0;
    std::string why = "not found";
    if (!path.empty() && readPictureHeader(path, w, h, why)) {
        auto& slot = cache_[fileName];
        slot = std::make_unique<Texture>(fileName, w, h, path);
        pending_.push_back(fileName);
        return slot.get();
    }
    logWarning("texture: missing picture \"%s\" (%s); drawing a placeholder", printable(fileName).c_str(), why.c_str());
    auto& slot = cache_[fileName];
    slot = std::make_unique<Texture>(fileName, kPlaceholderSide, kPlaceholderSide, checker(), true);
    return slot.get();
}

Texture* TextureCache::addImage(const std::string& name, const std::vector<uint8_t>& rgba, int width, int height) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        logWarning("texture: picture \"%s\" has %zu bytes for %dx%d", name.c_str(), rgba.size(), width, height);
        return nullptr;
    }
    auto& slot = cache_[name];
    // Destroys any earlier picture of this name, so pointers to it must not be used afterwards.
    slot = std::make_unique<Texture>(name, width, height, rgba, false);
    return slot.get();
}

void TextureCache::clear() {
    cache_.clear();
    pending_.clear();
    lookedUp_.clear();
}

size_t TextureCache::heldPixelBytes() const {
    size_t bytes = 0;
    for (const auto& [name, texture] : cache_) bytes += texture->heldPixelBytes();
    return bytes;
}

int TextureCache::decodePending(double budgetSec, Renderer* uploadTo) {
    const auto start = std::chrono::steady_clock::now();
    int done = 0;
    while (!pending_.empty()) {
        // Tested between pictures, so the last may overrun: with 0.005 s and 3 ms each, the second
        // starts at 3 ms, ends at 6 ms and the call returns 2.
        if (done > 0 && std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= budgetSec) {
            break;
        }
        const auto it = cache_.find(pending_.front());
        pending_.pop_front();
        // Drawn (and so decoded) already, or replaced or dropped since it was loaded.
        if (it == cache_.end() || it->second->isDecoded()) continue;
        it->second->decode();
        if (uploadTo) uploadTo->prepare(it->second.get());
        ++done;
    }
    return done;
}

}  // namespace eng
