// Pictures in memory. The cache reads each file's header when the game names it, so that every
// sprite knows its size at once, and decodes the pixels only when something needs them: a frame
// that draws the picture, or the window's idle time between frames (decodePending), which is how a
// scene built at the end of its loading screen has its pictures ready before its fade shows it.
// Headless runs that never draw never decode. A GPU copy is made by the renderer on first draw;
// the pixels of a picture from a file are then let go (the renderer keeps its own copy) and read
// from the file again only when something asks for them.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Renderer;

// What a window frame gives to decoding pictures ahead of their first draw, seconds: small
// beside a 60 Hz frame, and enough for a scene's pictures over the frames of its fade.
inline constexpr double kPreloadBudgetSec = 0.005;

// A decoded picture: straight (non-premultiplied) RGBA8, rows top to bottom.
class Texture {
public:
    int width() const { return width_; }    // pixels = points
    int height() const { return height_; }  // pixels = points
    // The file name as the game named it ("MS_Title.png"), or "" for generated pictures.
    const std::string& fileName() const { return fileName_; }
    // True when the file was missing or unreadable and this is the visible placeholder (decodes a
    // picture not decoded yet: only then is a damaged file known).
    bool isPlaceholder() const {
        if (!decoded_) decode();
        return placeholder_;
    }
    // width*height*4 bytes (decoded on first use).
    const std::vector<uint8_t>& rgba() const {
        decode();
        return rgba_;
    }
    // False while the pixels wait in the file (true once read, even when let go since).
    bool isDecoded() const { return decoded_; }
    // Decodes the pixels now when they wait in the file (or were let go); a file that turns out
    // damaged becomes the placeholder checker at the size its header gave, with one log line.
    void decode() const;
    // Lets the decoded pixels go when the file can give them again (a renderer holds its own
    // copy): pictures from memory and placeholders keep theirs.
    void releasePixels();
    // The bytes of pixels this picture holds in memory now.
    size_t heldPixelBytes() const { return rgba_.capacity(); }

    // Renderer-owned GPU copy (opaque to everything else).
    void* gpuHandle = nullptr;
    void (*gpuRelease)(void*) = nullptr;

    Texture(std::string fileName, int w, int h, std::vector<uint8_t> rgba, bool placeholder);
    // A picture of the header's size whose pixels stay in the file at `path` until needed.
    Texture(std::string fileName, int w, int h, std::string path);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

private:
    std::string fileName_;
    int width_ = 0;
    int height_ = 0;
    // Decoding fills these in from a const picture: what it shows does not change, only when it
    // is read from the file.
    mutable std::vector<uint8_t> rgba_;
    mutable bool placeholder_ = false;
    std::string path_;               // the file the pixels come from, "" for pictures from memory
    mutable bool decoded_ = true;    // false until the file was first read
    mutable bool released_ = false;  // the pixels were let go and are read again when asked for
};

class TextureCache {
public:
    static TextureCache& get();
    // The folders searched, in order, for a relative file name (the build's resources folder).
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    // The full path of a resource file, or "" when no search path has it. The name is noted among
    // those looked up, found or not.
    std::string fullPathFor(const std::string& fileName) const;
    // Every resource name looked up since the last clear, the launch (what the web page's first pack must hold for the
    // screens shown so far), with the fallback font's path when a label fell back to it.
    const std::set<std::string>& lookedUp() const { return lookedUp_; }
    // Notes a file the engine uses without looking it up here (the fallback font, a sound the silent
    // backend never opens).
    void noteLookedUp(const std::string& path) const { lookedUp_.insert(path); }
    // The picture of the file; never null. A missing or damaged file logs one line and yields a
    // 64×64 magenta-and-black checker placeholder (cached, so the line is logged once).
    Texture* load(const std::string& fileName);
    // Registers a picture from memory (straight RGBA8, top row first) under `name`, replacing any
    // cached picture of that name (tests and generated pictures). Returns nullptr when the bytes do
    // not match the size.
    Texture* addImage(const std::string& name, const std::vector<uint8_t>& rgba, int width, int height);
    // True when `name` is in the cache (loaded, added or a placeholder).
    bool contains(const std::string& name) const { return cache_.count(name) != 0; }
    // Drops every cached picture and the names looked up so far (a launch, tests).
    void clear();
    // The bytes of pixels the cached pictures hold in memory now (those let go count nothing).
    size_t heldPixelBytes() const;
    // Decodes pictures still waiting in their files, oldest first, while `budgetSec` seconds
    // last (at least one when any waits), and has `uploadTo` (when given) make its GPU copy of
    // each. The window calls this with the idle time left in a frame. Returns how many.
    int decodePending(double budgetSec, Renderer* uploadTo);

private:
    std::vector<std::string> searchPaths_;
    mutable std::set<std::string> lookedUp_;  // every name looked up since launch
    std::deque<std::string> pending_;         // names loaded but maybe not decoded, oldest first
    std::unordered_map<std::string, std::unique_ptr<Texture>> cache_;
};

}  // namespace eng
