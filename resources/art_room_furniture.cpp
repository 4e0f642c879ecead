// The slot items that stand on the living room's floor: the sofa, the centre table, the
// sideboard, the footstool and the lamps on side tables at each end of the sofa.
#include <cmath>

#include "resources/art_room_items.h"

namespace res::room {

using namespace draw;

namespace {

// A bowl of flowers or fruit seen from the side, resting on y.
void flowerBowl(cairo_t* cr, double cx, double y, double r, Rgb bowl, Rgb a, Rgb b) {
    for (int i = 0; i < 5; ++i)
        marigold(cr, cx + (i - 2) * r * 0.42, y - r * 0.55 - (i % 2) * r * 0.22, r * 0.3, i % 2 ? a : b);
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
        trapezoidPath(cr, x, y0, width / 2, y1, width * 0.25);
        fillLinear(cr, x - width / 2, 0, lighter(c, 0.2), x + width / 2, 0, darker(c, 0.3));
    }
}
// A soft shadow on the floor under a standing piece.
void floorShadow(cairo_t* cr, double cx, double y, double rx) {
    ellipsePath(cr, cx, y - 6, rx, 7);
    fillRadial(cr, cx, y - 6, rx, {0, 0, 0, 0.28}, {0, 0, 0, 0});
}
// A piece standing in the middle of its picture, over its shadow of half width shadowRx.
void standing(cairo_t* cr, int w, int h, double shadowRx, VariantFn piece) {
    floorShadow(cr, w / 2.0, h, shadowRx);
    piece(cr, w, h);
}

// ---- Slot 2: the sofa ----

struct SofaStyle {
    Rgb cloth, frame, cushion;  // upholstery, wooden or gilt frame, cushions
    int back;                   // 0 carved crest, 1 straight low, 2 tufted rolled, 3 wooden divan, 4 camelback
};
constexpr SofaStyle kSofas[kVariants] = {
    {pal::vermilion, pal::gold, pal::marigold, 0}, {pal::teal, kTeak, pal::marigold, 1},
    {pal::marigold, kWalnut, pal::vermilion, 2},   {pal::magenta, kTeak, pal::gold, 3},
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

// A carved frame rising to a crest, with a flower at its peak.
void backCrest(cairo_t* cr, const SofaStyle& s, int w) {
    const double x0 = 56, x1 = w - 56;
    const Crest outer{x0, x1, 200, 90, 14, 120, 70, 80, 40};
    const Crest inner{x0 + 18, x1 - 18, 200, 100, 36, 112, 84, 80, 60};
    shadedShape(
        cr, [=](cairo_t* k) { crestPath(k, outer, true); }, s.frame, 14, 200, false);
    shadedShape(
        cr, [=](cairo_t* k) { crestPath(k, inner, true); }, s.cloth, 36, 200, false);
    flower(cr, w / 2.0, 30, 14, 8, pal::vermilion, pal::goldLight);
}

// A straight low back.
void backLow(cairo_t* cr, const SofaStyle& s, int w) {
    const double x0 = 56, x1 = w - 56;
    shadedRect(cr, x0, 110, x1 - x0, 100, 18, s.cloth);
}

// A tall tufted back.
void backTufted(cairo_t* cr, const SofaStyle& s, int w) {
    const double x0 = 56, x1 = w - 56;
    shadedRect(cr, x0, 70, x1 - x0, 140, 30, s.cloth);
    for (double y = 95; y < 200; y += 34)
        for (double x = x0 + 40 + (static_cast<int>(y) % 2) * 20; x < x1 - 20; x += 44) {
            circlePath(cr, x, y, 4);
            fill(cr, darker(s.cloth, 0.35));
        }
}

// A wooden divan back with carved niches.
void backDivan(cairo_t* cr, const SofaStyle& s, int w) {
    const double x0 = 56, x1 = w - 56;
    shadedRect(cr, x0, 60, x1 - x0, 150, 6, s.frame);
    for (int i = 0; i < 8; ++i) {
        double x = x0 + 40 + i * (x1 - x0 - 80) / 7.0;
        roundedRectPath(cr, x - 18, 84, 36, 90, 18);
        fill(cr, darker(s.frame, 0.4));
        circlePath(cr, x, 110, 8);
        fill(cr, pal::gold);
    }
}

// A camelback with a wooden edge.
void backCamel(cairo_t* cr, const SofaStyle& s, int w) {
    const double x0 = 56, x1 = w - 56;
    const Crest camel{x0, x1, 210, 120, 50, 60, 50, 120, 110};
    shadedShape(
        cr, [=](cairo_t* k) { crestPath(k, camel, true); }, s.cloth, 50, 210, false);
    crestPath(cr, camel, false);
    stroke(cr, s.frame, 6);
}

using SofaBackFn = void (*)(cairo_t* cr, const SofaStyle& s, int w);
constexpr SofaBackFn kSofaBacks[kVariants] = {backCrest, backLow, backTufted, backDivan, backCamel};

}  // namespace

void drawSofa(cairo_t* cr, int w, int h, int v) {
    const SofaStyle& s = kSofas[v];
    floorShadow(cr, w / 2.0, h, w * 0.48);
    // Legs: gilt claws, thin wooden pegs or bun feet.
    if (s.back == 2) {
        for (double x : {70.0, w - 70.0, w / 2.0}) {
            ellipsePath(cr, x, h - 14, 16, 14);
            fill(cr, s.frame);
        }
    } else {
        legs(cr, 70, w - 70, 262, h, s.back == 1 ? 12 : 22, s.frame);
        if (s.back != 1) legs(cr, w / 2.0 - 120, w / 2.0 + 120, 262, h - 8, 16, darker(s.frame, 0.2));
    }
    kSofaBacks[s.back](cr, s, w);
    // Seat cushions and front rail.
    const Rgb rail = s.back == 3 ? s.frame : darker(s.cloth, 0.15);
    shadedRect(cr, 40, 196, w - 80, 72, 14, rail);
    for (int i = 0; i < 3; ++i) shadedRect(cr, 70 + i * (w - 140) / 3.0, 180, (w - 140) / 3.0 - 6, 40, 12, s.cloth);
    if (s.back == 0 || s.back == 4) {
        strokeLine(cr, 48, 264, w - 48, 264, s.frame, 6);
        dotBorder(cr, 60, 228, w - 120, 28, 4, 26, 3, s.frame);
    }
    // Arms: rolled, square or carved.
    for (int side = 0; side < 2; ++side) {
        double x = side ? w - 76.0 : 12.0;
        if (s.back == 1)
            shadedRect(cr, x, 140, 64, 128, 10, darker(s.cloth, 0.1));
        else if (s.back == 3) {
            shadedRect(cr, x + 10, 110, 50, 158, 8, s.frame);
            gem(cr, x + 35, 130, 9, pal::gold);
        } else {
            shadedRect(cr, x, 150, 64, 118, 26, s.cloth);
            circlePath(cr, x + 32, 158, 30);
            shadedShape(
                cr, [=](cairo_t* k) { circlePath(k, x + 32, 158, 30); }, lighter(s.cloth, 0.1), 128, 188, false);
            circlePath(cr, x + 32, 158, 11);
            fill(cr, s.back == 0 || s.back == 4 ? s.frame : darker(s.cloth, 0.3));
        }
    }
    // Cushions or bolsters against the back.
    for (int side = 0; side < 2; ++side) {
        double cx = side ? w - 170.0 : 170.0;
        if (s.back == 3 || s.back == 1) {
            shadedRect(cr, cx - 60, 150, 120, 36, 18, s.cushion);
            for (double ex : {cx - 60, cx + 60}) {
                circlePath(cr, ex, 168, 18);
                fill(cr, darker(s.cushion, 0.2));
                circlePath(cr, ex, 168, 6);
                fill(cr, pal::gold);
            }
        } else {
            shadedRect(cr, cx - 46, 116, 92, 76, 26, s.cushion);
            dotBorder(cr, cx - 38, 124, 76, 60, 20, 12, 2.2, pal::gold);
        }
    }
}

// ---- Slot 3: the centre table ----

namespace {

// A round brass tray on a folding stand, with marigolds.
void tableBrassTray(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
    strokeLine(cr, cx - 110, h - 4, cx + 90, 110, kWalnut, 12);
    strokeLine(cr, cx + 110, h - 4, cx - 90, 110, kWalnut, 12);
    ellipsePath(cr, cx, 104, 160, 34);
    fillLinear(cr, cx - 160, 0, pal::goldLight, cx + 160, 0, pal::goldDark);
    ellipsePath(cr, cx, 98, 140, 26);
    fill(cr, pal::gold);
    for (int i = 0; i < 16; ++i) {
        circlePath(cr, cx + 128 * std::cos(i * kPi / 8), 98 + 22 * std::sin(i * kPi / 8), 3);
        fill(cr, pal::goldDark);
    }
    flowerBowl(cr, cx, 96, 50, pal::vermilion, pal::marigold, pal::gold);
}

// A carved rectangular wooden table with a fruit bowl.
void tableCarved(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
    legs(cr, 40, w - 40, 120, h, 26, kTeak);
    shadedRect(cr, 10, 96, w - 20, 24, 6, kTeak);
    fillRect(cr, 24, 120, w - 48, 20, kWalnut);
    for (double x = 40; x < w - 30; x += 24) {
        circlePath(cr, x, 130, 4);
        fill(cr, pal::gold);
    }
    flowerBowl(cr, cx, 96, 48, pal::teal, pal::vermilion, hex(0x8BC34A));
}

// A glass top on gold legs, with a vase.
void tableGlass(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
    legs(cr, 50, w - 50, 118, h, 10, pal::gold);
    strokeLine(cr, 50, h - 30, w - 50, h - 30, pal::gold, 6);
    roundedRectPath(cr, 12, 100, w - 24, 20, 8);
    fill(cr, withAlpha(hex(0xB8E0F0), 0.75));
    strokeLine(cr, 14, 101, w - 14, 101, withAlpha(pal::white, 0.9), 3);
    vase(cr, cx, 104, 54, pal::magenta, pal::ivory);
}

// A low painted chowki with three diyas.
void tableChowki(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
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
}

// An oval marble top on a magenta pedestal, with a tea set.
void tableMarble(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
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
    for (double ux : {cx - 80, cx + 90}) {
        shadedRect(cr, ux - 15, 88, 30, 20, 6, pal::ivory);
        strokeLine(cr, ux - 15, 90, ux + 15, 90, pal::gold, 3);
    }
}

constexpr VariantFn kTables[kVariants] = {tableBrassTray, tableCarved, tableGlass, tableChowki, tableMarble};

}  // namespace

void drawTable(cairo_t* cr, int w, int h, int v) { standing(cr, w, h, w * 0.46, kTables[v]); }

// ---- Slot 5: the sideboard ----

namespace {

// One of the sideboard's three doors: its rectangle in picture pixels and its place from the left.
struct Door {
    double x, y, w, h;  // pixels
    int index;          // 0 to 2
};

// An arched carved door.
void archedDoor(cairo_t* cr, const Door& door, Rgb body, Rgb trim) {
    const auto [x, y, w, h, index] = door;
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + 40);
    cairo_curve_to(cr, x, y, x + w, y, x + w, y + 40);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    fillStroke(cr, darker(body, 0.2), trim, 3);
    flower(cr, x + w / 2, y + h / 2, 16, 8, trim, pal::vermilion);
}

// A painted panel with gold flowers.
void paintedDoor(cairo_t* cr, const Door& door, Rgb body, Rgb trim) {
    const auto [x, y, w, h, index] = door;
    roundedRectPath(cr, x, y, w, h, 10);
    fillStroke(cr, lighter(body, 0.12), trim, 3);
    for (int f = 0; f < 3; ++f) flower(cr, x + w / 2, y + 30 + f * (h - 60) / 2, 12, 6, trim, pal::vermilion, f * 20);
}

// A glass door with a plate and cups inside.
void glassDoor(cairo_t* cr, const Door& door, Rgb body, Rgb trim) {
    const auto [x, y, w, h, index] = door;
    fillRect(cr, x, y, w, h, withAlpha(hex(0xCFE8F2), 0.9));
    strokeLine(cr, x, y + h / 2, x + w, y + h / 2, lighter(body, 0.3), 5);
    circlePath(cr, x + w / 2, y + h / 4, 26);
    fillStroke(cr, pal::ivory, index == 1 ? pal::magenta : pal::teal, 4);
    for (int c = -1; c <= 1; c += 2)
        shadedRect(cr, x + w / 2 + c * 22 - 12, y + h * 0.75 - 10, 24, 22, 5, index == 1 ? pal::teal : pal::marigold);
    strokeLine(cr, x + 8, y + 10, x + 30, y + h - 10, withAlpha(pal::white, 0.7), 3);
}

// A lacquered door with brass corners and studs.
void lacqueredDoor(cairo_t* cr, const Door& door, Rgb body, Rgb trim) {
    const auto [x, y, w, h, index] = door;
    fillRect(cr, x, y, w, h, lighter(body, 0.08));
    for (double cxx : {x + 6, x + w - 6})
        for (double cyy : {y + 6, y + h - 6}) {
            circlePath(cr, cxx, cyy, 8);
            fill(cr, trim);
        }
    for (double sy = y + 24; sy < y + h - 16; sy += 22) {
        circlePath(cr, x + w / 2, sy, 3.5);
        fill(cr, trim);
    }
}

// A lattice door.
void latticeDoor(cairo_t* cr, const Door& door, Rgb body, Rgb trim) {
    const auto [x, y, w, h, index] = door;
    fillRect(cr, x, y, w, h, darker(body, 0.08));
    for (double gy = y + 14; gy < y + h - 6; gy += 20)
        for (double gx = x + 14; gx < x + w - 6; gx += 20) {
            circlePath(cr, gx, gy, 6);
            fill(cr, withAlpha(trim, 0.6));
        }
    cairo_rectangle(cr, x, y, w, h);
    stroke(cr, trim, 3);
}

// A brass urn.
void topBrassUrn(cairo_t* cr, int w, double top) {
    ellipsePath(cr, w / 2.0, top - 46, 40, 36);
    fillLinear(cr, w / 2.0 - 40, 0, pal::goldLight, w / 2.0 + 40, 0, pal::goldDark);
    fillRect(cr, w / 2.0 - 16, top - 90, 32, 16, pal::goldDark);
    fillRect(cr, w / 2.0 - 24, top - 16, 48, 4, pal::goldDark);
}

// A vase of flowers.
void topVase(cairo_t* cr, int w, double top) { vase(cr, w * 0.3, top - 14, 56, pal::ivory, pal::vermilion); }

// Three painted plates.
void topPlates(cairo_t* cr, int w, double top) {
    for (int i = 0; i < 3; ++i) {
        circlePath(cr, w * 0.3 + i * 90, top - 36, 22);
        fillStroke(cr, pal::ivory, pal::gold, 3);
    }
}

// A small table lamp.
void topTableLamp(cairo_t* cr, int w, double top) {
    glow(cr, w * 0.72, top - 60, 70, 0.5);
    fillRect(cr, w * 0.72 - 5, top - 50, 10, 38, pal::gold);
    ellipsePath(cr, w * 0.72, top - 14, 26, 6);
    fill(cr, pal::goldDark);
    trapezoidPath(cr, w * 0.72, top - 90, 24, top - 48, 40);
    fill(cr, pal::cream);
}

// A potted plant.
void topPottedPlant(cairo_t* cr, int w, double top) {
    for (int i = 0; i < 7; ++i) {
        petalPath(cr, w * 0.7, top - 40, 56, 18, -75 + i * 25);
        fill(cr, i % 2 ? pal::green : pal::leaf);
    }
    trapezoidPath(cr, w * 0.7, top - 44, 26, top - 14, 18);
    fill(cr, pal::vermilion);
}

// One sideboard: its finish, its doors and what stands on it.
struct SideboardStyle {
    Rgb body;                                                         // wood or paint
    Rgb trim;                                                         // metal or paint on the doors
    void (*door)(cairo_t* cr, const Door& door, Rgb body, Rgb trim);  // draws one door
    void (*onTop)(cairo_t* cr, int w, double top);                    // stands on the top at y top
};
constexpr SideboardStyle kSideboards[kVariants] = {
    {kTeak, pal::gold, archedDoor, topBrassUrn},          {pal::teal, pal::gold, paintedDoor, topVase},
    {kWalnut, pal::gold, glassDoor, topPlates},           {pal::vermilion, pal::gold, lacqueredDoor, topTableLamp},
    {pal::ivory, pal::teal, latticeDoor, topPottedPlant},
};

}  // namespace

void drawSideboard(cairo_t* cr, int w, int h, int v) {
    const double top = 96, base = h - 18;
    const SideboardStyle& st = kSideboards[v];
    const Rgb body = st.body;
    floorShadow(cr, w / 2.0, h, w * 0.48);
    legs(cr, 36, w - 36, base - 4, h, 22, darker(body, 0.3));
    shadedRect(cr, 14, top, w - 28, base - top, 8, body);
    shadedRect(cr, 4, top - 14, w - 8, 18, 4, darker(body, 0.15));
    const double dx = 34, dw = (w - 68) / 3.0;
    for (int d = 0; d < 3; ++d) {
        double x = dx + d * dw + 6, y = top + 16, dwi = dw - 12, dh = base - top - 32;
        st.door(cr, {x, y, dwi, dh, d}, body, st.trim);
        circlePath(cr, x + (d == 2 ? 12 : dwi - 12), y + dh / 2, 5);
        fill(cr, pal::goldLight);
    }
    st.onTop(cr, w, top);
}

// ---- Slot 6: the footstool in front of the sideboard ----

namespace {

// A round leather pouf.
void stoolPouf(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
    shadedShape(
        cr, [=](cairo_t* k) { roundedRectPath(k, 20, 40, w - 40, h - 42, 50); }, hex(0xA0612F), 40, h, false);
    ellipsePath(cr, cx, 52, cx - 24, 16);
    fill(cr, hex(0xC47E45));
    for (int i = 0; i < 6; ++i)
        strokeLine(cr, 36 + i * (w - 72) / 5.0, 70, 36 + i * (w - 72) / 5.0, h - 14, darker(hex(0xA0612F), 0.3), 2);
}

// An embroidered ottoman with mirror dots.
void stoolOttoman(cairo_t* cr, int w, int h) {
    legs(cr, 34, w - 34, h - 24, h, 16, kWalnut);
    shadedRect(cr, 14, 40, w - 28, h - 62, 20, pal::magenta);
    for (int i = 0; i < 6; ++i) {
        circlePath(cr, 38 + i * (w - 76) / 5.0, 90, 9);
        fillStroke(cr, kSilver, pal::gold, 3);
    }
    dotBorder(cr, 22, 48, w - 44, h - 78, 14, 14, 2.4, pal::gold);
}

// A cushioned stool on wooden legs.
void stoolCushioned(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
    legs(cr, 46, w - 46, 90, h, 20, kTeak);
    strokeLine(cr, 46, h - 30, w - 46, h - 30, kTeak, 6);
    shadedRect(cr, 20, 60, w - 40, 40, 16, kTeak);
    shadedShape(
        cr, [=](cairo_t* k) { ellipsePath(k, cx, 58, cx - 26, 26); }, pal::teal, 32, 84, false);
    circlePath(cr, cx, 56, 5);
    fill(cr, pal::gold);
}

// Two marigold floor cushions stacked.
void stoolFloorCushions(cairo_t* cr, int w, int h) {
    for (int i = 0; i < 2; ++i) {
        double y = h - 46 - i * 44;
        shadedRect(cr, 12 + i * 14, y, w - 24 - i * 28, 44, 18, i ? pal::vermilion : pal::marigold);
        for (double tx : {22.0 + i * 14, w - 22.0 - i * 14}) tassel(cr, tx, y + 6, pal::gold);
    }
}

// An ivory footstool on brass legs with tassels.
void stoolIvory(cairo_t* cr, int w, int h) {
    legs(cr, 40, w - 40, 100, h, 12, kBrass);
    shadedRect(cr, 18, 54, w - 36, 52, 14, pal::ivory);
    strokeLine(cr, 20, 100, w - 20, 100, pal::gold, 5);
    for (double tx = 30; tx < w - 20; tx += 36) tassel(cr, tx, 100, pal::magenta);
}

constexpr VariantFn kFootstools[kVariants] = {stoolPouf, stoolOttoman, stoolCushioned, stoolFloorCushions, stoolIvory};

}  // namespace

void drawFootstool(cairo_t* cr, int w, int h, int v) { standing(cr, w, h, w * 0.45, kFootstools[v]); }

// ---- Slot 9: a lamp on a side table at each end of the sofa ----

namespace {

// A round wooden side table with a brass lamp.
void sideWoodTable(cairo_t* cr, double cx, int h) {
    legs(cr, cx - 60, cx + 60, 200, h, 14, kTeak);
    ellipsePath(cr, cx, 200, 84, 16);
    fillLinear(cr, cx - 84, 0, lighter(kTeak, 0.2), cx + 84, 0, kWalnut);
    glow(cr, cx, 90, 90, 0.5);
    ellipsePath(cr, cx, 188, 30, 8);
    fill(cr, pal::goldDark);
    fillRect(cr, cx - 5, 110, 10, 80, kBrass);
    circlePath(cr, cx, 150, 18);
    fill(cr, kBrass);
    trapezoidPath(cr, cx, 50, 34, 112, 56);
    fillLinear(cr, cx - 56, 0, pal::cream, cx + 56, 0, darker(pal::cream, 0.2));
}

// A tall floor lamp with a magenta shade.
void sideFloorLamp(cairo_t* cr, double cx, int h) {
    for (int i = -1; i <= 1; ++i) strokeLine(cr, cx, h - 40, cx + i * 40, h - 2, pal::goldDark, 6);
    strokeLine(cr, cx, 80, cx, h - 40, pal::gold, 8);
    glow(cr, cx, 70, 100, 0.5);
    trapezoidPath(cr, cx, 10, 40, 96, 66);
    fillLinear(cr, cx - 66, 0, lighter(pal::magenta, 0.2), cx + 66, 0, darker(pal::magenta, 0.3));
    dotBorder(cr, cx - 64, 90, 128, 0.1, 0, 14, 2.5, pal::gold);
}

// A carved teal stool with a gourd lamp.
void sideTealStool(cairo_t* cr, double cx, int h) {
    legs(cr, cx - 54, cx + 54, 210, h, 18, pal::tealDark);
    shadedRect(cr, cx - 76, 194, 152, 24, 6, pal::teal);
    for (int i = -2; i <= 2; ++i) {
        circlePath(cr, cx + i * 26, 206, 4);
        fill(cr, pal::gold);
    }
    glow(cr, cx, 80, 90, 0.45);
    ellipsePath(cr, cx, 160, 36, 34);
    fillLinear(cr, cx - 36, 0, pal::marigold, cx + 36, 0, darker(pal::marigold, 0.35));
    ellipsePath(cr, cx, 124, 20, 12);
    fill(cr, pal::vermilion);
    trapezoidPath(cr, cx, 40, 40, 114, 54);
    fill(cr, pal::ivory);
}

// A marble pedestal with a glass lantern.
void sideMarblePedestal(cairo_t* cr, double cx, int h) {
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
}

// A brass plant stand with a tall palm.
void sidePlantStand(cairo_t* cr, double cx, int h) {
    legs(cr, cx - 40, cx + 40, 190, h, 10, kBrass);
    ellipsePath(cr, cx, 190, 60, 10);
    fill(cr, pal::goldDark);
    for (int i = 0; i < 9; ++i) {
        petalPath(cr, cx, 150, 130, 26, -80 + i * 20);
        fill(cr, i % 2 ? pal::green : pal::leaf);
    }
    trapezoidPath(cr, cx, 140, 40, 186, 30);
    fillLinear(cr, cx - 40, 0, pal::magenta, cx + 40, 0, darker(pal::magenta, 0.3));
}

using SideUnitFn = void (*)(cairo_t* cr, double cx, int h);
constexpr SideUnitFn kSideUnits[kVariants] = {sideWoodTable, sideFloorLamp, sideTealStool, sideMarblePedestal,
                                              sidePlantStand};

void drawSideUnit(cairo_t* cr, int v, double cx, int h) {
    floorShadow(cr, cx, h, 90);
    kSideUnits[v](cr, cx, h);
}

}  // namespace

void drawSideTables(cairo_t* cr, int w, int h, int v) {
    drawSideUnit(cr, v, w / 2.0 - kSideUnitOffset, h);
    scoped(cr, [&] {  // the right unit mirrors the left
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
        drawSideUnit(cr, v, w / 2.0 - kSideUnitOffset, h);
    });
}

}  // namespace res::room
