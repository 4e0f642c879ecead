/*
 * Draws a LayerColor as one quad of its content size, skipping the call at zero opacity.
 */
#include "engine/Node.h"
#include "engine/Renderer.h"

namespace eng {

void LayerColor::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    if (opacity == 0) return;
    const Color3B c = getColor();
    renderer.drawQuad(nullptr, world, getContentSize(), {c.r, c.g, c.b, opacity}, false, false);
}

}  // namespace eng
