// The living room's ten decoration slots, five variants each, and their panel thumbnails. Each
// variant fills its slot's frame (art_room.h) the same way: standing pieces touch the bottom edge
// (the floor), the hanging lamp's chain starts at the top edge, wide pieces keep clear of the
// sofa in the middle of the room.
#include <algorithm>
#include <cmath>
#include <string>

#include "resources/Draw.h"
#include "resources/art_room.h"

namespace res::room {

namespace {

using namespace draw;


// Woods the furniture is made of.
constexpr Rgb kTeak = hex(0x8B5A2B);
constexpr Rgb kWalnut = hex(0x5C3A21);
constexpr Rgb kBrass = hex(0xD4A437);
constexpr Rgb kGlow = hex(0xFFE9A8);   // lamp light
constexpr Rgb kSilver = hex(0xD8E2EA); // mirrors and glass

// A warm halo of light.
void glow(cairo_t* cr, double cx, double cy, double r, double strength = 0.7) {
    circlePath(cr, cx, cy, r);
    fillRadial(cr, cx, cy, r, withAlpha(kGlow, strength), withAlpha(kGlow, 0));
}
// A small flame (diya, candle).
void flame(cairo_t* cr, double cx, double by, double h) {
    glow(cr, cx, by - h * 0.5, h * 1.3, 0.5);
    petalPath(cr, cx, by, h, h * 0.55, 0);
    fill(cr, pal::marigold);
    petalPath(cr, cx, by, h * 0.6, h * 0.3, 0);
    fill(cr, pal::goldLight);
}
// A bowl of flowers or fruit seen from the side, resting on y.
void flowerBowl(cairo_t* cr, double cx, double y, double r, Rgb bowl, Rgb a, Rgb b) {
    for (int i = 0; i < 5; ++i) marigold(cr, cx + (i - 2) * r * 0.42, y - r * 0.55 - (i % 2) * r * 0.22, r * 0.3, i % 2 ? a : b);
    cairo_move_to(cr, cx - r, y - r * 0.5);
    cairo_curve_to(cr, cx - r, y + r * 0.1, cx + r, y + r * 0.1, cx + r, y - r * 0.5);
    cairo_close_path(cr);
    fillLinear(cr, cx - r, 0, lighter(bowl, 0.3), cx + r, 0, darker(bowl, 0.3));
}
// A vase with three flowers, standing on y.
void vase(cairo_t* cr, double cx, double y, double h, Rgb body, Rgb bloom) {
    for (int i = -1; i <= 1; ++i) {
        strokeLine(cr, cx, y - h * 0.8, cx + i * h * 0.35, y - h * 1.35, pal::leaf, 3);
        flower(cr, cx + i * h * 0.35, y - h * 1.4, h * 0.2, 6, bloom, pal::gold, i * 20);
    }
    cairo_move_to(cr, cx - h * 0.12, y - h);
    cairo_curve_to(cr, cx - h * 0.5, y - h * 0.6, cx - h * 0.35, y, cx, y);
    cairo_curve_to(cr, cx + h * 0.35, y, cx + h * 0.5, y - h * 0.6, cx + h * 0.12, y - h);
    cairo_close_path(cr);
    fillLinear(cr, cx - h * 0.4, 0, lighter(body, 0.35), cx + h * 0.4, 0, darker(body, 0.3));
}
// Turned legs under a piece, from y0 down to y1.
void legs(cairo_t* cr, double x0, double x1, double y0, double y1, double width, Rgb c) {
    for (double x : {x0, x1}) {
        cairo_move_to(cr, x - width / 2, y0);
        cairo_line_to(cr, x + width / 2, y0);
        cairo_line_to(cr, x + width * 0.25, y1);
        cairo_line_to(cr, x - width * 0.25, y1);
        cairo_close_path(cr);
        fillLinear(cr, x - width / 2, 0, lighter(c, 0.2), x + width / 2, 0, darker(c, 0.3));
    }
}
// A soft shadow on the floor under a standing piece.
void floorShadow(cairo_t* cr, double cx, double y, double rx) {
    ellipsePath(cr, cx, y - 6, rx, 7);
    fillRadial(cr, cx, y - 6, rx, {0, 0, 0, 0.28}, {0, 0, 0, 0});
}

// ---- Slot 0: the floor, tiles in perspective ----

struct FloorStyle {
    Rgb a, b;      // the two tile colours
    Rgb grout;     // lines between tiles
    double cell;   // tile width at the back wall
    int pattern;   // 0 plain, 1 mottled, 2 planks, 3 checker, 4 star inlay
};
constexpr FloorStyle kFloors[kVariants] = {
    {hex(0xFBF3E4), hex(0xEFE2CB), pal::gold, 130, 0},     // ivory marble with gold lines
    {hex(0xC8643C), hex(0xB0502E), hex(0xF3D9B1), 110, 1}, // terracotta tiles
    {hex(0xA86B3C), hex(0x8E5730), hex(0x5E3820), 300, 2}, // wooden planks
    {pal::teal, pal::ivory, hex(0x0B5E63), 120, 3},        // teal and ivory checks
    {hex(0x8E2436), hex(0x7A1F2B), pal::gold, 150, 4},     // maroon tiles with gold stars
};

void drawFloor(cairo_t* cr, int w, int h, int v) {
    const FloorStyle& s = kFloors[v];
    const double vx = w / 2.0, vy = -1400, back = 14;
    auto scaleAt = [&](double k) { return 1 + k * 0.06; };
    auto yAt = [&](double k) { return vy + (back - vy) * scaleAt(k); };
    Prng rng(0xF100 + v);
    const int rows = 10;
    for (int k = 0; k < rows; ++k) {
        double s0 = scaleAt(k), s1 = scaleAt(k + 1);
        double y0 = yAt(k), y1 = yAt(k + 1);
        double shift = s.pattern == 2 ? (k % 3) * s.cell / 3 : 0;
        for (int c = -14; c <= 14; ++c) {
            double u0 = c * s.cell + shift, u1 = u0 + s.cell;
            double xy[8] = {vx + u0 * s0, y0, vx + u1 * s0, y0, vx + u1 * s1, y1, vx + u0 * s1, y1};
            Rgb tile = ((c + k) & 1) ? s.a : s.b;
            if (s.pattern == 1 || s.pattern == 2) tile = mix(s.a, s.b, rng.uniform(0, 1));
            polygonPath(cr, xy, 4);
            fill(cr, tile);
            polygonPath(cr, xy, 4);
            stroke(cr, s.grout, s.pattern == 2 ? 2.0 : 2.5);
            double cx = vx + (u0 + s.cell / 2) * (s0 + s1) / 2, cy = (y0 + y1) / 2;
            if (s.pattern == 0 && ((c + k) & 1)) {  // a gold diamond inlay at the tile's corner
                double d[8] = {vx + u0 * s0, y0 - 7, vx + u0 * s0 + 12 * s0, y0, vx + u0 * s0, y0 + 7, vx + u0 * s0 - 12 * s0, y0};
                polygonPath(cr, d, 4);
                fill(cr, s.grout);
            }
            if (s.pattern == 4) {
                scoped(cr, [&] {
                    cairo_translate(cr, cx, cy);
                    cairo_scale(cr, 1, 0.45);
                    starPath(cr, 0, 0, s.cell * 0.32 * s0, s.cell * 0.14 * s0, 8);
                    fill(cr, withAlpha(s.grout, 0.85));
                });
            }
        }
    }
    // Polish: the back is in shadow, the front catches the light.
    cairo_rectangle(cr, 0, back, w, h - back);
    fillLinear(cr, 0, back, {0, 0, 0, 0.22}, 0, h * 0.6, {1, 1, 1, 0.08});
    // The skirting along the wall.
    fillRect(cr, 0, 0, w, back, darker(s.grout, 0.25));
    fillRect(cr, 0, 0, w, 4, lighter(s.grout, 0.3));
}

// ---- Slot 1: wall art above the sofa ----

void frame(cairo_t* cr, double x, double y, double w, double h, Rgb c, double t) {
    softShadow(cr, [=](cairo_t* k) { cairo_rectangle(k, x, y, w, h); }, 4, 6, 8);
    shadedRect(cr, x, y, w, h, 4, c);
    dotBorder(cr, x + t / 2, y + t / 2, w - t, h - t, 2, 14, 2.2, lighter(c, 0.5));
}

void drawWallArt(cairo_t* cr, int w, int h, int v) {
    const double cx = w / 2.0, cy = h / 2.0;
    switch (v) {
        case 0: {  // a peacock on teal in a gold frame
            frame(cr, 14, 14, w - 28, h - 28, pal::gold, 18);
            fillRect(cr, 32, 32, w - 64, h - 64, pal::tealDark);
            for (int i = 0; i < 9; ++i) {
                double a = -70 + i * 17.5;
                petalPath(cr, cx + 20, cy + 40, 100, 34, a);
                fill(cr, i % 2 ? pal::teal : hex(0x1FA37A));
                double r = a * kPi / 180;
                circlePath(cr, cx + 20 + std::sin(r) * 80, cy + 40 - std::cos(r) * 80, 9);
                fill(cr, pal::gold);
                circlePath(cr, cx + 20 + std::sin(r) * 80, cy + 40 - std::cos(r) * 80, 4);
                fill(cr, hex(0x1B3FA0));
            }
            ellipsePath(cr, cx - 10, cy + 40, 20, 32);
            fill(cr, hex(0x1B3FA0));
            circlePath(cr, cx - 22, cy + 2, 11);
            fill(cr, hex(0x1B3FA0));
            strokeLine(cr, cx - 22, cy - 8, cx - 26, cy - 20, pal::gold, 2);
            break;
        }
        case 1: {  // a round mirror in a sunburst
            for (int i = 0; i < 24; ++i) {
                petalPath(cr, cx, cy, 104, 16, i * 15);
                fill(cr, i % 2 ? pal::gold : pal::goldDark);
            }
            circlePath(cr, cx, cy, 72);
            fill(cr, pal::goldDark);
            circlePath(cr, cx, cy, 64);
            fillLinear(cr, cx - 60, cy - 60, hex(0xF3FAFF), cx + 60, cy + 60, hex(0x9FB8C8));
            cairo_move_to(cr, cx - 40, cy - 10);
            cairo_line_to(cr, cx - 10, cy - 42);
            stroke(cr, withAlpha(pal::white, 0.8), 6);
            dotRing(cr, cx, cy, 68, 28, 2.5, pal::goldLight);
            break;
        }
        case 2: {  // a decorated elephant in a magenta frame
            frame(cr, 10, 10, w - 20, h - 20, pal::magenta, 18);
            fillRect(cr, 28, 28, w - 56, h - 56, pal::marigold);
            dotRing(cr, cx, cy, 70, 20, 3, withAlpha(pal::vermilion, 0.5));
            ellipsePath(cr, cx + 10, cy + 10, 62, 40);
            fill(cr, hex(0x6E6A8E));
            circlePath(cr, cx - 45, cy - 8, 28);
            fill(cr, hex(0x6E6A8E));
            cairo_move_to(cr, cx - 66, cy);
            cairo_curve_to(cr, cx - 80, cy + 30, cx - 70, cy + 60, cx - 56, cy + 62);
            stroke(cr, hex(0x6E6A8E), 12);
            for (double lx : {cx - 25, cx - 2, cx + 25, cx + 48}) fillRect(cr, lx - 8, cy + 35, 16, 38, hex(0x5E5A7E));
            cairo_rectangle(cr, cx - 10, cy - 28, 50, 48);
            fill(cr, pal::vermilion);
            dotBorder(cr, cx - 8, cy - 26, 46, 44, 2, 9, 2, pal::gold);
            circlePath(cr, cx - 52, cy - 14, 3.5);
            fill(cr, pal::black);
            break;
        }
        case 3: {  // a carved wooden wall clock
            circlePath(cr, cx, cy, 100);
            fillLinear(cr, cx - 100, cy - 100, lighter(kTeak, 0.2), cx + 100, cy + 100, kWalnut);
            for (int i = 0; i < 12; ++i) flower(cr, cx + 90 * std::sin(i * kPi / 6), cy - 90 * std::cos(i * kPi / 6), 9, 5, pal::gold, pal::vermilion);
            circlePath(cr, cx, cy, 74);
            fill(cr, pal::ivory);
            for (int i = 0; i < 12; ++i) {
                double a = i * kPi / 6, r0 = i % 3 ? 62 : 54;
                strokeLine(cr, cx + r0 * std::sin(a), cy - r0 * std::cos(a), cx + 68 * std::sin(a), cy - 68 * std::cos(a), pal::maroon, i % 3 ? 3 : 6);
            }
            strokeLine(cr, cx, cy, cx + 30, cy - 24, pal::maroon, 7);
            strokeLine(cr, cx, cy, cx - 8, cy - 56, pal::maroon, 4);
            circlePath(cr, cx, cy, 7);
            fill(cr, pal::gold);
            break;
        }
        default: {  // a lotus pond in a wooden frame
            frame(cr, 12, 12, w - 24, h - 24, kTeak, 18);
            cairo_rectangle(cr, 30, 30, w - 60, h - 60);
            fillLinear(cr, 0, 30, hex(0xBFE6F2), 0, h - 30, hex(0x3E8FC4));
            for (int i = 0; i < 4; ++i) {
                ellipsePath(cr, 70 + i * 50, h - 60 - (i % 2) * 24, 26, 9);
                fill(cr, pal::green);
            }
            for (int i = 0; i < 3; ++i) {
                double fx = 90 + i * 55, fy = h - 80 - (i % 2) * 30;
                for (int p = -2; p <= 2; ++p) {
                    petalPath(cr, fx, fy, 32, 16, p * 28);
                    fill(cr, p % 2 ? pal::pink : lighter(pal::pink, 0.4));
                }
            }
            break;
        }
    }
}

// ---- Slot 2: the sofa ----

struct SofaStyle {
    Rgb cloth, frame, cushion;  // upholstery, wooden or gilt frame, cushions
    int back;                   // 0 carved crest, 1 straight low, 2 tufted rolled, 3 wooden divan, 4 camelback
};
constexpr SofaStyle kSofas[kVariants] = {
    {pal::vermilion, pal::gold, pal::marigold, 0},
    {pal::teal, kTeak, pal::marigold, 1},
    {pal::marigold, kWalnut, pal::vermilion, 2},
    {pal::magenta, kTeak, pal::gold, 3},
    {pal::ivory, pal::gold, pal::pink, 4},
};

// A sofa back rising from its sides to a curved crest: from (x0, side) through the control
// points (c1 from each side, c2 from the middle) to the peak, closed down to base when closed.
struct Crest {
    double x0, x1, base, side, peak;  // the outline's ends, its foot, shoulders and top
    double c1dx, c1y, c2dx, c2y;      // the curve's control points
};
void crestPath(cairo_t* k, const Crest& c, bool closed) {
    const double mid = (c.x0 + c.x1) / 2;
    if (closed) {
        cairo_move_to(k, c.x0, c.base);
        cairo_line_to(k, c.x0, c.side);
    } else {
        cairo_move_to(k, c.x0, c.side);
    }
    cairo_curve_to(k, c.x0 + c.c1dx, c.c1y, mid - c.c2dx, c.c2y, mid, c.peak);
    cairo_curve_to(k, mid + c.c2dx, c.c2y, c.x1 - c.c1dx, c.c1y, c.x1, c.side);
    if (closed) {
        cairo_line_to(k, c.x1, c.base);
        cairo_close_path(k);
    }
}

void sofaBack(cairo_t* cr, const SofaStyle& s, int w) {
    const double x0 = 56, x1 = w - 56;
    switch (s.back) {
        case 0: {
            const Crest outer{x0, x1, 200, 90, 14, 120, 70, 80, 40};
            const Crest inner{x0 + 18, x1 - 18, 200, 100, 36, 112, 84, 80, 60};
            shadedShape(cr, [=](cairo_t* k) { crestPath(k, outer, true); }, s.frame, 14, 200, false);
            shadedShape(cr, [=](cairo_t* k) { crestPath(k, inner, true); }, s.cloth, 36, 200, false);
            flower(cr, w / 2.0, 30, 14, 8, pal::vermilion, pal::goldLight);
            break;
        }
        case 1: shadedRect(cr, x0, 110, x1 - x0, 100, 18, s.cloth); break;
        case 2:
            shadedRect(cr, x0, 70, x1 - x0, 140, 30, s.cloth);
            for (double y = 95; y < 200; y += 34)
                for (double x = x0 + 40 + (static_cast<int>(y) % 2) * 20; x < x1 - 20; x += 44) {
                    circlePath(cr, x, y, 4);
                    fill(cr, darker(s.cloth, 0.35));
                }
            break;
        case 3:
            shadedRect(cr, x0, 60, x1 - x0, 150, 6, s.frame);
            for (int i = 0; i < 8; ++i) {
                double x = x0 + 40 + i * (x1 - x0 - 80) / 7.0;
                roundedRectPath(cr, x - 18, 84, 36, 90, 18);
                fill(cr, darker(s.frame, 0.4));
                circlePath(cr, x, 110, 8);
                fill(cr, pal::gold);
            }
            break;
        default: {
            const Crest camel{x0, x1, 210, 120, 50, 60, 50, 120, 110};
            shadedShape(cr, [=](cairo_t* k) { crestPath(k, camel, true); }, s.cloth, 50, 210, false);
            crestPath(cr, camel, false);
            stroke(cr, s.frame, 6);
            break;
        }
    }
}

void drawSofa(cairo_t* cr, int w, int h, int v) {
    const SofaStyle& s = kSofas[v];
    floorShadow(cr, w / 2.0, h, w * 0.48);
    // Legs: gilt claws, thin wooden pegs or bun feet.
    if (s.back == 2) {
        for (double x : {70.0, w - 70.0, w / 2.0}) { ellipsePath(cr, x, h - 14, 16, 14); fill(cr, s.frame); }
    } else {
        legs(cr, 70, w - 70, 262, h, s.back == 1 ? 12 : 22, s.frame);
        if (s.back != 1) legs(cr, w / 2.0 - 120, w / 2.0 + 120, 262, h - 8, 16, darker(s.frame, 0.2));
    }
    sofaBack(cr, s, w);
    // Seat cushions and front rail.
    const Rgb rail = s.back == 3 ? s.frame : darker(s.cloth, 0.15);
    shadedRect(cr, 40, 196, w - 80, 72, 14, rail);
    for (int i = 0; i < 3; ++i) shadedRect(cr, 70 + i * (w - 140) / 3.0, 180, (w - 140) / 3.0 - 6, 40, 12, s.cloth);
    if (s.back == 0 || s.back == 4) { strokeLine(cr, 48, 264, w - 48, 264, s.frame, 6); dotBorder(cr, 60, 228, w - 120, 28, 4, 26, 3, s.frame); }
    // Arms: rolled, square or carved.
    for (int side = 0; side < 2; ++side) {
        double x = side ? w - 76.0 : 12.0;
        if (s.back == 1) shadedRect(cr, x, 140, 64, 128, 10, darker(s.cloth, 0.1));
        else if (s.back == 3) {
            shadedRect(cr, x + 10, 110, 50, 158, 8, s.frame);
            gem(cr, x + 35, 130, 9, pal::gold);
        } else {
            shadedRect(cr, x, 150, 64, 118, 26, s.cloth);
            circlePath(cr, x + 32, 158, 30);
            shadedShape(cr, [=](cairo_t* k) { circlePath(k, x + 32, 158, 30); }, lighter(s.cloth, 0.1), 128, 188, false);
            circlePath(cr, x + 32, 158, 11);
            fill(cr, s.back == 0 || s.back == 4 ? s.frame : darker(s.cloth, 0.3));
        }
    }
    // Cushions or bolsters against the back.
    for (int side = 0; side < 2; ++side) {
        double cx = side ? w - 170.0 : 170.0;
        if (s.back == 3 || s.back == 1) {
            shadedRect(cr, cx - 60, 150, 120, 36, 18, s.cushion);
            for (double ex : {cx - 60, cx + 60}) { circlePath(cr, ex, 168, 18); fill(cr, darker(s.cushion, 0.2)); circlePath(cr, ex, 168, 6); fill(cr, pal::gold); }
        } else {
            shadedShape(cr, [=](cairo_t* k) { roundedRectPath(k, cx - 46, 116, 92, 76, 26); }, s.cushion, 116, 192, false);
            dotBorder(cr, cx - 38, 124, 76, 60, 20, 12, 2.2, pal::gold);
        }
    }
}

// ---- Slot 3: the centre table ----

void drawTable(cairo_t* cr, int w, int h, int v) {
    const double cx = w / 2.0;
    floorShadow(cr, cx, h, w * 0.46);
    switch (v) {
        case 0:  // a round brass tray on a folding stand, with marigolds
            strokeLine(cr, cx - 110, h - 4, cx + 90, 110, kWalnut, 12);
            strokeLine(cr, cx + 110, h - 4, cx - 90, 110, kWalnut, 12);
            ellipsePath(cr, cx, 104, 160, 34);
            fillLinear(cr, cx - 160, 0, pal::goldLight, cx + 160, 0, pal::goldDark);
            ellipsePath(cr, cx, 98, 140, 26);
            fill(cr, pal::gold);
            for (int i = 0; i < 16; ++i) { circlePath(cr, cx + 128 * std::cos(i * kPi / 8), 98 + 22 * std::sin(i * kPi / 8), 3); fill(cr, pal::goldDark); }
            flowerBowl(cr, cx, 96, 50, pal::vermilion, pal::marigold, pal::gold);
            break;
        case 1:  // a carved rectangular wooden table with a fruit bowl
            legs(cr, 40, w - 40, 120, h, 26, kTeak);
            shadedRect(cr, 10, 96, w - 20, 24, 6, kTeak);
            fillRect(cr, 24, 120, w - 48, 20, kWalnut);
            for (double x = 40; x < w - 30; x += 24) { circlePath(cr, x, 130, 4); fill(cr, pal::gold); }
            flowerBowl(cr, cx, 96, 48, pal::teal, pal::vermilion, hex(0x8BC34A));
            break;
        case 2:  // a glass top on gold legs, with a vase
            legs(cr, 50, w - 50, 118, h, 10, pal::gold);
            strokeLine(cr, 50, h - 30, w - 50, h - 30, pal::gold, 6);
            roundedRectPath(cr, 12, 100, w - 24, 20, 8);
            fill(cr, withAlpha(hex(0xB8E0F0), 0.75));
            strokeLine(cr, 14, 101, w - 14, 101, withAlpha(pal::white, 0.9), 3);
            vase(cr, cx, 104, 54, pal::magenta, pal::ivory);
            break;
        case 3:  // a low painted chowki with three diyas
            legs(cr, 36, w - 36, 150, h, 30, pal::tealDark);
            shadedRect(cr, 14, 118, w - 28, 36, 8, pal::teal);
            for (int i = 0; i < 5; ++i) flower(cr, 50 + i * (w - 100) / 4.0, 136, 10, 6, pal::marigold, pal::vermilion);
            for (int i = -1; i <= 1; ++i) {
                double dx = cx + i * 90;
                cairo_move_to(cr, dx - 22, 112);
                cairo_curve_to(cr, dx - 18, 124, dx + 18, 124, dx + 22, 112);
                cairo_close_path(cr);
                fill(cr, hex(0xB5482A));
                flame(cr, dx, 110, 22);
            }
            break;
        default:  // an oval marble top on a magenta pedestal, with a tea set
            cairo_move_to(cr, cx - 40, h);
            cairo_line_to(cr, cx - 18, 126);
            cairo_line_to(cr, cx + 18, 126);
            cairo_line_to(cr, cx + 40, h);
            cairo_close_path(cr);
            fillLinear(cr, cx - 40, 0, pal::magenta, cx + 40, 0, darker(pal::magenta, 0.35));
            ellipsePath(cr, cx, h - 6, 70, 10);
            fill(cr, darker(pal::magenta, 0.3));
            ellipsePath(cr, cx, 112, 170, 24);
            fillLinear(cr, cx - 170, 90, hex(0xFFFFFF), cx + 170, 130, hex(0xDCD3C4));
            ellipsePath(cr, cx, 112, 170, 24);
            stroke(cr, pal::gold, 3);
            // Teapot and two cups.
            ellipsePath(cr, cx, 84, 30, 24);
            fill(cr, pal::teal);
            strokeLine(cr, cx + 28, 80, cx + 52, 62, pal::teal, 7);
            circlePath(cr, cx, 58, 6);
            fill(cr, pal::gold);
            for (double ux : {cx - 80, cx + 90}) { shadedRect(cr, ux - 15, 88, 30, 20, 6, pal::ivory); strokeLine(cr, ux - 15, 90, ux + 15, 90, pal::gold, 3); }
            break;
    }
}

// ---- Slot 4: the hanging lamp (the twin is the same picture mirrored) ----

void chain(cairo_t* cr, double x, double y0, double y1) {
    for (double y = y0; y < y1; y += 12) {
        ellipsePath(cr, x, y + 6, 3.5, 6);
        stroke(cr, pal::goldDark, 2.5);
    }
}

void drawHangingLamp(cairo_t* cr, int w, int h, int v) {
    const double cx = w / 2.0;
    switch (v) {
        case 0:  // a brass lantern with glowing arches
            chain(cr, cx, 0, 90);
            glow(cr, cx, 180, 110, 0.45);
            starPath(cr, cx, 96, 36, 26, 8);
            fill(cr, pal::goldDark);
            shadedRect(cr, cx - 48, 104, 96, 130, 8, kBrass);
            for (int i = -1; i <= 1; ++i) {
                roundedRectPath(cr, cx + i * 28 - 10, 124, 20, 84, 10);
                fill(cr, kGlow);
            }
            cairo_move_to(cr, cx - 48, 234);
            cairo_line_to(cr, cx + 48, 234);
            cairo_line_to(cr, cx, 262);
            cairo_close_path(cr);
            fill(cr, pal::goldDark);
            break;
        case 1:  // a small crystal chandelier
            chain(cr, cx, 0, 70);
            glow(cr, cx, 150, 100, 0.4);
            for (int tier = 0; tier < 2; ++tier) {
                double y = 120 + tier * 60, rx = 80 - tier * 26;
                ellipsePath(cr, cx, y, rx, 14);
                stroke(cr, pal::gold, 5);
                for (int i = 0; i < 5; ++i) {
                    double x = cx - rx + i * rx / 2;
                    fillRect(cr, x - 4, y - 26, 8, 20, pal::ivory);
                    flame(cr, x, y - 26, 14);
                    for (int d = 0; d < 3; ++d) { petalPath(cr, x, y + 8 + d * 10, 9, 6, 180); fill(cr, withAlpha(kSilver, 0.9)); }
                }
            }
            strokeLine(cr, cx, 70, cx, 210, pal::gold, 6);
            gem(cr, cx, 228, 12, kSilver);
            break;
        case 2:  // a round paper lantern with a tassel
            strokeLine(cr, cx, 0, cx, 70, pal::maroon, 3);
            glow(cr, cx, 150, 100, 0.35);
            ellipsePath(cr, cx, 150, 74, 78);
            fillRadial(cr, cx - 20, 130, 100, lighter(pal::magenta, 0.45), pal::magenta);
            for (int i = -2; i <= 2; ++i) { ellipsePath(cr, cx, 150, std::abs(i) * 28 + 2, 78); stroke(cr, darker(pal::magenta, 0.3), 2); }
            fillRect(cr, cx - 34, 68, 68, 14, pal::gold);
            fillRect(cr, cx - 34, 220, 68, 14, pal::gold);
            for (int i = -3; i <= 3; ++i) strokeLine(cr, cx, 234, cx + i * 4, 260, pal::marigold, 3);
            break;
        case 3:  // three brass bells on chains with teal beads
            for (int i = -1; i <= 1; ++i) {
                double bx = cx + i * 52, by = 150 + (i == 0 ? 60 : 0);
                chain(cr, bx, 0, by - 40);
                for (double y = 30; y < by - 50; y += 26) { circlePath(cr, bx, y, 6); fill(cr, pal::teal); }
                cairo_move_to(cr, bx - 30, by + 20);
                cairo_curve_to(cr, bx - 26, by - 40, bx + 26, by - 40, bx + 30, by + 20);
                cairo_close_path(cr);
                fillLinear(cr, bx - 30, 0, pal::goldLight, bx + 30, 0, pal::goldDark);
                fillRect(cr, bx - 32, by + 16, 64, 8, pal::goldDark);
                circlePath(cr, bx, by + 30, 7);
                fill(cr, pal::goldDark);
            }
            break;
        default:  // a vermilion dome pendant with a warm bulb
            strokeLine(cr, cx, 0, cx, 110, pal::maroon, 4);
            glow(cr, cx, 210, 110, 0.6);
            cairo_move_to(cr, cx - 84, 196);
            cairo_curve_to(cr, cx - 80, 110, cx + 80, 110, cx + 84, 196);
            cairo_close_path(cr);
            fillLinear(cr, cx - 84, 0, lighter(pal::vermilion, 0.25), cx + 84, 0, darker(pal::vermilion, 0.35));
            fillRect(cr, cx - 86, 192, 172, 10, pal::gold);
            dotBorder(cr, cx - 70, 150, 140, 0.1, 0, 20, 3, pal::goldLight);
            circlePath(cr, cx, 210, 16);
            fill(cr, pal::goldLight);
            break;
    }
}

// ---- Slot 5: the sideboard ----

void drawSideboard(cairo_t* cr, int w, int h, int v) {
    const double top = 96, base = h - 18;
    const Rgb bodies[kVariants] = {kTeak, pal::teal, kWalnut, pal::vermilion, pal::ivory};
    const Rgb body = bodies[v];
    const Rgb trim = v == 4 ? pal::teal : pal::gold;
    floorShadow(cr, w / 2.0, h, w * 0.48);
    legs(cr, 36, w - 36, base - 4, h, 22, darker(body, 0.3));
    shadedRect(cr, 14, top, w - 28, base - top, 8, body);
    shadedRect(cr, 4, top - 14, w - 8, 18, 4, darker(body, 0.15));
    const double dx = 34, dw = (w - 68) / 3.0;
    for (int d = 0; d < 3; ++d) {
        double x = dx + d * dw + 6, y = top + 16, dwi = dw - 12, dh = base - top - 32;
        switch (v) {
            case 0:  // arched carved doors
                cairo_move_to(cr, x, y + dh);
                cairo_line_to(cr, x, y + 40);
                cairo_curve_to(cr, x, y, x + dwi, y, x + dwi, y + 40);
                cairo_line_to(cr, x + dwi, y + dh);
                cairo_close_path(cr);
                fillStroke(cr, darker(body, 0.2), trim, 3);
                flower(cr, x + dwi / 2, y + dh / 2, 16, 8, trim, pal::vermilion);
                break;
            case 1:  // painted panels with gold flowers
                roundedRectPath(cr, x, y, dwi, dh, 10);
                fillStroke(cr, lighter(body, 0.12), trim, 3);
                for (int f = 0; f < 3; ++f) flower(cr, x + dwi / 2, y + 30 + f * (dh - 60) / 2, 12, 6, trim, pal::vermilion, f * 20);
                break;
            case 2:  // glass doors with plates and cups inside
                fillRect(cr, x, y, dwi, dh, withAlpha(hex(0xCFE8F2), 0.9));
                strokeLine(cr, x, y + dh / 2, x + dwi, y + dh / 2, lighter(body, 0.3), 5);
                circlePath(cr, x + dwi / 2, y + dh / 4, 26);
                fillStroke(cr, pal::ivory, d == 1 ? pal::magenta : pal::teal, 4);
                for (int c = -1; c <= 1; c += 2) shadedRect(cr, x + dwi / 2 + c * 22 - 12, y + dh * 0.75 - 10, 24, 22, 5, d == 1 ? pal::teal : pal::marigold);
                strokeLine(cr, x + 8, y + 10, x + 30, y + dh - 10, withAlpha(pal::white, 0.7), 3);
                break;
            case 3:  // a lacquered chest with brass corners and studs
                fillRect(cr, x, y, dwi, dh, lighter(body, 0.08));
                for (double cxx : {x + 6, x + dwi - 6})
                    for (double cyy : {y + 6, y + dh - 6}) { circlePath(cr, cxx, cyy, 8); fill(cr, trim); }
                for (double sy = y + 24; sy < y + dh - 16; sy += 22) { circlePath(cr, x + dwi / 2, sy, 3.5); fill(cr, trim); }
                break;
            default:  // lattice doors
                fillRect(cr, x, y, dwi, dh, darker(body, 0.08));
                for (double gy = y + 14; gy < y + dh - 6; gy += 20)
                    for (double gx = x + 14; gx < x + dwi - 6; gx += 20) { circlePath(cr, gx, gy, 6); fill(cr, withAlpha(trim, 0.6)); }
                cairo_rectangle(cr, x, y, dwi, dh);
                stroke(cr, trim, 3);
                break;
        }
        circlePath(cr, x + (d == 2 ? 12 : dwi - 12), y + dh / 2, 5);
        fill(cr, pal::goldLight);
    }
    // What stands on top.
    switch (v) {
        case 0:  // a brass urn
            ellipsePath(cr, w / 2.0, top - 46, 40, 36);
            fillLinear(cr, w / 2.0 - 40, 0, pal::goldLight, w / 2.0 + 40, 0, pal::goldDark);
            fillRect(cr, w / 2.0 - 16, top - 90, 32, 16, pal::goldDark);
            fillRect(cr, w / 2.0 - 24, top - 16, 48, 4, pal::goldDark);
            break;
        case 1: vase(cr, w * 0.3, top - 14, 56, pal::ivory, pal::vermilion); break;
        case 2: for (int i = 0; i < 3; ++i) { circlePath(cr, w * 0.3 + i * 90, top - 36, 22); fillStroke(cr, pal::ivory, pal::gold, 3); } break;
        case 3:  // a small table lamp
            glow(cr, w * 0.72, top - 60, 70, 0.5);
            fillRect(cr, w * 0.72 - 5, top - 50, 10, 38, pal::gold);
            ellipsePath(cr, w * 0.72, top - 14, 26, 6);
            fill(cr, pal::goldDark);
            cairo_move_to(cr, w * 0.72 - 24, top - 90);
            cairo_line_to(cr, w * 0.72 + 24, top - 90);
            cairo_line_to(cr, w * 0.72 + 40, top - 48);
            cairo_line_to(cr, w * 0.72 - 40, top - 48);
            cairo_close_path(cr);
            fill(cr, pal::cream);
            break;
        default:  // a potted plant
            for (int i = 0; i < 7; ++i) { petalPath(cr, w * 0.7, top - 40, 56, 18, -75 + i * 25); fill(cr, i % 2 ? pal::green : pal::leaf); }
            cairo_move_to(cr, w * 0.7 - 26, top - 44);
            cairo_line_to(cr, w * 0.7 + 26, top - 44);
            cairo_line_to(cr, w * 0.7 + 18, top - 14);
            cairo_line_to(cr, w * 0.7 - 18, top - 14);
            cairo_close_path(cr);
            fill(cr, pal::vermilion);
            break;
    }
}

// ---- Slot 6: the footstool in front of the sideboard ----

void tassel(cairo_t* cr, double x, double y, Rgb c) {
    circlePath(cr, x, y, 5);
    fill(cr, c);
    for (int i = -2; i <= 2; ++i) strokeLine(cr, x, y, x + i * 2.5, y + 18, c, 2);
}

void drawFootstool(cairo_t* cr, int w, int h, int v) {
    const double cx = w / 2.0;
    floorShadow(cr, cx, h, w * 0.45);
    switch (v) {
        case 0:  // a round leather pouf
            shadedShape(cr, [=](cairo_t* k) { roundedRectPath(k, 20, 40, w - 40, h - 42, 50); }, hex(0xA0612F), 40, h, false);
            ellipsePath(cr, cx, 52, cx - 24, 16);
            fill(cr, hex(0xC47E45));
            for (int i = 0; i < 6; ++i) strokeLine(cr, 36 + i * (w - 72) / 5.0, 70, 36 + i * (w - 72) / 5.0, h - 14, darker(hex(0xA0612F), 0.3), 2);
            break;
        case 1:  // an embroidered ottoman with mirror dots
            legs(cr, 34, w - 34, h - 24, h, 16, kWalnut);
            shadedRect(cr, 14, 40, w - 28, h - 62, 20, pal::magenta);
            for (int i = 0; i < 6; ++i) {
                circlePath(cr, 38 + i * (w - 76) / 5.0, 90, 9);
                fillStroke(cr, kSilver, pal::gold, 3);
            }
            dotBorder(cr, 22, 48, w - 44, h - 78, 14, 14, 2.4, pal::gold);
            break;
        case 2:  // a cushioned stool on wooden legs
            legs(cr, 46, w - 46, 90, h, 20, kTeak);
            strokeLine(cr, 46, h - 30, w - 46, h - 30, kTeak, 6);
            shadedRect(cr, 20, 60, w - 40, 40, 16, kTeak);
            shadedShape(cr, [=](cairo_t* k) { ellipsePath(k, cx, 58, cx - 26, 26); }, pal::teal, 32, 84, false);
            circlePath(cr, cx, 56, 5);
            fill(cr, pal::gold);
            break;
        case 3:  // two marigold floor cushions stacked
            for (int i = 0; i < 2; ++i) {
                double y = h - 46 - i * 44;
                shadedRect(cr, 12 + i * 14, y, w - 24 - i * 28, 44, 18, i ? pal::vermilion : pal::marigold);
                for (double tx : {22.0 + i * 14, w - 22.0 - i * 14}) tassel(cr, tx, y + 6, pal::gold);
            }
            break;
        default:  // an ivory footstool on brass legs with tassels
            legs(cr, 40, w - 40, 100, h, 12, kBrass);
            shadedRect(cr, 18, 54, w - 36, 52, 14, pal::ivory);
            strokeLine(cr, 20, 100, w - 20, 100, pal::gold, 5);
            for (double tx = 30; tx < w - 20; tx += 36) tassel(cr, tx, 100, pal::magenta);
            break;
    }
}

// ---- Slot 7: an arch on the left wall and a shelf above the sideboard ----

void archPath(cairo_t* cr, double x, double y, double w, double h) {
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + w * 0.55);
    cairo_curve_to(cr, x, y + w * 0.1, x + w * 0.35, y + w * 0.05, x + w / 2, y);
    cairo_curve_to(cr, x + w * 0.65, y + w * 0.05, x + w, y + w * 0.1, x + w, y + w * 0.55);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
}

void drawArchInside(cairo_t* cr, int v, double x, double y, double w, double h) {
    const double cx = x + w / 2;
    switch (v) {
        case 0:  // a window onto a blue sky with palms
            fillLinear(cr, 0, y, hex(0x8FD3F4), 0, y + h, hex(0xFCE9B8));
            for (double px : {x + w * 0.25, x + w * 0.75}) {
                strokeLine(cr, px, y + h, px + 10, y + h * 0.5, kWalnut, 8);
                for (int i = 0; i < 5; ++i) { petalPath(cr, px + 10, y + h * 0.5, 60, 14, -90 + i * 45); fill(cr, pal::green); }
            }
            strokeLine(cr, cx, y, cx, y + h, kTeak, 10);
            strokeLine(cr, x, y + h * 0.55, x + w, y + h * 0.55, kTeak, 10);
            break;
        case 1:  // a mirror-work mandala
            fill(cr, pal::magenta);
            for (int ring = 1; ring <= 4; ++ring) dotRing(cr, cx, y + h * 0.45, ring * 26.0, ring * 8, 5, ring % 2 ? kSilver : pal::gold);
            flower(cr, cx, y + h * 0.45, 16, 8, pal::gold, pal::vermilion);
            break;
        case 2: {  // a tiled niche with a brass pot
            fill(cr, pal::ivory);
            for (double ty = y; ty < y + h; ty += 30)
                for (double tx = x; tx < x + w; tx += 30) {
                    starPath(cr, tx + 15, ty + 15, 12, 6, 4, 45);
                    fill(cr, withAlpha(pal::teal, 0.75));
                }
            fillRect(cr, x + 20, y + h * 0.6, w - 40, 14, kTeak);
            ellipsePath(cr, cx, y + h * 0.6 - 34, 40, 36);
            fillLinear(cr, cx - 40, 0, pal::goldLight, cx + 40, 0, pal::goldDark);
            break;
        }
        case 3:  // a carved wooden lattice
            fill(cr, kTeak);
            for (double ty = y + 18; ty < y + h; ty += 28)
                for (double tx = x + 18 + (static_cast<int>((ty - y) / 28) % 2) * 14; tx < x + w - 8; tx += 28) {
                    circlePath(cr, tx, ty, 9);
                    fill(cr, hex(0x3A2414));
                }
            break;
        default: {  // a painted tree of life with birds
            fill(cr, pal::cream);
            strokeLine(cr, cx, y + h, cx, y + h * 0.35, kWalnut, 14);
            for (int i = 0; i < 4; ++i) {
                double by = y + h * (0.45 + i * 0.12);
                strokeLine(cr, cx, by, cx - 70 + (i % 2) * 10, by - 40, kWalnut, 6);
                strokeLine(cr, cx, by, cx + 70 - (i % 2) * 10, by - 40, kWalnut, 6);
            }
            for (int i = 0; i < 12; ++i) {
                double a = i * kPi / 6;
                circlePath(cr, cx + 90 * std::cos(a) * 0.8, y + h * 0.38 + 70 * std::sin(a), 16);
                fill(cr, i % 3 ? pal::green : pal::vermilion);
            }
            for (double bx : {cx - 60, cx + 60}) { ellipsePath(cr, bx, y + h * 0.25, 14, 9); fill(cr, pal::teal); }
            break;
        }
    }
}

void drawWallArch(cairo_t* cr, int w, int h, int v) {
    const Rgb frames[kVariants] = {kTeak, pal::gold, pal::tealDark, kWalnut, pal::vermilion};
    const Rgb fr = frames[v];
    const double ax = w / 2.0 - kArchOffset - 150, ay = 30, aw = 300, ah = h - 40;
    softShadow(cr, [=](cairo_t* k) { archPath(k, ax - 16, ay - 4, aw + 32, ah + 4); }, 4, 6, 10);
    archPath(cr, ax - 16, ay - 4, aw + 32, ah + 4);
    fill(cr, fr);
    scoped(cr, [&] {
        archPath(cr, ax, ay + 12, aw, ah - 12);
        cairo_clip_preserve(cr);
        drawArchInside(cr, v, ax, ay + 12, aw, ah - 12);
    });
    dotBorder(cr, ax - 8, ay + ah - 8, aw + 16, 0.1, 0, 18, 3, lighter(fr, 0.5));
    fillRect(cr, ax - 30, ay + ah - 10, aw + 60, 14, darker(fr, 0.2));
    // The shelf above the sideboard, in the same finish; what stands on it stays low, clear of
    // the twin lamp hanging above.
    const double sx = w / 2.0 + kArchOffset, sy = 70, sw = 420;
    for (int i = 0; i < 5; ++i) {
        double ix = sx - sw / 2 + 50 + i * 80;
        switch (v) {
            case 0: ellipsePath(cr, ix, sy - 18, 16, 18); fillLinear(cr, ix - 16, 0, pal::goldLight, ix + 16, 0, pal::goldDark); break;
            case 1: circlePath(cr, ix, sy - 22, 20); fillStroke(cr, kSilver, pal::gold, 4); break;
            case 2: circlePath(cr, ix, sy - 22, 20); fillStroke(cr, pal::ivory, pal::teal, 5); break;
            case 3: fillRect(cr, ix - 8, sy - 28, 16, 28, pal::ivory); flame(cr, ix, sy - 28, 14); break;
            default:
                for (int p = 0; p < 5; ++p) { petalPath(cr, ix, sy - 20, 22, 10, -60 + p * 30); fill(cr, pal::green); }
                fillRect(cr, ix - 14, sy - 22, 28, 22, pal::marigold);
                break;
        }
    }
    shadedRect(cr, sx - sw / 2, sy, sw, 14, 3, fr);
    for (double bx : {sx - sw / 2 + 30, sx + sw / 2 - 30}) {
        cairo_move_to(cr, bx - 10, sy + 14);
        cairo_line_to(cr, bx + 10, sy + 14);
        cairo_line_to(cr, bx, sy + 40);
        cairo_close_path(cr);
        fill(cr, darker(fr, 0.3));
    }
}

// ---- Slot 8: the ceiling band across the room ----

void drawCeiling(cairo_t* cr, int w, int h, int v) {
    const double band = 150;  // the ceiling proper, above the cornice
    const Rgb ceilings[kVariants] = {kWalnut, hex(0xF9D7DC), pal::tealDark, hex(0xF6E3CF), hex(0xD3ECF5)};
    const Rgb c = ceilings[v];
    fillRect(cr, 0, 0, w, band, c);
    switch (v) {
        case 0: for (double x = 60; x < w; x += 200) shadedRect(cr, x, 0, 44, band, 2, kTeak); break;
        case 2:
            for (double x = 20; x < w; x += 160) {
                fillRect(cr, x, 20, 130, band - 40, darker(c, 0.2));
                flower(cr, x + 65, band / 2, 22, 8, pal::gold, pal::goldLight);
            }
            break;
        case 4:
            for (double x = 10; x < w; x += 40) {
                double d[8] = {x, band - 30, x + 14, band - 40, x + 28, band - 30, x + 14, band - 20};
                polygonPath(cr, d, 4);
                fill(cr, (static_cast<int>(x / 40) % 2) ? pal::gold : kSilver);
            }
            break;
        default: break;
    }
    // The cornice moulding.
    const Rgb trim = v == 2 ? pal::gold : v == 0 ? pal::gold : v == 3 ? pal::magenta : pal::goldDark;
    fillRect(cr, 0, band, w, 16, trim);
    fillRect(cr, 0, band + 16, w, 6, darker(trim, 0.3));
    // What hangs below it.
    switch (v) {
        case 0:  // little brass bells
            for (double x = 40; x < w; x += 110) {
                strokeLine(cr, x, band + 22, x, band + 30, pal::goldDark, 2);
                cairo_move_to(cr, x - 10, band + 46);
                cairo_curve_to(cr, x - 8, band + 26, x + 8, band + 26, x + 10, band + 46);
                cairo_close_path(cr);
                fill(cr, pal::gold);
            }
            break;
        case 1:  // marigold garland swags
            for (double x = 0; x < w; x += 260)
                for (int i = 0; i <= 12; ++i) {
                    double t = i / 12.0;
                    marigold(cr, x + t * 260, band + 26 + std::sin(t * kPi) * 22, 10, i % 3 ? pal::marigold : pal::vermilion);
                }
            break;
        case 2: fillRect(cr, 0, band + 22, w, 10, withAlpha(kGlow, 0.9)); fillRect(cr, 0, band + 32, w, 14, withAlpha(kGlow, 0.35)); break;
        case 3:  // fabric drapes with tassels
            festoon(cr, 0, w, band + 18, 30, 20, pal::magenta);
            for (double x = 0; x <= w; x += w / 20.0) tassel(cr, x, band + 20, pal::gold);
            break;
        default:  // a string of fairy lights
            for (double x = 0; x < w; x += 240) {
                cairo_move_to(cr, x, band + 22);
                cairo_curve_to(cr, x + 80, band + 50, x + 160, band + 50, x + 240, band + 22);
                stroke(cr, pal::leaf, 2);
                for (int i = 1; i < 8; ++i) {
                    double t = i / 8.0, lx = x + t * 240, ly = band + 22 + std::sin(t * kPi) * 21;
                    const Rgb bulbs[] = {pal::marigold, pal::magenta, pal::teal, pal::goldLight};
                    glow(cr, lx, ly + 4, 10, 0.6);
                    circlePath(cr, lx, ly + 4, 4);
                    fill(cr, bulbs[i % 4]);
                }
            }
            break;
    }
}

// ---- Slot 9: a lamp on a side table at each end of the sofa ----

void drawSideUnit(cairo_t* cr, int v, double cx, int h) {
    floorShadow(cr, cx, h, 90);
    switch (v) {
        case 0:  // a round wooden side table with a brass lamp
            legs(cr, cx - 60, cx + 60, 200, h, 14, kTeak);
            ellipsePath(cr, cx, 200, 84, 16);
            fillLinear(cr, cx - 84, 0, lighter(kTeak, 0.2), cx + 84, 0, kWalnut);
            glow(cr, cx, 90, 90, 0.5);
            ellipsePath(cr, cx, 188, 30, 8);
            fill(cr, pal::goldDark);
            fillRect(cr, cx - 5, 110, 10, 80, kBrass);
            circlePath(cr, cx, 150, 18);
            fill(cr, kBrass);
            cairo_move_to(cr, cx - 34, 50);
            cairo_line_to(cr, cx + 34, 50);
            cairo_line_to(cr, cx + 56, 112);
            cairo_line_to(cr, cx - 56, 112);
            cairo_close_path(cr);
            fillLinear(cr, cx - 56, 0, pal::cream, cx + 56, 0, darker(pal::cream, 0.2));
            break;
        case 1:  // a tall floor lamp with a magenta shade
            for (int i = -1; i <= 1; ++i) strokeLine(cr, cx, h - 40, cx + i * 40, h - 2, pal::goldDark, 6);
            strokeLine(cr, cx, 80, cx, h - 40, pal::gold, 8);
            glow(cr, cx, 70, 100, 0.5);
            cairo_move_to(cr, cx - 40, 10);
            cairo_line_to(cr, cx + 40, 10);
            cairo_line_to(cr, cx + 66, 96);
            cairo_line_to(cr, cx - 66, 96);
            cairo_close_path(cr);
            fillLinear(cr, cx - 66, 0, lighter(pal::magenta, 0.2), cx + 66, 0, darker(pal::magenta, 0.3));
            dotBorder(cr, cx - 64, 90, 128, 0.1, 0, 14, 2.5, pal::gold);
            break;
        case 2:  // a carved teal stool with a gourd lamp
            legs(cr, cx - 54, cx + 54, 210, h, 18, pal::tealDark);
            shadedRect(cr, cx - 76, 194, 152, 24, 6, pal::teal);
            for (int i = -2; i <= 2; ++i) { circlePath(cr, cx + i * 26, 206, 4); fill(cr, pal::gold); }
            glow(cr, cx, 80, 90, 0.45);
            ellipsePath(cr, cx, 160, 36, 34);
            fillLinear(cr, cx - 36, 0, pal::marigold, cx + 36, 0, darker(pal::marigold, 0.35));
            ellipsePath(cr, cx, 124, 20, 12);
            fill(cr, pal::vermilion);
            cairo_move_to(cr, cx - 40, 40);
            cairo_line_to(cr, cx + 40, 40);
            cairo_line_to(cr, cx + 54, 114);
            cairo_line_to(cr, cx - 54, 114);
            cairo_close_path(cr);
            fill(cr, pal::ivory);
            break;
        case 3:  // a marble pedestal with a glass lantern
            shadedRect(cr, cx - 40, 170, 80, h - 176, 4, hex(0xECE6DA));
            fillRect(cr, cx - 56, 160, 112, 16, hex(0xD8CFBE));
            fillRect(cr, cx - 56, h - 16, 112, 16, hex(0xD8CFBE));
            glow(cr, cx, 110, 80, 0.6);
            shadedRect(cr, cx - 34, 70, 68, 88, 6, withAlpha(hex(0xCFE8F2), 0.8));
            flame(cr, cx, 140, 26);
            cairo_rectangle(cr, cx - 34, 70, 68, 88);
            stroke(cr, pal::goldDark, 5);
            starPath(cr, cx, 64, 20, 12, 6);
            fill(cr, pal::goldDark);
            break;
        default:  // a brass plant stand with a tall palm
            legs(cr, cx - 40, cx + 40, 190, h, 10, kBrass);
            ellipsePath(cr, cx, 190, 60, 10);
            fill(cr, pal::goldDark);
            for (int i = 0; i < 9; ++i) { petalPath(cr, cx, 150, 130, 26, -80 + i * 20); fill(cr, i % 2 ? pal::green : pal::leaf); }
            cairo_move_to(cr, cx - 40, 140);
            cairo_line_to(cr, cx + 40, 140);
            cairo_line_to(cr, cx + 30, 186);
            cairo_line_to(cr, cx - 30, 186);
            cairo_close_path(cr);
            fillLinear(cr, cx - 40, 0, pal::magenta, cx + 40, 0, darker(pal::magenta, 0.3));
            break;
    }
}

void drawSideTables(cairo_t* cr, int w, int h, int v) {
    drawSideUnit(cr, v, w / 2.0 - kSideUnitOffset, h);
    scoped(cr, [&] {  // the right unit mirrors the left
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
        drawSideUnit(cr, v, w / 2.0 - kSideUnitOffset, h);
    });
}

using ItemFn = void (*)(cairo_t*, int, int, int);
constexpr ItemFn kItemDraw[kSlots] = {drawFloor, drawWallArt, drawSofa, drawTable, drawHangingLamp,
                                      drawSideboard, drawFootstool, drawWallArch, drawCeiling, drawSideTables};

}  // namespace

void drawSlotItem(cairo_t* cr, int slot, int v) {
    const SlotFrame& f = kSlotFrames[slot];
    kItemDraw[slot](cr, f.w, f.h, v);
}

void drawSlotThumb(cairo_t* cr, int slot, int v, int w, int h) {
    const Crop& c = kSlotFrames[slot].thumb;
    const double s = std::min(w / c.w, h / c.h) * 0.94;
    scoped(cr, [&] {
        cairo_translate(cr, (w - c.w * s) / 2, (h - c.h * s) / 2);
        cairo_scale(cr, s, s);
        cairo_rectangle(cr, 0, 0, c.w, c.h);
        cairo_clip(cr);
        cairo_translate(cr, -c.x, -c.y);
        drawSlotItem(cr, slot, v);
    });
}

}  // namespace res::room
