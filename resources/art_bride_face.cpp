// The bride's bust: shoulders, face, eyes, lashes, eye shadow, lips, blush and bindi.
#include <cmath>

#include "resources/art_bride.h"

namespace res::bride {
namespace {

using namespace draw;

constexpr Rgb kBrow = hex(0x3A2216);
constexpr Rgb kLiner = hex(0x24140E);

// The eye colours a player can pick, no two alike (hazel, green, blue, grey, amber, violet, teal,
// garnet, black, sky); item 0 is the bride's own dark brown.
constexpr Rgb kIris[11] = {hex(0x5A351E), hex(0x7E7A3A), hex(0x3E9350), hex(0x3D7CC9), hex(0x7D8B99), hex(0xC58A1E),
                           hex(0x7B4FB0), hex(0x168B8B), hex(0x9A1E3A), hex(0x2A1A12), hex(0x6FB7E0)};

// One row per lipstick, indexed directly by the item number that drawLips receives.
struct LipStyle {
    uint32_t colour;  // lipstick shade
    double gloss;     // strength of the highlight, 0 none
    bool liner;       // a darker outline
    double fullness;  // 1 is the bride's own lip shape
};
// Row 0 is the look without lipstick. The eleven rows match the 0 to 10 loop in registerBust, and
// drawLips does no range check, so table and loop have to grow together.
constexpr LipStyle kLips[11] = {
    {0xC8686C, 0.25, false, 1.0}, {0xD1202F, 0.35, false, 1.05}, {0x7E1730, 0.15, true, 1.05},
    {0xEC5C92, 0.55, false, 1.0}, {0xF0654A, 0.4, false, 1.0},   {0xC98270, 0.2, true, 1.0},
    {0xC2185B, 0.5, false, 1.1},  {0x6E2350, 0.1, true, 1.0},    {0xE8461E, 0.45, false, 1.05},
    {0x9C1F4A, 0.3, true, 1.1},   {0xDE8C8C, 0.7, false, 1.05}};

struct ShadowStyle {
    uint32_t lid;     // colour on the lid
    uint32_t crease;  // colour towards the brow
    double height;    // how far it rises above the eye
    bool shimmer;     // glitter dots
};
// Row 0 is a blank that keeps the row index equal to the item number; registerBust starts eye
// shadows at 1.
constexpr ShadowStyle kShadow[11] = {{0, 0, 0, false},
                                     {0xE8B530, 0xC27C1E, 34, true},
                                     {0xA0622D, 0x5E3518, 30, false},
                                     {0xF48FB1, 0xD6246E, 32, true},
                                     {0x9C5BC8, 0x5E2A84, 36, false},
                                     {0x1FB5B0, 0x0B5E63, 32, true},
                                     {0x5DB85F, 0x2E7D32, 30, false},
                                     {0xD9773A, 0x8E3B1A, 34, true},
                                     {0x8A4A72, 0x3C1A30, 40, false},
                                     {0x4C8FE0, 0x1F3F8F, 32, true},
                                     {0xE8E8F4, 0x8A8AA8, 38, true}};

// Row 0 of the table below is blank here too. Its zero radii must not reach softSpot, and
// registerBust keeps them away by starting at 1.
struct BlushStyle {
    uint32_t colour;  // blush shade
    double rx, ry;    // size of each patch
    double alpha;     // strength
    bool heart;       // heart-shaped patches
    bool shimmer;     // highlight dots above the patch
};
// Ten blushes told apart at a glance: each its own hue, some shaped or shimmering.
constexpr BlushStyle kBlush[11] = {{0, 0, 0, 0, false, false},
                                   {0xFF9A6A, 54, 36, 0.8, false, false},
                                   {0xE83A6A, 44, 28, 0.8, false, false},
                                   {0xFF5A1E, 54, 24, 0.8, false, false},
                                   {0xFFB6E0, 40, 34, 0.9, false, false},
                                   {0x9A0A3A, 44, 28, 0.8, false, false},
                                   {0xE0102A, 52, 30, 0.8, false, true},
                                   {0xB070F0, 46, 30, 0.8, false, false},
                                   {0x7A4A2A, 48, 26, 0.8, false, false},
                                   {0xC040C0, 36, 36, 0.9, true, false},
                                   {0xC8A060, 50, 30, 0.8, false, true}};

// Lengths are in bust-space units. The flick has to stay inside the 340-wide lash picture: the
// longest, 34, puts its tip at x = 341 + 88 + 40 + 34 = 503, while the picture ends at 511.
struct LashStyle {
    int count;        // lashes on each eye
    double length;    // lash length
    double wing;      // length of the liner's flick
    double liner;     // liner width
    uint32_t colour;  // liner colour
    uint32_t lash;    // lash colour
    bool lower;       // lower lashes
    bool kajal;       // kohl along the lower lid
    uint32_t gems;    // colour of the stones along the liner, 0 for none
};
// Ten lashes told apart at a glance on the face: each liner its own colour, from natural brown to
// gold with stones, with short or sweeping lashes, a small or a long flick.
constexpr LashStyle kLashes[11] = {
    {5, 9, 4, 3.5, 0x24140E, 0x140A06, false, false, 0},
    {6, 10, 3, 4, 0x7A4422, 0x5A3018, false, false, 0},            // natural brown
    {8, 16, 12, 5, 0x140A06, 0x140A06, false, false, 0},           // classic black
    {8, 14, 12, 6, 0x1F3FB0, 0x140A06, false, true, 0},            // royal blue with kohl
    {7, 13, 34, 9, 0x0A0604, 0x0A0604, false, false, 0},           // bold cat eye
    {8, 15, 12, 6, 0x0B9A9F, 0x0B7A7F, true, false, 0},            // teal
    {12, 26, 16, 6, 0x0A0604, 0x0A0604, true, true, 0},            // dramatic, top and bottom
    {7, 13, 14, 6.5, 0xD4A020, 0x5A3018, false, false, 0xFFFFFF},  // gold with stones
    {8, 15, 18, 6, 0x8A2FC8, 0x6A1FA0, false, false, 0},           // purple
    {8, 14, 10, 6, 0x169A50, 0x140A06, true, false, 0xFFD45C},     // emerald with gold stones
    {8, 14, 12, 6, 0xB0152E, 0x140A06, false, true, 0},            // maroon with kohl
};

// Fills a skin shape in two passes, a light-to-skin gradient and then a darker rim, so it looks
// rounded. The path function is called once per pass because cairo_fill clears the path it paints.
void shadeFill(cairo_t* cr, const PathFn& path, double cx, double cy, double r) {
    path(cr);
    fillRadial(cr, cx, cy, r, kSkinLight, kSkin);
    path(cr);
    // The rim is clear up to 0.6 r and reaches full strength at 1.15 r. With the face's r of 230
    // the shade begins 138 from the centre and stops growing at 264.5.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.6, cx, cy, r * 1.15);
    cairo_pattern_add_color_stop_rgba(p, 0, kSkinShade.r, kSkinShade.g, kSkinShade.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, kSkinShade.r, kSkinShade.g, kSkinShade.b, 0.8);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A soft round patch that fades to nothing at its rim.
void softSpot(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A unit circle is stretched into the ellipse, so one radial gradient serves every shape.
    // Neither radius may be 0: cairo cannot invert such a matrix and puts the context into an
    // error state.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    // The middle stop makes the fade uneven: a spot of strength 0.8 still has 0.48 at 55 percent
    // of its radius and loses the rest over the outer part.
    cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, c.a * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Cloth is painted as a wide shape and cut to the body by the clip, so its sides need no fitting
// to the arms. The neckline is the only edge shaped with care.
void drawBlouse(cairo_t* cr) {
    const double x = kFaceX;
    auto blouse = [x](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, x - 250, 760);
        cairo_curve_to(k, x - 200, 800, x - 120, 860, x - 60, 900);
        cairo_curve_to(k, x - 30, 880, x - 10, 875, x, 890);
        cairo_curve_to(k, x + 10, 875, x + 30, 880, x + 60, 900);
        cairo_curve_to(k, x + 120, 860, x + 200, 800, x + 250, 760);
        // The bottom corners lie at 1040, below the layer's 1024, which pushes the gold trim along
        // the bottom edge out of sight.
        cairo_line_to(k, x + 290, 1040);
        cairo_line_to(k, x - 290, 1040);
        cairo_close_path(k);
    };
    cairo_save(cr);
    // The same outline that drawShoulders fills with skin, so cloth and skin end on one line.
    neckShouldersPath(cr);
    cairo_clip(cr);
    shadedShape(cr, blouse, pal::vermilion, 760, 1040, false);
    blouse(cr);
    // A wide gold line with a thin light one on the same path reads as a rounded border.
    stroke(cr, pal::gold, 12);
    blouse(cr);
    stroke(cr, pal::goldLight, 3);
    cairo_restore(cr);
}

// A sheer red dupatta over her left shoulder with a gold border.
void drawDupatta(cairo_t* cr) {
    const double x = kFaceX;
    auto drape = [x](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, x + 150, 716);
        cairo_curve_to(k, x + 250, 700, x + 330, 730, x + 372, 820);
        cairo_line_to(k, x + 392, 1040);
        cairo_line_to(k, x + 200, 1040);
        cairo_curve_to(k, x + 230, 900, x + 190, 800, x + 150, 716);
        cairo_close_path(k);
    };
    // Unlike the blouse, the drape is not clipped to the body, so it can hang past the shoulder.
    drape(cr);
    fillLinear(cr, x + 150, 720, withAlpha(pal::magenta, 0.85), x + 380, 1000, withAlpha(pal::maroon, 0.9));
    cairo_new_path(cr);
    // Retraces the inner edge of the drape from top to bottom with the same control points. If one
    // curve changes, the other has to follow or the border leaves the cloth.
    cairo_move_to(cr, x + 150, 716);
    cairo_curve_to(cr, x + 190, 800, x + 230, 900, x + 200, 1040);
    stroke(cr, pal::gold, 10);
    // A fixed seed scatters the flowers in the same places on every run.
    Prng rng(77);
    for (int i = 0; i < 18; ++i) {
        double px = x + 220 + rng.uniform(0, 140), py = 760 + rng.uniform(0, 260);
        flower(cr, px, py, 5, 5, pal::goldLight, pal::gold, rng.uniform(0, 70));
    }
}

}  // namespace

// Paints from the skin outwards: shading, chin shadow and collarbones first, then the blouse, then
// the dupatta over it. Another order would put skin shading on top of the cloth.
void drawShoulders(cairo_t* cr) {
    const double x = kFaceX;
    shadeFill(
        cr, [](cairo_t* k) { neckShouldersPath(k); }, x, 820, 420);
    // The chin's shadow on the neck and the collarbones.
    softSpot(cr, x, 622, 60, 36, withAlpha(kSkinShade, 0.8));
    // s mirrors each offset about the face's axis, -1 for the left of the picture and +1 for the
    // right. The other paired features use the same scheme.
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + s * 30, 748);
        cairo_curve_to(cr, x + s * 80, 740, x + s * 140, 744, x + s * 190, 736);
        stroke(cr, withAlpha(kSkinShade, 0.7), 5);
    }
    drawBlouse(cr);
    drawDupatta(cr);
}

// The ears come first so that the face covers their inner edges; cheeks and eye whites follow
// because the face fill would hide them. The irises are left out, since drawEyeballs supplies them
// as separate pictures.
void drawFace(cairo_t* cr) {
    for (int s : {-1, 1}) {
        earPath(cr, s);
        fillStroke(cr, kSkin, withAlpha(kSkinShade, 0.9), 2.5);
        cairo_new_path(cr);
        // cairo_arc runs towards growing angles, so the left fold needs the mirrored range: pi -
        // 1.2 = 1.94 to pi + 1.2 = 4.34, rounded to 1.9 and 4.3.
        cairo_arc(cr, kFaceX + s * (kEarDX + 8), 410, 12, s > 0 ? -1.2 : 1.9, s > 0 ? 1.2 : 4.3);
        stroke(cr, withAlpha(kSkinShade, 0.8), 4);
    }
    shadeFill(
        cr, [](cairo_t* k) { faceOutlinePath(k); }, kFaceX - 10, 390, 230);
    // Warm cheeks, and the whites of the eyes.
    for (int s : {-1, 1}) {
        softSpot(cr, kFaceX + s * kCheekDX, kCheekY, 50, 34, withAlpha(hex(0xF29A8A), 0.35));
        eyePath(cr, s);
        // The white is greyer at the top, as if the upper lid shaded it.
        fillLinear(cr, 0, kEyeY - 20, hex(0xE9E4E0), 0, kEyeY + 18, hex(0xFFFFFF));
    }
}

// Draws the fixed lines of the face into a picture of their own, apart from the skin. In the
// offsets around cx, minus s points to the nose and plus s to the temple, so one set of numbers
// fits both eyes.
void drawFaceOverlay(cairo_t* cr) {
    for (int s : {-1, 1}) {
        const double cx = kFaceX + s * kEyeDX;
        // Eyebrow: a tapering arch.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 44, kBrowY + 10);
        // This curve is the upper edge of the brow and the next one returns along the lower edge.
        // They share both end points, which gives the taper.
        cairo_curve_to(cr, cx - s * 20, kBrowY - 12, cx + s * 24, kBrowY - 14, cx + s * 50, kBrowY + 4);
        cairo_curve_to(cr, cx + s * 22, kBrowY - 4, cx - s * 18, kBrowY - 2, cx - s * 44, kBrowY + 10);
        fillStroke(cr, kBrow, kBrow, 3);
        // Lid crease and the rim of the eye.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 34, kEyeY - 22);
        cairo_curve_to(cr, cx - s * 10, kEyeY - 36, cx + s * 22, kEyeY - 34, cx + s * 42, kEyeY - 18);
        stroke(cr, withAlpha(kSkinShade, 0.9), 3);
        // Uses the same outline as the whites in drawFace and the clip in drawEyeballs, so the rim
        // sits exactly on their edge.
        eyePath(cr, s);
        stroke(cr, withAlpha(hex(0x6B3E26), 0.9), 2.5);
    }
    // The nose: a soft bridge shadow and the nostrils.
    cairo_new_path(cr);
    // Only one side of the bridge gets a shadow, which suggests light from the other side.
    cairo_move_to(cr, kFaceX - 8, 420);
    cairo_curve_to(cr, kFaceX - 14, 446, kFaceX - 18, 460, kFaceX - 20, kNoseY - 6);
    stroke(cr, withAlpha(kSkinShade, 0.6), 4);
    cairo_new_path(cr);
    cairo_move_to(cr, kFaceX - 26, kNoseY - 8);
    cairo_curve_to(cr, kFaceX - 14, kNoseY + 6, kFaceX + 14, kNoseY + 6, kFaceX + 26, kNoseY - 8);
    stroke(cr, withAlpha(hex(0xA8603E), 0.9), 3.5);
    for (int s : {-1, 1}) {
        ellipsePath(cr, kFaceX + s * 12, kNoseY - 2, 5, 3);
        fill(cr, withAlpha(hex(0x7A3E26), 0.8));
    }
}

// Paints both irises for item n, which has to be 0 to 10 because it indexes kIris unchecked.
// Everything outside the eye outline stays transparent, so the whites from drawFace can show
// around the iris.
void drawEyeballs(cairo_t* cr, int n) {
    const Rgb iris = kIris[n];
    for (int s : {-1, 1}) {
        // Each iris sits 2 units towards the temple from the middle of its eye.
        const double cx = kFaceX + s * kEyeDX + s * 2, cy = kEyeY + 1;
        // The save and restore pair belongs inside the loop. cairo_clip can only shrink the clip
        // area, so the first eye's clip would otherwise leave nothing of the second.
        cairo_save(cr);
        eyePath(cr, s);
        cairo_clip(cr);
        circlePath(cr, cx, cy, 19);
        fillRadial(cr, cx, cy + 4, 19, lighter(iris, 0.35), darker(iris, 0.35));
        circlePath(cr, cx, cy, 19);
        stroke(cr, darker(iris, 0.6), 2);
        circlePath(cr, cx, cy, 8);
        fill(cr, hex(0x0C0604));
        // The highlights are not multiplied by s: both eyes catch the light on the same side,
        // whereas mirrored dots would look cross-lit.
        circlePath(cr, cx + 6, cy - 7, 5);
        fill(cr, withAlpha(pal::white, 0.95));
        circlePath(cr, cx - 7, cy + 6, 2.5);
        fill(cr, withAlpha(pal::white, 0.7));
        // The upper lid's shade on the eyeball.
        ellipsePath(cr, cx, cy - 26, 40, 14);
        fill(cr, withAlpha(hex(0x5A2E1E), 0.25));
        cairo_restore(cr);
    }
}

// Builds the look of item n from its kLashes row, 0 to 10 and unchecked. The liner goes down
// first, then lashes and stones on top of it, and the options for the lower lid come last.
void drawEyeLashes(cairo_t* cr, int n) {
    const LashStyle& st = kLashes[n];
    const Rgb liner = hex(st.colour);
    for (int s : {-1, 1}) {
        const double cx = kFaceX + s * kEyeDX, cy = kEyeY;
        // in is the corner next to the nose and out the one next to the temple, for either eye.
        // Interpolating from in to out therefore runs outwards on both sides.
        const double in = cx - s * kEyeRX, out = cx + s * kEyeRX;
        // Liner along the upper lid, thickening outwards, with its flick.
        cairo_new_path(cr);
        cairo_move_to(cr, in, cy + 3);
        cairo_curve_to(cr, cx - s * 22, cy - kEyeRY - 9, cx + s * 24, cy - kEyeRY - 8, out, cy - 4);
        // The flick climbs 0.55 for each unit it goes sideways: a wing of 34 rises 18.7.
        cairo_line_to(cr, out + s * st.wing, cy - 4 - st.wing * 0.55);
        // The way back runs higher than the way out by the liner width, but by only 0.6 of it near
        // the nose, which makes the line thicken outwards.
        cairo_curve_to(cr, out, cy - 8 - st.liner, cx + s * 24, cy - kEyeRY - 8 - st.liner, cx - s * 22,
                       cy - kEyeRY - 8 - st.liner * 0.6);
        cairo_curve_to(cr, cx - s * 30, cy - kEyeRY - 4, in, cy - 2, in, cy + 3);
        fillStroke(cr, liner, liner, 1.5);
        for (int i = 0; i < st.count; ++i) {
            // Lashes spread from 35 to 95 percent of the eye's width, leaving the inner third
            // bare: five of them stand 0.15 apart. The max avoids a division by zero for a single
            // lash.
            const double t = 0.35 + 0.6 * i / std::max(1, st.count - 1);
            const double lx = in + (out - in) * t;
            // The sine lifts the roots along the arch of the lid, with the highest in the middle
            // of the eye.
            const double ly = cy - 4 - std::sin(t * kPi) * (kEyeRY + 4) + (1 - t) * 4;
            // Outer lashes are longer: a length of 26 gives about 20 for the first and 28 for the
            // last.
            const double len = st.length * (0.6 + 0.5 * t);
            cairo_new_path(cr);
            cairo_move_to(cr, lx, ly);
            cairo_curve_to(cr, lx + s * len * 0.2, ly - len * 0.6, lx + s * len * 0.6, ly - len * 0.9, lx + s * len,
                           ly - len * 0.9);
            stroke(cr, hex(st.lash), 2.4);
        }
        // A gems colour of 0 ends the loop before its first pass, so pure black cannot be used for
        // stones.
        for (int i = 0; st.gems && i < 4; ++i) {
            const double t = 0.25 + 0.2 * i;
            gem(cr, in + (out - in) * t, cy - 6 - std::sin(t * kPi) * (kEyeRY + 4) + (1 - t) * 4, 3.2, hex(st.gems));
        }
        if (st.kajal) {
            cairo_new_path(cr);
            cairo_move_to(cr, in + s * 6, cy + 6);
            cairo_curve_to(cr, cx - s * 18, cy + kEyeRY + 4, cx + s * 20, cy + kEyeRY + 2, out, cy - 3);
            stroke(cr, withAlpha(liner, 0.85), 3);
        }
        if (st.lower) {
            for (int i = 0; i < 5; ++i) {
                // The lower lashes sit on the outer half only, at 45 to 93 percent of the width.
                const double t = 0.45 + 0.12 * i;
                const double lx = in + (out - in) * t, ly = cy + kEyeRY * std::sin(t * kPi) * 0.9;
                cairo_new_path(cr);
                strokeLine(cr, lx, ly, lx + s * 4, ly + st.length * 0.4, hex(st.lash), 1.8);
            }
        }
    }
}

// Paints a lid-shaped patch for each eye that is strongest at the lashes and thins out towards the
// brow. Rows 1 to 10 hold real shades.
void drawEyeShadow(cairo_t* cr, int n) {
    const ShadowStyle& st = kShadow[n];
    for (int s : {-1, 1}) {
        const double cx = kFaceX + s * kEyeDX, cy = kEyeY;
        cairo_save(cr);
        auto lid = [&](cairo_t* k) {
            cairo_new_sub_path(k);
            cairo_move_to(k, cx - s * (kEyeRX + 4), cy + 2);
            // A Bezier curve does not reach its control points, so the extra 10 and 14 make up the
            // difference: with a height of 34 the middle of the curve lies 35.5 above the eye
            // line.
            cairo_curve_to(k, cx - s * 30, cy - st.height - 10, cx + s * 30, cy - st.height - 14,
                           cx + s * (kEyeRX + 16), cy - 10);
            // Down to the lash line: the whole lid carries the colour.
            cairo_curve_to(k, cx + s * 24, cy - 8, cx - s * 24, cy - 10, cx - s * (kEyeRX + 4), cy + 2);
            cairo_close_path(k);
        };
        lid(cr);
        fillLinear(cr, 0, cy - 6, withAlpha(hex(st.lid), 0.95), 0, cy - st.height - 10,
                   withAlpha(hex(st.crease), 0.35));
        if (st.shimmer) {
            // The fill used up the path, so the lid is laid down again as a clip that keeps the
            // scattered dots on the coloured area.
            lid(cr);
            cairo_clip(cr);
            // Every item and side gets its own seed, 35 and 37 for item 1, so the two eyes do not
            // sparkle in the same pattern.
            Prng rng(static_cast<uint32_t>(n * 31 + s + 5));
            for (int i = 0; i < 16; ++i) {
                // The lower bound of 14 keeps dots off the lash line, so a shimmering row needs a
                // height above 14.
                circlePath(cr, cx + rng.uniform(-40, 44), cy - rng.uniform(14, st.height), rng.uniform(0.8, 1.8));
                fill(cr, withAlpha(pal::goldLight, 0.9));
            }
        }
        cairo_restore(cr);
    }
}

// Layers the lips for item n, 0 to 10: the fill, the parting line, an optional outline, then the
// gloss on top.
void drawLips(cairo_t* cr, int n) {
    const LipStyle& st = kLips[n];
    const Rgb c = hex(st.colour);
    // fullness widens the mouth as well as passing on as the scale: 1.1 gives a half width of 44.
    // The centre, x = 342, matches the x used in registerBust, so the lips sit in the middle of
    // their picture.
    const double cx = kFaceX + 1, cy = kLipsY, w = 40 * st.fullness;
    lipsPath(cr, cx, cy, w, st.fullness);
    fillLinear(cr, 0, cy - 16, lighter(c, 0.05), 0, cy + 16, darker(c, 0.18));
    // The parting line between the lips.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w, cy);
    // The line starts and ends at the corners of the mouth for every fullness and sags slightly
    // between them.
    cairo_curve_to(cr, cx - w * 0.4, cy + 4, cx + w * 0.4, cy + 4, cx + w, cy);
    stroke(cr, darker(c, 0.5), 2.5);
    if (st.liner) {
        lipsPath(cr, cx, cy, w, st.fullness);
        stroke(cr, darker(c, 0.45), 2.5);
    }
    if (st.gloss > 0) {
        // The highlight sits below the parting line, on the lower lip, and moves down with
        // fullness to stay there.
        ellipsePath(cr, cx - 6, cy + 9 * st.fullness, w * 0.35, 3.5);
        fill(cr, withAlpha(pal::white, st.gloss));
    }
}

void drawBlush(cairo_t* cr, int n) {
    const BlushStyle& st = kBlush[n];
    const Rgb c = withAlpha(hex(st.colour), st.alpha);
    for (int s : {-1, 1}) {
        const double cx = kFaceX + s * kCheekDX, cy = kCheekY;
        // A heart needs a crisp edge, so it is filled as a path, with a weaker soft spot over it
        // to blend the middle. Other rows use the soft spot alone.
        if (st.heart) {
            heartPath(cr, cx, cy, st.rx * 1.3);
            fill(cr, withAlpha(c, st.alpha * 0.8));
            softSpot(cr, cx, cy, st.rx * 1.1, st.ry * 1.1, withAlpha(c, st.alpha * 0.5));
        } else {
            softSpot(cr, cx, cy, st.rx, st.ry, c);
        }
        if (st.shimmer) {
            // Three sparkles step from the nose side towards the temple at offsets -12, 2 and 16,
            // each 4 lower than the one before.
            for (int i = 0; i < 3; ++i)
                twinkle(cr, cx - s * 12 + s * 14 * i, cy - 22 + 4 * i, 5, withAlpha(pal::goldLight, 0.9));
        }
    }
}

}  // namespace res::bride

namespace res::bride {

// Pairs each drawing with its file name, picture size and sprite position. The position is the
// picture's centre with y up, so the lips at 490 are centred on 1024 - 490 = 534, which is kLipsY.
// Moving a feature means checking that it still fits its picture.
void registerBust(Registry& r) {
    addPart(r, "SV_Character1.png", 720, 524, 337, 262, drawShoulders);
    addPart(r, "SV_Character2.png", 400, 520, 341, 628, drawFace);
    addPart(r, "SV_Character5.png", 340, 260, 340, 655, drawFaceOverlay);
    addPart(r, "MV_HairBack3.png", 680, 1100, 349, 603, [](cairo_t* cr) { drawHairBack(cr); });
    // These four have an item 0, the bride's default look. The lambdas copy n because the drawing
    // may run after the loop has ended.
    for (int n = 0; n <= 10; ++n) {
        addPart(r, numbered("MV_EyeballUsed", n), 300, 80, 341, 625, [n](cairo_t* cr) { drawEyeballs(cr, n); });
        addPart(r, numbered("MV_EyeLash", n), 340, 120, 341, 641, [n](cairo_t* cr) { drawEyeLashes(cr, n); });
        addPart(r, numbered("MV_Lips", n), 130, 80, 342, 490, [n](cairo_t* cr) { drawLips(cr, n); });
        addPart(r, numbered("MV_Hair", n), 620, 1140, 350, 603, [n](cairo_t* cr) { drawHair(cr, n); });
    }
    // Shadow and blush start at 1, as wearing none needs no picture and row 0 of their tables is
    // blank.
    for (int n = 1; n <= 10; ++n) {
        addPart(r, numbered("MV_EyeShadow", n), 340, 130, 341, 638, [n](cairo_t* cr) { drawEyeShadow(cr, n); });
        addPart(r, numbered("MV_Blush", n), 380, 140, 341, 532, [n](cairo_t* cr) { drawBlush(cr, n); });
    }
}

}  // namespace res::bride
