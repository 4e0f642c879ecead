// Where a control's picture is drawn, for tests that aim at what the player sees: boxes in design
// points, the box of a picture's visible pixels, and the window shapes the game is played in.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Types.h"
#include "host/Options.h"

namespace gametest {

using Rgba = const uint8_t*;  // one straight RGBA8 pixel

struct Window {
    const char* name;
    int w, h;  // pixels
};
// The portrait windows: the tablet and the phone whose fit compresses the scenes vertically.
inline constexpr Window kPortraitWindows[] = {{"tablet", 768, 1024}, {"phone", 1080, 1920}};
// The landscape windows: the tablet and the phone whose fit compresses the scenes horizontally.
inline constexpr Window kLandscapeWindows[] = {{"landscape", 1024, 768}, {"landscapePhone", 1920, 1080}};
// Every window shape the game is played in.
inline constexpr Window kAllWindows[] = {
    {"tablet", 768, 1024}, {"landscape", 1024, 768}, {"phone", 1080, 1920}, {"landscapePhone", 1920, 1080}};
// Launch options for a window of that shape.
inline host::Options windowed(const Window& win) {
    host::Options opts;
    opts.windowWidthPx = win.w;
    opts.windowHeightPx = win.h;
    return opts;
}

inline bool isLandscape(const Window& win) { return win.w > win.h; }
// The design area a window leads to, in design points.
inline eng::Rect designArea(const Window& win) {
    return isLandscape(win) ? eng::Rect{0, 0, 1024, 768} : eng::Rect{0, 0, 768, 1024};
}

inline eng::Rect boxOf(const nlohmann::json& node) {
    const nlohmann::json& b = node["box"];
    return {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
}

// A rectangle of the node's content in design points (the box of its four corners).
inline eng::Rect worldRect(const eng::Node* n, const eng::Rect& local) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const eng::Vec2 c :
         {eng::Vec2(local.getMinX(), local.getMinY()), eng::Vec2(local.getMaxX(), local.getMinY()),
          eng::Vec2(local.getMinX(), local.getMaxY()), eng::Vec2(local.getMaxX(), local.getMaxY())}) {
        const eng::Vec2 w = n->convertToWorldSpace(c);
        x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The node's whole content in design points.
inline eng::Rect worldBox(const eng::Node* n) {
    const eng::Size size = n->getContentSize();
    return worldRect(n, {0, 0, size.width, size.height});
}

inline eng::Rect grown(const eng::Rect& r, float by) {
    return {r.getMinX() - by, r.getMinY() - by, r.size.width + 2 * by, r.size.height + 2 * by};
}

inline bool inside(const eng::Rect& inner, const eng::Rect& outer) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

// The part of r inside area; empty when they do not meet.
inline eng::Rect clipped(const eng::Rect& r, const eng::Rect& area) {
    const float x0 = std::max(r.getMinX(), area.getMinX()), x1 = std::min(r.getMaxX(), area.getMaxX());
    const float y0 = std::max(r.getMinY(), area.getMinY()), y1 = std::min(r.getMaxY(), area.getMaxY());
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

inline std::string str(const eng::Rect& r) {
    return "[" + std::to_string(r.getMinX()) + ", " + std::to_string(r.getMinY()) + ", " + std::to_string(r.getMaxX()) +
           ", " + std::to_string(r.getMaxY()) + "]";
}

// A pixel the player sees.
inline bool anyInk(Rgba p) { return p[3] > 128; }

// The map card's Play button green, told apart from the living room card's teal and from gold
// blended on it.
inline bool playGreen(Rgba p) { return p[3] > 200 && p[1] > p[0] + 60 && p[1] > p[2] + 60; }

// The smallest rectangle holding every pixel of the picture that `ink` accepts, in the picture's
// own points with the origin at its lower left (as a node's content); empty when none does.
inline eng::Rect inkBox(const std::string& picture, bool (*ink)(Rgba) = anyInk) {
    const eng::Texture* t = eng::TextureCache::get().load(picture);
    int minX = t->width(), maxX = -1, minRow = t->height(), maxRow = -1;
    for (int row = 0; row < t->height(); ++row) {
        for (int x = 0; x < t->width(); ++x) {
            if (!ink(&t->rgba()[static_cast<size_t>((row * t->width() + x) * 4)])) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minRow = std::min(minRow, row), maxRow = std::max(maxRow, row);
        }
    }
    if (maxX < 0) return {};
    return {float(minX), float(t->height() - 1 - maxRow), float(maxX - minX + 1), float(maxRow - minRow + 1)};
}

// Where a rectangle of an unrotated sprite's picture lands in design points, from the sprite's box.
inline eng::Rect onScreen(const nlohmann::json& sprite, const eng::Rect& inPicture) {
    const eng::Rect box = boxOf(sprite);
    const float sx = box.size.width / sprite["w"].get<float>(), sy = box.size.height / sprite["h"].get<float>();
    return {box.getMinX() + inPicture.getMinX() * sx, box.getMinY() + inPicture.getMinY() * sy,
            inPicture.size.width * sx, inPicture.size.height * sy};
}

// The node shows: it and every node above it are visible, unscaled to nothing and not transparent.
inline bool showing(const eng::Node* n) {
    for (; n; n = n->getParent()) {
        if (!n->isVisible() || n->getScaleX() == 0.f || n->getScaleY() == 0.f || n->getOpacity() == 0) return false;
    }
    return true;
}

// Where the sprite's pixels are drawn, in design points; a flipped picture draws mirrored.
inline eng::Rect drawnBox(const eng::Sprite* s, bool (*ink)(Rgba) = anyInk) {
    eng::Rect local = inkBox(s->getFileName(), ink);
    const eng::Size size = s->getContentSize();
    if (s->isFlippedX()) local.origin.x = size.width - local.getMaxX();
    if (s->isFlippedY()) local.origin.y = size.height - local.getMaxY();
    return worldRect(s, local);
}

}  // namespace gametest
