#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Texture.h"
#include "engine/Util.h"
#include "engine/render/GuardBand.h"

namespace eng {

// A picture's GPU copies, one per SDL renderer that drew it. Lives in Texture::gpuHandle.
struct GpuSlot {
    struct Entry {
        SdlRenderer* owner;  // the renderer the copy belongs to
        SDL_Texture* tex;    // the copy
        bool opaque;         // every texel has alpha 255
    };
    std::vector<Entry> entries;
};

namespace {

// Most vertices held before a batch goes out even without a state change (bounds the buffer).
constexpr size_t kMaxBatchVertices = 1u << 16;
// The largest off-screen picture a capture may ask for, per side, in pixels.
constexpr int kMaxCaptureSide = 8192;

void releaseSlot(void* handle) {
    auto* slot = static_cast<GpuSlot*>(handle);
    for (const auto& e : slot->entries) {
        SDL_DestroyTexture(e.tex);
        e.owner->forgetSlot(slot);
    }
    delete slot;
}

// The blending formula accumulates premultiplied colour in a transparent target; undo it.
void unpremultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255) continue;
        for (size_t c = 0; c < 3; ++c) {
            rgba[i + c] = a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
        }
    }
}

// SDL's software renderer draws two triangles that form an axis-aligned rectangle as a plain
// (possibly mirrored) copy of the picture, which is wrong when the picture is turned a quarter: a
// screen-vertical edge along which u changes, or a horizontal one along which v does. Moving one
// corner by a fraction of a pixel keeps such a triangle off that path.
constexpr float kQuarterTurnNudgePx = 1.f / 64.f;

bool turnsAQuarter(const SDL_Vertex* t) {
    for (int i = 0; i < 3; ++i) {
        const SDL_Vertex& p = t[i];
        const SDL_Vertex& q = t[(i + 1) % 3];
        const bool vertical = p.position.x == q.position.x && p.position.y != q.position.y;
        const bool horizontal = p.position.y == q.position.y && p.position.x != q.position.x;
        if ((vertical && p.tex_coord.x != q.tex_coord.x) || (horizontal && p.tex_coord.y != q.tex_coord.y)) {
            return true;
        }
    }
    return false;
}

// SDL's software renderer blits a turned triangle with whole-number sums of a texel coordinate
// times twice the triangle's area in target pixels, in 32 bits with two bits of fraction: once
// twice the area times the picture's side passes 2^29 they overflow and it reads far outside the
// picture (a crash: measured with a plain SDL program, 708 × 750 pixels of a 1024-texel picture
// crash and 708 × 700 do not; seen in the game with the room photo turned sideways on a phone).
// A triangle is split until that product keeps a factor of two to spare.
constexpr double kLargestBlitProduct = 268435456.0;  // 2^28

double doubledArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const double abx = b.position.x - a.position.x, aby = b.position.y - a.position.y;
    const double acx = c.position.x - a.position.x, acy = c.position.y - a.position.y;
    return std::abs(abx * acy - aby * acx);
}

// The corner a fraction f of the way from a to b: position, colour and texture coordinates.
SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float f) {
    const auto mix = [f](float x, float y) { return x + (y - x) * f; };
    const auto mix8 = [f](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * f)); };
    return SDL_Vertex{{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
                      {mix8(a.color.r, b.color.r), mix8(a.color.g, b.color.g), mix8(a.color.b, b.color.b),
                       mix8(a.color.a, b.color.a)},
                      {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// The four corners are those of a rectangle standing straight on the target (copied, not blitted
// as triangles, by the software renderer).
bool axisAligned(const SDL_Vertex* q) {
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint a = q[i].position, b = q[(i + 1) % 4].position;
        if (a.x != b.x && a.y != b.y) return false;
    }
    return true;
}

// SDL's software renderer also reads outside the picture when it copies a mirrored rectangle that
// reaches past the target's edge (seen with the mirrored background bands on tall windows). An
// axis-aligned textured rectangle is therefore cut to the target here, its texture coordinates
// following, and handed over with its corners in one fixed order. Returns false when nothing of it
// is inside the target. Corners of other shapes, or of mixed colours, are left as they are.
bool clipRectangle(SDL_Vertex* q, float widthPx, float heightPx) {
    const float xa = std::min({q[0].position.x, q[1].position.x, q[2].position.x, q[3].position.x});
    const float xb = std::max({q[0].position.x, q[1].position.x, q[2].position.x, q[3].position.x});
    const float ya = std::min({q[0].position.y, q[1].position.y, q[2].position.y, q[3].position.y});
    const float yb = std::max({q[0].position.y, q[1].position.y, q[2].position.y, q[3].position.y});
    if (!(xb > xa) || !(yb > ya)) return true;
    const SDL_Vertex* at[2][2] = {};  // [x is xb][y is yb]
    for (int i = 0; i < 4; ++i) {
        const bool right = q[i].position.x == xb, top = q[i].position.y == yb;
        if ((!right && q[i].position.x != xa) || (!top && q[i].position.y != ya)) return true;
        if (at[right][top]) return true;
        at[right][top] = &q[i];
        const SDL_Color& c = q[i].color;
        if (c.r != q[0].color.r || c.g != q[0].color.g || c.b != q[0].color.b || c.a != q[0].color.a) return true;
    }
    const SDL_FPoint t00 = at[0][0]->tex_coord, t10 = at[1][0]->tex_coord, t01 = at[0][1]->tex_coord;
    const float cxa = std::max(xa, 0.f), cxb = std::min(xb, widthPx);
    const float cya = std::max(ya, 0.f), cyb = std::min(yb, heightPx);
    if (!(cxb > cxa) || !(cyb > cya)) return false;
    const auto texAt = [&](float x, float y) {
        const float fx = (x - xa) / (xb - xa), fy = (y - ya) / (yb - ya);
        return SDL_FPoint{t00.x + fx * (t10.x - t00.x) + fy * (t01.x - t00.x),
                          t00.y + fx * (t10.y - t00.y) + fy * (t01.y - t00.y)};
    };
    const SDL_Color c = q[0].color;
    const float xs[4] = {cxa, cxb, cxb, cxa}, ys[4] = {cya, cya, cyb, cyb};
    for (int i = 0; i < 4; ++i) q[i] = SDL_Vertex{{xs[i], ys[i]}, c, texAt(xs[i], ys[i])};
    return true;
}

bool sameCorner(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

SDL_BlendMode sdlBlend(BlendMode b) { return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* sdl, SDL_Surface* surface, bool presents)
    : sdl_(sdl), surface_(surface), presents_(presents) {
    batch_.reserve(4096);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() {
    for (GpuSlot* slot : slots_) {
        auto& es = slot->entries;
        for (const auto& e : es) {
            if (e.owner == this) SDL_DestroyTexture(e.tex);
        }
        es.erase(std::remove_if(es.begin(), es.end(), [this](const auto& e) { return e.owner == this; }), es.end());
    }
    SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

Size SdlRenderer::targetSizePx() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

SDL_Texture* SdlRenderer::gpuTextureFor(Texture* texture, bool* opaque) {
    auto* slot = static_cast<GpuSlot*>(texture->gpuHandle);
    if (slot) {
        for (const auto& e : slot->entries) {
            if (e.owner != this) continue;
            if (opaque) *opaque = e.opaque;
            return e.tex;
        }
    }
    const int w = texture->width(), h = texture->height();
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Texture* tex = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex) {
        logWarning("render: cannot make a %dx%d texture for \"%s\": %s", w, h, texture->fileName().c_str(),
                   SDL_GetError());
        return nullptr;
    }
    const std::vector<uint8_t>& rgba = texture->rgba();
    SDL_UpdateTexture(tex, nullptr, rgba.data(), w * 4);
    bool solid = true;
    for (size_t i = 3; solid && i < rgba.size(); i += 4) solid = rgba[i] == 255;
    // The texture holds the pixels now: the picture's own copy would only double them.
    texture->releasePixels();
    // A window rarely has the design area's size: pictures stretched or shrunk there (and turned
    // ones anywhere) look smooth rather than blocky. Where a picture lands pixel for pixel the
    // linear filter reads texel centres and draws it unchanged.
    if (presents_) SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    if (!slot) {
        slot = new GpuSlot;
        texture->gpuHandle = slot;
        texture->gpuRelease = &releaseSlot;
    }
    slot->entries.push_back({this, tex, solid});
    slots_.insert(slot);
    if (opaque) *opaque = solid;
    return tex;
}

void SdlRenderer::drawTriangles(Texture* texture, const Vertex* vertices, int count, BlendMode blend) {
    count -= count % 3;
    if (count <= 0 || !vertices) return;
    bool opaque = false;
    SDL_Texture* tex = texture ? gpuTextureFor(texture, &opaque) : nullptr;
    if (texture && !tex) return;
    if (tex != batchTexture_ || blend != batchBlend_ || batch_.size() >= kMaxBatchVertices) {
        flush();
        batchTexture_ = tex;
        batchBlend_ = blend;
        batchTexelSpan_ = texture ? std::max(texture->width(), texture->height()) : 0;
    }
    const View v = view_;
    const auto toSdl = [&v](const Vertex& s) {
        return SDL_Vertex{{s.x * v.sx + v.ox, s.y * v.sy + v.oy}, {s.r, s.g, s.b, s.a}, {s.u, s.v}};
    };
    for (int i = 0; i < count;) {
        // Two triangles sharing a diagonal (a quad, as drawQuad makes them) go as 4 corners and 6
        // indices: SDL's software renderer then copies axis-aligned ones as rectangles.
        const bool quad =
            i + 6 <= count && sameCorner(vertices[i], vertices[i + 3]) && sameCorner(vertices[i + 2], vertices[i + 4]);
        SDL_Vertex corners[4];
        const int n = quad ? 4 : 3;
        for (int k = 0; k < n; ++k) corners[k] = toSdl(vertices[i + (k == 3 ? 5 : k)]);
        i += quad ? 6 : 3;
        if (quad && tex && !clipRectangle(corners, v.widthPx, v.heightPx)) continue;
        if (clearPending_) settleClear(corners, quad ? 4 : 0, opaque, blend);
        switch (fitToTarget(corners, n, v.widthPx, v.heightPx)) {
            case Fit::Drop:
                continue;
            case Fit::Clip:
                addClipped(corners, quad);
                continue;
            case Fit::Keep:
                break;
        }
        if (quad) {
            addQuad(corners);
        } else {
            addTriangle(corners);
        }
    }
}

bool SdlRenderer::tooLargeToBlit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const {
    return software_ && batchTexture_ && doubledArea(a, b, c) * batchTexelSpan_ > kLargestBlitProduct;
}

void SdlRenderer::addQuad(const SDL_Vertex* corners) {
    if (tooLargeToBlit(corners[0], corners[1], corners[2]) && (turnsAQuarter(corners) || !axisAligned(corners))) {
        // Strips across the longer side, each a quad like the whole: their shared edges run along
        // the picture's own sides, where the blitter leaves no seam (a cut along a diagonal does).
        const double pieces = doubledArea(corners[0], corners[1], corners[2]) * batchTexelSpan_ / kLargestBlitProduct;
        const int n = static_cast<int>(std::ceil(pieces));
        const auto length = [](const SDL_Vertex& a, const SDL_Vertex& b) {
            return std::hypot(b.position.x - a.position.x, b.position.y - a.position.y);
        };
        // Along 0→1 (and 3→2) when that side is the longer one, else along 1→2 (and 0→3).
        const bool alongFirst = length(corners[0], corners[1]) >= length(corners[1], corners[2]);
        const SDL_Vertex& a0 = corners[0];
        const SDL_Vertex& a1 = alongFirst ? corners[1] : corners[3];
        const SDL_Vertex& b0 = alongFirst ? corners[3] : corners[1];
        const SDL_Vertex& b1 = corners[2];
        for (int i = 0; i < n; ++i) {
            const float f0 = static_cast<float>(i) / n, f1 = static_cast<float>(i + 1) / n;
            const SDL_Vertex p0 = between(a0, a1, f0), p1 = between(a0, a1, f1);
            const SDL_Vertex q0 = between(b0, b1, f0), q1 = between(b0, b1, f1);
            // Each strip keeps the whole's corner order, so its turn reads the same.
            const SDL_Vertex piece[4] = {p0, alongFirst ? p1 : q0, q1, alongFirst ? q0 : p1};
            addQuad(piece);
        }
        return;
    }
    const int base = static_cast<int>(batch_.size());
    batch_.insert(batch_.end(), corners, corners + 4);
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    if (batchTexture_ && turnsAQuarter(&batch_[base])) batch_[base + 1].position.x += kQuarterTurnNudgePx;
}

void SdlRenderer::addTriangle(const SDL_Vertex* corners) {
    if (tooLargeToBlit(corners[0], corners[1], corners[2])) {
        // Halve the longest edge: both halves have half the area and stay well shaped.
        int longest = 0;
        double best = -1;
        for (int i = 0; i < 3; ++i) {
            const SDL_FPoint p = corners[i].position, q = corners[(i + 1) % 3].position;
            const double d = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
            if (d > best) best = d, longest = i;
        }
        const SDL_Vertex& p = corners[longest];
        const SDL_Vertex& q = corners[(longest + 1) % 3];
        const SDL_Vertex& r = corners[(longest + 2) % 3];
        const SDL_Vertex m = between(p, q, 0.5f);
        const SDL_Vertex first[3] = {p, m, r}, second[3] = {m, q, r};
        addTriangle(first);
        addTriangle(second);
        return;
    }
    const int base = static_cast<int>(batch_.size());
    batch_.insert(batch_.end(), corners, corners + 3);
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
    if (batchTexture_ && turnsAQuarter(&batch_[base])) batch_[base].position.x += kQuarterTurnNudgePx;
}

void SdlRenderer::addClipped(const SDL_Vertex* corners, bool quad) {
    const SDL_Vertex halves[2][3] = {{corners[0], corners[1], corners[2]}, {corners[0], corners[2], corners[3]}};
    for (int h = 0; h < (quad ? 2 : 1); ++h) {
        SDL_Vertex cut[kMostClippedCorners];
        const int n = clipToGuardBand(halves[h], view_.widthPx, view_.heightPx, cut);
        for (int k = 1; k + 1 < n; ++k) {
            const SDL_Vertex fan[3] = {cut[0], cut[k], cut[k + 1]};
            addTriangle(fan);
        }
    }
}

// Whether the corners are an upright rectangle over the whole w × h target.
static bool coversTarget(const SDL_Vertex* c, int n, float w, float h) {
    if (n != 4) return false;
    const float x0 = std::min(c[0].position.x, c[2].position.x), x1 = std::max(c[0].position.x, c[2].position.x);
    const float y0 = std::min(c[0].position.y, c[2].position.y), y1 = std::max(c[0].position.y, c[2].position.y);
    for (int k = 0; k < 4; ++k) {
        const SDL_FPoint p = c[k].position;
        if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
        if (c[k].color.a != 255) return false;
    }
    return x0 <= 0.f && y0 <= 0.f && x1 >= w && y1 >= h;
}

void SdlRenderer::settleClear(const SDL_Vertex* corners, int n, bool opaqueTexture, BlendMode blend) {
    // Blended over anything, an opaque texel gives itself; an added one would not.
    if (opaqueTexture && blend == BlendMode::Normal && coversTarget(corners, n, view_.widthPx, view_.heightPx)) {
        clearPending_ = false;
        return;
    }
    clearIfPending();
}

void SdlRenderer::clearIfPending() {
    if (!clearPending_) return;
    clearPending_ = false;
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, clearColor_.r, clearColor_.g, clearColor_.b, 255);
    SDL_RenderClear(sdl_);
}

void SdlRenderer::flush() {
    if (batch_.empty()) return;
    if (batchTexture_) {
        SDL_SetTextureBlendMode(batchTexture_, sdlBlend(batchBlend_));
    } else {
        SDL_SetRenderDrawBlendMode(sdl_, sdlBlend(batchBlend_));
    }
    SDL_RenderGeometry(sdl_, batchTexture_, batch_.data(), static_cast<int>(batch_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    if (recording_) recording_->push_back({batchTexture_, sdlBlend(batchBlend_), batch_, indices_});
    batch_.clear();
    indices_.clear();
}

void SdlRenderer::drawVeil(uint8_t veil) {
    if (veil == 0) return;
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, veil);
    SDL_RenderFillRect(sdl_, nullptr);
    if (recording_) {
        const SDL_Color c{0, 0, 0, veil};
        const float w = view_.widthPx, h = view_.heightPx;
        std::vector<SDL_Vertex> corners = {{{0, 0}, c, {}}, {{w, 0}, c, {}}, {{w, h}, c, {}}, {{0, h}, c, {}}};
        recording_->push_back({nullptr, SDL_BLENDMODE_BLEND, std::move(corners), {0, 1, 2, 0, 2, 3}});
    }
}

void SdlRenderer::drawScene() {
    Director& d = Director::get();
    SDL_SetRenderTarget(sdl_, nullptr);
    const Size px = targetSizePx();
    const Size design = d.getWinSize();
    const bool whole = gameViewPx_.size.width <= 0.f || gameViewPx_.size.height <= 0.f;
    const Rect v = whole ? Rect{0.f, 0.f, px.width, px.height} : gameViewPx_;
    // Exact fit: each axis is stretched on its own, so the design area fills the view.
    view_ = {v.size.width / design.width,
             -v.size.height / design.height,
             v.getMinX(),
             px.height - v.getMinY(),
             px.width,
             px.height};
    const SDL_Rect clip{static_cast<int>(std::lround(v.getMinX())),
                        static_cast<int>(std::lround(px.height - v.getMaxY())),
                        static_cast<int>(std::lround(v.size.width)), static_cast<int>(std::lround(v.size.height))};
    if (!whole) SDL_RenderSetClipRect(sdl_, &clip);
    clearColor_ = d.getClearColor();
    clearPending_ = true;
    Scene* shown = d.getOutgoingScene() ? d.getOutgoingScene() : d.getRunningScene();
    if (presents_) textScale_ = std::max(view_.sx, -view_.sy);
    if (shown) shown->visit(*this, Affine::identity(), 255);
    clearIfPending();  // nothing was drawn
    flush();
    textScale_ = 1.f;
    drawVeil(d.getTransitionVeil());
    flush();
    if (!whole) SDL_RenderSetClipRect(sdl_, nullptr);
    if (overlay_) {
        view_ = {1.f, -1.f, 0.f, px.height, px.width, px.height};
        overlay_(*this, overlayUser_);
        flush();
    }
}

void SdlRenderer::renderFrame() {
    drawScene();
    // Off screen there is nothing to present, but the queued drawing must reach the surface.
    if (presents_) {
        SDL_RenderPresent(sdl_);
    } else {
        SDL_RenderFlush(sdl_);
    }
}

bool SdlRenderer::readTarget(int w, int h, std::vector<uint8_t>& rgba) {
    rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) {
        logWarning("render: cannot read pixels back: %s", SDL_GetError());
        rgba.clear();
        return false;
    }
    return true;
}

bool SdlRenderer::readFrame(std::vector<uint8_t>& rgba, int& widthPx, int& heightPx) {
    drawScene();
    const Size px = targetSizePx();
    widthPx = static_cast<int>(px.width);
    heightPx = static_cast<int>(px.height);
    return readTarget(widthPx, heightPx, rgba);
}

bool SdlRenderer::captureNode(Node* node, int width, int height, const Affine& transform, std::vector<uint8_t>& rgba) {
    if (!node || width <= 0 || height <= 0 || width > kMaxCaptureSide || height > kMaxCaptureSide) {
        logWarning("render: cannot capture a %dx%d picture", width, height);
        return false;
    }
    flush();
    SDL_Texture* target = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        logWarning("render: cannot make a %dx%d off-screen picture: %s", width, height, SDL_GetError());
        return false;
    }
    SDL_Texture* previousTarget = SDL_GetRenderTarget(sdl_);
    const View savedView = view_;
    SDL_SetRenderTarget(sdl_, target);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    SDL_RenderClear(sdl_);
    view_ = {1.f, -1.f, 0.f, static_cast<float>(height), static_cast<float>(width), static_cast<float>(height)};
    const Node* parent = node->getParent();
    const Affine parentWorld = parent ? parent->getNodeToWorldTransform() : Affine::identity();
    node->visit(*this, transform.concat(parentWorld), 255);
    flush();
    const bool ok = readTarget(width, height, rgba);
    if (ok) unpremultiply(rgba);
    SDL_SetRenderTarget(sdl_, previousTarget);
    view_ = savedView;
    SDL_DestroyTexture(target);
    return ok;
}

}  // namespace eng
