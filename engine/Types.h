// Value types shared by the whole engine: points, sizes, rectangles, colours and 2D affine transforms.
#pragma once

#include <cstdint>

namespace eng {

// A 2D point or vector in design points (or a node's local points).
struct Vec2 {
    float x = 0.f;  // horizontal, points
    float y = 0.f;  // vertical, points (upwards)

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const;
    float distance(Vec2 o) const { return (*this - o).length(); }
};

// A width and height in points.
struct Size {
    float width = 0.f;   // points
    float height = 0.f;  // points

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

// An axis-aligned rectangle: lower-left corner and size.
struct Rect {
    Vec2 origin;  // lower-left corner
    Size size;    // extent

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    // True when p lies inside or on the border.
    bool containsPoint(Vec2 p) const;
    bool intersectsRect(const Rect& r) const;
};

// An opaque colour, 0-255 per channel (a node's tint).
struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
    static const Color3B WHITE;
    static const Color3B BLACK;
};

// A colour with alpha, 0-255 per channel.
struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

// A colour with alpha, 0-1 per channel (particle colours).
struct Color4F {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr bool operator==(const Color4F&) const = default;
};

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    static constexpr Affine identity() { return {}; }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The transform that applies `inner` first, then this one.
    Affine concat(const Affine& inner) const;
    Affine inverse() const;
    // The bounding box of r after this transform.
    Rect applyRect(const Rect& r) const;
};

}  // namespace eng
