// The bride's hairstyles: the crown and its ornaments for every style, and hair 3's long waves
// (its separate back part). Hair is cut away where the face, ears, neck and shoulders are, so
// the parts that fall behind her look behind her although the picture lies above the face.
#include <cmath>

#include "resources/art_bride.h"

namespace res::bride {
namespace {

using namespace draw;

// Each value is the row of kBuns that drawBun calls, so a new bun needs its function at the same
// position there. Deco and kDecos are tied together in the same way.
enum Bun { kNoBun, kTopBun, kSideBun, kTopKnot, kMessyBun };
enum Deco { kNone, kJasmine, kRoses, kMarigolds, kGoldPins, kClip, kPinkFlowers };

// The kHair rows fill these fields by position, so a field added or moved in the middle shifts
// each value after it. part and braid also serve as signed multipliers of x offsets, which is why
// they hold -1, 0 or +1.
struct HairStyle {
    uint32_t colour;  // base colour of the hair
    int part;         // parting: 0 centre, -1 to the bride's right (viewer's left), +1 the other way
    double volume;    // extra height of the crown
    int length;       // 0 up-do, 1 to the shoulders, 2 long down the back
    Bun bun;          // bun on top or at the side
    int braid;        // 0 none, -1 or +1: a braid over that shoulder
    bool fringe;      // a fringe swept across the forehead
    bool tendrils;    // loose curls framing the face
    Deco deco;        // main ornament
    Deco deco2;       // second ornament
};

// The hair number is the index, with no range check, so callers must pass 0 to 10. Row 3 is also
// read by drawHairBack, so a change of its colour or parting shows in both of its parts.
constexpr HairStyle kHair[11] = {{0x2B1A12, 0, 0, 1, kNoBun, 0, false, false, kNone, kNone},
                                 {0x24150F, 0, 10, 0, kTopBun, 0, false, false, kJasmine, kNone},
                                 {0x3A2214, -1, 8, 1, kNoBun, -1, false, false, kGoldPins, kNone},
                                 {0xA0703A, 0, 16, 0, kNoBun, 0, false, false, kRoses, kNone},
                                 {0x55301A, 1, 22, 1, kNoBun, 0, true, false, kClip, kNone},
                                 {0x5E2C1C, 0, 6, 0, kSideBun, 0, false, false, kMarigolds, kNone},
                                 {0x8A3A1E, 0, 26, 0, kTopKnot, 0, false, false, kGoldPins, kRoses},
                                 {0x4E1E2C, -1, 12, 1, kNoBun, 0, false, true, kJasmine, kNone},
                                 {0x2B1A12, 0, 6, 1, kNoBun, 1, false, false, kJasmine, kNone},
                                 {0x3A2214, 1, 30, 0, kMessyBun, 0, false, true, kMarigolds, kNone},
                                 {0x2A1A12, 0, 36, 2, kNoBun, 0, false, false, kPinkFlowers, kNone}};

constexpr double kX = kFaceX;

// Top and bottom only place the shading, from lighter to darker down the hair. The shape is
// whatever path is current, so build that first.
void hairFill(cairo_t* cr, Rgb c, double top, double bottom) {
    fillLinear(cr, 0, top, lighter(c, 0.12), 0, bottom, darker(c, 0.25));
}

// The region below the hairline; the face is cut away only inside it.
void belowHairlinePath(cairo_t* cr, const HairStyle& st) {
    // A side parting moves the peak of the hairline 55 units from the middle and lowers it by 10.
    // For part = 1 the peak is at (kX + 55, 246).
    const double px = kX + st.part * 55, top = st.part ? 246 : 236;
    const double farY = st.fringe ? 318 : 372, nearY = 372;
    // The fringe changes only the side away from the parting. Hair 4 has part = 1, so leftY
    // becomes 318 while rightY stays 372; with a centre parting both stay 372 and the flag has no
    // effect.
    const double leftY = st.part > 0 && st.fringe ? farY : nearY;
    const double rightY = st.part < 0 && st.fringe ? farY : nearY;
    cairo_new_sub_path(cr);
    // The region is used as a clip, so its sides and its bottom at 1100 only have to lie outside
    // the face; the upper curve is the edge that shows.
    cairo_move_to(cr, kX - 220, 1100);
    cairo_line_to(cr, kX - 220, leftY);
    cairo_curve_to(cr, kX - 160, leftY - 60, px - 90, top - 2, px, top);
    cairo_curve_to(cr, px + 90, top - 2, kX + 160, rightY - 60, kX + 220, rightY);
    cairo_line_to(cr, kX + 220, 1100);
    cairo_close_path(cr);
}

// Clears the face, the ears, the neck and the shoulders out of the current group.
void cutBody(cairo_t* cr, const HairStyle& st) {
    cairo_save(cr);
    // DEST_OUT erases what is already in the target wherever something opaque is painted, and the
    // colour doesn't matter. It must therefore run inside a pushed group holding only hair, or it
    // would also erase the picture beneath.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    // This inner save keeps the hairline clip to the face alone. Without the matching restore, the
    // ears, neck and shoulders would be cleared only below the hairline too.
    cairo_save(cr);
    belowHairlinePath(cr, st);
    cairo_clip(cr);
    faceOutlinePath(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    for (int s : {-1, 1}) {
        cairo_save(cr);
        // Moving to the ear's centre, scaling and moving back enlarges the ear about that point,
        // so it stays in place. The hole comes out 12% wider and 8% taller than the ear, which
        // leaves a narrow gap between ear and hair.
        cairo_translate(cr, kX + s * kEarDX, kEarY);
        cairo_scale(cr, 1.12, 1.08);
        cairo_translate(cr, -(kX + s * kEarDX), -kEarY);
        earPath(cr, s);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    neckShouldersPath(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void crownPath(cairo_t* cr, const HairStyle& st) {
    // y runs down, so more volume means a smaller top: 92 for volume 0, 56 for hair 10 with volume
    // 36. Only the first curve depends on it; from y = 300 down the crown is the same for every
    // style.
    const double top = 92 - st.volume;
    const OutlineStep half[] = {curveStep(120, top, 196, 170, 192, 300), curveStep(190, 360, 178, 410, 168, 440)};
    mirroredOutlinePath(cr, kX, {.startDX = 0, .startY = top, .steps = half, .side = 1});
}

// The hair that falls behind her, down to the shoulders or further.
void curtainPath(cairo_t* cr, const HairStyle& st) {
    // Length 1 ends at 700 and any other value at 1000. Length 0 never gets here, because drawHair
    // tests for it first.
    const double bottom = st.length == 1 ? 700 : 1000, w = st.length == 1 ? 206 : 214;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kX - 190, 280);
    cairo_curve_to(cr, kX - 214, 420, kX - w, 560, kX - w + 6, bottom);
    const int waves = 6;
    // The lower edge runs from left to right in six equal scallops. At length 1 the span is 2 *
    // 206 - 12 = 400, so each is about 67 wide, and with control points 22 below the edge it sags
    // 16.5 at its middle. The last one ends at kX + w - 6, where the right side begins its way up.
    for (int i = 0; i < waves; ++i) {
        const double x0 = kX - w + 6 + (2 * w - 12) * i / waves;
        const double x1 = kX - w + 6 + (2 * w - 12) * (i + 1) / waves;
        cairo_curve_to(cr, x0 + 10, bottom + 22, x1 - 10, bottom + 22, x1, bottom);
    }
    cairo_curve_to(cr, kX + w, 560, kX + 214, 420, kX + 190, 280);
    cairo_close_path(cr);
}

void strands(cairo_t* cr, const HairStyle& st, Rgb c) {
    const double px = kX + st.part * 55, top = 92 - st.volume;
    // Five strands fan out to each side; i = 0 is left out because the parting is drawn there.
    // They start within 4 units of the parting but end at offsets from kX, so a side parting moves
    // the roots and not the tips. The innermost start at top + 136 and the outermost at top + 40.
    for (int i = -5; i <= 5; ++i) {
        if (i == 0) continue;
        const double t = i / 5.0, startY = top + 40 + (1 - std::abs(t)) * 120;
        cairo_new_path(cr);
        cairo_move_to(cr, px + t * 4, startY);
        cairo_curve_to(cr, px + t * 90, startY + 10, kX + t * 176, 200, kX + t * 184, 330 + std::abs(t) * 60);
        // Odd strands are dark and even ones light. For a negative odd i the remainder is -1,
        // which still counts as true, so both sides match.
        stroke(cr, i % 2 ? withAlpha(darker(c, 0.45), 0.55) : withAlpha(lighter(c, 0.25), 0.4), 3);
    }
    // The sheen on the crown.
    cairo_new_path(cr);
    // Negative angles lie above the centre because y runs down. The two limits mirror each other
    // about the vertical, since pi - 2.5 is about 0.64, so the sheen sits evenly over the middle.
    cairo_arc(cr, kX, 290, 150, -2.5, -0.64);
    stroke(cr, withAlpha(lighter(c, 0.55), 0.35), 14);
    // The parting.
    cairo_new_path(cr);
    // All the x values are px, so this is a straight line. It stops at 238, close to the
    // hairline's peak at 236 or 246.
    cairo_move_to(cr, px, top + 40);
    cairo_curve_to(cr, px, 170, px, 210, px, 238);
    stroke(cr, withAlpha(hex(0xC0805E), 0.7), 3);
}

void bunShape(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    circlePath(cr, cx, cy, r);
    // The centre of the shading is moved up and to the left by 0.3 r, so the light seems to come
    // from there.
    fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.2, lighter(c, 0.2), darker(c, 0.3));
    // The arcs have radii from 0.35 r to 0.83 r, so they stay inside the bun, and each is turned
    // half a radian further than the last to suggest coiled hair.
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r * (0.35 + 0.16 * i), 3.4 + i * 0.5, 5.6 + i * 0.5);
        stroke(cr, withAlpha(darker(c, 0.5), 0.6), 3);
    }
}

// A round bun on top.
void bunTop(cairo_t* cr, const HairStyle& st, Rgb c) { bunShape(cr, kX, 96 - st.volume, 74, c); }

// A bun at the side.
void bunSide(cairo_t* cr, const HairStyle& st, Rgb c) { bunShape(cr, kX + 168, 170, 70, c); }

// A small high top knot.
void bunTopKnot(cairo_t* cr, const HairStyle& st, Rgb c) { bunShape(cr, kX, 70 - st.volume * 0.5, 58, c); }

// A loose bun with stray strands.
void bunMessy(cairo_t* cr, const HairStyle& st, Rgb c) {
    bunShape(cr, kX + 20, 86 - st.volume * 0.6, 70, c);
    // Five short arcs, each 0.4 radians long with gaps of 0.3, lie 6 units outside the bun's
    // radius of 70. They repeat its centre, so move both together.
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, kX + 20, 86 - st.volume * 0.6, 76, 3.4 + i * 0.7, 3.8 + i * 0.7);
        stroke(cr, c, 6);
    }
}

// The buns in Bun's order; kNoBun draws none.
using BunFn = void (*)(cairo_t* cr, const HairStyle& st, Rgb c);
constexpr BunFn kBuns[] = {nullptr, bunTop, bunSide, bunTopKnot, bunMessy};

void drawBun(cairo_t* cr, const HairStyle& st, Rgb c) {
    if (kBuns[st.bun]) kBuns[st.bun](cr, st, c);
}

void braid(cairo_t* cr, int side, Rgb c) {
    // Eleven links go from y = 520 to 940 while drifting outward from 158 to 194. They are 42
    // apart but about 52 high, so each overlaps the one before, and the alternating tilt makes the
    // plait.
    for (int i = 0; i < 11; ++i) {
        const double t = i / 10.0;
        const double bx = kX + side * (158 + 36 * t), by = 520 + 420 * t;
        const double a = (i % 2 ? 0.5 : -0.5);
        cairo_save(cr);
        cairo_translate(cr, bx, by);
        cairo_rotate(cr, a);
        ellipsePath(cr, 0, 0, 30 - 8 * t, 26);
        // The path keeps its rotated shape after the restore, because cairo_save doesn't cover the
        // path. Filling afterwards lets the shading run straight across each link instead of
        // tilting with it.
        cairo_restore(cr);
        fillLinear(cr, bx - 30, by, lighter(c, 0.18), bx + 30, by, darker(c, 0.3));
    }
    // A gold tassel ties the braid.
    for (int i = 0; i < 3; ++i) {
        // The offset 194 is where the last link ends, 158 + 36, so a change to the braid's line
        // has to be carried over here.
        circlePath(cr, kX + side * 194 + (i - 1) * 12, 968, 9);
        fillStroke(cr, pal::gold, pal::goldDark, 1.5);
    }
}

void jasmine(cairo_t* cr, double cx, double cy, double r, double a0, double a1, int count) {
    for (int i = 0; i < count; ++i) {
        // Both ends of the arc get a flower, hence count - 1 steps. The max keeps a count of 1
        // from dividing by zero; that flower then sits at a0.
        const double a = a0 + (a1 - a0) * i / std::max(1, count - 1);
        flower(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, 9, 5, hex(0xFFFDF4), hex(0xF2D06B), i * 17);
    }
}

void rose(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    circlePath(cr, cx, cy, r);
    fillRadial(cr, cx, cy, r, lighter(c, 0.15), darker(c, 0.3));
    // Three arcs of 3.6 radians, each starting 1.3 further round and 0.22 r further out, overlap
    // like curled petals.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r * (0.3 + 0.22 * i), i * 1.3, i * 1.3 + 3.6);
        stroke(cr, darker(c, 0.45), 2);
    }
}

// Jasmine round the top bun, down the braid or along the side.
void decoJasmine(cairo_t* cr, const HairStyle& st) {
    // The bun is tested before the braid, so a style with both would get flowers only on the bun.
    // Centre and radius repeat bunTop's and must follow it. Angles between 0 and pi lie below the
    // centre: for hair 1 that centre is at y = 86 and the middle flower at 160, along the bun's
    // lower edge.
    if (st.bun == kTopBun) {
        jasmine(cr, kX, 96 - st.volume, 74, kPi * 0.05, kPi * 0.95, 11);
    } else if (st.braid) {
        // The flowers follow the braid's own line, from 520 to 940, set 2 units nearer the middle.
        // Keep these numbers in step with braid.
        for (int i = 0; i < 9; ++i)
            flower(cr, kX + st.braid * (156 + 36 * i / 8.0), 520 + 420 * i / 8.0, 11, 5, hex(0xFFFDF4), hex(0xF2D06B),
                   i * 20);
    } else {
        // The arc goes from a little above y = 300 down to 45 degrees below it, on the viewer's
        // right.
        jasmine(cr, kX, 300, 196, -kPi * 0.05, kPi * 0.25, 8);
    }
}

// Two roses and a bud above the ear.
void decoRoses(cairo_t* cr, const HairStyle& st) {
    // These positions are fixed and take no account of the crown's volume, so hair 3 and hair 6
    // wear the roses in the same place.
    rose(cr, kX + 176, 236, 26, hex(0xD01E3A));
    rose(cr, kX + 196, 282, 20, hex(0xE8364F));
    flower(cr, kX + 158, 274, 10, 5, hex(0xFFFDF4), hex(0xF2D06B));
    petalPath(cr, kX + 190, 250, 30, 14, 60);
    fill(cr, pal::leaf);
}

// A crown of marigolds.
void decoMarigolds(cairo_t* cr, const HairStyle& st) {
    for (int i = 0; i < 9; ++i) {
        // The angles sweep over the top from the viewer's left to right. The height grows with the
        // volume, so the middle flower stays 2 units below the crown's top: for hair 5, 300 - 212
        // = 88 against 86.
        const double a = kPi * (1.12 + 0.76 * i / 8.0);
        marigold(cr, kX + std::cos(a) * 178, 300 + std::sin(a) * (206 + st.volume), 18,
                 i % 2 ? pal::marigold : hex(0xFFD23F));
    }
}

// Gold flower pins in the hair.
void decoGoldPins(cairo_t* cr, const HairStyle& st) {
    for (int i = 0; i < 5; ++i) {
        const double a = kPi * (1.2 + 0.15 * i);
        // Only 0.6 of the volume is added, so the pins sit further inside a taller crown. The
        // middle pin of hair 2 is about 15 below the top, that of hair 6 about 22.
        const double bx = kX + std::cos(a) * 150, by = 300 + std::sin(a) * (196 + st.volume * 0.6);
        flower(cr, bx, by, 10, 6, pal::gold, pal::vermilion, i * 11);
    }
}

// A jewelled clip.
void decoClip(cairo_t* cr, const HairStyle& st) {
    cairo_save(cr);
    // The clip and its gems are laid out round their own origin, then moved and tilted as one,
    // with the right end higher. The restore keeps the tilt from reaching whatever is drawn next.
    cairo_translate(cr, kX - 150, 220);
    cairo_rotate(cr, -0.6);
    roundedRectPath(cr, -40, -11, 80, 22, 11);
    fillStroke(cr, pal::gold, pal::goldDark, 2);
    for (int i = -1; i <= 1; ++i) gem(cr, i * 24, 0, 8, i ? pal::teal : pal::magenta);
    cairo_restore(cr);
}

// Pink flowers tumbling down one side.
void decoPinkFlowers(cairo_t* cr, const HairStyle& st) {
    const double top = 92 - st.volume;
    // The column hangs from the crown's top; for hair 10, where top is 56, the large flowers run
    // from y = 206 to 314. The small ones come second and so lie over them.
    for (int i = 0; i < 4; ++i)
        flower(cr, kX - 170 + i * 16, top + 150 + i * 36, 17, 5, pal::magenta, pal::goldLight, i * 25);
    for (int i = 0; i < 3; ++i) flower(cr, kX - 150 + i * 20, top + 170 + i * 40, 9, 5, pal::pink, pal::gold, i * 25);
}

// The ornaments in Deco's order; kNone draws none.
using DecoFn = void (*)(cairo_t* cr, const HairStyle& st);
constexpr DecoFn kDecos[] = {nullptr, decoJasmine, decoRoses, decoMarigolds, decoGoldPins, decoClip, decoPinkFlowers};

void drawDeco(cairo_t* cr, const HairStyle& st, Deco d) {
    if (kDecos[d]) kDecos[d](cr, st);
}

void tendrils(cairo_t* cr, Rgb c) {
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kX + s * 140, 300);
        cairo_curve_to(cr, kX + s * 170, 360, kX + s * 130, 400, kX + s * 158, 450);
        cairo_curve_to(cr, kX + s * 176, 490, kX + s * 140, 520, kX + s * 154, 560);
        stroke(cr, c, 6);
    }
}

void wavesBack(cairo_t* cr, Rgb c) {
    static constexpr OutlineStep kHalf[] = {curveStep(290, 400, 240, 560, 290, 760),
                                            curveStep(320, 880, 260, 960, 280, 1040)};
    mirroredOutlinePath(cr, kX, {200, 220, kHalf});
    // The outline is needed twice, for the fill and then for the clip, and filling uses up the
    // current path. The copy belongs to this function, and it can be destroyed once it has been
    // appended.
    cairo_path_t* mass = cairo_copy_path(cr);
    hairFill(cr, c, 220, 1040);
    cairo_save(cr);
    cairo_append_path(cr, mass);
    cairo_clip(cr);
    cairo_path_destroy(mass);
    // The first four strands go to the left and the other four to the right, with k counting
    // outward on each side. The clip trims whatever strays past the outline.
    for (int i = 0; i < 8; ++i) {
        const double s = i < 4 ? -1 : 1, k = i % 4;
        cairo_new_path(cr);
        cairo_move_to(cr, kX + s * (190 + k * 18), 300);
        cairo_curve_to(cr, kX + s * (260 + k * 10), 520, kX + s * (200 + k * 20), 700, kX + s * (270 + k * 6), 1000);
        stroke(cr, withAlpha(i % 2 ? lighter(c, 0.3) : darker(c, 0.4), 0.5), 4);
    }
    cairo_restore(cr);
}

// Long locks falling forward over the front of each shoulder.
void frontLocks(cairo_t* cr, Rgb c) {
    // The same lock is mirrored by s: down its inner edge to a tip at y = 1030, then back up the
    // outer edge.
    for (int s : {-1, 1}) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, kX + s * 150, 470);
        cairo_curve_to(cr, kX + s * 150, 620, kX + s * 200, 700, kX + s * 180, 820);
        cairo_curve_to(cr, kX + s * 170, 900, kX + s * 220, 960, kX + s * 206, 1030);
        cairo_curve_to(cr, kX + s * 250, 960, kX + s * 240, 880, kX + s * 250, 800);
        cairo_curve_to(cr, kX + s * 262, 700, kX + s * 214, 600, kX + s * 196, 470);
        cairo_close_path(cr);
        hairFill(cr, c, 470, 1030);
        cairo_new_path(cr);
        cairo_move_to(cr, kX + s * 176, 500);
        cairo_curve_to(cr, kX + s * 190, 650, kX + s * 226, 760, kX + s * 216, 900);
        stroke(cr, withAlpha(lighter(c, 0.35), 0.5), 3);
    }
}

}  // namespace

void drawHair(cairo_t* cr, int n) {
    const HairStyle& st = kHair[n];
    const Rgb c = hex(st.colour);
    // The hair is built in a group of its own so that cutBody makes holes in the hair alone and
    // leaves the face already on the canvas.
    cairo_push_group(cr);
    drawBun(cr, st, c);
    if (st.length > 0) {
        curtainPath(cr, st);
        // The shading runs to 1000 for both lengths, so shoulder-length hair ends before it
        // reaches the darkest tone.
        hairFill(cr, c, 250, 1000);
    }
    // The crown comes after the bun and the curtain, so it covers the bun's lower part and the
    // curtain's upper edge. The strands must come before the cut, or they would run on across the
    // face.
    crownPath(cr, st);
    hairFill(cr, c, 60, 440);
    strands(cr, st, c);
    cutBody(cr, st);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // From here on nothing is cut away, so curls, braid and ornaments can lie over the face and
    // shoulders. The second ornament is drawn over the first.
    if (st.tendrils) tendrils(cr, c);
    if (st.braid) braid(cr, st.braid, c);
    drawDeco(cr, st, st.deco);
    drawDeco(cr, st, st.deco2);
}

void drawHairBack(cairo_t* cr) {
    const HairStyle& st = kHair[3];
    const Rgb c = hex(st.colour);
    cairo_push_group(cr);
    wavesBack(cr, c);
    // The same cut as in drawHair, with the same row, so both parts of hair 3 share one hairline.
    // The front locks come after the group because the cut would remove them where they cross the
    // shoulders.
    cutBody(cr, st);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    frontLocks(cr, c);
}

void drawHead(cairo_t* cr, int hair) {
    // Hair 3 has length 0, so drawHair gives it no curtain and its long hair comes only from here.
    // It goes beneath the face, whereas drawHair comes last and shows the face through its cut.
    if (hair == 3) drawHairBack(cr);
    drawFace(cr);
    drawEyeballs(cr, 0);
    drawFaceOverlay(cr);
    drawEyeLashes(cr, 0);
    drawLips(cr, 0);
    drawHair(cr, hair);
}

}  // namespace res::bride
