/*
 * Shows one cached picture as a node. Setting a file name fetches the texture and sizes the node
 * to it; drawing passes both to the renderer with the node's colour and the given opacity.
 */
#include "engine/Sprite.h"

#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace eng {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite* Sprite::create() {
    auto* s = new Sprite();
    return s;
}

Sprite* Sprite::create(const std::string& fileName) {
    Sprite* s = create();
    s->setTexture(fileName);
    return s;
}

void Sprite::setTexture(const std::string& fileName) {
    fileName_ = fileName;
    // An empty name removes the picture, and the content size then falls back to zero.
    texture_ = fileName.empty() ? nullptr : TextureCache::get().load(fileName);
    setContentSize(texture_ ? Size(static_cast<float>(texture_->width()), static_cast<float>(texture_->height()))
                            : Size());
}

void Sprite::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    if (!texture_ || opacity == 0) return;
    const Color3B c = getColor();
    renderer.drawQuad(texture_, world, getContentSize(), {c.r, c.g, c.b, opacity}, flipX_, flipY_);
}

}  // namespace eng
