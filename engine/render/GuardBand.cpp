/*
 * Sorts shapes by how far they reach from the target and cuts the far-reaching ones. fitToTarget()
 * looks only at the bounding box. For Fit::Clip the caller passes each triangle to
 * clipToGuardBand(), which runs it through one pass per band edge, each pass cutting what the last
 * one left. The cutting relies on finite corners, which fitToTarget() has checked by then.
 */
#include "engine/render/GuardBand.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// With t from 0 to 1 the result stays between a and b, so the narrowing cannot wrap: 0 and 255 at
// 0.5 give 127.5, rounded to 128.
uint8_t mix(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
}

SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    const auto lerp = [t](float x, float y) { return x + (y - x) * t; };
    return {{lerp(a.position.x, b.position.x), lerp(a.position.y, b.position.y)},
            {mix(a.color.r, b.color.r, t), mix(a.color.g, b.color.g, t), mix(a.color.b, b.color.b, t),
             mix(a.color.a, b.color.a, t)},
            {lerp(a.tex_coord.x, b.tex_coord.x), lerp(a.tex_coord.y, b.tex_coord.y)}};
}

// One edge of the band: points with (x or y) × sign ≤ limit × sign are inside.
struct Edge {
    bool onX;
    float limit;
    float sign;  // +1: keep below the limit, -1: keep above it
    // Signed distance past the edge, negative inside. For the left edge (limit -1024, sign -1), x
    // = -1100 gives 76, which is outside.
    float inside(const SDL_Vertex& v) const { return ((onX ? v.position.x : v.position.y) - limit) * sign; }
};

// One pass of polygon clipping against an edge; the count of corners left.
int clipAgainst(const SDL_Vertex* in, int n, const Edge& e, SDL_Vertex* out) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const SDL_Vertex& a = in[i];
        const SDL_Vertex& b = in[(i + 1) % n];
        const float da = e.inside(a), db = e.inside(b);
        if (da <= 0) out[m++] = a;
        // Strictly opposite signs keep the divisor from being zero, and a corner exactly on the
        // edge is not added twice. With da = -100 and db = 300, t is 0.25.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out[m++] = between(a, b, da / (da - db));
    }
    return m;
}

}  // namespace

Fit fitToTarget(const SDL_Vertex* corners, int n, float widthPx, float heightPx) {
    float xa = corners[0].position.x, xb = xa, ya = corners[0].position.y, yb = ya;
    for (int i = 0; i < n; ++i) {
        const SDL_FPoint p = corners[i].position;
        // This has to come before the min and max, which would silently skip a NaN.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return Fit::Drop;
        xa = std::min(xa, p.x);
        xb = std::max(xb, p.x);
        ya = std::min(ya, p.y);
        yb = std::max(yb, p.y);
    }
    if (xb < 0.f || ya > heightPx || yb < 0.f || xa > widthPx) return Fit::Drop;
    const bool inBand =
        xa >= -kGuardBandPx && xb <= widthPx + kGuardBandPx && ya >= -kGuardBandPx && yb <= heightPx + kGuardBandPx;
    return inBand ? Fit::Keep : Fit::Clip;
}

int clipToGuardBand(const SDL_Vertex* triangle, float widthPx, float heightPx, SDL_Vertex* out) {
    const Edge edges[] = {{true, -kGuardBandPx, -1.f},
                          {true, widthPx + kGuardBandPx, 1.f},
                          {false, -kGuardBandPx, -1.f},
                          {false, heightPx + kGuardBandPx, 1.f}};
    // A pass adds at most one corner to a convex polygon, so four passes leave at most 3 + 4 = 7.
    SDL_Vertex a[kMostClippedCorners], b[kMostClippedCorners];
    std::copy(triangle, triangle + 3, a);
    int n = 3;
    for (const Edge& e : edges) {
        n = clipAgainst(a, n, e, b);
        std::copy(b, b + n, a);
        if (n == 0) return 0;
    }
    std::copy(a, a + n, out);
    return n;
}

}  // namespace eng
