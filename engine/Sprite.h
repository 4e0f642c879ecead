// A picture on screen. Replacing the picture keeps position, z-order, scale and anchor; the
// content size becomes the new picture's size.
#pragma once

#include <string>

#include "engine/Node.h"

namespace eng {

class Texture;

class Sprite : public Node {
public:
    // A sprite showing the picture file (a placeholder when missing); anchor (0.5, 0.5).
    static Sprite* create(const std::string& fileName);
    // A sprite without a picture (content size 0, draws nothing).
    static Sprite* create();

    void setTexture(const std::string& fileName);
    Texture* getTexture() const { return texture_; }
    // The picture's file name as the game named it, "" when none.
    const std::string& getFileName() const { return fileName_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;
    const char* typeName() const override { return "Sprite"; }

protected:
    Sprite();

private:
    Texture* texture_ = nullptr;  // cached picture, not owned
    std::string fileName_;        // as passed by the game
    bool flipX_ = false;          // mirrored left-right
    bool flipY_ = false;          // mirrored top-bottom
};

}  // namespace eng
