// The slot items of the living room's surfaces and what hangs on them: the floor, the wall art
// above the sofa, the hanging lamp, the arch with its shelf, and the ceiling.
#include <cmath>

#include "resources/art_room_items.h"

namespace res::room {

using namespace draw;

// ---- Slot 0: the floor, tiles in perspective ----

namespace {

struct FloorStyle {
    Rgb a, b;     // the two tile colours
    Rgb grout;    // lines between tiles
    double cell;  // tile width at the back wall
    int pattern;  // 0 plain, 1 mottled, 2 planks, 3 checker, 4 star inlay
};
constexpr FloorStyle kFloors[kVariants] = {
    {hex(0xFBF3E4), hex(0xEFE2CB), pal::gold, 130, 0},      // ivory marble with gold lines
    {hex(0xC8643C), hex(0xB0502E), hex(0xF3D9B1), 110, 1},  // terracotta tiles
    {hex(0xA86B3C), hex(0x8E5730), hex(0x5E3820), 300, 2},  // wooden planks
    {pal::teal, pal::ivory, hex(0x0B5E63), 120, 3},         // teal and ivory checks
    {hex(0x8E2436), hex(0x7A1F2B), pal::gold, 150, 4},      // maroon tiles with gold stars
};

}  // namespace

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
                double d[8] = {vx + u0 * s0, y0 - 7, vx + u0 * s0 + 12 * s0, y0,
                               vx + u0 * s0, y0 + 7, vx + u0 * s0 - 12 * s0, y0};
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

namespace {

void frame(cairo_t* cr, double x, double y, double w, double h, Rgb c, double t) {
    softShadow(
        cr, [=](cairo_t* k) { cairo_rectangle(k, x, y, w, h); }, 4, 6, 8);
    shadedRect(cr, x, y, w, h, 4, c);
    dotBorder(cr, x + t / 2, y + t / 2, w - t, h - t, 2, 14, 2.2, lighter(c, 0.5));
}

// A peacock on teal in a gold frame.
void wallPeacock(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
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
}

// A round mirror in a sunburst.
void wallMirror(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    for (int i = 0; i < 24; ++i) {
        petalPath(cr, cx, cy, 104, 16, i * 15);
        fill(cr, i % 2 ? pal::gold : pal::goldDark);
    }
    circlePath(cr, cx, cy, 72);
    fill(cr, pal::goldDark);
    circlePath(cr, cx, cy, 64);
    fillLinear(cr, cx - 60, cy - 60, hex(0xF3FAFF), cx + 60, cy + 60, hex(0x9FB8C8));
    strokeLine(cr, cx - 40, cy - 10, cx - 10, cy - 42, withAlpha(pal::white, 0.8), 6);
    dotRing(cr, cx, cy, 68, 28, 2.5, pal::goldLight);
}

// A decorated elephant in a magenta frame.
void wallElephant(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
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
    fillRect(cr, cx - 10, cy - 28, 50, 48, pal::vermilion);
    dotBorder(cr, cx - 8, cy - 26, 46, 44, 2, 9, 2, pal::gold);
    circlePath(cr, cx - 52, cy - 14, 3.5);
    fill(cr, pal::black);
}

// A carved wooden wall clock.
void wallClock(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    circlePath(cr, cx, cy, 100);
    fillLinear(cr, cx - 100, cy - 100, lighter(kTeak, 0.2), cx + 100, cy + 100, kWalnut);
    for (int i = 0; i < 12; ++i)
        flower(cr, cx + 90 * std::sin(i * kPi / 6), cy - 90 * std::cos(i * kPi / 6), 9, 5, pal::gold, pal::vermilion);
    circlePath(cr, cx, cy, 74);
    fill(cr, pal::ivory);
    for (int i = 0; i < 12; ++i) {
        double a = i * kPi / 6, r0 = i % 3 ? 62 : 54;
        strokeLine(cr, cx + r0 * std::sin(a), cy - r0 * std::cos(a), cx + 68 * std::sin(a), cy - 68 * std::cos(a),
                   pal::maroon, i % 3 ? 3 : 6);
    }
    strokeLine(cr, cx, cy, cx + 30, cy - 24, pal::maroon, 7);
    strokeLine(cr, cx, cy, cx - 8, cy - 56, pal::maroon, 4);
    circlePath(cr, cx, cy, 7);
    fill(cr, pal::gold);
}

// A lotus pond in a wooden frame.
void wallLotusPond(cairo_t* cr, int w, int h) {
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
}

constexpr VariantFn kWallArt[kVariants] = {wallPeacock, wallMirror, wallElephant, wallClock, wallLotusPond};

}  // namespace

void drawWallArt(cairo_t* cr, int w, int h, int v) { kWallArt[v](cr, w, h); }

// ---- Slot 4: the hanging lamp (the twin is the same picture mirrored) ----

namespace {

void chain(cairo_t* cr, double x, double y0, double y1) {
    for (double y = y0; y < y1; y += 12) {
        ellipsePath(cr, x, y + 6, 3.5, 6);
        stroke(cr, pal::goldDark, 2.5);
    }
}

// A brass lantern with glowing arches.
void lampLantern(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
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
}

// A small crystal chandelier.
void lampChandelier(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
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
            for (int d = 0; d < 3; ++d) {
                petalPath(cr, x, y + 8 + d * 10, 9, 6, 180);
                fill(cr, withAlpha(kSilver, 0.9));
            }
        }
    }
    strokeLine(cr, cx, 70, cx, 210, pal::gold, 6);
    gem(cr, cx, 228, 12, kSilver);
}

// A round paper lantern with a tassel.
void lampPaperLantern(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
    strokeLine(cr, cx, 0, cx, 70, pal::maroon, 3);
    glow(cr, cx, 150, 100, 0.35);
    ellipsePath(cr, cx, 150, 74, 78);
    fillRadial(cr, cx - 20, 130, 100, lighter(pal::magenta, 0.45), pal::magenta);
    for (int i = -2; i <= 2; ++i) {
        ellipsePath(cr, cx, 150, std::abs(i) * 28 + 2, 78);
        stroke(cr, darker(pal::magenta, 0.3), 2);
    }
    fillRect(cr, cx - 34, 68, 68, 14, pal::gold);
    fillRect(cr, cx - 34, 220, 68, 14, pal::gold);
    for (int i = -3; i <= 3; ++i) strokeLine(cr, cx, 234, cx + i * 4, 260, pal::marigold, 3);
}

// Three brass bells on chains with teal beads.
void lampBells(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
    for (int i = -1; i <= 1; ++i) {
        double bx = cx + i * 52, by = 150 + (i == 0 ? 60 : 0);
        chain(cr, bx, 0, by - 40);
        for (double y = 30; y < by - 50; y += 26) {
            circlePath(cr, bx, y, 6);
            fill(cr, pal::teal);
        }
        cairo_move_to(cr, bx - 30, by + 20);
        cairo_curve_to(cr, bx - 26, by - 40, bx + 26, by - 40, bx + 30, by + 20);
        cairo_close_path(cr);
        fillLinear(cr, bx - 30, 0, pal::goldLight, bx + 30, 0, pal::goldDark);
        fillRect(cr, bx - 32, by + 16, 64, 8, pal::goldDark);
        circlePath(cr, bx, by + 30, 7);
        fill(cr, pal::goldDark);
    }
}

// A vermilion dome pendant with a warm bulb.
void lampDome(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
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
}

constexpr VariantFn kHangingLamps[kVariants] = {lampLantern, lampChandelier, lampPaperLantern, lampBells, lampDome};

}  // namespace

void drawHangingLamp(cairo_t* cr, int w, int h, int v) { kHangingLamps[v](cr, w, h); }

// ---- Slot 7: an arch on the left wall and a shelf above the sideboard ----

namespace {

void archPath(cairo_t* cr, double x, double y, double w, double h) {
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + w * 0.55);
    cairo_curve_to(cr, x, y + w * 0.1, x + w * 0.35, y + w * 0.05, x + w / 2, y);
    cairo_curve_to(cr, x + w * 0.65, y + w * 0.05, x + w, y + w * 0.1, x + w, y + w * 0.55);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
}

// A window onto a blue sky with palms.
void archWindow(cairo_t* cr, double x, double y, double w, double h) {
    const double cx = x + w / 2;
    fillLinear(cr, 0, y, hex(0x8FD3F4), 0, y + h, hex(0xFCE9B8));
    for (double px : {x + w * 0.25, x + w * 0.75}) {
        strokeLine(cr, px, y + h, px + 10, y + h * 0.5, kWalnut, 8);
        for (int i = 0; i < 5; ++i) {
            petalPath(cr, px + 10, y + h * 0.5, 60, 14, -90 + i * 45);
            fill(cr, pal::green);
        }
    }
    strokeLine(cr, cx, y, cx, y + h, kTeak, 10);
    strokeLine(cr, x, y + h * 0.55, x + w, y + h * 0.55, kTeak, 10);
}

// A mirror-work mandala.
void archMandala(cairo_t* cr, double x, double y, double w, double h) {
    const double cx = x + w / 2;
    fill(cr, pal::magenta);
    for (int ring = 1; ring <= 4; ++ring)
        dotRing(cr, cx, y + h * 0.45, ring * 26.0, ring * 8, 5, ring % 2 ? kSilver : pal::gold);
    flower(cr, cx, y + h * 0.45, 16, 8, pal::gold, pal::vermilion);
}

// A tiled niche with a brass pot.
void archTiledNiche(cairo_t* cr, double x, double y, double w, double h) {
    const double cx = x + w / 2;
    fill(cr, pal::ivory);
    for (double ty = y; ty < y + h; ty += 30)
        for (double tx = x; tx < x + w; tx += 30) {
            starPath(cr, tx + 15, ty + 15, 12, 6, 4, 45);
            fill(cr, withAlpha(pal::teal, 0.75));
        }
    fillRect(cr, x + 20, y + h * 0.6, w - 40, 14, kTeak);
    ellipsePath(cr, cx, y + h * 0.6 - 34, 40, 36);
    fillLinear(cr, cx - 40, 0, pal::goldLight, cx + 40, 0, pal::goldDark);
}

// A carved wooden lattice.
void archLattice(cairo_t* cr, double x, double y, double w, double h) {
    fill(cr, kTeak);
    for (double ty = y + 18; ty < y + h; ty += 28)
        for (double tx = x + 18 + (static_cast<int>((ty - y) / 28) % 2) * 14; tx < x + w - 8; tx += 28) {
            circlePath(cr, tx, ty, 9);
            fill(cr, hex(0x3A2414));
        }
}

// A painted tree of life with birds.
void archTreeOfLife(cairo_t* cr, double x, double y, double w, double h) {
    const double cx = x + w / 2;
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
    for (double bx : {cx - 60, cx + 60}) {
        ellipsePath(cr, bx, y + h * 0.25, 14, 9);
        fill(cr, pal::teal);
    }
}

// A brass pot on the shelf, standing on (ix, sy).
void shelfBrassPot(cairo_t* cr, double ix, double sy) {
    ellipsePath(cr, ix, sy - 18, 16, 18);
    fillLinear(cr, ix - 16, 0, pal::goldLight, ix + 16, 0, pal::goldDark);
}

// A round mirror in gold on the shelf.
void shelfMirror(cairo_t* cr, double ix, double sy) {
    circlePath(cr, ix, sy - 22, 20);
    fillStroke(cr, kSilver, pal::gold, 4);
}

// A painted plate on the shelf.
void shelfPlate(cairo_t* cr, double ix, double sy) {
    circlePath(cr, ix, sy - 22, 20);
    fillStroke(cr, pal::ivory, pal::teal, 5);
}

// A candle on the shelf.
void shelfCandle(cairo_t* cr, double ix, double sy) {
    fillRect(cr, ix - 8, sy - 28, 16, 28, pal::ivory);
    flame(cr, ix, sy - 28, 14);
}

// A potted plant on the shelf.
void shelfPlant(cairo_t* cr, double ix, double sy) {
    for (int p = 0; p < 5; ++p) {
        petalPath(cr, ix, sy - 20, 22, 10, -60 + p * 30);
        fill(cr, pal::green);
    }
    fillRect(cr, ix - 14, sy - 22, 28, 22, pal::marigold);
}

// One arch and shelf: their finish, what the arch shows and what stands on the shelf.
struct ArchStyle {
    Rgb frame;                                                            // arch frame and shelf
    void (*inside)(cairo_t* cr, double x, double y, double w, double h);  // fills the arch's opening
    void (*shelfPiece)(cairo_t* cr, double ix, double sy);                // one of five on the shelf
};
constexpr ArchStyle kArches[kVariants] = {
    {kTeak, archWindow, shelfBrassPot},           {pal::gold, archMandala, shelfMirror},
    {pal::tealDark, archTiledNiche, shelfPlate},  {kWalnut, archLattice, shelfCandle},
    {pal::vermilion, archTreeOfLife, shelfPlant},
};

}  // namespace

void drawWallArch(cairo_t* cr, int w, int h, int v) {
    const ArchStyle& st = kArches[v];
    const Rgb fr = st.frame;
    const double ax = w / 2.0 - kArchOffset - 150, ay = 30, aw = 300, ah = h - 40;
    softShadow(
        cr, [=](cairo_t* k) { archPath(k, ax - 16, ay - 4, aw + 32, ah + 4); }, 4, 6, 10);
    archPath(cr, ax - 16, ay - 4, aw + 32, ah + 4);
    fill(cr, fr);
    scoped(cr, [&] {
        archPath(cr, ax, ay + 12, aw, ah - 12);
        cairo_clip_preserve(cr);
        st.inside(cr, ax, ay + 12, aw, ah - 12);
    });
    dotBorder(cr, ax - 8, ay + ah - 8, aw + 16, 0.1, 0, 18, 3, lighter(fr, 0.5));
    fillRect(cr, ax - 30, ay + ah - 10, aw + 60, 14, darker(fr, 0.2));
    // The shelf above the sideboard, in the same finish; what stands on it stays low, clear of
    // the twin lamp hanging above.
    const double sx = w / 2.0 + kArchOffset, sy = 70, sw = 420;
    for (int i = 0; i < 5; ++i) st.shelfPiece(cr, sx - sw / 2 + 50 + i * 80, sy);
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

namespace {

constexpr double kBand = 150;  // the ceiling proper, above the cornice

// Wooden beams across the ceiling.
void ceilingBeams(cairo_t* cr, int w, Rgb c) {
    for (double x = 60; x < w; x += 200) shadedRect(cr, x, 0, 44, kBand, 2, kTeak);
}

// Sunk panels with a gold flower in each.
void ceilingPanels(cairo_t* cr, int w, Rgb c) {
    for (double x = 20; x < w; x += 160) {
        fillRect(cr, x, 20, 130, kBand - 40, darker(c, 0.2));
        flower(cr, x + 65, kBand / 2, 22, 8, pal::gold, pal::goldLight);
    }
}

// A row of gold and silver diamonds above the cornice.
void ceilingDiamonds(cairo_t* cr, int w, Rgb c) {
    for (double x = 10; x < w; x += 40) {
        double d[8] = {x, kBand - 30, x + 14, kBand - 40, x + 28, kBand - 30, x + 14, kBand - 20};
        polygonPath(cr, d, 4);
        fill(cr, (static_cast<int>(x / 40) % 2) ? pal::gold : kSilver);
    }
}

// Little brass bells.
void hangBells(cairo_t* cr, int w) {
    for (double x = 40; x < w; x += 110) {
        strokeLine(cr, x, kBand + 22, x, kBand + 30, pal::goldDark, 2);
        cairo_move_to(cr, x - 10, kBand + 46);
        cairo_curve_to(cr, x - 8, kBand + 26, x + 8, kBand + 26, x + 10, kBand + 46);
        cairo_close_path(cr);
        fill(cr, pal::gold);
    }
}

// Marigold garland swags.
void hangMarigoldSwags(cairo_t* cr, int w) {
    for (double x = 0; x < w; x += 260)
        for (int i = 0; i <= 12; ++i) {
            double t = i / 12.0;
            marigold(cr, x + t * 260, kBand + 26 + std::sin(t * kPi) * 22, 10, i % 3 ? pal::marigold : pal::vermilion);
        }
}

// A warm strip of hidden light.
void hangGlowStrip(cairo_t* cr, int w) {
    fillRect(cr, 0, kBand + 22, w, 10, withAlpha(kGlow, 0.9));
    fillRect(cr, 0, kBand + 32, w, 14, withAlpha(kGlow, 0.35));
}

// Fabric drapes with tassels.
void hangDrapes(cairo_t* cr, int w) {
    festoon(cr, 0, w, kBand + 18, 30, 20, pal::magenta);
    for (double x = 0; x <= w; x += w / 20.0) tassel(cr, x, kBand + 20, pal::gold);
}

// A string of fairy lights.
void hangFairyLights(cairo_t* cr, int w) {
    for (double x = 0; x < w; x += 240) {
        cairo_move_to(cr, x, kBand + 22);
        cairo_curve_to(cr, x + 80, kBand + 50, x + 160, kBand + 50, x + 240, kBand + 22);
        stroke(cr, pal::leaf, 2);
        for (int i = 1; i < 8; ++i) {
            double t = i / 8.0, lx = x + t * 240, ly = kBand + 22 + std::sin(t * kPi) * 21;
            const Rgb bulbs[] = {pal::marigold, pal::magenta, pal::teal, pal::goldLight};
            glow(cr, lx, ly + 4, 10, 0.6);
            circlePath(cr, lx, ly + 4, 4);
            fill(cr, bulbs[i % 4]);
        }
    }
}

// One ceiling: its colour, what lies across it, its cornice and what hangs below.
struct CeilingStyle {
    Rgb ceiling;                                 // the ceiling's own colour
    void (*pattern)(cairo_t* cr, int w, Rgb c);  // beams, panels or a frieze on it; none when null
    Rgb trim;                                    // the cornice moulding
    void (*hanging)(cairo_t* cr, int w);         // what hangs below the cornice
};
constexpr CeilingStyle kCeilings[kVariants] = {
    {kWalnut, ceilingBeams, pal::gold, hangBells},
    {hex(0xF9D7DC), nullptr, pal::goldDark, hangMarigoldSwags},
    {pal::tealDark, ceilingPanels, pal::gold, hangGlowStrip},
    {hex(0xF6E3CF), nullptr, pal::magenta, hangDrapes},
    {hex(0xD3ECF5), ceilingDiamonds, pal::goldDark, hangFairyLights},
};

}  // namespace

void drawCeiling(cairo_t* cr, int w, int h, int v) {
    const CeilingStyle& st = kCeilings[v];
    fillRect(cr, 0, 0, w, kBand, st.ceiling);
    if (st.pattern) st.pattern(cr, w, st.ceiling);
    fillRect(cr, 0, kBand, w, 16, st.trim);
    fillRect(cr, 0, kBand + 16, w, 6, darker(st.trim, 0.3));
    st.hanging(cr, w);
}

}  // namespace res::room
