// The groom's second outfit item: ten neck pieces (flower garlands, pearl strings and silk
// stoles), drawn in his layer's space over the chest of every outfit.
#include <cmath>

#include "resources/art_wedding.h"

namespace res::wedding {
namespace {

using namespace draw;

enum class Kind { Marigolds, Roses, Jasmine, Pearls, Stole };

struct NeckStyle {
    Kind kind;
    uint32_t main;    // flowers, pearls or the stole's silk
    uint32_t second;  // alternate flowers, the pendant or the stole's border
    uint32_t accent;  // centres, beads or the fringe
};
constexpr NeckStyle kNeck[11] = {{},
                                 {Kind::Marigolds, 0xFFA21F, 0xFFD23F, 0xD7262E},
                                 {Kind::Pearls, 0xFFF6E0, 0xD7262E, 0xE8B530},
                                 {Kind::Roses, 0xC8102E, 0xE34234, 0xFFD45C},
                                 {Kind::Stole, 0x7A1F2B, 0xE8B530, 0xFFE58A},
                                 {Kind::Jasmine, 0xFFFFFF, 0xC8102E, 0xFFD45C},
                                 {Kind::Pearls, 0x2E9B4A, 0xC8102E, 0xE8B530},  // emerald beads, ruby pendant
                                 {Kind::Marigolds, 0xFF7A00, 0xFFFFFF, 0xD6246E},
                                 {Kind::Stole, 0x138D90, 0xE8B530, 0xD6246E},
                                 {Kind::Roses, 0xF48FB1, 0xD6246E, 0xE8B530},
                                 {Kind::Stole, 0xD7262E, 0xE8B530, 0xFFFFFF}};

constexpr double kLoopTop = 240;  // the loop rests on the shoulders here

// A point of the hanging loop: t = 0 at his right shoulder, 0.5 at the bottom, 1 at his left.
void loopPoint(double t, double rx, double depth, double& x, double& y) {
    const double a = kPi * t;
    x = kGroomX - rx * std::cos(a);
    y = kLoopTop + depth * std::sin(a);
}

// One flower of a garland, the i-th along the loop, at (x, y) in colour c.
void marigoldBloom(cairo_t* cr, const NeckStyle& st, double x, double y, Rgb c, int i) { marigold(cr, x, y, 13, c); }

void roseBloom(cairo_t* cr, const NeckStyle& st, double x, double y, Rgb c, int i) {
    flower(cr, x, y, 12, 8, c, darker(c, 0.35), i * 17.0);
    circlePath(cr, x, y, 4);
    fill(cr, darker(c, 0.45));
}

void jasmineBloom(cairo_t* cr, const NeckStyle& st, double x, double y, Rgb c, int i) {
    flower(cr, x, y, 11, 5, c, hex(st.accent), i * 23.0);
}

// The flowers of the garland kinds, in Kind's order.
using BloomFn = void (*)(cairo_t* cr, const NeckStyle& st, double x, double y, Rgb c, int i);
constexpr BloomFn kBlooms[] = {marigoldBloom, roseBloom, jasmineBloom};

void flowerGarland(cairo_t* cr, const NeckStyle& st) {
    const int count = 19;
    for (int i = 0; i < count; ++i) {
        double x, y;
        loopPoint(i / double(count - 1), 62, 212, x, y);
        const Rgb c = hex(i % 2 ? st.second : st.main);
        if (i % 3 == 0) petalPath(cr, x, y, 16, 9, i < count / 2 ? -120 : 120);
        if (i % 3 == 0) fill(cr, pal::green);
        kBlooms[int(st.kind)](cr, st, x, y, c, i);
    }
    // The tassel at the bottom of the loop.
    double bx, by;
    loopPoint(0.5, 62, 212, bx, by);
    for (int k = -1; k <= 1; ++k) {
        strokeLine(cr, bx + k * 8, by + 10, bx + k * 12, by + 40, hex(st.accent), 3);
        circlePath(cr, bx + k * 12, by + 43, 5);
        fill(cr, hex(st.second));
    }
    flower(cr, bx, by + 4, 18, 8, hex(st.accent), pal::goldLight);
}

void pearlStrings(cairo_t* cr, const NeckStyle& st) {
    const double rx[3] = {40, 52, 64}, depth[3] = {120, 160, 200};
    for (int s = 0; s < 3; ++s) {
        const int count = 16 + s * 4;
        for (int i = 0; i < count; ++i) {
            double x, y;
            loopPoint(i / double(count - 1), rx[s], depth[s], x, y);
            circlePath(cr, x, y, 5.5);
            fillRadial(cr, x - 2, y - 2, 7, pal::white, hex(st.main));
            if (i % 4 == 2) gem(cr, x, y, 4, hex(st.accent));
        }
    }
    double bx, by;
    loopPoint(0.5, rx[2], depth[2], bx, by);
    starPath(cr, bx, by + 16, 22, 12, 8);
    fillStroke(cr, pal::gold, pal::goldDark, 1.5);
    gem(cr, bx, by + 16, 11, hex(st.second));
    paisleyPath(cr, bx, by + 42, 18, 180);
    fillStroke(cr, hex(st.second), pal::goldDark, 1.5);
}

void stoleBand(cairo_t* cr, const NeckStyle& st, int side) {
    const double x = kGroomX, s = side;
    auto band = [x, s](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x + s * 22, 228);
        cairo_curve_to(c, x + s * 60, 236, x + s * 72, 250, x + s * 76, 270);
        cairo_line_to(c, x + s * 70, 488);
        cairo_line_to(c, x + s * 36, 488);
        cairo_line_to(c, x + s * 34, 270);
        cairo_curve_to(c, x + s * 32, 252, x + s * 26, 242, x + s * 14, 238);
        cairo_close_path(c);
    };
    softShadow(cr, band, s * 2, 3, 5, 0.3);
    shadedShape(cr, band, hex(st.main), 228, 488, false);
    scoped(cr, [&] {
        band(cr);
        cairo_clip(cr);
        for (int i = 0; i < 6; ++i) flower(cr, x + s * 54, 300 + i * 32, 6, 5, hex(st.second), hex(st.accent));
        strokeLine(cr, x + s * 70, 250, x + s * 66, 488, hex(st.second), 8);
    });
    roundedRectPath(cr, x + std::min(s * 36, s * 70), 470, 34, 18, 3);
    fill(cr, hex(st.second));
    for (int k = 0; k < 7; ++k) {  // the fringe
        const double fx = x + s * (38 + k * 5);
        strokeLine(cr, fx, 488, fx, 504, hex(st.accent), 2);
    }
}

// A silk stole over both shoulders.
void stole(cairo_t* cr, const NeckStyle& st) {
    stoleBand(cr, st, -1);
    stoleBand(cr, st, 1);
}

// The neck pieces in Kind's order.
using PieceFn = void (*)(cairo_t* cr, const NeckStyle& st);
constexpr PieceFn kPieces[] = {flowerGarland, flowerGarland, flowerGarland, pearlStrings, stole};

}  // namespace

void drawNeckPiece(cairo_t* cr, int n) {
    const NeckStyle& st = kNeck[n];
    kPieces[int(st.kind)](cr, st);
}

}  // namespace res::wedding
