// The kitchen's scenery and panels: the wall behind the customers and the counter in front of
// them, the top panel, the order board with its patience bar, the cooking level map, the
// tutorial's spotlight and Next button, and the level result popup with its stars.
#include <cmath>
#include <string>

#include "resources/art_kitchen.h"

namespace res::kitchen {
namespace {

using namespace draw;
using pal::black;
using pal::white;

// Kitchen counter, picture rows (y down) of the 768 × 1024 front: the serving counter where the
// plates stand, and the cooking platform nearer the player.
constexpr double kCounterTopY = 405;  // hides the customers below their chests
constexpr double kCookTopY = 566;     // where the cooking platform starts
// Dosa pans on the platform (picture coordinates of the pan positions the scene uses).
constexpr double kTawaX[2] = {101.38, 104.45};
constexpr double kTawaY[2] = {1024 - 230.40, 1024 - 345.09};

// ---- Kitchen wall ----

// A string of marigolds and mango leaves hung across the wall.
void toran(cairo_t* cr, double x0, double x1, double y) {
    cairo_new_path(cr);
    strokeLine(cr, x0, y, x1, y, pal::goldDark, 3);
    for (double x = x0 + 20; x < x1; x += 44) {
        petalPath(cr, x + 22, y, 46, 18, 180);
        fillLinear(cr, 0, y, hex(0x5DBB4A), 0, y + 46, pal::leaf);
    }
    for (double x = x0; x <= x1; x += 44) {
        for (int i = 0; i < 3; ++i) marigold(cr, x, y + 10 + i * 22, 11, i % 2 ? pal::marigold : hex(0xFFC629));
    }
}

// An arched window with teal shutters open on a morning sky and palm leaves.
void archWindow(cairo_t* cr, double cx, double top, double w, double bottom) {
    auto arch = [=](cairo_t* k, double inset) {
        const double l = cx - w / 2 + inset, r = cx + w / 2 - inset, archY = top + w / 2;
        cairo_new_path(k);
        cairo_move_to(k, l, bottom - inset);
        cairo_line_to(k, l, archY);
        cairo_arc(k, cx, archY, w / 2 - inset, kPi, 2 * kPi);
        cairo_line_to(k, r, bottom - inset);
        cairo_close_path(k);
    };
    arch(cr, 0);
    fill(cr, pal::ivory);
    arch(cr, 10);
    fillLinear(cr, 0, top, hex(0x8ED8F8), 0, bottom, hex(0xFFE3B3));
    for (int i = 0; i < 5; ++i) {
        petalPath(cr, cx - w * 0.3, bottom - 10, w * 0.45, w * 0.12, -70 + i * 22);
        fill(cr, withAlpha(pal::leaf, 0.85));
    }
    circlePath(cr, cx + w * 0.2, top + w * 0.45, w * 0.1);
    fill(cr, withAlpha(hex(0xFFF1A8), 0.9));
    cairo_new_path(cr);
    strokeLine(cr, cx, top + 10, cx, bottom - 10, pal::ivory, 5);
    arch(cr, 0);
    stroke(cr, pal::goldDark, 3);
}

// The tiled lower wall's top edge.
constexpr double kTileTop = 330;
// The distance from one tile to the next, across and down.
constexpr double kTilePitch = 48;

// The tiles whose top left corner lies in [x0, x1) × [y0, y1), on the one grid the whole wall
// shares, every second row shifted by half a tile.
void kitchenTiles(cairo_t* cr, double x0, double x1, double y0, double y1) {
    const double firstRow = kTileTop + 8;
    for (double y = firstRow + std::ceil((y0 - firstRow) / kTilePitch) * kTilePitch; y < y1; y += kTilePitch) {
        const double shift = 4 + (static_cast<int>(y) / 48 % 2) * 24;
        for (double x = shift + std::ceil((x0 - shift) / kTilePitch) * kTilePitch; x < x1; x += kTilePitch) {
            roundedRectPath(cr, x, y, 40, 40, 5);
            fill(cr, hex(0xE9F6F0));
            flower(cr, x + 20, y + 20, 12, 4, hex(0x2BB3B1), pal::marigold, 45);
        }
    }
}

void drawKitchenWall(cairo_t* cr, int w, int h, BandView view) {
    verticalBackdrop(cr, w, h, hex(0xFFE9C7), hex(0xF9C98A));
    // Tiled lower wall in teal and ivory; the tiles cut by an edge show their part.
    fillRect(cr, 0, kTileTop, w, h - kTileTop, hex(0x1C9C9E));
    if (view == BandView::Scene) {
        kitchenTiles(cr, -kTilePitch, w, kTileTop, h);
    } else {
        goingOnPastEdges(cr, w, h, view, [&] { kitchenTiles(cr, -0.5 * w - kTilePitch, 1.5 * w, kTileTop, 1.5 * h); });
    }
    cairo_rectangle(cr, 0, kTileTop - 10, w, 12);
    fillLinear(cr, 0, kTileTop - 10, pal::goldLight, 0, kTileTop + 2, pal::goldDark);
    // The windows, the shelves and the toran along the top edge would show turned over above a
    // tall window's scene; there the wall goes on.
    if (view == BandView::Tall) return;
    for (double cx : {w / 2.0 - 280, w / 2.0, w / 2.0 + 280}) archWindow(cr, cx, 120, 170, kTileTop - 14);
    // A shelf with brass pots between the windows.
    for (double sx : {w / 2.0 - 140, w / 2.0 + 140}) {
        fillRect(cr, sx - 48, 232, 96, 8, pal::brown);
        for (int i = 0; i < 3; ++i) {
            const double px = sx - 30 + i * 30;
            circlePath(cr, px, 218, 13 - (i % 2) * 3);
            fillRadial(cr, px - 4, 214, 14, pal::goldLight, pal::goldDark);
        }
    }
    toran(cr, 0, w, 14);
}

// ---- Counter in front of the customers ----

void tawa(cairo_t* cr, double cx, double cy) {
    ellipsePath(cr, cx, cy + 12, 90, 40);
    fillRadial(cr, cx, cy + 12, 95, withAlpha(hex(0xFF7A1A), 0.6), withAlpha(hex(0xFF7A1A), 0));  // burner glow
    ellipsePath(cr, cx, cy + 5, 92, 50);
    fill(cr, hex(0x18181C));
    ellipsePath(cr, cx, cy, 92, 50);
    fillRadial(cr, cx - 25, cy - 15, 100, hex(0x55555E), hex(0x222228));
    ellipsePath(cr, cx, cy, 86, 46);
    stroke(cr, withAlpha(white, 0.12), 2);
}

void drawCounterFront(cairo_t* cr, int w, int h) {
    // Serving counter: polished wood with a brass edge.
    cairo_rectangle(cr, 0, kCounterTopY, w, kCookTopY - kCounterTopY);
    fillLinear(cr, 0, kCounterTopY, hex(0xC9834A), 0, kCookTopY, hex(0x8E4F24));
    Prng rng(201);
    for (int i = 0; i < 22; ++i) {
        const double y = rng.uniform(kCounterTopY + 14, kCookTopY - 8);
        const double x = rng.uniform(-40, w);
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 60, y - 3, x + 120, y + 3, x + 200, y);
        stroke(cr, withAlpha(hex(0x6B3A1A), 0.25), 1.5);
    }
    cairo_rectangle(cr, 0, kCounterTopY, w, 9);
    fillLinear(cr, 0, kCounterTopY, pal::goldLight, 0, kCounterTopY + 9, pal::goldDark);
    // Cooking platform: dark speckled stone with a carved brass strip along its edge.
    cairo_rectangle(cr, 0, kCookTopY, w, h - kCookTopY);
    fillLinear(cr, 0, kCookTopY, hex(0x3C4A52), 0, h, hex(0x26323A));
    for (int i = 0; i < 900; ++i) {
        circlePath(cr, rng.uniform(0, w), rng.uniform(kCookTopY + 12, h), rng.uniform(0.6, 1.6));
        fill(cr, withAlpha(i % 3 ? hex(0x8FA3AD) : hex(0xD9C9A0), 0.35));
    }
    cairo_rectangle(cr, 0, kCookTopY, w, 14);
    fillLinear(cr, 0, kCookTopY, pal::gold, 0, kCookTopY + 14, pal::goldDark);
    for (double x = 10; x < w; x += 24) {
        circlePath(cr, x, kCookTopY + 7, 3);
        fill(cr, pal::vermilion);
    }
    for (int p = 0; p < 2; ++p) tawa(cr, kTawaX[p], kTawaY[p]);
}

// ---- Top panel: served count, clock and level ----

void clockIcon(cairo_t* cr, double cx, double cy, double r, Rgb body) {
    for (double s : {-1.0, 1.0}) {
        circlePath(cr, cx + s * r * 0.7, cy - r * 0.8, r * 0.35);
        fill(cr, darker(body, 0.2));
    }
    circlePath(cr, cx, cy, r);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.3, lighter(body, 0.3), darker(body, 0.2));
    circlePath(cr, cx, cy, r * 0.78);
    fill(cr, pal::ivory);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r * 0.55);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.4, cy + r * 0.2);
    stroke(cr, pal::maroon, std::max(1.5, r * 0.12));
}

// Head-and-shoulders mark of a served customer.
void customerIcon(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    circlePath(cr, cx, cy - r * 0.35, r * 0.42);
    fill(cr, c);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + r * 0.75, r * 0.78, kPi, 2 * kPi);
    cairo_close_path(cr);
    fill(cr, c);
}

// A recessed window in a panel, dark so the white numbers on it read well.
void inset(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    roundedRectPath(cr, x, y, w, h, h / 2);
    fillLinear(cr, 0, y, darker(c, 0.35), 0, y + h, c);
    roundedRectPath(cr, x, y, w, h, h / 2);
    stroke(cr, pal::goldDark, 2);
}

// The panel's number windows, in picture columns: each holds the room its number may fill (the
// served count 75 points about x 116, the clock 60 points about x 221) with a margin, and the
// clock icon stands in the gap between them, clear of both numbers.
constexpr double kServedWindow[2] = {70, 162};
constexpr double kClockWindow[2] = {184, 258};

void drawTopPanel(cairo_t* cr, int w, int h) {
    framedPanel(cr, 0, 2, w, h - 2, 30, pal::vermilion);
    customerIcon(cr, 42, h / 2.0, 22, pal::ivory);
    inset(cr, kServedWindow[0], 24, kServedWindow[1] - kServedWindow[0], 48, pal::maroon);
    clockIcon(cr, (kServedWindow[1] + kClockWindow[0]) / 2, h / 2.0 + 3, 10, pal::gold);
    inset(cr, kClockWindow[0], 24, kClockWindow[1] - kClockWindow[0], 48, pal::maroon);
    TextStyle label;
    label.size = 26;
    label.outline = pal::maroon;
    label.outlineWidth = 3;
    text(cr, "LEVEL", 345, h / 2.0, label);
    circlePath(cr, 448, h / 2.0, 34);
    fillRadial(cr, 440, h / 2.0 - 8, 40, white, pal::cream);
    circlePath(cr, 448, h / 2.0, 34);
    stroke(cr, pal::gold, 4);
}

// ---- Order board and patience bar ----

constexpr double kBoardBodyW = 108;  // the thought bubble's body; the tail trails to the right

void bubbleBody(cairo_t* cr, int h) {
    roundedRectPath(cr, 6, 12, kBoardBodyW - 8, h - 44, 30);
    for (double y = 34; y < h - 50; y += 34) {
        circlePath(cr, 8, y, 12);
        circlePath(cr, kBoardBodyW - 4, y + 17, 12);
    }
}

void drawOrderBoard(cairo_t* cr, int w, int h) {
    softShadow(
        cr, [h](cairo_t* k) { bubbleBody(k, h); }, 2, 4, 5, 0.3);
    bubbleBody(cr, h);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    stroke(cr, pal::maroon, 5);
    bubbleBody(cr, h);
    fillLinear(cr, 0, 0, white, 0, h, pal::ivory);
    for (int i = 0; i < 3; ++i) {
        const double r = 9 - i * 2.5;
        circlePath(cr, w - 14 + i * 4, h - 30 + i * 11, r);
        fillStroke(cr, white, pal::maroon, 2.5);
    }
    dotBorder(cr, 18, 24, kBoardBodyW - 32, h - 68, 20, 16, 1.6, withAlpha(pal::marigold, 0.8));
}

void drawPatienceFrame(cairo_t* cr, int w, int h) {
    roundedRectPath(cr, 1, 1, w - 2, h - 2, h / 2.0 - 1);
    fillStroke(cr, hex(0x3A2420), pal::gold, 2.5);
    // A small heart at the left end: the customer's patience.
    heartPath(cr, 4, h / 2.0, 14);
    fillStroke(cr, pal::vermilion, white, 1.5);
}

void drawPatienceBar(cairo_t* cr, int w, int h) {
    roundedRectPath(cr, 0, 0, w, h, h / 2.0);
    fillLinear(cr, 0, 0, hex(0x46C84E), w, 0, hex(0xFFB020));
    roundedRectPath(cr, 3, 2, w - 6, h * 0.38, h * 0.2);
    fill(cr, withAlpha(white, 0.45));
}

// ---- Cooking level map ----

// A round rangoli of petals and dots.
void rangoli(cairo_t* cr, double cx, double cy, double r, double opacity) {
    static constexpr Rgb kRing[4] = {pal::magenta, pal::marigold, pal::teal, pal::vermilion};
    for (int ring = 0; ring < 4; ++ring) {
        const double rr = r * (1 - ring * 0.22);
        const int n = 16 - ring * 3;
        for (int i = 0; i < n; ++i) {
            petalPath(cr, cx, cy, rr, rr * 0.32, i * 360.0 / n + ring * 11);
            fill(cr, withAlpha(kRing[ring], opacity));
        }
    }
    dotRing(cr, cx, cy, r * 1.06, 32, r * 0.025, withAlpha(white, opacity * 1.3));
    flower(cr, cx, cy, r * 0.18, 8, withAlpha(pal::goldLight, opacity * 1.5), withAlpha(pal::vermilion, opacity * 1.5));
}

void drawLevelMapBg(cairo_t* cr, int w, int h, BandView view) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillRadial(cr, w / 2.0, h / 2.0, w * 0.75, hex(0xFFD27A), hex(0xE8642C));
    // One rangoli behind the level buttons: the bands show the wall going on.
    if (view == BandView::Scene) rangoli(cr, w / 2.0, h / 2.0, w * 0.42, 0.16);
    Prng rng(301);
    for (int i = 0; i < 40; ++i) {
        twinkle(cr, rng.uniform(0, w), rng.uniform(0, h), rng.uniform(4, 9), withAlpha(white, 0.5));
    }
    // The trims along the top and the foot, and the festoon under the top one, run across the
    // wall: beside a wide window's scene they go on, above and below a tall one the wall does (a
    // trim turned over there would show twice as deep).
    if (view == BandView::Tall) return;
    for (double y : {0.0, static_cast<double>(h) - 30}) {
        fillRect(cr, 0, y, w, 30, pal::maroon);
        for (double x = 12; x < w; x += 40) paisley(cr, x, y + 15, 18, pal::gold, pal::vermilion, 90);
    }
    festoon(cr, 0, w, 30, 40, 8, pal::magenta);
}

void drawLevelMapTitle(cairo_t* cr, int w, int h) {
    // A ribbon banner with folded ends.
    for (double s : {-1.0, 1.0}) {
        const double x = s < 0 ? 0 : w;
        const double tail[] = {x,        h * 0.3, x - s * 60, h * 0.3,    x - s * 60,
                               h * 0.95, x,       h * 0.95,   x - s * 20, h * 0.62};
        polygonPath(cr, tail, 5);
        fill(cr, darker(pal::vermilion, 0.3));
    }
    roundedRectPath(cr, 40, 8, w - 80, h * 0.8, 18);
    fillLinear(cr, 0, 8, lighter(pal::vermilion, 0.2), 0, h * 0.8, darker(pal::vermilion, 0.15));
    roundedRectPath(cr, 40, 8, w - 80, h * 0.8, 18);
    stroke(cr, pal::gold, 5);
    dotBorder(cr, 52, 18, w - 104, h * 0.8 - 20, 12, 18, 2, pal::goldLight);
    TextStyle t;
    t.size = 52;
    t.outline = pal::maroon;
    t.outlineWidth = 6;
    t.maxWidth = w - 200;
    text(cr, "Cooking Levels", w / 2.0, 8 + h * 0.4, t);
    for (double s : {-1.0, 1.0}) marigold(cr, w / 2.0 + s * (w / 2.0 - 72), 8 + h * 0.4, 16);
}

// The level button: a marigold tile with a deep red medallion for the level number and, below it,
// three sockets where the scene puts the stars the level earned (points from the bottom-left, as
// the scene places them: the middle socket at (67, 33), the side ones at (30, 30) and (104, 30)).
constexpr double kBtnNumberY = 150 - 91;  // the number sits 91 points above the bottom
struct Socket {
    double x, yFromBottom, r;
};
constexpr Socket kStarSockets[] = {{67, 33, 18}, {30, 30, 13}, {104, 30, 13}};

void drawLevelButton(cairo_t* cr, int w, int h) {
    glossyButton(cr, 2, 8, w - 4, h - 8, 24, pal::marigold);
    circlePath(cr, w / 2.0, kBtnNumberY, 42);
    fill(cr, pal::goldDark);
    circlePath(cr, w / 2.0, kBtnNumberY, 39);
    fillRadial(cr, w / 2.0 - 10, kBtnNumberY - 12, 50, lighter(pal::vermilion, 0.15), pal::maroon);
    dotRing(cr, w / 2.0, kBtnNumberY, 34, 18, 1.4, withAlpha(pal::goldLight, 0.8));
    for (const Socket& s : kStarSockets) {
        starPath(cr, s.x, h - s.yFromBottom, s.r, s.r * 0.45, 5);
        fillStroke(cr, withAlpha(darker(pal::marigold, 0.45), 0.55), withAlpha(pal::goldDark, 0.9), 2);
    }
}

// A plain padlock: this level opens by winning the one before. It sits in the star row.
void drawLevelLock(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, bodyTop = h * 0.42;
    cairo_new_path(cr);
    cairo_arc(cr, cx, bodyTop, w * 0.27, kPi, 2 * kPi);
    stroke(cr, hex(0x6E7683), w * 0.145);
    cairo_new_path(cr);
    cairo_arc(cr, cx, bodyTop, w * 0.27, kPi, 2 * kPi);
    stroke(cr, hex(0xDDE2E8), w * 0.053);
    auto body = [=](cairo_t* k) { roundedRectPath(k, 3, bodyTop, w - 6, h - bodyTop - 3, 7); };
    softShadow(cr, body, 0, 3, 3, 0.4);
    shadedShape(cr, body, pal::gold, bodyTop, h - 4);
    body(cr);
    stroke(cr, pal::goldDark, 2.5);
    const double hole = (h - bodyTop) / 51;  // the keyhole follows the body's height
    circlePath(cr, cx, bodyTop + 18 * hole, 7 * hole);
    fill(cr, pal::maroon);
    const double slot[] = {cx - 4 * hole, bodyTop + 20 * hole, cx + 4 * hole, bodyTop + 20 * hole,
                           cx + 6 * hole, bodyTop + 36 * hole, cx - 6 * hole, bodyTop + 36 * hole};
    polygonPath(cr, slot, 4);
    fill(cr, pal::maroon);
}

void drawLevelStar(cairo_t* cr, int w, int h) { goldStar(cr, w / 2.0, h / 2.0 + 2, w * 0.46); }

// ---- Tutorial ----

constexpr double kSpotR = 72;  // the lit circle around the marked element

// A pointing hand, its fingertip at (0, 0), pointing up and to the left.
void pointingHand(cairo_t* cr, double x, double y, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, size / 100.0, size / 100.0);
    auto hand = [](cairo_t* k) {
        cairo_new_path(k);
        cairo_move_to(k, -9, 0);
        cairo_curve_to(k, -9, -8, 9, -8, 9, 0);
        cairo_line_to(k, 9, 42);
        cairo_curve_to(k, 14, 36, 24, 36, 26, 44);
        cairo_curve_to(k, 32, 38, 42, 40, 42, 50);
        cairo_curve_to(k, 48, 46, 56, 50, 56, 58);
        cairo_line_to(k, 54, 92);
        cairo_curve_to(k, 52, 108, 36, 116, 18, 116);
        cairo_curve_to(k, 0, 116, -14, 108, -22, 92);
        cairo_line_to(k, -34, 66);
        cairo_curve_to(k, -38, 58, -30, 50, -22, 56);
        cairo_line_to(k, -9, 70);
        cairo_close_path(k);
    };
    softShadow(cr, hand, 4, 6, 6, 0.4);
    hand(cr);
    fillStroke(cr, white, hex(0x3A2A22), 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 9, 44);
    cairo_line_to(cr, 9, 62);
    cairo_move_to(cr, 26, 46);
    cairo_line_to(cr, 26, 64);
    strokeLine(cr, 42, 52, 42, 66, hex(0x3A2A22), 3);
    roundedRectPath(cr, -24, 104, 80, 22, 8);
    fill(cr, pal::vermilion);  // the cuff
    cairo_restore(cr);
}

// The tutorial overlay: the screen dimmed everywhere but a lit circle at its centre, with a
// golden ring and a hand pointing at it. Twice the design area each way, so it still covers the
// screen wherever the mark moves.
void drawSpotlight(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, w, h);
    circlePath(cr, cx, cy, kSpotR + 14);
    fill(cr, withAlpha(black, 0.62));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Clear up to the ring, then a soft step into the dimming.
    cairo_pattern_t* edge = cairo_pattern_create_radial(cx, cy, kSpotR - 6, cx, cy, kSpotR + 14);
    cairo_pattern_add_color_stop_rgba(edge, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(edge, 1, 0, 0, 0, 0.62);
    circlePath(cr, cx, cy, kSpotR + 14);
    cairo_set_source(cr, edge);
    cairo_fill(cr);
    cairo_pattern_destroy(edge);
    cairo_set_dash(cr, nullptr, 0, 0);
    const double dash[] = {14, 9};
    cairo_set_dash(cr, dash, 2, 0);
    circlePath(cr, cx, cy, kSpotR);
    stroke(cr, pal::goldLight, 5);
    cairo_set_dash(cr, nullptr, 0, 0);
    pointingHand(cr, cx + 48, cy + 48, 100);  // the fingertip stays outside the tap gate
}

void drawNextButton(cairo_t* cr, int w, int h) {
    glossyButton(cr, 0, 0, w, h, h * 0.42, pal::green);
    TextStyle t;
    t.size = 44;
    t.outline = darker(pal::leaf, 0.3);
    t.outlineWidth = 5;
    text(cr, "NEXT", w * 0.42, h * 0.45, t);
    glyph(cr, Glyph::Next, w * 0.8, h * 0.45, h * 0.42, white);
}

// ---- Result popup ----

constexpr double kStarRowY = 150;       // picture row of the middle star (290 points above the bottom)
constexpr double kServedY = 440 - 117;  // the served count's row

void popupBoard(cairo_t* cr, int w, int h, Rgb ribbon, const char* title) {
    framedPanel(cr, 8, 48, w - 16, h - 56, 40, pal::ivory);
    rangoli(cr, w / 2.0, kStarRowY + 30, 150, 0.08);
    for (double s : {-1.0, 1.0}) {
        paisley(cr, w / 2.0 + s * (w / 2.0 - 52), h - 60, 34, pal::marigold, pal::vermilion, s * 90);
    }
    // Title ribbon across the top.
    for (double s : {-1.0, 1.0}) {
        const double x = s < 0 ? 20 : w - 20;
        const double tail[] = {x, 28, x - s * 50, 28, x - s * 50, 84, x, 84, x + s * 16, 56};
        polygonPath(cr, tail, 5);
        fill(cr, darker(ribbon, 0.3));
    }
    roundedRectPath(cr, 50, 6, w - 100, 70, 16);
    fillLinear(cr, 0, 6, lighter(ribbon, 0.2), 0, 76, darker(ribbon, 0.15));
    roundedRectPath(cr, 50, 6, w - 100, 70, 16);
    stroke(cr, pal::gold, 4);
    TextStyle t;
    t.size = 44;
    t.outline = darker(ribbon, 0.5);
    t.outlineWidth = 5;
    t.maxWidth = w - 140;
    text(cr, title, w / 2.0, 42, t);
    // The served count sits in a dark window; the customer mark tells what it counts.
    inset(cr, 120, kServedY - 38, w - 240, 76, pal::maroon);
    customerIcon(cr, 86, kServedY, 26, pal::maroon);
}

void drawWonBoard(cairo_t* cr, int w, int h) { popupBoard(cr, w, h, pal::vermilion, "Well Done!"); }

// The lost board shows an alarm clock where the stars would be.
void drawLostBoard(cairo_t* cr, int w, int h) {
    popupBoard(cr, w, h, pal::teal, "Time's Up!");
    clockIcon(cr, w / 2.0, kStarRowY + 8, 58, pal::vermilion);
    TextStyle t;
    t.size = 26;
    t.fillColor = pal::maroon;
    text(cr, "Try again!", w / 2.0, kStarRowY + 100, t);
}

void drawEmptyStar(cairo_t* cr, int w, int h) {
    starPath(cr, w / 2.0, h / 2.0 + 4, w * 0.47, w * 0.22, 5);
    fillStroke(cr, hex(0x8A6A5A), pal::goldDark, 4);
    starPath(cr, w / 2.0, h / 2.0 + 7, w * 0.36, w * 0.16, 5);
    fill(cr, withAlpha(black, 0.18));
}

void drawFullStar(cairo_t* cr, int w, int h) {
    goldStar(cr, w / 2.0, h / 2.0 + 4, w * 0.47);
    twinkle(cr, w * 0.78, h * 0.2, 10, white);
}

constexpr PictureRow kScreens[] = {
    {"Cook_BG.png", 1024, 1024, drawWith<drawKitchenWall, BandView::Scene>},
    {"Cook_BG_TallBand.png", 1024, 1024, drawWith<drawKitchenWall, BandView::Tall>},
    {"Cook_BG_WideBand.png", 1024, 1024, drawWith<drawKitchenWall, BandView::Wide>},
    {"Cook_BgFront.png", 768, 1024, drawCounterFront},
    {"CookingTopPanel.png", 500, 96, drawTopPanel},
    {"ThinkOrderBoard.png", 122, 290, drawOrderBoard},
    {"ThinkOrderProgress_0.png", 104, 28, drawPatienceFrame},
    {"ThinkOrderProgress_1.png", 90, 16, drawPatienceBar},
    {"CookingLS_BG.png", 1024, 1024, drawWith<drawLevelMapBg, BandView::Scene>},
    {"CookingLS_BG_TallBand.png", 1024, 1024, drawWith<drawLevelMapBg, BandView::Tall>},
    {"CookingLS_BG_WideBand.png", 1024, 1024, drawWith<drawLevelMapBg, BandView::Wide>},
    {"CookingLS_Text.png", 520, 110, drawLevelMapTitle},
    {"CookingLS_LvlBtn.png", 134, 150, drawLevelButton},
    {"CookingLS_LvlBtnLock.png", 40, 46, drawLevelLock},
    {"CookingLS_LvlStar.png", 40, 38, drawLevelStar},
    {"DemoTransparent.png", 2048, 2048, drawSpotlight},
    {"Demo_NextBtn.png", 240, 104, drawNextButton},
    {"LevelCompletePopup.png", 520, 440, drawWonBoard},
    {"LevelTryAgainPopup.png", 520, 440, drawLostBoard},
    {"WellDoneStar_0.png", 120, 116, drawEmptyStar},
    {"WellDoneStar_1.png", 120, 116, drawFullStar},
};

}  // namespace

void registerScreens(Registry& r) { r.pictureTable(kScreens); }

}  // namespace res::kitchen
