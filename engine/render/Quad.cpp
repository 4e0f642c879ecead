/*
 * Places a picture's rectangle with the transform and hands it to drawTriangles() as two
 * triangles.
 */
#include "engine/Renderer.h"

namespace eng {

void Renderer::drawQuad(Texture* texture, const Affine& world, Size size, Color4B tint, bool flipX, bool flipY,
                        BlendMode blend) {
    // Local y = 0 is the picture's bottom row, which is v = 1 (texture rows run downwards).
    const float uLeft = flipX ? 1.f : 0.f, uRight = 1.f - uLeft;
    const float vBottom = flipY ? 0.f : 1.f, vTop = 1.f - vBottom;
    const Vec2 bl = world.apply({0.f, 0.f});
    const Vec2 br = world.apply({size.width, 0.f});
    const Vec2 tr = world.apply({size.width, size.height});
    const Vec2 tl = world.apply({0.f, size.height});
    const auto vert = [&](Vec2 p, float u, float v) { return Vertex{p.x, p.y, u, v, tint.r, tint.g, tint.b, tint.a}; };
    // The order matters: SdlRenderer::drawTriangles() recognises a quad by vertex 0 equalling 3
    // and 2 equalling 4, then takes 0, 1, 2 and 5 as its corners. Otherwise it draws two separate
    // triangles.
    const Vertex quad[6] = {vert(bl, uLeft, vBottom), vert(br, uRight, vBottom), vert(tr, uRight, vTop),
                            vert(bl, uLeft, vBottom), vert(tr, uRight, vTop),    vert(tl, uLeft, vTop)};
    drawTriangles(texture, quad, 6, blend);
}

}  // namespace eng
