// Drawing: the seam between the scene graph and a drawing backend. Nodes call the renderer from
// their `draw`; the renderer batches textured triangles into SDL's renderer (a window's, or a
// software one headless). The design area is stretched to the target by exact fit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace eng {

class Node;
class Texture;

// One vertex: design-point position, texture coordinate (0..1), straight RGBA colour.
struct Vertex {
    float x, y;  // design points, y up
    float u, v;  // texture coordinates, v down
    uint8_t r, g, b, a;
};

enum class BlendMode { Normal, Additive };

class Renderer {
public:
    // A renderer that draws into the window `sdlWindow` (an SDL_Window*), vsync on.
    static std::unique_ptr<Renderer> createForWindow(void* sdlWindow);
    // A software renderer drawing into an off-screen picture of the window's size (headless).
    static std::unique_ptr<Renderer> createHeadless(int widthPx, int heightPx);
    virtual ~Renderer() = default;

    // Triangles (3 vertices each) with the texture (nullptr = plain colour).
    virtual void drawTriangles(Texture* texture, const Vertex* vertices, int count,
                               BlendMode blend = BlendMode::Normal) = 0;
    // A textured quad: the texture's full picture, corners given in design points, tinted.
    void drawQuad(Texture* texture, const Affine& world, Size size, Color4B tint, bool flipX, bool flipY,
                  BlendMode blend = BlendMode::Normal);

    // Draws the director's current frame (running scene, transition veil, host overlays) to the
    // target and presents it.
    virtual void renderFrame() = 0;
    // The current frame as the window shows it: RGBA8 rows top to bottom, the window's size.
    virtual bool readFrame(std::vector<uint8_t>& rgba, int& widthPx, int& heightPx) = 0;
    // Draws `node` (and its subtree) into an off-screen picture of width × height points with the
    // given extra transform, reads it back upright with alpha (straight RGBA8, top row first).
    virtual bool captureNode(Node* node, int width, int height, const Affine& transform,
                             std::vector<uint8_t>& rgba) = 0;

    // Host overlays (banner strip, cards, dialogs) drawn after the scene each frame, in window pixels.
    using OverlayFn = void (*)(Renderer&, void* user);
    void setOverlay(OverlayFn fn, void* user) {
        overlay_ = fn;
        overlayUser_ = user;
    }

    // Where in the target the game's view is drawn, in target pixels with y up; the scene (its
    // bands included) is clipped to it and the rest of the target shows the clear colour. An empty
    // rectangle (the default) is the whole target.
    void setGameView(const Rect& px) { gameViewPx_ = px; }
    const Rect& gameView() const { return gameViewPx_; }

    // Makes the target's own copy of the picture now (a GPU texture), so that its first draw
    // does not have to (nothing to make by default).
    virtual void prepare(Texture*) {}
    // The window pixel size of the target.
    virtual Size targetSizePx() const = 0;
    // How many target pixels a design point covers while the scene is drawn (the larger of the
    // two axes), so that text can be rasterised for the window's real size; 1 where pictures
    // must stay as drawn at the design size (headless frames, captures).
    virtual float textScale() const { return 1.f; }

protected:
    OverlayFn overlay_ = nullptr;  // host drawing hook
    void* overlayUser_ = nullptr;  // its argument
    Rect gameViewPx_;              // the game's view in the target, empty for all of it
};

// Encodes straight RGBA8 pixels (top row first) as the bytes of a PNG with alpha. False with a log line.
bool encodePng(const std::vector<uint8_t>& rgba, int width, int height, std::string& png);
// Writes straight RGBA8 pixels (top row first) as a PNG with alpha, whole or not at all (a link at
// the path is replaced, not written through). Returns false with a log line.
bool savePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);

// Render to texture: draws a node into an off-screen picture and saves it.
class RenderTexture {
public:
    RenderTexture(int width, int height) : width_(width), height_(height) {}
    // Draws node with the extra transform (identity = the node's own world transform).
    bool capture(Node* node, const Affine& extra = Affine::identity());
    const std::vector<uint8_t>& pixels() const { return rgba_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Saves the captured picture as PNG (with alpha) at the full path.
    bool saveToFile(const std::string& path) const;

private:
    int width_, height_;         // points = pixels
    std::vector<uint8_t> rgba_;  // straight RGBA8, top row first
};

}  // namespace eng
