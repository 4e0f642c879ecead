// The one drawing backend: SDL's 2D renderer, either a window's (accelerated) or a software one
// drawing into an off-screen surface (headless). Both share everything here; they differ only in
// how the SDL renderer is made and whether a frame is presented.
#pragma once

#include <SDL.h>

#include <unordered_set>
#include <vector>

#include "engine/Renderer.h"

namespace eng {

struct GpuSlot;

// One batch as it went to SDL: a picture, a blending and triangles over corners in target pixels.
struct RecordedBatch {
    SDL_Texture* texture = nullptr;  // owned by the renderer; nullptr = plain colour
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> corners;
    std::vector<int> indices;  // 3 a triangle
};

class SdlRenderer : public Renderer {
public:
    // Takes ownership of `sdl` (and of `surface`, the software target, when given). A window's
    // renderer (`presents`) filters pictures linearly and rasterises text for its real size; the
    // off-screen one keeps pictures exactly as the headless screenshots have always shown them.
    SdlRenderer(SDL_Renderer* sdl, SDL_Surface* surface, bool presents);
    ~SdlRenderer() override;

    void drawTriangles(Texture* texture, const Vertex* vertices, int count, BlendMode blend) override;
    void renderFrame() override;
    bool readFrame(std::vector<uint8_t>& rgba, int& widthPx, int& heightPx) override;
    bool captureNode(Node* node, int width, int height, const Affine& transform, std::vector<uint8_t>& rgba) override;
    Size targetSizePx() const override;
    void prepare(Texture* texture) override { gpuTextureFor(texture); }
    float textScale() const override { return textScale_; }

    SDL_Renderer* sdl() const { return sdl_; }
    // A GPU slot forgets this renderer when its picture dies first.
    void forgetSlot(GpuSlot* slot) { slots_.erase(slot); }
    // Benchmarks: every batch sent to SDL from now on is also appended to `out` (nullptr stops).
    void recordBatches(std::vector<RecordedBatch>* out) { recording_ = out; }

private:
    // Where a design (or pixel) point lands in the current target: px = x·sx + ox, py = y·sy + oy.
    struct View {
        float sx = 1.f, sy = -1.f, ox = 0.f, oy = 0.f;
        float widthPx = 0.f, heightPx = 0.f;  // the target's size, for clipping rectangles
    };
    void drawScene();
    // Corners in target pixels into the batch: a quad (4, two triangles over the first and third),
    // a triangle (3), or either cut to the guard band first.
    void addQuad(const SDL_Vertex* corners);
    void addTriangle(const SDL_Vertex* corners);
    void addClipped(const SDL_Vertex* corners, bool quad);
    // The software renderer's sums for this triangle of the batch's texture would overflow.
    bool tooLargeToBlit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const;
    void drawVeil(uint8_t veil);
    void flush();
    // The frame's clear waits for its first primitive: an opaque picture over the whole target
    // replaces every pixel the clear would have set, so the clear is skipped for it.
    void settleClear(const SDL_Vertex* corners, int n, bool opaqueTexture, BlendMode blend);
    void clearIfPending();
    // The GPU copy of the picture; *opaque (when given) tells whether every texel is opaque.
    SDL_Texture* gpuTextureFor(Texture* texture, bool* opaque = nullptr);
    bool readTarget(int w, int h, std::vector<uint8_t>& rgba);

    SDL_Renderer* sdl_ = nullptr;                      // owned
    SDL_Surface* surface_ = nullptr;                   // owned software target, or nullptr for a window
    bool presents_ = false;                            // a window: present each frame
    View view_;                                        // design points → target pixels
    std::vector<SDL_Vertex> batch_;                    // corners waiting for one SDL call
    std::vector<int> indices_;                         // their triangles, 3 indices each
    SDL_Texture* batchTexture_ = nullptr;              // their texture (nullptr = plain colour)
    BlendMode batchBlend_ = BlendMode::Normal;         // their blending
    int batchTexelSpan_ = 0;                           // their texture's longer side, in texels
    bool software_ = false;                            // SDL's software renderer, which blits turned triangles itself
    std::unordered_set<GpuSlot*> slots_;               // pictures holding a GPU copy made by this renderer
    float textScale_ = 1.f;                            // target pixels per design point while the scene draws
    std::vector<RecordedBatch>* recording_ = nullptr;  // benchmarks' copy of the batches, or none
    bool clearPending_ = false;                        // the frame's clear is not done yet
    Color4B clearColor_;                               // its colour (opaque)
};

}  // namespace eng
