// The hand and the leg of the ornament scenes with their four pieces in ten designs each:
// hand: bangles, mehndi, thumb ring, hand chain; leg: mehndi, anklet, foot chain, toe rings.
// Limbs and pieces share one outline in design space, so the mehndi stays on the skin and the
// jewellery sits on the wrist, thumb, ankle and toes the limb pictures show.
#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <string>

#include "resources/art_bride.h"
#include "resources/art_garland_hands.h"
#include "resources/art_wedding.h"

namespace res::adorn {
namespace {

using namespace draw;

constexpr Rgb kSkinLight = hex(0xF4C7A1);
constexpr Rgb kSkinLine = hex(0xB8774F);

// A round-ended stroke: a finger, a toe, a thumb joint.
struct Seg {
    double x0, y0, x1, y1;  // from its base to its tip
    double w;               // thickness
    bool tip = true;        // ends in a fingertip (mehndi caps it)
};

// One limb's outline: filled polygons (arm, palm, foot) and round-ended segments.
struct Limb {
    std::span<const double> forearm;  // x, y pairs
    std::span<const double> body;     // palm or top of the foot
    std::span<const Seg> digits;      // fingers and thumb, or toes and the heel
    double cx, cy, r;                 // the middle of the palm or foot and its reach
};

constexpr double kArmPoly[] = {150, 1000, 340, 1000, 385, 505, 215, 495};
constexpr double kPalmPoly[] = {215, 495, 385, 505, 470, 490, 545, 420, 530, 270, 290, 275, 230, 380};
constexpr Seg kFingers[] = {{305, 300, 250, 130, 56}, {365, 285, 345, 70, 62},         {430, 280, 455, 45, 64},
                            {500, 290, 570, 100, 60}, {455, 470, 600, 340, 92, false}, {600, 340, 722, 190, 70}};
constexpr Limb kHand{kArmPoly, kPalmPoly, kFingers, 392, 390, 150};

constexpr double kShinPoly[] = {560, -80, 700, -80, 585, 275, 450, 255};
constexpr double kFootPoly[] = {450, 250, 585, 275, 600, 330, 560, 400, 420, 600,
                                370, 610, 240, 500, 250, 470, 360, 380, 430, 300};
constexpr Seg kToes[] = {{545, 300, 545, 300, 124, false}, {380, 590, 345, 652, 52}, {335, 565, 300, 628, 40},
                         {300, 540, 268, 596, 36},         {272, 514, 244, 564, 32}, {250, 488, 226, 530, 28}};
constexpr Limb kLeg{kShinPoly, kFootPoly, kToes, 392, 440, 110};

// Adds the limb's outline, grown by `grow` points, and paints it with the current source.
void paintLimb(cairo_t* cr, const Limb& limb, double grow) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (auto poly : {limb.forearm, limb.body}) {
        polygonPath(cr, poly.data(), int(poly.size() / 2));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, std::max(0.0, 16 + 2 * grow));
        cairo_stroke(cr);
    }
    for (const Seg& s : limb.digits) {
        cairo_move_to(cr, s.x0, s.y0);
        cairo_line_to(cr, s.x1, s.y1 + 0.01);
        cairo_set_line_width(cr, s.w + 2 * grow);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void drawLimb(cairo_t* cr, const Limb& limb) {
    setColor(cr, withAlpha(pal::black, 0.18));
    cairo_save(cr);
    cairo_translate(cr, 6, 8);
    paintLimb(cr, limb, 4);
    cairo_restore(cr);
    setColor(cr, kSkinLine);
    paintLimb(cr, limb, 2.5);
    cairo_pattern_t* p = cairo_pattern_create_radial(limb.cx - 40, limb.cy - 60, 20, limb.cx, limb.cy, 520);
    cairo_pattern_add_color_stop_rgb(p, 0, kSkinLight.r, kSkinLight.g, kSkinLight.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kSkin.r, kSkin.g, kSkin.b);
    cairo_set_source(cr, p);
    paintLimb(cr, limb, 0);
    cairo_pattern_destroy(p);
}

// Paints `pattern` only where the limb's skin is, a little inside its edge.
void onSkin(cairo_t* cr, const Limb& limb, const std::function<void()>& pattern) {
    cairo_push_group(cr);
    pattern();
    cairo_pattern_t* art = cairo_pop_group(cr);
    cairo_push_group(cr);
    setColor(cr, pal::white);
    paintLimb(cr, limb, -6);
    cairo_pattern_t* mask = cairo_pop_group(cr);
    cairo_set_source(cr, art);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    cairo_pattern_destroy(art);
}

// ---- Mehndi ----

// The first five designs in henna's reds and browns; the later five repeat their motifs in other
// pastes (black, white, gold), so that a motif's two designs are told apart at a glance.
constexpr uint32_t kHenna[11] = {0,        0x8B2E12, 0xD0661E, 0x3E1006, 0xA8341E, 0xE8582A,
                                 0x1C1410, 0xFFFFFF, 0xD4A020, 0xF4EEE6, 0x1C1410};

void mandala(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    for (int ring = 1; ring <= 3; ++ring) {
        circlePath(cr, cx, cy, r * ring / 3.2);
        stroke(cr, c, 2.2);
    }
    for (int i = 0; i < 12; ++i) petalPath(cr, cx, cy, r * 0.95, r * 0.22, i * 30.0);
    stroke(cr, c, 1.8);
    circlePath(cr, cx, cy, r * 0.16);
    fill(cr, c);
    dotRing(cr, cx, cy, r * 1.08, 24, 2.2, c);
}

// Bands, dots or solid tips along each finger or toe.
void digitMarks(cairo_t* cr, const Limb& limb, int style, Rgb c) {
    for (const Seg& s : limb.digits) {
        const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, len = std::hypot(dx, dy);
        if (len < 1) continue;
        const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux, hw = s.w / 2;
        if (style == 0 && s.tip) {  // a solid tip, the classic finish
            circlePath(cr, s.x1, s.y1, hw * 0.95);
            fill(cr, c);
        }
        for (int k = 1; k <= 3; ++k) {
            const double t = len * (0.2 + 0.22 * k), bx = s.x0 + ux * t, by = s.y0 + uy * t;
            if (style == 1) {
                circlePath(cr, bx, by, 3.5);
                fill(cr, c);
            } else {
                strokeLine(cr, bx - nx * hw, by - ny * hw, bx + nx * hw, by + ny * hw, c, style == 2 ? 4 : 2);
            }
        }
    }
}

void paisleyMehndi(cairo_t* cr, const Limb& limb, Rgb c) {
    for (int i = -1; i <= 1; ++i) {
        const double px = limb.cx + i * 70, py = limb.cy + i * 60;
        paisleyPath(cr, px, py, 90, 30 + i * 20);
        stroke(cr, c, 3);
        paisleyPath(cr, px, py + 6, 56, 30 + i * 20);
        fill(cr, withAlpha(c, 0.55));
        circlePath(cr, px, py + 12, 8);
        fill(cr, c);
    }
}

void vineMehndi(cairo_t* cr, const Limb& limb, Rgb c) {
    for (const Seg& s : limb.digits) {
        cairo_move_to(cr, limb.cx, limb.cy + limb.r * 0.6);
        cairo_curve_to(cr, limb.cx + 30, limb.cy, s.x0 - 20, s.y0, s.x1, s.y1);
        stroke(cr, c, 2.2);
        for (int k = 1; k <= 4; ++k) {
            const double t = k / 5.0;
            const double lx = s.x0 + (s.x1 - s.x0) * t, ly = s.y0 + (s.y1 - s.y0) * t;
            petalPath(cr, lx, ly, 18, 8, (k % 2 ? 50 : -50) + std::atan2(s.x1 - s.x0, s.y0 - s.y1) * 57.3);
            fill(cr, c);
        }
    }
    flower(cr, limb.cx, limb.cy + limb.r * 0.6, 22, 6, withAlpha(c, 0), c);
    circlePath(cr, limb.cx, limb.cy + limb.r * 0.6, 22);
    stroke(cr, c, 2);
}

void latticeMehndi(cairo_t* cr, const Limb& limb, Rgb c) {
    const double step = 34;
    for (int i = -30; i <= 30; ++i) {
        cairo_move_to(cr, limb.cx + i * step - 700, limb.cy - 700);
        cairo_line_to(cr, limb.cx + i * step + 700, limb.cy + 700);
        cairo_move_to(cr, limb.cx + i * step + 700, limb.cy - 700);
        cairo_line_to(cr, limb.cx + i * step - 700, limb.cy + 700);
    }
    stroke(cr, c, 1.6);
    for (int i = -14; i <= 14; ++i) {
        for (int j = -14; j <= 14; ++j) {
            circlePath(cr, limb.cx + i * step, limb.cy + j * step, 2.6);
            fill(cr, c);
        }
    }
}

void floralMehndi(cairo_t* cr, const Limb& limb, Rgb c) {
    Prng rnd(31);
    for (int i = 0; i < 7; ++i) {
        const double a = i * 0.9, d = (i == 0) ? 0 : limb.r * 0.75;
        const double fx = limb.cx + d * std::cos(a), fy = limb.cy + d * std::sin(a);
        for (int p = 0; p < 6; ++p) petalPath(cr, fx, fy, 30, 16, p * 60.0 + rnd.uniform(0, 30));
        cairo_path_t* petals = cairo_copy_path(cr);
        fill(cr, withAlpha(c, 0.45));
        cairo_append_path(cr, petals);
        cairo_path_destroy(petals);
        stroke(cr, c, 2);
        circlePath(cr, fx, fy, 6);
        fill(cr, c);
    }
}

void mandalaMehndi(cairo_t* cr, const Limb& limb, Rgb c) { mandala(cr, limb.cx, limb.cy, limb.r * 0.8, c); }

// The five mehndi motifs.
using MehndiFn = void (*)(cairo_t* cr, const Limb& limb, Rgb c);
constexpr MehndiFn kMehndiMotifs[5] = {mandalaMehndi, paisleyMehndi, vineMehndi, latticeMehndi, floralMehndi};

// The fingertip marks of each motif in either finish: four kinds, so the lattice, which covers the
// fingers anyway, shares its kind with the floral motif.
constexpr int kDigitMarks[2][5] = {{0, 1, 2, 3, 3}, {2, 3, 0, 1, 1}};

// Mehndi design n (1 to 10): five motifs, each with two finishes of the fingers and wrist.
void drawMehndi(cairo_t* cr, const Limb& limb, int n) {
    const Rgb c = hex(kHenna[n]);
    const int motif = (n - 1) % 5, finish = (n - 1) / 5;
    onSkin(cr, limb, [&] {
        kMehndiMotifs[motif](cr, limb, c);
        digitMarks(cr, limb, kDigitMarks[finish][motif], c);
        if (finish == 1) {  // a scalloped cuff across the wrist or ankle
            const double* p = limb.body.data();
            const double x0 = p[0], y0 = p[1], x1 = p[2], y1 = p[3];
            for (int k = 0; k < 7; ++k) {
                const double t = (k + 0.5) / 7, bx = x0 + (x1 - x0) * t, by = y0 + (y1 - y0) * t;
                cairo_arc(cr, bx, by - 6, 12, 0, kPi);
                stroke(cr, c, 2.4);
                circlePath(cr, bx, by + 14, 3);
                fill(cr, c);
            }
        }
    });
}

// ---- Jewellery ----

struct Jewel {
    uint32_t metal;  // gold, silver or rose gold
    uint32_t stone;  // main stone
    uint32_t bead;   // pearls or the second colour
};
// Each design its own metal or enamel, so that thin chains and rings differ at a glance.
constexpr Jewel kJewels[11] = {{},
                               {0xE8B530, 0xC8102E, 0xFFF6E0},   // gold, rubies, pearls
                               {0xC8CED6, 0x1F3F9F, 0xFFFFFF},   // silver, sapphires
                               {0x1E8F4E, 0xD7262E, 0xE8B530},   // green enamel, gold beads
                               {0xF27BA0, 0xFFFFFF, 0xE8B530},   // pink enamel, diamonds
                               {0xFFF3D6, 0xC8102E, 0xE8B530},   // pearl strings with gold
                               {0x5C6168, 0x138D90, 0xD6246E},   // oxidised silver
                               {0x2452B8, 0xFFFFFF, 0xE8B530},   // blue enamel
                               {0xF07A1A, 0x1E8449, 0xD6246E},   // orange enamel
                               {0xC21E3A, 0xFFFFFF, 0xFFF6E0},   // red enamel, diamonds
                               {0x30C8C8, 0xC8102E, 0xE8B530}};  // turquoise

// A metal line along the current path: a dark rim under the metal (the path is consumed).
void metalLine(cairo_t* cr, const Jewel& j, double width) {
    cairo_path_t* path = cairo_copy_path(cr);
    stroke(cr, darker(hex(j.metal), 0.3), width + 4);
    cairo_append_path(cr, path);
    stroke(cr, hex(j.metal), width);
    cairo_path_destroy(path);
}

// A metal band across a finger or toe at t along it, with a stone on top.
void digitRing(cairo_t* cr, const Seg& s, double t, const Jewel& j, double stoneR) {
    const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, len = std::hypot(dx, dy);
    const double nx = -dy / len, ny = dx / len, hw = s.w / 2 + 2;
    const double bx = s.x0 + dx * t, by = s.y0 + dy * t;
    cairo_move_to(cr, bx - nx * hw, by - ny * hw);
    cairo_line_to(cr, bx + nx * hw, by + ny * hw);
    metalLine(cr, j, 6);
    if (stoneR > 0) {
        circlePath(cr, bx, by, stoneR + 3);
        fill(cr, hex(j.metal));
        gem(cr, bx, by, stoneR, hex(j.stone));
    }
}

void chain(cairo_t* cr, double x0, double y0, double x1, double y1, const Jewel& j) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    const int links = std::max(2, int(len / 9));
    for (int i = 0; i <= links; ++i) {
        const double t = double(i) / links;
        const double sag = std::sin(t * kPi) * len * 0.06;
        circlePath(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag, i % 4 == 2 ? 4 : 2.6);
        fill(cr, i % 4 == 2 ? hex(j.bead) : hex(j.metal));
    }
}

// Whether design n's medallion is a star (else a flower): the gold and the red enamel designs, and
// the blue and the turquoise ones, differ in shape as well.
constexpr bool kStarMedallion[11] = {false, true, false, true, false, true, false, true, false, false, false};

void medallion(cairo_t* cr, double cx, double cy, double r, const Jewel& j, int n) {
    softShadow(
        cr, [&](cairo_t* c) { circlePath(c, cx, cy, r); }, 2, 3, 4, 0.3);
    if (kStarMedallion[n])
        starPath(cr, cx, cy, r, r * 0.7, 8, 22.5);
    else
        flower(cr, cx, cy, r, 8, hex(j.metal), hex(j.metal));
    fillStroke(cr, hex(j.metal), darker(hex(j.metal), 0.35), 1.5);
    gem(cr, cx, cy, r * 0.45, hex(j.stone));
    dotRing(cr, cx, cy, r * 0.72, 8, r * 0.09, hex(j.bead));
}

// Hand piece 1: a stack of bangles across the wrist, a broad one at each end.
void drawBangles(cairo_t* cr, int n) {
    const Jewel& j = kJewels[n];
    const double ax = 0.109, ay = -0.994;  // the forearm's direction towards the hand
    for (int i = -3; i <= 3; ++i) {
        const double cx = 290 - ax * i * 15, cy = 560 - ay * i * 15;
        const bool broad = std::abs(i) == 3;
        const Rgb c = broad ? hex(j.metal) : hex(i % 2 ? j.stone : j.metal);
        // The front half of the ring, a dark rim under a lighter band.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, 0.11);
            cairo_scale(cr, 1, 0.2);
            cairo_arc(cr, 0, 0, 96, 0.05 * (pass + 1), kPi - 0.05 * (pass + 1));
            cairo_restore(cr);
            if (pass == 0)
                stroke(cr, darker(c, 0.35), broad ? 15 : 10);
            else
                stroke(cr, lighter(c, 0.15), broad ? 10 : 6);
        }
        if (broad) {
            for (int k = -3; k <= 3; ++k) gem(cr, cx + k * 24, cy + 17 - std::abs(k) * 2.2, 4, hex(j.stone));
        }
    }
}

// Hand piece 3: the mirror ring on the thumb.
void drawThumbRing(cairo_t* cr, int n) {
    const Jewel& j = kJewels[n];
    const Seg& thumb = kFingers[5];
    digitRing(cr, thumb, 0.62, j, 0);
    const double bx = thumb.x0 + (thumb.x1 - thumb.x0) * 0.62, by = thumb.y0 + (thumb.y1 - thumb.y0) * 0.62;
    medallion(cr, bx, by, 30, j, n);
    circlePath(cr, bx, by, 13);
    fillRadial(cr, bx - 4, by - 4, 16, pal::white, hex(0x9FC5D8));  // the little mirror
}

// Hand piece 4: the hand chain from a bracelet over the palm to a ring on each finger.
void drawHandChain(cairo_t* cr, int n) {
    const Jewel& j = kJewels[n];
    const double mx = 396, my = 405;
    cairo_move_to(cr, 222, 492);
    cairo_curve_to(cr, 270, 512, 330, 516, 382, 500);
    metalLine(cr, j, 7);
    for (double x : {250.0, 302.0, 354.0}) chain(cr, x, 506, mx, my, j);
    for (int f = 0; f < 4; ++f) {
        const Seg& s = kFingers[f];
        const double rx = s.x0 + (s.x1 - s.x0) * 0.3, ry = s.y0 + (s.y1 - s.y0) * 0.3;
        chain(cr, mx, my, rx, ry, j);
        digitRing(cr, s, 0.3, j, f == 2 ? 9 : 6);
    }
    medallion(cr, mx, my, 38, j, n);
}

// Leg piece 2: the anklet, hung with bells (odd designs) or stone drops (even designs); the
// later designs add a row of beads above the chain.
void drawAnklet(cairo_t* cr, int n) {
    const Jewel& j = kJewels[n];
    cairo_move_to(cr, 452, 220);
    cairo_curve_to(cr, 490, 246, 560, 250, 610, 232);
    metalLine(cr, j, 5);
    if (n > 5) chain(cr, 456, 210, 606, 222, {j.metal, j.stone, j.bead});
    for (int k = 0; k < 9; ++k) {
        const double t = (k + 0.5) / 9, bx = 452 + t * 158, by = 222 + std::sin(t * kPi) * 22 + t * 10;
        strokeLine(cr, bx, by, bx, by + 10, hex(j.metal), 2);
        if (n % 2) {
            circlePath(cr, bx, by + 16, 6.5);
            fillRadial(cr, bx - 2, by + 14, 8, lighter(hex(j.metal), 0.5), darker(hex(j.metal), 0.2));
        } else {
            paisleyPath(cr, bx, by + 18, 14, 180);
            fillStroke(cr, hex(k % 2 ? j.bead : j.stone), darker(hex(j.metal), 0.3), 1.2);
        }
        if (k % 2 == 0) gem(cr, bx, by + 2, 4, hex(k % 4 ? j.bead : j.stone));
    }
}

// Leg piece 3: the foot chain from the anklet over the foot to the second toe.
void drawFootChain(cairo_t* cr, int n) {
    const Jewel& j = kJewels[n];
    const double mx = 388, my = 452;
    for (auto [x, y] : {std::array<double, 2>{470, 258}, {500, 264}, {530, 270}}) chain(cr, x, y, mx, my, j);
    const Seg& toe = kToes[2];
    chain(cr, mx, my, toe.x0 + (toe.x1 - toe.x0) * 0.35, toe.y0 + (toe.y1 - toe.y0) * 0.35, j);
    chain(cr, mx, my, kToes[1].x0, kToes[1].y0, j);
    medallion(cr, mx, my, 42, j, n);
    paisleyPath(cr, mx - 2, my + 44, 22, 200);
    fillStroke(cr, hex(j.stone), darker(hex(j.metal), 0.3), 1.5);
}

// Leg piece 4: rings on the second and third toes.
void drawToeRings(cairo_t* cr, int n) {
    const Jewel& j = kJewels[n];
    digitRing(cr, kToes[2], 0.4, j, 7);
    digitRing(cr, kToes[3], 0.35, j, n % 3 == 0 ? 6 : 0);
    digitRing(cr, kToes[1], 0.6, j, n % 2 ? 0 : 6);
}

// ---- Pictures ----

struct Piece {
    double x, yUp;                // sprite position in the ornament layer
    int w, h;                     // picture size
    void (*draw)(cairo_t*, int);  // design n
    double iconSpan;              // how much of the limb the tool icon shows
};

void handMehndi(cairo_t* cr, int n) { drawMehndi(cr, kHand, n); }
void legMehndi(cairo_t* cr, int n) { drawMehndi(cr, kLeg, n); }

constexpr Piece kHandPieces[4] = {{290, 464, 260, 220, drawBangles, 230},
                                  {430, 614, 680, 820, handMehndi, 520},
                                  {728, 837, 170, 170, drawThumbRing, 170},
                                  {396, 609, 440, 520, drawHandChain, 400}};
constexpr Piece kLegPieces[4] = {{376, 586, 460, 540, legMehndi, 460},
                                 {498, 796, 240, 150, drawAnklet, 220},
                                 {357, 556, 360, 440, drawFootChain, 400},
                                 {265, 408, 180, 150, drawToeRings, 170}};

void limbBackground(cairo_t* cr, int w, int h, BandView view) {
    verticalBackdrop(cr, w, h, hex(0xFFE3C2), hex(0xF7B58A));
    // A large faint mandala behind the limb and rows of marigold strings at the sides.
    for (int ring = 1; ring <= 6; ++ring) {
        circlePath(cr, 512, 420, ring * 70);
        stroke(cr, withAlpha(pal::white, 0.35), 3);
        for (int i = 0; i < 8 + ring * 4; ++i) {
            const double a = i * 2 * kPi / (8 + ring * 4);
            petalPath(cr, 512 + ring * 70 * std::cos(a), 420 + ring * 70 * std::sin(a), 24, 12, a * 57.3 + 90);
        }
        fill(cr, withAlpha(pal::white, 0.25));
    }
    for (double x : {150.0, 874.0}) {
        for (int k = 0; k < 13; ++k) marigold(cr, x, 20 + k * 52, 22, k % 2 ? pal::marigold : pal::vermilion);
    }
    // The festoon hangs from the top edge; turned over above it, it would close into a chain.
    if (view != BandView::Tall) festoon(cr, 0, w, 0, 50, 8, pal::magenta);
}

void limbPanel(cairo_t* cr, int w, int h) {
    // The top edge faces the limb; the rest is hidden below the screen or mirrored.
    auto edges = [w, h](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 0, h);
        cairo_line_to(c, 0, 34);
        for (int k = 0; k < 16; ++k) {
            const double x0 = k * w / 16.0, x1 = (k + 1) * w / 16.0;
            cairo_curve_to(c, x0 + 8, 4, x1 - 8, 4, x1, 34);
        }
        cairo_line_to(c, w, h);
    };
    edges(cr);
    cairo_close_path(cr);
    fillLinear(cr, 0, 0, hex(0xA3195B), 0, h, hex(0x5C0E33));
    // No rim along the foot, where the panel's mirror joins it below a tall window's scene.
    edges(cr);
    stroke(cr, pal::gold, 8);
    strokeLine(cr, 0, 56, w, 56, pal::goldLight, 3);
    for (int k = 0; k < 16; ++k) {
        flower(cr, (k + 0.5) * w / 16.0, 24, 9, 6, pal::goldLight, pal::vermilion);
        paisley(cr, (k + 0.5) * w / 16.0, 120, 34, withAlpha(pal::gold, 0.5), hex(0x7A1745), 0);
    }
}

void registerVariant(Registry& r, const char* prefix, const Limb& limb, const Piece (&pieces)[4]) {
    const std::string p = prefix;
    for (int k = 0; k < 4; ++k) {
        const Piece pc = pieces[k];
        for (int n = 1; n <= 10; ++n) {
            const std::string name = p + "_Panel" + std::to_string(k + 1) + "_UI" + std::to_string(n) + ".png";
            bride::addPart(r, name, pc.w, pc.h, pc.x, pc.yUp, [pc, n](cairo_t* cr) { pc.draw(cr, n); });
        }
        const Limb* lp = &limb;
        r.picture(bride::numbered((p + "_PanelTool").c_str(), k + 1), 150, 150, [pc, k, lp](cairo_t* cr, int w, int h) {
            const double cy = 1024 - pc.yUp;
            wedding::roundIcon(cr, w, h, hex(kToolColour[k]), pc.x, cy, pc.iconSpan, [pc, lp](cairo_t* c) {
                drawLimb(c, *lp);
                pc.draw(c, 1);
            });
        });
    }
}

}  // namespace

void registerLimbs(Registry& r) {
    r.picture("HO_bg.png", 1024, 1024, drawWith<limbBackground, BandView::Scene>);
    r.picture("HO_bg_TallBand.png", 1024, 1024, drawWith<limbBackground, BandView::Tall>);
    r.picture("HO_panel.png", 1024, 420, limbPanel);
    bride::addPart(r, "HO_hand.png", 768, 980, 384, 612, [](cairo_t* cr) { drawLimb(cr, kHand); });
    bride::addPart(r, "LO_leg.png", 600, 760, 387, 718, [](cairo_t* cr) { drawLimb(cr, kLeg); });
    registerVariant(r, "HO", kHand, kHandPieces);
    registerVariant(r, "LO", kLeg, kLegPieces);
}

}  // namespace res::adorn
