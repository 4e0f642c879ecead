// The breakfast counter's food: batter sources, dosa, medu vada and idli at their stations,
// sambhar, sweets, coconut chutney, the plates and the cooking gauges.
#include <cmath>
#include <vector>

#include "resources/art_kitchen.h"

namespace res::kitchen {
namespace {

using namespace draw;
using pal::black;
using pal::white;

// Colours of the food.
constexpr Rgb kBatter = hex(0xF6EDD6);
// Outer shade of the batter gradients on the dosa pan, in the idli cups and in both batter
// containers; changing it shifts all of those pictures together.
constexpr Rgb kBatterEdge = hex(0xE2D0A8);
constexpr Rgb kDosaGold = hex(0xF0B048);
constexpr Rgb kDosaBrown = hex(0xC06A22);
constexpr Rgb kBurnt = hex(0x3A2318);
constexpr Rgb kBurntEdge = hex(0x1A0E08);
constexpr Rgb kMasala = hex(0xF4C430);
constexpr Rgb kSteel = hex(0xC9CED6);
constexpr Rgb kSteelDark = hex(0x7D8592);
constexpr Rgb kIron = hex(0x3C3C44);
constexpr Rgb kOil = hex(0xF2B63F);
constexpr Rgb kBrass = hex(0xD9A441);
constexpr Rgb kBanana = hex(0x4CAF50);

// A closed smooth curve through points (Catmull-Rom turned into Bezier segments).
void smoothClosedPath(cairo_t* cr, const std::vector<double>& xy) {
    // The list is flat, x then y, so n counts points. It must hold at least one point, because the
    // index wrap below takes a remainder by n.
    const int n = static_cast<int>(xy.size() / 2);
    // Indices wrap around the ring, so the loop can ask for i - 1 and i + 2 without special cases.
    // With n = 28, index -1 becomes 27 and index 29 becomes 1. Adding n first keeps the remainder
    // from going negative at -1.
    auto px = [&](int i) { return xy[2 * ((i + n) % n)]; };
    auto py = [&](int i) { return xy[2 * ((i + n) % n) + 1]; };
    // Starts a new sub-path and leaves what is already in the path alone, so a caller can combine
    // this outline with another one before filling. It also means a leftover path would be painted
    // along with it.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, px(0), py(0));
    for (int i = 0; i < n; ++i) {
        // Each segment leaves its start along the line between that point's two neighbours and
        // arrives the same way, which keeps the joints free of corners. The Catmull-Rom tangent is
        // half the neighbour distance and a Bezier handle is a third of the tangent, hence the 6.
        // With x values 0, 6 and 12 in a row, the handle after 6 lies at 6 + 12 / 6 = 8.
        cairo_curve_to(cr, px(i) + (px(i + 1) - px(i - 1)) / 6, py(i) + (py(i + 1) - py(i - 1)) / 6,
                       px(i + 1) - (px(i + 2) - px(i)) / 6, py(i + 1) - (py(i + 2) - py(i)) / 6, px(i + 1), py(i + 1));
    }
    cairo_close_path(cr);
}

// An ellipse with a gently irregular edge (spread batter, heaped food).
void wobblyEllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double jitter, uint32_t seed) {
    // The generator is local and starts from the caller's seed, so the same arguments give the
    // same outline again. The dosa pictures rely on this: they rebuild the path to stroke an edge
    // that fits the area they filled before.
    Prng rng(seed);
    std::vector<double> xy;
    constexpr int kPoints = 28;
    for (int i = 0; i < kPoints; ++i) {
        const double a = 2 * kPi * i / kPoints;
        // One factor scales both axes, so a point moves only along its own ray from the centre and
        // the outline cannot fold over itself. A jitter of 0.04 keeps the points between 96% and
        // 104% of the ellipse; a jitter of 1 or more could push them through the centre.
        const double k = 1 + rng.uniform(-jitter, jitter);
        xy.push_back(cx + std::cos(a) * rx * k);
        xy.push_back(cy + std::sin(a) * ry * k);
    }
    smoothClosedPath(cr, xy);
}

// A soft contact shadow under an object resting on the counter.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double opacity = 0.3) {
    ellipsePath(cr, cx, cy, rx, ry);
    // The gradient is circular with radius rx, so the shadow has faded out completely at the left
    // and right tips of the flat ellipse.
    fillRadial(cr, cx, cy, rx, withAlpha(black, opacity), withAlpha(black, 0));
}

// Scattered small spots inside an ellipse (browning, seeds, texture).
void spots(cairo_t* cr, double cx, double cy, double rx, double ry, int count, double r0, double r1, Rgb c,
           uint32_t seed) {
    // Angle, distance and size are drawn in this order for each spot. Adding, removing or swapping
    // a draw changes the pattern in the pictures that use this helper, even with their seeds
    // untouched.
    Prng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double a = rng.uniform(0, 2 * kPi);
        // The square root spreads the spots evenly over the area. Half the radius encloses a
        // quarter of the area, and the root is below 0.5 for just the lowest quarter of the random
        // values. Without it half the spots would crowd into that inner quarter.
        const double d = std::sqrt(rng.uniform(0, 1));
        const double r = rng.uniform(r0, r1);
        // Only the spot's centre is kept inside the ellipse; its body can reach out by up to r1.
        // Callers therefore pass an ellipse smaller than the food they decorate.
        ellipsePath(cr, cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, r, r * 0.7);
        fill(cr, c);
    }
}

// A small gloss highlight.
void glint(cairo_t* cr, double cx, double cy, double rx, double ry, double opacity = 0.55) {
    ellipsePath(cr, cx, cy, rx, ry);
    fillRadial(cr, cx, cy, rx, withAlpha(white, opacity), withAlpha(white, 0));
}

// A round steel or brass bowl seen from the front, filled to its rim with `food`.
void bowl(cairo_t* cr, double cx, double topY, double rx, double depth, Rgb metal, Rgb food) {
    // topY is the height of the rim's centre, not the top of the bowl: the rim ellipse reaches
    // another 0.32 * rx above it. With rx = 25 that is 8 pixels, which the caller has to leave
    // free in the picture.
    const double ry = rx * 0.32;
    groundShadow(cr, cx, topY + depth + 2, rx * 0.95, ry * 0.7);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx, topY);
    cairo_curve_to(cr, cx - rx, topY + depth * 0.9, cx - rx * 0.55, topY + depth, cx, topY + depth);
    cairo_curve_to(cr, cx + rx * 0.55, topY + depth, cx + rx, topY + depth * 0.9, cx + rx, topY);
    cairo_close_path(cr);
    fillLinear(cr, cx - rx, 0, lighter(metal, 0.35), cx + rx, 0, darker(metal, 0.35));
    // The rim goes on after the body because it hides the body's straight upper edge, and the food
    // goes on after the rim, a little smaller, so that a band of metal stays visible around it.
    ellipsePath(cr, cx, topY, rx, ry);
    fill(cr, darker(metal, 0.15));
    ellipsePath(cr, cx, topY + 1, rx * 0.9, ry * 0.78);
    fillRadial(cr, cx - rx * 0.2, topY - ry * 0.2, rx, lighter(food, 0.25), darker(food, 0.12));
    glint(cr, cx - rx * 0.55, topY + depth * 0.55, rx * 0.12, depth * 0.22, 0.6);
}

// A curry leaf.
void curryLeaf(cairo_t* cr, double x, double y, double len, double angle) {
    petalPath(cr, x, y, len, len * 0.45, angle);
    fill(cr, hex(0x2F8F3A));
}

// ---- Dosa ----

// Dosa batter just poured on the pan: pale, with the ladle's spiral.
void drawDosaBatter(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    wobblyEllipsePath(cr, cx, cy, w * 0.46, h * 0.42, 0.04, 11);
    fillRadial(cr, cx, cy, w * 0.46, lighter(kBatter, 0.4), kBatterEdge);
    cairo_set_line_width(cr, 2);
    // Separate rings stand in for the ladle's spiral. Each ring's centre moves right by 2 * t, so
    // they are not quite concentric and look drawn by hand.
    for (double t = 0.15; t < 0.95; t += 0.2) {
        ellipsePath(cr, cx + 2 * t, cy, w * 0.44 * t, h * 0.38 * t);
        stroke(cr, withAlpha(kBatterEdge, 0.6), 2);
    }
    glint(cr, cx - w * 0.18, cy - h * 0.15, w * 0.12, h * 0.08, 0.5);
}

// A dosa crisped golden, with lacy browning.
void drawDosaCooked(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    // Same seed, jitter and size as the raw batter, so the dosa keeps its outline when one picture
    // replaces the other.
    wobblyEllipsePath(cr, cx, cy, w * 0.46, h * 0.42, 0.04, 11);
    fillRadial(cr, cx, cy - 4, w * 0.48, hex(0xF8CF6A), kDosaBrown);
    spots(cr, cx, cy, w * 0.38, h * 0.32, 70, 1.2, 3.5, withAlpha(hex(0xA5561A), 0.45), 21);
    // The outline is built a second time because the spots have put their own shapes through the
    // path since the fill. Stroking it last keeps the brown edge on top of them.
    wobblyEllipsePath(cr, cx, cy, w * 0.46, h * 0.42, 0.04, 11);
    stroke(cr, hex(0x9C4E17), 2.5);
    glint(cr, cx - w * 0.16, cy - h * 0.18, w * 0.16, h * 0.09, 0.45);
}

// A dosa left too long: charred black-brown.
void drawDosaBurnt(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    // Seed 11 again, with a slightly larger jitter than the batter and the cooked dosa, so the
    // charred edge is a rougher version of a similar outline. The stroke further down must repeat
    // the 0.05, or the edge would drift off the fill.
    wobblyEllipsePath(cr, cx, cy, w * 0.46, h * 0.42, 0.05, 11);
    fillRadial(cr, cx, cy, w * 0.48, hex(0x5A3420), kBurntEdge);
    spots(cr, cx, cy, w * 0.36, h * 0.3, 40, 2, 5, withAlpha(black, 0.55), 31);
    spots(cr, cx, cy, w * 0.3, h * 0.26, 14, 1.5, 3, withAlpha(hex(0x8A8078), 0.6), 32);
    wobblyEllipsePath(cr, cx, cy, w * 0.46, h * 0.42, 0.05, 11);
    stroke(cr, black, 2.5);
}

// One dollop of potato masala with mustard seeds, onion and curry leaves.
void masalaDollop(cairo_t* cr, double cx, double cy, double r, uint32_t seed) {
    // Uses three seeds in a row: this one for the outline, the next for the dark seeds and the one
    // after for the onion. The toppings are spread over smaller ellipses than the dollop, so they
    // sit on it and leave its edge clear.
    wobblyEllipsePath(cr, cx, cy, r, r * 0.62, 0.12, seed);
    fillRadial(cr, cx - r * 0.2, cy - r * 0.25, r * 1.1, lighter(kMasala, 0.35), hex(0xD99A14));
    spots(cr, cx, cy, r * 0.75, r * 0.45, 9, 0.9, 1.5, hex(0x3B2A1A), seed + 1);
    spots(cr, cx, cy, r * 0.7, r * 0.4, 4, 1.5, 2.5, hex(0xE07A8A), seed + 2);
    curryLeaf(cr, cx - r * 0.3, cy - r * 0.1, r * 0.55, -60);
    curryLeaf(cr, cx + r * 0.2, cy + r * 0.05, r * 0.5, 50);
}

// The three masala pictures share the pan's frame; each puts its dollop at its own place.
void drawMasala(cairo_t* cr, int w, int h, int k) {
    // Offsets from the picture's centre as fractions of its size; k picks the column and must be
    // 0, 1 or 2. In the 170 by 96 frame, k = 0 puts the dollop at x = 0.3 * 170 = 51 and y = 0.56
    // * 96, about 54.
    static constexpr double kDx[3] = {-0.2, 0.02, 0.22};
    static constexpr double kDy[3] = {0.06, -0.1, 0.08};
    masalaDollop(cr, w * (0.5 + kDx[k]), h * (0.5 + kDy[k]), w * 0.15, 40 + k);
}

// A folded dosa as it is served: a long golden roll with masala showing at one end.
void foldedDosa(cairo_t* cr, double x0, double y0, double w, double h) {
    const double cy = y0 + h * 0.55;
    // The masala goes down first so that the roll covers its right part. For the served picture w
    // is 128 and h is 60: the dollop is centred 18 pixels in with a radius of 18, while the roll's
    // open end begins 15 pixels in and curves back to about 23, so the filling shows on the left.
    masalaDollop(cr, x0 + w * 0.14, cy - h * 0.02, h * 0.3, 51);
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + w * 0.12, cy - h * 0.3);
    cairo_curve_to(cr, x0 + w * 0.5, y0, x0 + w * 0.85, y0 + h * 0.15, x0 + w, cy);
    cairo_curve_to(cr, x0 + w * 0.85, y0 + h * 0.95, x0 + w * 0.5, y0 + h, x0 + w * 0.12, cy + h * 0.3);
    // This last curve bends inwards, towards the right tip, and makes the hollow mouth in which
    // the masala is seen.
    cairo_curve_to(cr, x0 + w * 0.2, cy + h * 0.1, x0 + w * 0.2, cy - h * 0.1, x0 + w * 0.12, cy - h * 0.3);
    cairo_close_path(cr);
    // The outline is kept so that it can be stroked after the spots, which use the path for
    // themselves. The copy belongs to this function and has to be released with cairo_path_destroy
    // once it has been appended.
    cairo_path_t* shape = cairo_copy_path(cr);
    fillLinear(cr, 0, y0, hex(0xF9D27A), 0, y0 + h, kDosaBrown);
    spots(cr, x0 + w * 0.55, cy, w * 0.35, h * 0.3, 40, 1, 2.6, withAlpha(hex(0xA5561A), 0.45), 52);
    cairo_append_path(cr, shape);
    stroke(cr, hex(0x9C4E17), 2);
    cairo_path_destroy(shape);
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + w * 0.22, cy - h * 0.05);
    cairo_curve_to(cr, x0 + w * 0.5, cy - h * 0.25, x0 + w * 0.8, cy - h * 0.2, x0 + w * 0.96, cy);
    stroke(cr, withAlpha(hex(0x9C4E17), 0.7), 1.5);
    glint(cr, x0 + w * 0.55, y0 + h * 0.28, w * 0.2, h * 0.08, 0.5);
}

// ---- Medu vada ----

enum class Fry { Raw, Fried, Burnt };

// One medu vada: a thick ring, pale when raw, golden when fried, black when burnt.
void vada(cairo_t* cr, double cx, double cy, double rx, Fry state, uint32_t seed) {
    static constexpr Rgb kLight[3] = {hex(0xF3E7C9), hex(0xEFA444), hex(0x55321E)};
    static constexpr Rgb kDark[3] = {hex(0xCDB88C), hex(0xA85616), hex(0x160B06)};
    const int s = static_cast<int>(state);
    const double ry = rx * 0.58;
    // With the ring's outline and the hole in one path, the even-odd rule leaves the hole
    // unpainted and what lies behind shows through. The rule belongs to the cairo context and
    // would stay in force for later fills, so it is set back to winding right after this one.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    wobblyEllipsePath(cr, cx, cy, rx, ry, 0.05, seed);
    ellipsePath(cr, cx, cy - ry * 0.12, rx * 0.28, ry * 0.24);
    fillRadial(cr, cx - rx * 0.25, cy - ry * 0.35, rx * 1.2, kLight[s], kDark[s]);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (state == Fry::Fried)
        spots(cr, cx, cy, rx * 0.8, ry * 0.75, 22, 0.8, 1.8, withAlpha(hex(0x8A420F), 0.5), seed + 5);
    if (state == Fry::Burnt)
        spots(cr, cx, cy, rx * 0.8, ry * 0.75, 10, 1, 2.5, withAlpha(hex(0x7F766E), 0.55), seed + 6);
    // The hole sits slightly above the middle and is flatter than the ring, which gives the vada
    // its thickness at the front. This ellipse has to match the one cut out above, or the inner
    // edge would not lie on the hole.
    ellipsePath(cr, cx, cy - ry * 0.12, rx * 0.28, ry * 0.24);
    stroke(cr, withAlpha(kDark[s], 0.8), 1.5);
    if (state != Fry::Burnt) glint(cr, cx - rx * 0.45, cy - ry * 0.45, rx * 0.3, ry * 0.2, 0.5);
}

// Three vadas floating in the oil of the kadai. The picture is taller than the vadas: the
// scene taps the frying pan through this picture's box, so it spans the whole pan.
void drawVadas(cairo_t* cr, int w, int h, Fry state) {
    const double cy = h / 2.0;
    const double rx = w * 0.17;
    // The middle vada is drawn first and 9 pixels higher, so the outer two overlap it and seem
    // nearer. At a width of 130 the centres are about 36 pixels apart while a vada is about 44
    // wide, so they do overlap.
    vada(cr, w * 0.5, cy - 5, rx, state, 61);
    vada(cr, w * 0.22, cy + 4, rx, state, 62);
    vada(cr, w * 0.78, cy + 4, rx, state, 63);
}

// ---- Kadai (deep iron pan for the vadas) ----

constexpr double kKadaiRimY = 52;  // rim centre in the kadai's frame

// Works from the back to the front: shadow, body, rim, dark inner wall and then the oil. The
// ellipses shrink from 0.47 to 0.38 of the width, and each leaves a band of the one before it
// visible. The rim's height comes from kKadaiRimY, which the lip and the handles use too.
void drawKadaiBody(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
    groundShadow(cr, cx, h - 8, w * 0.42, 8, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.47, kKadaiRimY);
    cairo_curve_to(cr, cx - w * 0.45, h - 10, cx + w * 0.45, h - 10, cx + w * 0.47, kKadaiRimY);
    cairo_close_path(cr);
    fillLinear(cr, 0, kKadaiRimY, hex(0x5A5A64), 0, h - 8, hex(0x1E1E22));
    ellipsePath(cr, cx, kKadaiRimY, w * 0.47, 32);
    fill(cr, hex(0x4A4A52));
    ellipsePath(cr, cx, kKadaiRimY + 1, w * 0.42, 27);
    fill(cr, hex(0x26262B));
    ellipsePath(cr, cx, kKadaiRimY + 3, w * 0.38, 22);
    fillRadial(cr, cx - 15, kKadaiRimY - 4, w * 0.4, hex(0xFFD36B), hex(0xC27A14));
    // The fixed seed puts the bubbles in the same places each time the picture is drawn.
    Prng rng(71);
    for (int i = 0; i < 9; ++i) {
        const double x = cx + rng.uniform(-w * 0.3, w * 0.3);
        const double y = kKadaiRimY + 3 + rng.uniform(-14, 14);
        circlePath(cr, x, y, rng.uniform(1.5, 3));
        stroke(cr, withAlpha(white, 0.5), 1);
    }
}

// The front lip of the kadai, drawn over the vadas; its sprite sits 8 points higher.
void drawKadaiLip(cairo_t* cr, int w, int h) {
    // The 8 added here cancels the higher position of the sprite, so the lip lands on the rim of
    // the body. If the sprite's offset changes, this number has to change with it.
    const double cx = w / 2.0, y = kKadaiRimY + 8;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, y);
    cairo_scale(cr, w * 0.47, 32);
    // With y pointing down, angles from 0 to pi run along the lower, front half of the ellipse.
    // This arc is the outer edge; the negative arc below returns along the inner edge, and cairo
    // joins the two with a straight line. At the front the outer edge lies at y + 32 and the inner
    // at y + 1 + 27, so the lip is 4 pixels thick there.
    cairo_arc(cr, 0, 0, 1, 0.05, kPi - 0.05);
    // Restoring the transform leaves the path points where they are, so the arc stays an ellipse
    // while the next one gets its own centre and scale.
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, y + 1);
    cairo_scale(cr, w * 0.42, 27);
    cairo_arc_negative(cr, 0, 0, 1, kPi - 0.1, 0.1);
    cairo_restore(cr);
    cairo_close_path(cr);
    fillLinear(cr, 0, y + 20, hex(0x6A6A76), 0, y + 32, hex(0x2E2E34));
}

// The two loop handles and the shine on the rim.
void drawKadaiHandles(cairo_t* cr, int w, int h) {
    const double y = kKadaiRimY + 4;
    for (double x : {7.0, w - 7.0}) {
        // Each handle is one ellipse stroked twice, first wide and dark, then thin and light,
        // which makes the wire look round.
        ellipsePath(cr, x, y, 6.5, 9);
        stroke(cr, hex(0x222226), 4.5);
        ellipsePath(cr, x, y, 6.5, 9);
        stroke(cr, withAlpha(hex(0x8A8A96), 0.7), 1.2);
    }
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, kKadaiRimY);
    cairo_scale(cr, w * 0.45, 30);
    cairo_arc(cr, 0, 0, 1, kPi * 0.62, kPi * 0.85);
    // The transform must be undone before the stroke, because cairo scales the pen with it: at a
    // width of 170 the 2.5 pixel line would become about 190 pixels wide. The shine uses
    // kKadaiRimY without the lip's extra 8, so it belongs to the body's frame.
    cairo_restore(cr);
    stroke(cr, withAlpha(white, 0.55), 2.5);
}

// ---- Idli steamer ----

constexpr double kSteamerMouthY = 50;  // centre of the steamer's opening

// Steamer pot: steel body with the idli plate showing in its mouth.
void drawSteamerBody(cairo_t* cr, int w, int h) {
    // In the 150 by 150 frame rx is 60 and bottom is 108, so the wall runs from y = 50 to 108 and
    // the rounded base ends near 118. The space below is left empty on purpose, apart from the
    // shadow.
    const double cx = w / 2.0, rx = w * 0.4, bottom = h - 42;  // squat, so two steamers stack
    groundShadow(cr, cx, bottom + 6, rx * 1.05, 9, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx, kSteamerMouthY);
    cairo_line_to(cr, cx - rx, bottom);
    cairo_curve_to(cr, cx - rx, bottom + 14, cx + rx, bottom + 14, cx + rx, bottom);
    cairo_line_to(cr, cx + rx, kSteamerMouthY);
    cairo_close_path(cr);
    fillLinear(cr, cx - rx, 0, hex(0xF2F4F7), cx + rx, 0, kSteelDark);
    // A seam around the pot; further heights in this list would draw further seams.
    for (double y : {bottom - 20.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - rx, y);
        cairo_curve_to(cr, cx - rx, y + 12, cx + rx, y + 12, cx + rx, y);
        stroke(cr, withAlpha(kSteelDark, 0.6), 1.5);
    }
    glint(cr, cx - rx * 0.55, (kSteamerMouthY + bottom) / 2, rx * 0.12, (bottom - kSteamerMouthY) * 0.4, 0.6);
    for (double x : {cx - rx - 6, cx + rx + 6}) {
        roundedRectPath(cr, x - 6, kSteamerMouthY + 14, 12, 8, 3);
        fill(cr, hex(0x2B2B30));
    }
    // Three nested ellipses make the rim, the dark gap and the idli plate. Each centre is one
    // pixel lower than the last, which makes the plate look sunk into the pot.
    ellipsePath(cr, cx, kSteamerMouthY, rx, rx * 0.33);
    fill(cr, hex(0xB7BDC7));
    ellipsePath(cr, cx, kSteamerMouthY + 1, rx * 0.9, rx * 0.28);
    fill(cr, hex(0x5F6672));
    ellipsePath(cr, cx, kSteamerMouthY + 2, rx * 0.84, rx * 0.24);
    fillRadial(cr, cx - 10, kSteamerMouthY - 4, rx, hex(0xE9ECF0), hex(0xA4ABB6));
}

// Positions of the four idli cups on the steamer plate, relative to its centre, back first.
constexpr double kCupX[4] = {-20, 20, -33, 33};
// Paired with kCupX by index. The first two cups lie higher in the picture, and so further back;
// the last two are lower and wider apart.
constexpr double kCupY[4] = {-6, -6, 5, 5};

// The idli batter in its cups, or the steamed idlis risen above them; the picture's box is the
// steamer's tap area, so it reaches over the lid and body.
void drawIdlis(cairo_t* cr, int w, int h, bool steamed) {
    const double cx = w / 2.0, cy = h / 2.0;
    // Painting order, from back to front, so that the front idlis cover the lower parts of the
    // ones behind them.
    const int order[4] = {0, 1, 2, 3};
    for (int i : order) {
        const double x = cx + kCupX[i], y = cy + kCupY[i];
        // The cup sizes and positions are fixed in pixels and do not follow w and h, which only
        // give the centre. A caller that needs larger cups has to scale the cairo context, as
        // drawIdliSource does.
        ellipsePath(cr, x, y + 1, 15, 7);
        fill(cr, withAlpha(hex(0x7E8794), 0.7));
        if (steamed) {
            cairo_new_path(cr);
            cairo_move_to(cr, x - 14, y + 1);
            // The control points are 15 pixels above the ends and a Bezier curve of this shape
            // covers three quarters of that, so the dome's top is about 10 pixels above y.
            // Unsteamed batter stays flat in the cup.
            cairo_curve_to(cr, x - 13, y - 14, x + 13, y - 14, x + 14, y + 1);
            cairo_curve_to(cr, x + 10, y + 6, x - 10, y + 6, x - 14, y + 1);
            cairo_close_path(cr);
            fillRadial(cr, x - 4, y - 7, 16, white, hex(0xE4DCC8));
            spots(cr, x, y - 4, 9, 4, 5, 0.6, 1.1, withAlpha(hex(0xC9BFA6), 0.8), 80 + i);
        } else {
            ellipsePath(cr, x, y, 13, 5.5);
            fillRadial(cr, x - 3, y - 2, 13, hex(0xFBF6E8), kBatterEdge);
        }
    }
}

// The steamer's lid, closed over the mouth while the idlis steam.
void drawSteamerLid(cairo_t* cr, int w, int h) {
    // Slightly wider than the pot's 0.4, so in the shared 150 pixel frame the lid overhangs the
    // body by 3 pixels on each side. Both take their height from kSteamerMouthY, so the two
    // pictures must be placed at the same spot.
    const double cx = w / 2.0, rx = w * 0.42;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx, kSteamerMouthY);
    cairo_curve_to(cr, cx - rx, kSteamerMouthY - 40, cx + rx, kSteamerMouthY - 40, cx + rx, kSteamerMouthY);
    cairo_curve_to(cr, cx + rx, kSteamerMouthY + 14, cx - rx, kSteamerMouthY + 14, cx - rx, kSteamerMouthY);
    cairo_close_path(cr);
    fillLinear(cr, cx - rx, 0, hex(0xF4F6F9), cx + rx, 0, kSteelDark);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx, kSteamerMouthY);
    cairo_curve_to(cr, cx - rx, kSteamerMouthY + 14, cx + rx, kSteamerMouthY + 14, cx + rx, kSteamerMouthY);
    stroke(cr, hex(0x6E7683), 2);
    glint(cr, cx - rx * 0.45, kSteamerMouthY - 17, rx * 0.25, 6, 0.7);
    for (int i = -2; i <= 2; ++i) {
        // The steam holes follow the curve of the lid: the middle one is the highest, and each
        // step outwards is 1.5 pixels lower.
        circlePath(cr, cx + i * 11, kSteamerMouthY - 8 + std::abs(i) * 1.5, 1.6);
        fill(cr, hex(0x59606B));
    }
    // The knob spans 38 to 28 pixels above the mouth's centre. The dome peaks three quarters of
    // 40, so 30, above it, and the two overlap by 2 pixels with no gap.
    roundedRectPath(cr, cx - 9, kSteamerMouthY - 38, 18, 10, 4);
    fillLinear(cr, 0, kSteamerMouthY - 38, hex(0x4A4A52), 0, kSteamerMouthY - 28, hex(0x1E1E22));
}

// ---- Sambhar ----

struct SambharLook {
    Rgb pot;         // pot metal
    Rgb soup;        // sambhar colour
    bool drumstick;  // drumstick pieces, else coriander leaves
};
// Entry 0 is the steel pot and entry 1 the copper one. The entries are template arguments in
// kFood, so the table has to stay constant at compile time, and the pot and the bowl of one
// sambhar must name the same entry there.
constexpr SambharLook kSambhar[2] = {
    {kSteel, hex(0xD0701F), true},
    {hex(0xC46A2C), hex(0xA8321E), false},
};

// Bits floating on sambhar: drumstick pieces and tomato, or coriander and onion.
void sambharBits(cairo_t* cr, double cx, double cy, double rx, double ry, const SambharLook& s, uint32_t seed) {
    Prng rng(seed);
    for (int i = 0; i < 5; ++i) {
        // The limits of 0.7 and 0.5 keep the centres of the pieces inside the ellipse even in the
        // corners: 0.49 + 0.25 is less than 1.
        const double x = cx + rng.uniform(-rx * 0.7, rx * 0.7);
        const double y = cy + rng.uniform(-ry * 0.5, ry * 0.5);
        if (s.drumstick) {
            roundedRectPath(cr, x - rx * 0.16, y - 1.8, rx * 0.32, 3.6, 1.8);
            fill(cr, hex(0x6E8B2E));
        } else {
            // Leaves get a random angle in degrees, while drumsticks lie flat and draw no third
            // number. The two looks would therefore scatter their pieces differently even from one
            // seed.
            petalPath(cr, x, y, rx * 0.16, rx * 0.12, rng.uniform(0, 360));
            fill(cr, hex(0x3E9A3A));
        }
        circlePath(cr, x + rx * 0.2, y + 2, rx * 0.06);
        fill(cr, s.drumstick ? hex(0xE23B2A) : hex(0xF3D7C8));
    }
}

// The layers depend on their order: body, band and shine, then the rim over the body's flat top,
// the soup inside the rim, the floating bits and finally the ladle. The bits get a smaller ellipse
// than the soup, 0.8 and 0.2 of rx against 0.88 and 0.24, which holds them off the metal.
void drawSambharPot(cairo_t* cr, int w, int h, const SambharLook& s) {
    const double cx = w / 2.0, rx = w * 0.4, mouthY = h * 0.3;
    groundShadow(cr, cx, h - 7, rx * 1.1, 8, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx * 0.92, mouthY);
    cairo_curve_to(cr, cx - rx * 1.25, h * 0.65, cx - rx * 0.9, h - 8, cx, h - 8);
    cairo_curve_to(cr, cx + rx * 0.9, h - 8, cx + rx * 1.25, h * 0.65, cx + rx * 0.92, mouthY);
    cairo_close_path(cr);
    fillLinear(cr, cx - rx, 0, lighter(s.pot, 0.45), cx + rx * 1.1, 0, darker(s.pot, 0.4));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx * 1.08, h * 0.55);
    cairo_curve_to(cr, cx - rx * 0.5, h * 0.66, cx + rx * 0.5, h * 0.66, cx + rx * 1.08, h * 0.55);
    stroke(cr, withAlpha(darker(s.pot, 0.45), 0.6), 2);
    glint(cr, cx - rx * 0.6, h * 0.58, rx * 0.14, h * 0.18, 0.55);
    ellipsePath(cr, cx, mouthY, rx, rx * 0.3);
    fill(cr, darker(s.pot, 0.1));
    ellipsePath(cr, cx, mouthY + 1, rx * 0.88, rx * 0.24);
    fillRadial(cr, cx - 10, mouthY - 3, rx, lighter(s.soup, 0.25), darker(s.soup, 0.15));
    sambharBits(cr, cx, mouthY + 1, rx * 0.8, rx * 0.2, s, 90 + (s.drumstick ? 0 : 1));
    // Ladle handle resting on the rim.
    cairo_new_path(cr);
    strokeLine(cr, cx + rx * 0.2, mouthY + 2, cx + rx * 1.05, mouthY - h * 0.26, hex(0x8B939E), 5);
    // The same line again, thinner and half transparent, as a shine along the handle.
    cairo_new_path(cr);
    strokeLine(cr, cx + rx * 0.2, mouthY + 2, cx + rx * 1.05, mouthY - h * 0.26, withAlpha(white, 0.5), 1.5);
}

// The bits share the colours and the kind of topping with the pot through s, and use an ellipse
// that fits inside the food area of bowl().
void drawSambharBowl(cairo_t* cr, int w, int h, const SambharLook& s) {
    const double rx = w * 0.44;
    bowl(cr, w / 2.0, h * 0.36, rx, h * 0.52, s.pot, s.soup);
    sambharBits(cr, w / 2.0, h * 0.37, rx * 0.7, rx * 0.16, s, 95 + (s.drumstick ? 0 : 1));
}

// ---- Sweets ----

void laddoo(cairo_t* cr, double cx, double cy, double r, uint32_t seed) {
    // The gradient's centre lies up and to the left of the ball, which gives the light a
    // direction; the gulab jamun does nearly the same, so mixed sweets look lit alike.
    circlePath(cr, cx, cy, r);
    fillRadial(cr, cx - r * 0.35, cy - r * 0.35, r * 1.3, hex(0xFFD35C), hex(0xE08A12));
    spots(cr, cx, cy, r * 0.8, r * 0.8, 16, 0.8, 1.5, withAlpha(hex(0xC86F0C), 0.6), seed);
    circlePath(cr, cx + r * 0.1, cy - r * 0.55, r * 0.16);
    fill(cr, hex(0x7BB342));  // a pistachio sliver
}

void gulabJamun(cairo_t* cr, double cx, double cy, double r) {
    circlePath(cr, cx, cy, r);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.35, r * 1.3, hex(0xB5562A), hex(0x4A1A0C));
    glint(cr, cx - r * 0.35, cy - r * 0.4, r * 0.35, r * 0.22, 0.75);
}

// A jalebi: an orange spiral of fried batter.
void jalebi(cairo_t* cr, double cx, double cy, double r, double squash) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, squash);
    cairo_new_path(cr);
    for (int i = 0; i <= 60; ++i) {
        // The spiral makes 2.6 turns while its radius grows from 0.15 * r to r. Halfway, at i =
        // 30, it has made 1.3 turns and is 0.575 * r from the centre.
        const double t = i / 60.0;
        const double a = t * 2.6 * 2 * kPi;
        const double d = r * (0.15 + 0.85 * t);
        if (i == 0)
            cairo_move_to(cr, std::cos(a) * d, std::sin(a) * d);
        else
            cairo_line_to(cr, std::cos(a) * d, std::sin(a) * d);
    }
    // The transform is undone before the path is copied and stroked. cairo hands out path points
    // in current coordinates, so a copy taken earlier would come back neither moved nor squashed
    // when appended here, and the pen would be flattened as well.
    cairo_restore(cr);
    cairo_path_t* spiral = cairo_copy_path(cr);
    // Three strokes over one spiral, from wide and dark to thin and light. Neighbouring turns lie
    // 0.85 * r / 2.6, about 0.33 * r, apart: the dark stroke of 0.34 * r just closes the gap, and
    // the orange one of 0.24 * r leaves a dark line between the turns.
    stroke(cr, hex(0xC2500A), r * 0.34);
    cairo_append_path(cr, spiral);
    stroke(cr, hex(0xFF8C1A), r * 0.24);
    cairo_append_path(cr, spiral);
    stroke(cr, withAlpha(hex(0xFFD37A), 0.7), r * 0.07);
    cairo_path_destroy(spiral);
}

// Sweets on a small serving: three laddoos, two gulab jamuns in syrup, or two jalebis.
void sweetServing(cairo_t* cr, double cx, double cy, double size, int kind) {
    // kind is 0 for laddoos and 1 for gulab jamuns; any other value gives jalebis. Sizes are all
    // fractions of size, so the serving scales as a whole.
    if (kind == 0) {
        laddoo(cr, cx - size * 0.3, cy + size * 0.12, size * 0.27, 101);
        laddoo(cr, cx + size * 0.3, cy + size * 0.12, size * 0.27, 102);
        laddoo(cr, cx, cy - size * 0.18, size * 0.27, 103);
    } else if (kind == 1) {
        bowl(cr, cx, cy - size * 0.02, size * 0.6, size * 0.4, kSteel, hex(0xE9A53C));
        gulabJamun(cr, cx - size * 0.22, cy - size * 0.06, size * 0.24);
        gulabJamun(cr, cx + size * 0.22, cy - size * 0.04, size * 0.24);
    } else {
        jalebi(cr, cx - size * 0.22, cy + size * 0.05, size * 0.3, 0.6);
        jalebi(cr, cx + size * 0.22, cy - size * 0.05, size * 0.3, 0.6);
    }
}

void drawServeSweet(cairo_t* cr, int w, int h, int kind) {
    // The gulab jamuns come in their own steel bowl, so only the other two kinds get something to
    // lie on.
    if (kind != 1) {
        ellipsePath(cr, w / 2.0, h * 0.68, w * 0.46, h * 0.24);
        fill(cr, kind == 0 ? hex(0xE24A3A) : hex(0x3E9A3A));  // paper doily or leaf
        ellipsePath(cr, w / 2.0, h * 0.66, w * 0.4, h * 0.18);
        stroke(cr, withAlpha(white, 0.5), 1);
    }
    sweetServing(cr, w / 2.0, h * 0.5, w * 0.8, kind);
}

// A tray of each sweet, the source the player taps.
void drawSweetTray(cairo_t* cr, int w, int h, int kind) {
    const double cx = w / 2.0, cy = h * 0.6;
    groundShadow(cr, cx, h - 8, w * 0.46, 9, 0.35);
    // Indexed by kind, so kind must be 0, 1 or 2 here.
    static constexpr Rgb kTray[3] = {kBrass, kSteel, hex(0xD9A441)};
    ellipsePath(cr, cx, cy + 4, w * 0.47, h * 0.3);
    fill(cr, darker(kTray[kind], 0.3));
    ellipsePath(cr, cx, cy, w * 0.47, h * 0.3);
    fillRadial(cr, cx - 10, cy - 6, w * 0.5, lighter(kTray[kind], 0.4), kTray[kind]);
    ellipsePath(cr, cx, cy, w * 0.38, h * 0.22);
    stroke(cr, withAlpha(darker(kTray[kind], 0.3), 0.5), 1.5);
    if (kind == 0) {
        // A pile of four, three and one, with each row further up the picture and drawn later. The
        // balls are 22 pixels wide but only 20 apart, so they overlap by 2. These offsets are in
        // pixels and need adjusting if the tray picture changes size.
        for (int i = 0; i < 4; ++i) laddoo(cr, cx - 30 + i * 20, cy + 4, 11, 110 + i);
        for (int i = 0; i < 3; ++i) laddoo(cr, cx - 20 + i * 20, cy - 10, 11, 120 + i);
        laddoo(cr, cx, cy - 24, 11, 130);
    } else if (kind == 1) {
        bowl(cr, cx, cy - 10, w * 0.36, h * 0.34, kSteel, hex(0xE9A53C));
        for (int i = 0; i < 3; ++i) gulabJamun(cr, cx - 18 + i * 18, cy - 10 + (i == 1 ? -3 : 1), 10);
    } else {
        for (int i = 0; i < 3; ++i) jalebi(cr, cx - 24 + i * 24, cy + 2, 14, 0.55);
        for (int i = 0; i < 2; ++i) jalebi(cr, cx - 12 + i * 24, cy - 12, 14, 0.55);
    }
}

// ---- Coconut chutney ----

void chutneyTop(cairo_t* cr, double cx, double cy, double rx) {
    // cx, cy and rx have to be those given to bowl(), since the toppings are placed relative to
    // its rim. The fixed seed gives the small serving and the source bowl the same arrangement at
    // different scales.
    spots(cr, cx, cy, rx * 0.6, rx * 0.16, 8, 0.8, 1.4, hex(0x2A1C12), 141);
    curryLeaf(cr, cx - rx * 0.1, cy, rx * 0.3, -70);
    curryLeaf(cr, cx + rx * 0.15, cy - 1, rx * 0.26, 80);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + rx * 0.25, cy + 2);
    cairo_curve_to(cr, cx + rx * 0.4, cy - 2, cx + rx * 0.55, cy, cx + rx * 0.62, cy - 4);
    stroke(cr, hex(0xD7261E), rx * 0.1);  // a dried red chilli
}

void drawServeCoconut(cairo_t* cr, int w, int h) {
    const double rx = w * 0.45;
    bowl(cr, w / 2.0, h * 0.38, rx, h * 0.5, kSteel, hex(0xF8F5EA));
    chutneyTop(cr, w / 2.0, h * 0.38, rx);
}

void drawCoconutSource(cairo_t* cr, int w, int h) {
    // Half a coconut behind the bowl.
    const double kx = w * 0.74, ky = h * 0.42;
    // Drawn before the bowl because the two overlap: at a width of 112 the shell starts near x =
    // 58 and the bowl reaches to about 85.
    ellipsePath(cr, kx, ky, w * 0.22, h * 0.24);
    fillRadial(cr, kx - 6, ky - 6, w * 0.25, hex(0x9A6A3E), hex(0x4E2E16));
    ellipsePath(cr, kx, ky - 4, w * 0.18, h * 0.13);
    fill(cr, hex(0xFFFDF5));
    ellipsePath(cr, kx, ky - 3, w * 0.12, h * 0.07);
    fill(cr, hex(0xF2EEE2));
    const double rx = w * 0.36;
    bowl(cr, w * 0.4, h * 0.46, rx, h * 0.42, kSteel, hex(0xF8F5EA));
    chutneyTop(cr, w * 0.4, h * 0.46, rx);
}

// ---- Batter sources ----

// A steel bucket of dosa batter with a ladle.
void drawDosaSource(cairo_t* cr, int w, int h) {
    // The bucket stands left of the middle to leave room for the ladle, whose handle runs out to 8
    // pixels from the right edge.
    const double cx = w * 0.45, top = h * 0.3, rx = w * 0.33;
    groundShadow(cr, cx, h - 8, rx * 1.15, 9, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx, top);
    cairo_line_to(cr, cx - rx * 0.8, h - 14);
    cairo_curve_to(cr, cx - rx * 0.8, h - 4, cx + rx * 0.8, h - 4, cx + rx * 0.8, h - 14);
    cairo_line_to(cr, cx + rx, top);
    cairo_close_path(cr);
    fillLinear(cr, cx - rx, 0, hex(0xF3F5F8), cx + rx, 0, kSteelDark);
    glint(cr, cx - rx * 0.55, h * 0.6, rx * 0.12, h * 0.22, 0.65);
    ellipsePath(cr, cx, top, rx, rx * 0.3);
    fill(cr, hex(0xA9B0BA));
    ellipsePath(cr, cx, top + 1, rx * 0.9, rx * 0.25);
    fillRadial(cr, cx - 8, top - 3, rx, white, kBatterEdge);
    // The ladle (karandi) dipped in the batter.
    ellipsePath(cr, cx + rx * 0.25, top + 2, rx * 0.28, rx * 0.1);
    fill(cr, withAlpha(kBatterEdge, 0.9));
    cairo_new_path(cr);
    strokeLine(cr, cx + rx * 0.3, top, w - 8, 6, hex(0x8B939E), 6);
    cairo_new_path(cr);
    strokeLine(cr, cx + rx * 0.3, top, w - 8, 6, withAlpha(white, 0.6), 2);
    // A drip of batter down the side tells it is pourable.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx * 0.5, top + 4);
    cairo_curve_to(cr, cx - rx * 0.5, top + 14, cx - rx * 0.4, top + 16, cx - rx * 0.42, top + 22);
    stroke(cr, kBatter, 5);
}

// Medu vada batter in a bowl with raw vadas shaped on a banana leaf.
void drawVadaSource(cairo_t* cr, int w, int h) {
    groundShadow(cr, w / 2.0, h - 10, w * 0.46, 10, 0.3);
    cairo_new_path(cr);
    cairo_move_to(cr, 6, h * 0.72);
    cairo_curve_to(cr, w * 0.3, h * 0.4, w * 0.8, h * 0.45, w - 4, h * 0.62);
    cairo_curve_to(cr, w * 0.8, h - 6, w * 0.3, h - 4, 6, h * 0.72);
    cairo_close_path(cr);
    fillLinear(cr, 0, h * 0.45, hex(0x6CCB5F), 0, h, hex(0x2E7D32));
    cairo_new_path(cr);
    cairo_move_to(cr, 10, h * 0.72);
    cairo_curve_to(cr, w * 0.35, h * 0.62, w * 0.7, h * 0.64, w - 8, h * 0.63);
    stroke(cr, withAlpha(hex(0xC5E8A8), 0.8), 2);
    // The leaf is finished first and everything else lies on it. The bowl has to come before its
    // green specks, which use the same centre and a flatter ellipse so that they stay on the
    // batter.
    bowl(cr, w * 0.32, h * 0.36, w * 0.25, h * 0.3, kBrass, hex(0xEADBB4));
    spots(cr, w * 0.32, h * 0.36, w * 0.18, h * 0.05, 6, 1, 1.6, hex(0x2F8F3A), 151);
    vada(cr, w * 0.66, h * 0.62, w * 0.15, Fry::Raw, 152);
    vada(cr, w * 0.84, h * 0.74, w * 0.13, Fry::Raw, 153);
}

// An idli mould plate with batter in its cups, beside a clay pot of batter.
void drawIdliSource(cairo_t* cr, int w, int h) {
    groundShadow(cr, w / 2.0, h - 9, w * 0.46, 9, 0.3);
    const double pot = w * 0.26;
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.72 - pot, h * 0.3);
    cairo_curve_to(cr, w * 0.72 - pot * 1.3, h * 0.7, w * 0.72 + pot * 1.3, h * 0.7, w * 0.72 + pot, h * 0.3);
    cairo_close_path(cr);
    fillLinear(cr, w * 0.5, 0, hex(0xD9774A), w, 0, hex(0x8A3A1C));
    ellipsePath(cr, w * 0.72, h * 0.3, pot, pot * 0.3);
    fill(cr, hex(0x9E4624));
    ellipsePath(cr, w * 0.72, h * 0.31, pot * 0.85, pot * 0.22);
    fillRadial(cr, w * 0.7, h * 0.28, pot, white, kBatterEdge);
    const double cx = w * 0.4, cy = h * 0.7;
    ellipsePath(cr, cx, cy + 3, w * 0.36, h * 0.2);
    fill(cr, kSteelDark);
    ellipsePath(cr, cx, cy, w * 0.36, h * 0.2);
    fillRadial(cr, cx - 10, cy - 5, w * 0.4, hex(0xEEF1F4), hex(0xA4ABB6));
    // drawIdlis works in fixed pixels around the centre of a picture, so the context is moved and
    // stretched to bring its cups onto the plate. In the 150 by 116 frame their middle lands near
    // (67, 79), close to the plate's centre at (60, 81). The save and restore keep the scaling
    // from reaching later drawing.
    cairo_save(cr);
    cairo_translate(cr, cx - w * 0.5, cy - h * 0.5);
    cairo_scale(cr, 1.05, 1.3);
    cairo_translate(cr, w * 0.02, -h * 0.13);
    drawIdlis(cr, w, h, false);
    cairo_restore(cr);
}

// Three small things beside the dosa station that wobble when a dosa starts.
void drawOilBottle(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
    groundShadow(cr, cx, h - 5, w * 0.4, 5, 0.35);
    // The parts overlap so that no gap shows between them: the neck reaches down to 0.34 of the
    // height where the body begins at 0.32, and the cap ends at 0.14 where the neck begins at
    // 0.12.
    roundedRectPath(cr, cx - w * 0.32, h * 0.32, w * 0.64, h * 0.64, 10);
    fillLinear(cr, cx - w * 0.32, 0, hex(0xFFE08A), cx + w * 0.32, 0, hex(0xC88A12));
    roundedRectPath(cr, cx - w * 0.3, h * 0.5, w * 0.6, h * 0.22, 3);
    fill(cr, pal::vermilion);
    circlePath(cr, cx, h * 0.61, h * 0.06);
    fill(cr, pal::goldLight);
    roundedRectPath(cr, cx - w * 0.12, h * 0.12, w * 0.24, h * 0.22, 4);
    fillLinear(cr, cx - w * 0.12, 0, hex(0xFFE08A), cx + w * 0.12, 0, hex(0xC88A12));
    roundedRectPath(cr, cx - w * 0.15, h * 0.04, w * 0.3, h * 0.1, 3);
    fill(cr, pal::vermilion);
    glint(cr, cx - w * 0.18, h * 0.62, w * 0.06, h * 0.2, 0.6);
}

void drawMasalaBowl(cairo_t* cr, int w, int h) {
    bowl(cr, w / 2.0, h * 0.42, w * 0.45, h * 0.5, hex(0x2E8C8F), kMasala);
    // Centred above the bowl's rim line, at 0.36 of the height against 0.42, so the masala looks
    // heaped and not level.
    masalaDollop(cr, w / 2.0, h * 0.36, w * 0.3, 161);
}

void drawGheeBowl(cairo_t* cr, int w, int h) {
    bowl(cr, w / 2.0, h * 0.44, w * 0.42, h * 0.46, kBrass, hex(0xFFE27A));
    glint(cr, w * 0.42, h * 0.43, w * 0.14, h * 0.05, 0.8);
    cairo_new_path(cr);
    strokeLine(cr, w * 0.55, h * 0.45, w * 0.95, h * 0.06, darker(kBrass, 0.2), 4);
}

// ---- Plate ----

// A steel plate with a piece of banana leaf, as a South Indian breakfast is served.
void drawPlate(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h * 0.55;
    groundShadow(cr, cx, cy + 8, w * 0.5, h * 0.42, 0.35);
    ellipsePath(cr, cx, cy + 3, w * 0.49, h * 0.42);
    fill(cr, kSteelDark);
    ellipsePath(cr, cx, cy, w * 0.49, h * 0.42);
    fillRadial(cr, cx - 20, cy - 10, w * 0.55, hex(0xF5F7FA), hex(0xAEB5C0));
    ellipsePath(cr, cx, cy, w * 0.42, h * 0.34);
    stroke(cr, withAlpha(kSteelDark, 0.5), 1.5);
    cairo_new_path(cr);
    // The leaf's left tip is 4 pixels below the centre and its right tip 4 above, so it lies at a
    // slight tilt. The midrib follows with 3 pixels each way.
    cairo_move_to(cr, cx - w * 0.4, cy + 4);
    cairo_curve_to(cr, cx - w * 0.25, cy - h * 0.36, cx + w * 0.25, cy - h * 0.36, cx + w * 0.4, cy - 4);
    cairo_curve_to(cr, cx + w * 0.25, cy + h * 0.34, cx - w * 0.25, cy + h * 0.34, cx - w * 0.4, cy + 4);
    cairo_close_path(cr);
    fillLinear(cr, 0, cy - h * 0.3, hex(0x7BD06A), 0, cy + h * 0.3, hex(0x2E8B3A));
    cairo_new_path(cr);
    strokeLine(cr, cx - w * 0.38, cy + 3, cx + w * 0.38, cy - 3, withAlpha(hex(0xD7F0B8), 0.9), 2);
    // Seven veins, a tenth of the width apart. The step of 0.8 keeps their roots on the tilted
    // midrib: at a width of 176 the midrib rises 6 pixels over about 134, which is close to 0.8
    // for each step of 17.6.
    for (int i = -3; i <= 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + i * w * 0.1, cy - i * 0.8);
        cairo_line_to(cr, cx + i * w * 0.1 + w * 0.05, cy - h * 0.22);
        strokeLine(cr, cx + i * w * 0.1, cy - i * 0.8, cx + i * w * 0.1 + w * 0.05, cy + h * 0.2,
                   withAlpha(hex(0xB9E49A), 0.45), 1);
    }
}

// The margin of 2 pixels leaves room for the outline, since the roll's right tip lies exactly on
// the edge of the box it is given.
void drawServeDosa(cairo_t* cr, int w, int h) { foldedDosa(cr, 2, 2, w - 4, h - 4); }

void drawServeVada(cairo_t* cr, int w, int h) {
    // The left vada is drawn first, so the right one overlaps it. Different seeds keep them from
    // being copies of each other.
    vada(cr, w * 0.32, h * 0.55, w * 0.28, Fry::Fried, 171);
    vada(cr, w * 0.68, h * 0.5, w * 0.28, Fry::Fried, 172);
}

// Three soft idlis, two in front and one behind.
void drawServeIdli(cairo_t* cr, int w, int h) {
    auto idli = [&](double x, double y, double r) {
        ellipsePath(cr, x, y + r * 0.25, r, r * 0.45);
        fill(cr, hex(0xD8CFB8));
        cairo_new_path(cr);
        cairo_move_to(cr, x - r, y + r * 0.2);
        cairo_curve_to(cr, x - r, y - r * 0.75, x + r, y - r * 0.75, x + r, y + r * 0.2);
        cairo_curve_to(cr, x + r * 0.6, y + r * 0.5, x - r * 0.6, y + r * 0.5, x - r, y + r * 0.2);
        cairo_close_path(cr);
        fillRadial(cr, x - r * 0.3, y - r * 0.3, r * 1.3, white, hex(0xE6DDC6));
        // The seed comes from the idli's x position, which differs for the three calls: 50, 28 and
        // 72 at a width of 100. It must not be negative, because converting a negative double to
        // an unsigned integer is undefined.
        spots(cr, x, y - r * 0.1, r * 0.6, r * 0.25, 6, 0.6, 1.2, withAlpha(hex(0xC9BFA6), 0.8),
              static_cast<uint32_t>(x));
    };
    // The back idli comes first so that the two in front cover its lower part.
    idli(w * 0.5, h * 0.38, w * 0.22);
    idli(w * 0.28, h * 0.62, w * 0.23);
    idli(w * 0.72, h * 0.62, w * 0.23);
}

// ---- Cooking gauges ----

// Gauge frame: a round dial whose inside the radial fill sweeps; `hot` marks the burn countdown.
void drawGaugeFrame(cairo_t* cr, int w, int h, bool hot) {
    // Both axes use the width, so the picture has to be square. The 3 pixels taken off the radius
    // leave room for the shadow, which is shifted 1 right and 2 down.
    const double c = w / 2.0, r = w / 2.0 - 3;
    const Rgb rim = hot ? pal::vermilion : pal::tealDark;
    circlePath(cr, c + 1, c + 2, r);
    fill(cr, withAlpha(black, 0.3));
    circlePath(cr, c, c, r);
    fillLinear(cr, 0, 0, lighter(rim, 0.3), 0, h, darker(rim, 0.25));
    // The dark dial has the same size as the fill picture: at 58 pixels r is 29 - 3 = 26 and the
    // dial's radius is 22, which matches the 44 pixel fill. Changing the rim or either picture
    // size breaks this fit.
    circlePath(cr, c, c, r - 4);
    fill(cr, hex(0x3A2A22));
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        // Twelve dots, 30 degrees apart, placed at r - 2, the middle of the 4 pixel rim.
        circlePath(cr, c + std::cos(a) * (r - 2), c + std::sin(a) * (r - 2), 1.1);
        fill(cr, withAlpha(white, 0.8));
    }
}

// Gauge fill: the colour the timer sweeps around the dial, green while cooking, red when burning.
void drawGaugeFill(cairo_t* cr, int w, int h, bool hot) {
    // No margin here, unlike the frame: the disc touches the edges of its picture, so the
    // picture's size is the disc's size.
    const double c = w / 2.0, r = w / 2.0;
    circlePath(cr, c, c, r);
    fillRadial(cr, c - r * 0.3, c - r * 0.3, r * 1.4, hot ? hex(0xFFB04A) : hex(0x9BE37A),
               hot ? hex(0xE3341E) : hex(0x2E9E44));
    glint(cr, c - r * 0.35, c - r * 0.4, r * 0.35, r * 0.2, 0.45);
}

// Each row gives the file name, width, height and drawing function; drawWith binds the extra
// argument of functions that draw several variants. Pictures that are laid over each other share
// one size, such as the three kadai parts at 170 by 120 and the steamer's body and lid at 150 by
// 150. Resizing one of them alone would pull the layers apart, because several functions mix
// fractions of the frame with fixed pixels.
constexpr PictureRow kFood[] = {
    {"PnlThumbDhosa.png", 150, 120, drawDosaSource},
    {"PnlThumbMenduVada.png", 160, 110, drawVadaSource},
    {"PnlThumbIdli.png", 150, 116, drawIdliSource},
    {"FrieDhosa_0.png", 170, 96, drawDosaBatter},
    {"FrieDhosa_1.png", 170, 96, drawDosaCooked},
    {"FrieDhosa_2.png", 170, 96, drawDosaBurnt},
    {"FrieDhosa_Masala_0.png", 170, 96, drawWith<drawMasala, 0>},
    {"FrieDhosa_Masala_1.png", 170, 96, drawWith<drawMasala, 1>},
    {"FrieDhosa_Masala_2.png", 170, 96, drawWith<drawMasala, 2>},
    {"PnlDhosaExtra_0.png", 52, 96, drawOilBottle},
    {"PnlDhosaExtra_1.png", 92, 62, drawMasalaBowl},
    {"PnlDhosaExtra_2.png", 80, 58, drawGheeBowl},
    {"MenduVada_Kadai_0.png", 170, 120, drawKadaiBody},
    {"MenduVada_Kadai_1.png", 170, 120, drawKadaiLip},
    {"MenduVada_Kadai_2.png", 170, 120, drawKadaiHandles},
    {"FrieMenduVada_0.png", 130, 90, drawWith<drawVadas, Fry::Raw>},
    {"FrieMenduVada_1.png", 130, 90, drawWith<drawVadas, Fry::Fried>},
    {"FrieMenduVada_2.png", 130, 90, drawWith<drawVadas, Fry::Burnt>},
    {"IdliMachine_0.png", 150, 150, drawSteamerBody},
    {"IdliMachine_1.png", 150, 150, drawSteamerLid},
    {"FrieIdli_0.png", 120, 90, drawWith<drawIdlis, false>},
    {"FrieIdli_1.png", 120, 90, drawWith<drawIdlis, true>},
    {"PnlThumbSambhar_0.png", 150, 112, drawWith<drawSambharPot, kSambhar[0]>},
    {"PnlThumbSambhar_1.png", 150, 112, drawWith<drawSambharPot, kSambhar[1]>},
    {"ServeSambhar_0.png", 62, 46, drawWith<drawSambharBowl, kSambhar[0]>},
    {"ServeSambhar_1.png", 62, 46, drawWith<drawSambharBowl, kSambhar[1]>},
    {"PnlThumbSweet_0.png", 104, 90, drawWith<drawSweetTray, 0>},
    {"PnlThumbSweet_1.png", 104, 90, drawWith<drawSweetTray, 1>},
    {"PnlThumbSweet_2.png", 104, 90, drawWith<drawSweetTray, 2>},
    {"ServeSweet_0.png", 62, 50, drawWith<drawServeSweet, 0>},
    {"ServeSweet_1.png", 62, 50, drawWith<drawServeSweet, 1>},
    {"ServeSweet_2.png", 62, 50, drawWith<drawServeSweet, 2>},
    {"ServeCoconut.png", 56, 44, drawServeCoconut},
    {"PnlThumbCoconut.png", 112, 92, drawCoconutSource},
    {"ServePlat.png", 176, 112, drawPlate},
    {"ServePlat_FrieItem_0.png", 132, 64, drawServeDosa},
    {"ServePlat_FrieItem_1.png", 104, 56, drawServeVada},
    {"ServePlat_FrieItem_2.png", 100, 60, drawServeIdli},
    {"FoodProgress_0_0.png", 58, 58, drawWith<drawGaugeFrame, false>},
    {"FoodProgress_0_1.png", 44, 44, drawWith<drawGaugeFill, false>},
    {"FoodProgress_1_0.png", 58, 58, drawWith<drawGaugeFrame, true>},
    {"FoodProgress_1_1.png", 44, 44, drawWith<drawGaugeFill, true>},
};

}  // namespace

// The drawing functions are local to this source file, so a new picture also needs a row in kFood
// to be registered here.
void registerFood(Registry& r) { r.pictureTable(kFood); }

}  // namespace res::kitchen
