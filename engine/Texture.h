// Pictures in memory. The cache decodes each file once (CPU pixels; a GPU copy is made by the
// renderer on first draw) so that headless runs know every sprite's size without drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// A decoded picture: straight (non-premultiplied) RGBA8, rows top to bottom.
class Texture {
public:
    int width() const { return width_; }    // pixels = points
    int height() const { return height_; }  // pixels = points
    // The file name as the game named it ("MS_Title.png"), or "" for generated pictures.
    const std::string& fileName() const { return fileName_; }
    // True when the file was missing or unreadable and this is the visible placeholder.
    bool isPlaceholder() const { return placeholder_; }
    const std::vector<uint8_t>& rgba() const { return rgba_; }  // width*height*4 bytes

    // Renderer-owned GPU copy (opaque to everything else).
    void* gpuHandle = nullptr;
    void (*gpuRelease)(void*) = nullptr;

    Texture(std::string fileName, int w, int h, std::vector<uint8_t> rgba, bool placeholder);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

private:
    std::string fileName_;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> rgba_;
    bool placeholder_ = false;
};

class TextureCache {
public:
    static TextureCache& get();
    // The folders searched, in order, for a relative file name (the build's resources folder).
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    // The full path of a resource file, or "" when no search path has it.
    std::string fullPathFor(const std::string& fileName) const;
    // The picture of the file; never null. A missing or damaged file logs one line and yields a
    // 64×64 magenta-and-black checker placeholder (cached, so the line is logged once).
    Texture* load(const std::string& fileName);
    // Registers a picture from memory (straight RGBA8, top row first) under `name`, replacing any
    // cached picture of that name (tests and generated pictures). Returns nullptr when the bytes do
    // not match the size.
    Texture* addImage(const std::string& name, const std::vector<uint8_t>& rgba, int width, int height);
    // True when `name` is in the cache (loaded, added or a placeholder).
    bool contains(const std::string& name) const { return cache_.count(name) != 0; }
    // Drops every cached picture (tests).
    void clear();

private:
    std::vector<std::string> searchPaths_;
    std::unordered_map<std::string, std::unique_ptr<Texture>> cache_;
};

}  // namespace eng
