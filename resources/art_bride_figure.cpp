// The bride's full figure: body, arms and hands, the ten lehenga dresses and dress 3's dupatta
// top. Drawn in body-layer space (y down); the neck and shoulders are the bust's own outline
// seen through the head layer's scale, so the shrunk head sits on them.
#include <cmath>

#include "resources/art_bride.h"

namespace res::bride {
namespace {

using namespace draw;

constexpr Rgb kHenna = hex(0xA8341E);
constexpr double kMidX = 367;         // the figure's vertical axis
constexpr double kArmDX = 84;         // upper arms hang this far from the axis
constexpr double kChoLiBottom = 334;  // lower edge of the blouse
constexpr double kWaistY = 386;       // top of the skirt
constexpr double kHemY = 986;         // lower edge of the skirt
constexpr double kHemHalfW = 196;     // half width of the hem

enum Motif { kButis, kPaisleys, kFlowers, kPanels, kLattice };
enum Neck { kSweetheart, kRound, kVee };

struct DressStyle {
    uint32_t body;    // main colour of the skirt and blouse
    uint32_t border;  // colour of the wide hem border
    uint32_t accent;  // motif colour
    Motif motif;      // what is woven over the skirt
    Neck neck;        // the blouse's neckline
    bool dupatta;     // a sheer dupatta across the front
    uint32_t drape;   // its colour
};
constexpr DressStyle kDress[11] = {{0, 0, 0, kButis, kSweetheart, false, 0},
                                   {0xD7262E, 0xE8B530, 0xFFD45C, kButis, kSweetheart, false, 0},
                                   {0x7A1F2B, 0xE8B530, 0xE8B530, kPaisleys, kRound, true, 0xD7262E},
                                   {0xD6246E, 0xE8B530, 0xFFE58A, kFlowers, kSweetheart, false, 0},
                                   {0x138D90, 0xD6246E, 0xFFD45C, kPanels, kVee, true, 0xF48FB1},
                                   {0xF3DFA8, 0xC8102E, 0xC8102E, kLattice, kRound, false, 0},
                                   {0xFF8C1A, 0xD6246E, 0xFFF0B0, kButis, kVee, true, 0xD6246E},
                                   {0x6A2C91, 0xE8B530, 0xFFD45C, kPaisleys, kSweetheart, false, 0},
                                   {0x1E8449, 0xC8102E, 0xFFD45C, kFlowers, kRound, true, 0xC8102E},
                                   {0xF6B4C8, 0xC0C6CF, 0xFFFFFF, kPanels, kSweetheart, false, 0},
                                   {0x1F3F9F, 0xE8B530, 0xE34234, kLattice, kVee, true, 0xE8B530}};

void armPath(cairo_t* cr, int side) {
    const double x = kMidX + side * kArmDX;
    const double s = side;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x - s * 2, 212);
    cairo_curve_to(cr, x + s * 14, 212, x + s * 18, 240, x + s * 15, 300);
    cairo_curve_to(cr, x + s * 12, 360, x + s * 10, 400, x + s * 9, 450);
    cairo_line_to(cr, x + s * 8, 512);
    cairo_line_to(cr, x - s * 12, 512);
    cairo_curve_to(cr, x - s * 13, 440, x - s * 16, 380, x - s * 17, 320);
    cairo_curve_to(cr, x - s * 18, 270, x - s * 20, 214, x - s * 2, 212);
    cairo_close_path(cr);
}

void handPath(cairo_t* cr, int side) {
    const double x = kMidX + side * (kArmDX - 2), s = side;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x - s * 11, 510);
    cairo_curve_to(cr, x - s * 16, 540, x - s * 12, 568, x - s * 2, 582);
    cairo_curve_to(cr, x + s * 6, 590, x + s * 12, 578, x + s * 12, 560);
    cairo_curve_to(cr, x + s * 14, 540, x + s * 11, 524, x + s * 9, 510);
    cairo_close_path(cr);
}

void torsoPath(cairo_t* cr) {
    static constexpr OutlineStep kHalf[] = {curveStep(70, 330, 60, 360, 62, 390), lineStep(72, 460)};
    mirroredOutlinePath(cr, kMidX, {78, 290, kHalf});
}

// The necklines, each from (x - 56, 218) on the path across to (x + 56, 218), x the blouse's middle.
// A sweetheart neckline, dipping to a point in the middle.
void neckSweetheart(cairo_t* cr, double x) {
    cairo_curve_to(cr, x - 40, 240, x - 20, 248, x - 8, 246);
    cairo_line_to(cr, x, 254);
    cairo_line_to(cr, x + 8, 246);
    cairo_curve_to(cr, x + 20, 248, x + 40, 240, x + 56, 218);
}

// A round neckline.
void neckRound(cairo_t* cr, double x) { cairo_curve_to(cr, x - 40, 246, x + 40, 246, x + 56, 218); }

// A V neckline.
void neckVee(cairo_t* cr, double x) {
    cairo_line_to(cr, x, 266);
    cairo_line_to(cr, x + 56, 218);
}

// The necklines in Neck's order.
using NecklineFn = void (*)(cairo_t* cr, double x);
constexpr NecklineFn kNecklines[] = {neckSweetheart, neckRound, neckVee};

void cholIPath(cairo_t* cr, Neck neck) {
    const double x = kMidX;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x - 80, 228);
    cairo_line_to(cr, x - 56, 218);
    kNecklines[neck](cr, x);
    cairo_line_to(cr, x + 80, 228);
    cairo_curve_to(cr, x + 78, 280, x + 72, 310, x + 70, kChoLiBottom);
    cairo_curve_to(cr, x + 30, kChoLiBottom + 8, x - 30, kChoLiBottom + 8, x - 70, kChoLiBottom);
    cairo_curve_to(cr, x - 72, 310, x - 78, 280, x - 80, 228);
    cairo_close_path(cr);
}

void skirtPath(cairo_t* cr) {
    static constexpr OutlineStep kHalf[] = {curveStep(110, 560, 170, 800, kHemHalfW, kHemY)};
    mirroredOutlinePath(cr, kMidX, {70, kWaistY, kHalf, {true, 80, kHemY + 22}, {true, 30, kWaistY + 6}});
}

// Half width of the skirt at height y, for laying motifs inside it.
double skirtHalfW(double y) {
    const double t = std::clamp((y - kWaistY) / (kHemY - kWaistY), 0.0, 1.0);
    return 70 + (kHemHalfW - 70) * std::pow(t, 0.85);
}

// Small four-petalled butis.
void motifButis(cairo_t* cr, const DressStyle& st, double x, double y, double size, int i) {
    flower(cr, x, y, size * 0.5, 4, hex(st.accent), pal::goldLight, i * 20);
}

// Paisleys leaning in turn.
void motifPaisleys(cairo_t* cr, const DressStyle& st, double x, double y, double size, int i) {
    paisley(cr, x, y, size * 1.3, hex(st.accent), hex(st.border), i % 2 ? 20 : -20);
}

// Six-petalled flowers.
void motifFlowers(cairo_t* cr, const DressStyle& st, double x, double y, double size, int i) {
    flower(cr, x, y, size * 0.7, 6, hex(st.accent), hex(st.border), i * 13);
}

// Twinkles over the striped panels.
void motifPanels(cairo_t* cr, const DressStyle& st, double x, double y, double size, int i) {
    twinkle(cr, x, y, size * 0.6, hex(st.accent));
}

// Four-pointed stars of a lattice.
void motifLattice(cairo_t* cr, const DressStyle& st, double x, double y, double size, int i) {
    starPath(cr, x, y, size * 0.5, size * 0.22, 4, 45);
    fill(cr, hex(st.accent));
}

// The motifs in Motif's order, about size across at (x, y); i varies them along a row.
using MotifFn = void (*)(cairo_t* cr, const DressStyle& st, double x, double y, double size, int i);
constexpr MotifFn kMotifs[] = {motifButis, motifPaisleys, motifFlowers, motifPanels, motifLattice};

void motif(cairo_t* cr, const DressStyle& st, double x, double y, double size, int i) {
    kMotifs[st.motif](cr, st, x, y, size, i);
}

void skirtSurface(cairo_t* cr, const DressStyle& st) {
    const Rgb body = hex(st.body), border = hex(st.border);
    skirtPath(cr);
    fillLinear(cr, kMidX - kHemHalfW, 0, darker(body, 0.22), kMidX + kHemHalfW, 0, lighter(body, 0.08));
    cairo_save(cr);
    skirtPath(cr);
    cairo_clip(cr);
    // Soft folds running from the waist to the hem.
    for (int i = -6; i <= 6; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, kMidX + i * 10, kWaistY);
        cairo_line_to(cr, kMidX + i * 32, kHemY + 20);
        stroke(cr, withAlpha(i % 2 ? lighter(body, 0.3) : darker(body, 0.3), st.motif == kPanels ? 0.8 : 0.35),
               st.motif == kPanels ? 5 : 10);
    }
    int k = 0;
    for (double y = kWaistY + 60; y < kHemY - 90; y += 62) {
        const double hw = skirtHalfW(y) - 16;
        const int n = std::max(2, int(hw / 34));
        for (int j = 0; j <= n; ++j) {
            const double x = kMidX - hw + 2 * hw * (j + ((k % 2) ? 0.5 : 0.0)) / n;
            if (x > kMidX + hw) continue;
            motif(cr, st, x, y, 16, j + k);
        }
        ++k;
    }
    // The wide border at the hem, with a scalloped gold edge.
    cairo_rectangle(cr, 0, kHemY - 70, 768, 100);
    fillLinear(cr, 0, kHemY - 70, lighter(border, 0.2), 0, kHemY + 20, darker(border, 0.2));
    cairo_new_path(cr);
    strokeLine(cr, 0, kHemY - 72, 768, kHemY - 72, pal::goldLight, 4);
    for (double x = kMidX - 240; x < kMidX + 240; x += 26) {
        motif(cr, {st.body, st.border, st.body, kFlowers, st.neck, false, 0}, x, kHemY - 36, 15, int(x));
    }
    dotBorder(cr, -10, kHemY - 58, 800, 0.01, 0, 10, 2, pal::goldLight);
    cairo_restore(cr);
    skirtPath(cr);
    stroke(cr, withAlpha(darker(body, 0.5), 0.6), 2);
}

void blouse(cairo_t* cr, const DressStyle& st) {
    const Rgb body = hex(st.body), border = hex(st.border);
    cholIPath(cr, st.neck);
    fillLinear(cr, kMidX - 80, 220, lighter(body, 0.1), kMidX + 80, 340, darker(body, 0.2));
    cholIPath(cr, st.neck);
    stroke(cr, border, 5);
    cholIPath(cr, st.neck);
    stroke(cr, pal::goldLight, 1.5);
    for (int i = -2; i <= 2; ++i) motif(cr, st, kMidX + i * 26, 300 + std::abs(i) * 4, 10, i);
}

void frontDupatta(cairo_t* cr, const DressStyle& st) {
    const Rgb c = hex(st.drape);
    auto drape = [](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, kMidX - 86, 224);
        cairo_curve_to(k, kMidX - 40, 300, kMidX + 60, 420, kMidX + 120, 560);
        cairo_line_to(k, kMidX + 170, 620);
        cairo_curve_to(k, kMidX + 150, 480, kMidX + 40, 330, kMidX - 40, 220);
        cairo_close_path(k);
    };
    drape(cr);
    fill(cr, withAlpha(c, 0.55));
    cairo_new_path(cr);
    cairo_move_to(cr, kMidX - 86, 224);
    cairo_curve_to(cr, kMidX - 40, 300, kMidX + 60, 420, kMidX + 120, 560);
    stroke(cr, pal::gold, 5);
    Prng rng(static_cast<uint32_t>(st.drape));
    for (int i = 0; i < 12; ++i) {
        const double t = rng.uniform(0.1, 0.9);
        twinkle(cr, kMidX - 50 + 190 * t, 240 + 340 * t + rng.uniform(-10, 10), 4, pal::goldLight);
    }
}

void bangles(cairo_t* cr, int side) {
    const double x = kMidX + side * (kArmDX - 2);
    for (int i = 0; i < 6; ++i) {
        const double y = 478 + i * 6;
        ellipsePath(cr, x, y, 13, 3.5);
        stroke(cr, i % 3 == 1 ? pal::gold : hex(0xC8102E), 3.5);
    }
}

}  // namespace

void drawBody(cairo_t* cr) {
    cairo_save(cr);
    headTransform(cr);
    neckShouldersPath(cr);
    fill(cr, kSkin);
    cairo_restore(cr);
    torsoPath(cr);
    fillLinear(cr, kMidX - 78, 0, kSkinShade, kMidX + 78, 0, kSkin);
    ellipsePath(cr, kMidX, 400, 2.5, 4);
    fill(cr, withAlpha(kSkinShade, 0.9));
}

void drawHands(cairo_t* cr) {
    for (int s : {-1, 1}) {
        armPath(cr, s);
        fillLinear(cr, kMidX + s * (kArmDX - 18), 0, kSkinShade, kMidX + s * (kArmDX + 16), 0, kSkin);
        handPath(cr, s);
        fillLinear(cr, 0, 510, kSkin, 0, 590, kSkinShade);
        // Henna on the back of the hand.
        const double hx = kMidX + s * (kArmDX - 2);
        flower(cr, hx, 548, 6, 6, withAlpha(kHenna, 0.8), withAlpha(kHenna, 0.9));
        dotRing(cr, hx, 548, 10, 8, 1.2, withAlpha(kHenna, 0.8));
        bangles(cr, s);
    }
}

void drawDress(cairo_t* cr, int n) {
    const DressStyle& st = kDress[n];
    skirtSurface(cr, st);
    blouse(cr, st);
    if (st.dupatta) frontDupatta(cr, st);
}

// Dress 3's dupatta: a sheer golden veil over both shoulders and arms.
void drawDressTop(cairo_t* cr) {
    for (int s : {-1, 1}) {
        const double x = kMidX + s * kArmDX;
        auto veil = [x, s](cairo_t* k) {
            cairo_new_sub_path(k);
            cairo_move_to(k, kMidX + s * 40, 216);
            cairo_curve_to(k, x + s * 10, 200, x + s * 34, 240, x + s * 36, 330);
            cairo_curve_to(k, x + s * 40, 430, x + s * 46, 540, x + s * 60, 640);
            cairo_line_to(k, x + s * 18, 650);
            cairo_curve_to(k, x + s * 6, 520, x - s * 4, 400, x - s * 14, 300);
            cairo_curve_to(k, x - s * 22, 250, kMidX + s * 52, 236, kMidX + s * 40, 216);
            cairo_close_path(k);
        };
        veil(cr);
        fillLinear(cr, 0, 200, withAlpha(hex(0xFFD1E2), 0.7), 0, 650, withAlpha(pal::magenta, 0.7));
        cairo_save(cr);
        veil(cr);
        cairo_clip(cr);
        for (int i = 0; i < 9; ++i)
            flower(cr, x + s * (8 + (i % 2) * 12), 260 + i * 42, 5, 5, pal::goldLight, pal::gold, i * 30);
        cairo_restore(cr);
        cairo_new_path(cr);
        strokeLine(cr, x + s * 60, 640, x + s * 18, 650, pal::gold, 6);
        veil(cr);
        stroke(cr, pal::gold, 2.5);
    }
}

void registerFigure(Registry& r) {
    addPart(r, "DV_body.png", 240, 460, 367, 799, drawBody);
    addPart(r, "DV_hand.png", 260, 440, 367, 615, drawHands);
    addPart(r, "DV_DressUpper3.png", 440, 700, 371, 487, drawDressTop);
    addPart(r, "DV_DressUp3.png", 440, 700, 371, 487, drawDressTop);
    for (int n = 1; n <= 10; ++n)
        addPart(r, numbered("DV_Dress", n), 440, 1000, 371, 484, [n](cairo_t* cr) { drawDress(cr, n); });
}

}  // namespace res::bride
