// A progress indicator that shows part of a sprite's picture: a radial sweep or a bar.
#pragma once

#include <vector>

#include "engine/Node.h"

namespace eng {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };
    // Shows `sprite`'s picture (the sprite is kept as an internal child and not drawn by itself).
    static ProgressTimer* create(Sprite* sprite);

    void setType(Type t) { type_ = t; }
    // 0-100, clamped.
    void setPercentage(float percent);
    float getPercentage() const { return percent_; }
    // Radial: the centre of the sweep; bar: where the bar grows from (0..1 of the content size).
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    // Bar: (1, 0) grows horizontally, (0, 1) vertically.
    void setBarChangeRate(Vec2 r) { barChangeRate_ = r; }
    // Radial: counter-clockwise instead of clockwise.
    void setReverseDirection(bool r) { reverse_ = r; }
    Sprite* getSprite() const { return sprite_; }

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;
    const char* typeName() const override { return "ProgressTimer"; }

protected:
    ProgressTimer();

private:
    // The shown part as triangles in local points: a bar's rectangle, or the radial sweep's fan.
    std::vector<Vec2> barTriangles(Size s) const;
    std::vector<Vec2> radialTriangles(Size s) const;

    Sprite* sprite_ = nullptr;      // the picture source (owned as a hidden child)
    Type type_ = Type::Radial;      // how the part is cut
    float percent_ = 0.f;           // 0-100
    Vec2 midpoint_{0.5f, 0.5f};     // fraction of content size
    Vec2 barChangeRate_{1.f, 1.f};  // bar growth axes
    bool reverse_ = false;          // radial direction
};

}  // namespace eng
