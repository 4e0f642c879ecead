#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace eng {

namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

// The direction of a sweep angle: 0 is straight up, growing clockwise (or counter-clockwise).
Vec2 sweepDir(float angle, bool reverse) { return {reverse ? -std::sin(angle) : std::sin(angle), std::cos(angle)}; }

// The sweep angle (0..2π) of the direction d.
float sweepAngle(Vec2 d, bool reverse) {
    float a = std::atan2(reverse ? -d.x : d.x, d.y);
    return a < 0.f ? a + kTwoPi : a;
}

// Where a ray from c (inside the rectangle 0..w × 0..h) leaves it.
Vec2 rayExit(Vec2 c, Vec2 d, float w, float h) {
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (w - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (h - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    return c + d * t;
}

}  // namespace

ProgressTimer::ProgressTimer() { setAnchorPoint({0.5f, 0.5f}); }

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* p = new ProgressTimer();
    p->sprite_ = sprite;
    if (sprite) {
        // Kept as a child so it lives as long as the timer; the timer draws its picture itself.
        sprite->setVisible(false);
        p->addChild(sprite);
        p->setContentSize(sprite->getContentSize());
    }
    return p;
}

void ProgressTimer::setPercentage(float percent) {
    percent_ = std::isnan(percent) ? 0.f : std::clamp(percent, 0.f, 100.f);
}

void ProgressTimer::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    if (!sprite_ || !sprite_->getTexture() || percent_ <= 0.f || opacity == 0) return;
    if (getContentSize() != sprite_->getContentSize()) setContentSize(sprite_->getContentSize());
    const Size s = getContentSize();
    if (s.width <= 0.f || s.height <= 0.f) return;
    const Color3B c = getColor();
    const Color4B tint{c.r, c.g, c.b, opacity};
    std::vector<Vec2> tris = type_ == Type::Bar ? barTriangles(s) : radialTriangles(s);
    std::vector<Vertex> verts;
    verts.reserve(tris.size());
    for (Vec2 p : tris) {
        const Vec2 w = world.apply(p);
        float u = p.x / s.width, v = 1.f - p.y / s.height;
        if (sprite_->isFlippedX()) u = 1.f - u;
        if (sprite_->isFlippedY()) v = 1.f - v;
        verts.push_back({w.x, w.y, u, v, tint.r, tint.g, tint.b, tint.a});
    }
    renderer.drawTriangles(sprite_->getTexture(), verts.data(), static_cast<int>(verts.size()));
}

std::vector<Vec2> ProgressTimer::barTriangles(Size s) const {
    const float p = percent_ / 100.f;
    // A change rate of 0 keeps that axis whole; 1 makes it grow with the percentage.
    const float fx = 1.f - std::clamp(barChangeRate_.x, 0.f, 1.f) * (1.f - p);
    const float fy = 1.f - std::clamp(barChangeRate_.y, 0.f, 1.f) * (1.f - p);
    const float mx = std::clamp(midpoint_.x, 0.f, 1.f), my = std::clamp(midpoint_.y, 0.f, 1.f);
    const float x0 = mx * (1.f - fx) * s.width, x1 = x0 + fx * s.width;
    const float y0 = my * (1.f - fy) * s.height, y1 = y0 + fy * s.height;
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
}

std::vector<Vec2> ProgressTimer::radialTriangles(Size s) const {
    const Vec2 c{std::clamp(midpoint_.x, 0.f, 1.f) * s.width, std::clamp(midpoint_.y, 0.f, 1.f) * s.height};
    const float end = percent_ / 100.f * kTwoPi;
    // The outline of the swept part: where the sweep starts, every corner it passes, where it ends.
    std::vector<std::pair<float, Vec2>> rim;
    for (Vec2 corner : {Vec2{0.f, 0.f}, Vec2{s.width, 0.f}, Vec2{s.width, s.height}, Vec2{0.f, s.height}}) {
        const Vec2 d = corner - c;
        if (d.x == 0.f && d.y == 0.f) continue;
        const float a = sweepAngle(d, reverse_);
        if (a > 0.f && a < end) rim.emplace_back(a, corner);
    }
    std::sort(rim.begin(), rim.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    rim.insert(rim.begin(), {0.f, rayExit(c, sweepDir(0.f, reverse_), s.width, s.height)});
    rim.emplace_back(end, rayExit(c, sweepDir(end, reverse_), s.width, s.height));
    std::vector<Vec2> tris;
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        tris.insert(tris.end(), {c, rim[i].second, rim[i + 1].second});
    }
    return tris;
}

}  // namespace eng
