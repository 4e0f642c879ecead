// The kitchen's customers: ten friendly people at the counter (0–4 men, 5–9 women), the two
// blink pictures drawn over their eyes, and the two overlays worn by customers 8 and 9.
// All share one frame and one face geometry, so a blink lands on every face of its group.
#include <cmath>
#include <iterator>
#include <string>

#include "resources/art_kitchen.h"

namespace res::kitchen {
namespace {

using namespace draw;
using pal::black;
using pal::white;

// Ears, hairline, beard, spectacle arms and the veil are placed from this half-width, so changing
// it moves them together with the face. The shapes behind the head do not follow it: backLongHair
// and backBob reach a fixed 62 and 64 points from kFaceX, and have to be adjusted by hand.
constexpr double kFaceRX = 47;      // half the face's width
constexpr double kForeheadY = 60;   // top of the face
constexpr double kChinY = 178;      // bottom of the chin
constexpr double kNeckY = 196;      // where the neck meets the clothes
constexpr double kShoulderY = 232;  // shoulder line

// The numeric value indexes kHairDrawings, so a new style must take the same position in both.
// Some values also steer other drawing: Turban and Balding add a shawl to a kurta, Turban changes
// the beard's colour, Balding greys the eyebrows, and LongBraid adds a braid in drawCustomer.
enum class Hair { SideSwept, Curly, Turban, Balding, Spiky, LongBraid, Bob, Bun, Ponytail, SideBraid };
// The numeric value indexes kOutfitDrawings. Saree is also tested by clothes, to choose the torso
// colour, and by ears, to choose the earring.
enum class Outfit { Kurta, Shirt, TShirt, Saree, Kurti, Lehenga };

// The rows of kLooks fill this by position, so the field order is part of the table's format.
// Exchanging two neighbouring bool or Rgb fields still compiles and quietly changes the customers.
struct Look {
    bool woman;
    Hair hair;
    // For a turban this is the cloth's colour rather than the hair's; facialHair substitutes black
    // in that case.
    Rgb hairColor;
    Outfit outfit;
    // With a saree this colours the pallu, while the torso under it takes the accent as its
    // blouse.
    Rgb cloth;   // main garment
    Rgb accent;  // border, placket, blouse or stole
    bool moustache;
    bool beard;
    bool glasses;  // drawn on the picture itself, under the blink
    Rgb bindi;     // alpha 0 for none
    bool earrings;
    bool openSmile;
};

constexpr Rgb kNoBindi = hex(0, 0);
constexpr Rgb kBlackHair = hex(0x1F1714);
constexpr Rgb kBrownHair = hex(0x4A2C1E);
constexpr Rgb kGreyHair = hex(0xD9D4CC);

// The ten customers, in picture order.
constexpr Look kLooks[10] = {
    {false, Hair::SideSwept, kBlackHair, Outfit::Kurta, pal::vermilion, pal::gold, false, false, false, kNoBindi, false,
     true},
    {false, Hair::Curly, kBrownHair, Outfit::Shirt, pal::teal, hex(0xE9F7F6), true, false, false, kNoBindi, false,
     false},
    {false, Hair::Turban, pal::marigold, Outfit::Kurta, pal::ivory, pal::maroon, true, true, false, kNoBindi, false,
     true},
    {false, Hair::Balding, kGreyHair, Outfit::Kurta, hex(0xE8D8B8), hex(0xF9F1DE), true, false, true, hex(0xE0572A),
     false, false},
    {false, Hair::Spiky, kBlackHair, Outfit::TShirt, hex(0xFFC629), pal::magenta, false, false, false, kNoBindi, false,
     true},
    {true, Hair::LongBraid, kBlackHair, Outfit::Saree, pal::magenta, pal::gold, false, false, false, pal::vermilion,
     true, true},
    {true, Hair::Bob, kBrownHair, Outfit::Kurti, pal::teal, pal::gold, false, false, false, hex(0x3A1E1A), true, false},
    {true, Hair::Bun, hex(0x2A2220), Outfit::Saree, hex(0x2E9E4F), pal::maroon, false, false, false, hex(0xC8102E),
     true, true},
    {true, Hair::Ponytail, kBlackHair, Outfit::Kurti, hex(0xFF8F1F), pal::magenta, false, false, false, kNoBindi, true,
     true},
    {true, Hair::SideBraid, kBlackHair, Outfit::Lehenga, pal::purple, pal::gold, false, false, false, pal::magenta,
     true, false},
};

Rgb skinOf(bool woman) { return woman ? kGirlSkin : kBoySkin; }

// The face's fill; the blinks reuse it so their lids match the skin under them exactly.
void fillFace(cairo_t* cr, bool woman) {
    const Rgb skin = skinOf(woman);
    // The gradient is anchored to the face and not to the current path, so a given point gets the
    // same colour whether the path is the whole face or one small eyelid. The caller must have
    // built the path first.
    fillRadial(cr, kFaceX - 12, kFaceY - 14, 80, lighter(skin, 0.18), darker(skin, 0.08));
}

// Four curves run from the left cheek over the forehead to the right cheek, then under the chin
// and back. Only the path is made here; drawCustomer paints it with fillFace.
void facePath(cairo_t* cr) {
    const double l = kFaceX - kFaceRX, r = kFaceX + kFaceRX;
    cairo_new_path(cr);
    cairo_move_to(cr, l, kFaceY);
    cairo_curve_to(cr, l, kForeheadY + 8, kFaceX - 30, kForeheadY, kFaceX, kForeheadY);
    cairo_curve_to(cr, kFaceX + 30, kForeheadY, r, kForeheadY + 8, r, kFaceY);
    cairo_curve_to(cr, r, kFaceY + 36, kFaceX + 24, kChinY, kFaceX, kChinY);
    cairo_curve_to(cr, kFaceX - 24, kChinY, l, kFaceY + 36, l, kFaceY);
    cairo_close_path(cr);
}

void torsoPath(cairo_t* cr) {
    // The shoulders reach 16 and the hem 8 points from the picture's edges.
    static constexpr OutlineStep kHalf[] = {
        curveStep(60, kNeckY + 2, kFaceX - 22, kShoulderY - 20, kFaceX - 16, kShoulderY + 10),
        lineStep(kFaceX - 8, kCustomerH)};
    // The x values in kHalf are distances from the centre line, not positions in the picture,
    // which is why one half is enough: kFaceX - 16 is the half-width of the shoulders.
    cairo_new_path(cr);
    mirroredOutlinePath(cr, kFaceX, {22, kNeckY - 6, kHalf});
}

// ---- Hair behind the head ----

// Long hair behind the head.
void backLongHair(cairo_t* cr, Rgb c) {
    // The rectangle shows 62 - 47 = 15 points on each side of the face and ends at 60 - 8 + 150 =
    // 202, just below the neck line at 196.
    roundedRectPath(cr, kFaceX - 62, kForeheadY - 8, 124, 150, 55);
    fill(cr, darker(c, 0.1));
}

// A bob behind the head.
void backBob(cairo_t* cr, Rgb c) {
    // The lower edge falls at 60 - 12 + 130 = 178, level with the chin, so the bob stays clear of
    // the shoulders.
    roundedRectPath(cr, kFaceX - 64, kForeheadY - 12, 128, 130, 50);
    fill(cr, darker(c, 0.1));
}

// A ponytail swinging out behind.
void backPonytail(cairo_t* cr, Rgb c) {
    // The root lies over the head's right side, where the face, the hair cap and the tie from
    // frontPonytail are painted later and hide the join.
    cairo_new_path(cr);
    cairo_move_to(cr, kFaceX + 40, kForeheadY + 4);
    cairo_curve_to(cr, kFaceX + 95, kForeheadY + 10, kFaceX + 90, kFaceY + 60, kFaceX + 70, kFaceY + 100);
    cairo_curve_to(cr, kFaceX + 66, kFaceY + 60, kFaceX + 60, kFaceY, kFaceX + 30, kForeheadY + 20);
    cairo_close_path(cr);
    fillLinear(cr, 0, kForeheadY, lighter(c, 0.15), 0, kFaceY + 100, darker(c, 0.2));
}

// A bun on the crown.
void backBun(cairo_t* cr, Rgb c) {
    circlePath(cr, kFaceX + 30, kForeheadY - 10, 26);
    fillRadial(cr, kFaceX + 22, kForeheadY - 18, 30, lighter(c, 0.25), c);
}

// ---- Clothes ----

void buttons(cairo_t* cr, double x, double y0, int n, double gap, Rgb c) {
    for (int i = 0; i < n; ++i) {
        circlePath(cr, x, y0 + i * gap, 3.2);
        fill(cr, c);
    }
}

// A border band of cloth: a thick line with a gold edge on both sides.
void drape(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb cloth, Rgb border) {
    for (int pass = 0; pass < 2; ++pass) {
        // The path is rebuilt in each pass because cairo_stroke clears it.
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, (x0 * 2 + x1) / 3 + 8, (y0 * 2 + y1) / 3, (x0 + x1 * 2) / 3 + 8, (y0 + y1 * 2) / 3, x1, y1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        if (pass == 0) {
            cairo_set_line_width(cr, width);
            setColor(cr, border);
        } else {
            cairo_set_line_width(cr, width - 10);
            setColor(cr, cloth);
        }
        cairo_stroke(cr);
    }
    // Five motifs fall at t = 0.15, 0.35, 0.55, 0.75 and 0.95. The extra 6 in x follows the
    // curve's bow: control points pushed 8 to the right at the thirds shift its middle by 8 * 0.75
    // = 6.
    for (double t = 0.15; t < 1; t += 0.2) {
        const double x = x0 + (x1 - x0) * t + 6, y = y0 + (y1 - y0) * t;
        paisley(cr, x, y, 12, lighter(border, 0.2), darker(cloth, 0.15), 30);
    }
}

// A kurta with a buttoned placket; the older men wear a shawl over it.
void outfitKurta(cairo_t* cr, const Look& k) {
    roundedRectPath(cr, kFaceX - 9, kNeckY - 2, 18, 110, 4);
    fill(cr, k.accent);
    // The buttons sit at y 214, 236, 258 and 280, inside the placket, which runs from 194 to 304.
    // A different count or gap has to stay within that length.
    buttons(cr, kFaceX, kNeckY + 18, 4, 22, darker(k.accent, 0.35));
    // The collar spans 186 to 198 and is painted after the placket, so it covers the placket's top
    // edge.
    roundedRectPath(cr, kFaceX - 24, kNeckY - 10, 48, 12, 6);
    fill(cr, darker(k.cloth, 0.12));
    // Look has no field for the shawl; the hair style decides it. Giving either style to another
    // kurta wearer adds the shawl too. Its lower end lies 10 points beyond the picture's bottom,
    // so the cut end of the band is not seen.
    if (k.hair == Hair::Balding || k.hair == Hair::Turban)
        drape(cr, kCustomerW - 30, kShoulderY - 14, 70, kCustomerH + 10, 38, k.accent, pal::gold);
}

// A shirt with a collar and a pocket.
void outfitShirt(cairo_t* cr, const Look& k) {
    // The two lapels are mirror images that meet at the point 26 below the neck line. The first
    // button starts 14 below that point, clear of both.
    const double lapel[] = {kFaceX - 24, kNeckY - 10, kFaceX, kNeckY + 26, kFaceX - 38, kNeckY + 12};
    polygonPath(cr, lapel, 3);
    fill(cr, k.accent);
    const double lapel2[] = {kFaceX + 24, kNeckY - 10, kFaceX, kNeckY + 26, kFaceX + 38, kNeckY + 12};
    polygonPath(cr, lapel2, 3);
    fill(cr, k.accent);
    buttons(cr, kFaceX, kNeckY + 40, 4, 24, k.accent);
    roundedRectPath(cr, kFaceX + 30, kShoulderY + 30, 34, 30, 4);
    stroke(cr, darker(k.cloth, 0.25), 2);
}

// A T-shirt with a round neck and flowers.
void outfitTShirt(cairo_t* cr, const Look& k) {
    cairo_new_path(cr);
    // Angles grow downwards on the picture's y axis, so the arc from near 0 to near pi is the
    // lower half of the circle and forms the neckline.
    cairo_arc(cr, kFaceX, kNeckY - 8, 22, 0.1, kPi - 0.1);
    stroke(cr, k.accent, 6);
    // The flowers stand at x 58, 110 and 162 and y 302, 320 and 302. The x values are absolute and
    // would not follow a change of kFaceX.
    for (int i = 0; i < 3; ++i) flower(cr, 58 + i * 52, kShoulderY + 70 + (i % 2) * 18, 12, 5, k.accent, white);
}

// A kurti with a beaded round neck.
void outfitKurti(cairo_t* cr, const Look& k) {
    cairo_new_path(cr);
    cairo_arc(cr, kFaceX, kNeckY - 4, 28, 0, kPi);
    stroke(cr, k.accent, 7);
    dotRing(cr, kFaceX, kNeckY + 40, 14, 10, 2, k.accent);
    // Dividing by 6 for seven beads includes both ends of the half circle, at steps of 30 degrees.
    // Their radius of 34 puts them just outside the neckline, whose outer edge is at 28 + 3.5 =
    // 31.5.
    for (int i = 0; i < 7; ++i) {
        const double a = kPi * i / 6;
        circlePath(cr, kFaceX + std::cos(a) * 34, kNeckY - 4 + std::sin(a) * 34, 2.2);
        fill(cr, pal::goldLight);
    }
}

// A saree's pallu across the blouse.
void outfitSaree(cairo_t* cr, const Look& k) {
    // The band falls from the right of the picture to the left and ends below the bottom edge,
    // leaving the blouse visible above and beside it.
    drape(cr, kCustomerW - 40, kShoulderY - 18, 40, kCustomerH + 10, 64, k.cloth, k.accent);
}

// A lehenga's dupatta across the choli.
void outfitLehenga(cairo_t* cr, const Look& k) {
    // The dupatta runs the other way from the saree's pallu. Its magenta is fixed here, so only
    // the border follows the customer's Look.
    drape(cr, 40, kShoulderY - 18, kCustomerW - 30, kCustomerH + 10, 56, pal::magenta, k.accent);
}

// The outfits in Outfit's order.
using OutfitFn = void (*)(cairo_t* cr, const Look& k);
constexpr OutfitFn kOutfitDrawings[] = {outfitKurta, outfitShirt, outfitTShirt,
                                        outfitSaree, outfitKurti, outfitLehenga};
// The check compares the number of entries only, not their order, and it names the last
// enumerator: an outfit added after Lehenga must be named here as well.
static_assert(std::size(kOutfitDrawings) == size_t(Outfit::Lehenga) + 1);

void clothes(cairo_t* cr, const Look& k) {
    const Rgb skin = skinOf(k.woman);
    // The neck reaches from 154 to 206, past both things that hide its ends: the face, painted
    // later down to 178, and the torso, painted next from 190. Without these overlaps a gap could
    // open at the chin or the collar.
    roundedRectPath(cr, kFaceX - 17, kChinY - 24, 34, kNeckY - kChinY + 34, 12);
    fill(cr, darker(skin, 0.12));
    // A saree shows its blouse on the torso; the lehenga's choli is the garment's own colour.
    shadedShape(cr, torsoPath, k.outfit == Outfit::Saree ? k.accent : k.cloth, kNeckY, kCustomerH, false);
    kOutfitDrawings[int(k.outfit)](cr, k);
}

// ---- The head ----

void ears(cairo_t* cr, const Look& k) {
    const Rgb skin = skinOf(k.woman);
    // Each ear is centred on the edge of the face, and the face is painted afterwards, so only the
    // outer part of the ear stays visible.
    for (double x : {kFaceX - kFaceRX, kFaceX + kFaceRX}) {
        ellipsePath(cr, x, kFaceY + 6, 8, 13);
        fill(cr, darker(skin, 0.06));
        if (k.earrings) {
            const bool jhumka = k.outfit == Outfit::Saree;
            circlePath(cr, x, kFaceY + 22, 3);
            fill(cr, pal::gold);
            if (jhumka) {
                cairo_new_path(cr);
                cairo_move_to(cr, x - 7, kFaceY + 36);
                cairo_curve_to(cr, x - 7, kFaceY + 24, x + 7, kFaceY + 24, x + 7, kFaceY + 36);
                cairo_close_path(cr);
                fillStroke(cr, pal::gold, pal::goldDark, 1);
                dotRing(cr, x, kFaceY + 38, 0.1, 1, 2.2, pal::vermilion);
            } else {
                // The hoop's top, at 30 - 5 = 25 below kFaceY, meets the bottom of the stud at 22
                // + 3 = 25, so it appears to hang from it.
                circlePath(cr, x, kFaceY + 30, 5);
                stroke(cr, pal::gold, 2);
            }
        }
    }
}

void eyes(cairo_t* cr, const Look& k) {
    // The sign s points away from the nose, so lashes and eyebrows written with it are mirrored.
    // The iris, pupil and highlight use plain offsets instead, which makes both eyes look the same
    // way and catch the light on the same side.
    for (double s : {-1.0, 1.0}) {
        const double x = kFaceX + s * kEyeDX;
        ellipsePath(cr, x, kEyeY, kEyeRX, kEyeRY);
        fill(cr, white);
        circlePath(cr, x + 0.5, kEyeY + 0.5, 5.6);
        fill(cr, hex(0x4A2A16));
        circlePath(cr, x + 0.5, kEyeY + 0.5, 2.8);
        fill(cr, black);
        circlePath(cr, x - 1.6, kEyeY - 1.8, 1.7);
        fill(cr, white);
        cairo_new_path(cr);
        // The scale is in force only while the arc is added to the path. Restoring before the
        // stroke keeps the ellipse but lets the pen draw an even line; stroking under the scale
        // would distort its width.
        cairo_save(cr);
        cairo_translate(cr, x, kEyeY);
        cairo_scale(cr, kEyeRX, kEyeRY);
        cairo_arc(cr, 0, 0, 1, kPi * 1.05, kPi * 1.95);
        cairo_restore(cr);
        stroke(cr, hex(0x2A160C), k.woman ? 2.4 : 1.8);
        if (k.woman) {
            for (int i = 0; i < 2; ++i) {
                cairo_new_path(cr);
                // Both lashes start near the outer corner, the second 3.5 points further in, and
                // lean outwards with s.
                const double ex = x + s * (kEyeRX - 1 - i * 3.5);
                strokeLine(cr, ex, kEyeY - kEyeRY + 2 + i, ex + s * 4, kEyeY - kEyeRY - 2 + i, hex(0x2A160C), 1.6);
            }
        }
        // Eyebrow.
        cairo_new_path(cr);
        cairo_move_to(cr, x - s * 10, kEyeY - 15);
        cairo_curve_to(cr, x - s * 4, kEyeY - 20, x + s * 6, kEyeY - 20, x + s * 12, kEyeY - 15);
        stroke(cr, k.hair == Hair::Balding ? hex(0x9A9088) : hex(0x2A1A12), k.woman ? 2.5 : 3.5);
    }
}

void mouthAndNose(cairo_t* cr, const Look& k) {
    const Rgb skin = skinOf(k.woman);
    cairo_new_path(cr);
    cairo_move_to(cr, kFaceX - 3, kEyeY + 8);
    cairo_curve_to(cr, kFaceX - 5, kEyeY + 20, kFaceX - 6, kEyeY + 24, kFaceX, kEyeY + 25);
    stroke(cr, darker(skin, 0.25), 2);
    for (double s : {-1.0, 1.0}) {
        circlePath(cr, kFaceX + s * 30, kEyeY + 26, 11);
        // The blush fades to alpha 0 at the circle's own radius of 11, so no edge shows on the
        // cheek.
        fillRadial(cr, kFaceX + s * 30, kEyeY + 26, 11, withAlpha(hex(0xF06A7A), 0.35), withAlpha(hex(0xF06A7A), 0));
    }
    const double y = kEyeY + 38;
    const Rgb lip = k.woman ? hex(0xC23A4E) : darker(skin, 0.4);
    if (k.openSmile) {
        cairo_new_path(cr);
        cairo_move_to(cr, kFaceX - 15, y - 2);
        cairo_curve_to(cr, kFaceX - 8, y + 13, kFaceX + 8, y + 13, kFaceX + 15, y - 2);
        cairo_close_path(cr);
        fill(cr, hex(0x7A2230));
        cairo_new_path(cr);
        trapezoidPath(cr, kFaceX, y - 1, 13, y + 3, 10);
        fill(cr, white);
        // The lower curve is repeated after the teeth, and left open, so the lip line lies over
        // the fill and no line is drawn across the top of the smile.
        cairo_new_path(cr);
        cairo_move_to(cr, kFaceX - 15, y - 2);
        cairo_curve_to(cr, kFaceX - 8, y + 13, kFaceX + 8, y + 13, kFaceX + 15, y - 2);
        stroke(cr, lip, 2);
    } else {
        cairo_new_path(cr);
        cairo_move_to(cr, kFaceX - 13, y);
        cairo_curve_to(cr, kFaceX - 6, y + 8, kFaceX + 6, y + 8, kFaceX + 13, y);
        stroke(cr, lip, k.woman ? 3.2 : 2.4);
    }
}

void facialHair(cairo_t* cr, const Look& k) {
    // A turbaned customer's hairColor holds the turban's cloth colour, which would otherwise give
    // him a marigold beard.
    const Rgb c = k.hair == Hair::Turban ? kBlackHair : darker(k.hairColor, 0.05);
    if (k.beard) {
        cairo_new_path(cr);
        // The outline goes down around the jaw and returns along the upper edge, leaving the
        // middle of the face free. It is painted after the mouth, so raising that upper edge, 52
        // below kFaceY at the centre, can cover the lips.
        cairo_move_to(cr, kFaceX - kFaceRX + 2, kFaceY + 4);
        cairo_curve_to(cr, kFaceX - kFaceRX + 4, kChinY + 10, kFaceX + kFaceRX - 4, kChinY + 10, kFaceX + kFaceRX - 2,
                       kFaceY + 4);
        cairo_curve_to(cr, kFaceX + 34, kFaceY + 40, kFaceX + 18, kFaceY + 52, kFaceX, kFaceY + 52);
        cairo_curve_to(cr, kFaceX - 18, kFaceY + 52, kFaceX - 34, kFaceY + 40, kFaceX - kFaceRX + 2, kFaceY + 4);
        cairo_close_path(cr);
        fill(cr, c);
    }
    if (k.moustache) {
        // The moustache fits between nose and mouth: its centre starts at kEyeY + 29, below the
        // nose's end at + 25, and its tips stop at + 34, above the corners of an open smile at +
        // 36.
        const double y = kEyeY + 31;
        cairo_new_path(cr);
        cairo_move_to(cr, kFaceX, y - 2);
        cairo_curve_to(cr, kFaceX - 8, y - 7, kFaceX - 20, y - 5, kFaceX - 22, y + 3);
        cairo_curve_to(cr, kFaceX - 14, y + 1, kFaceX - 6, y + 2, kFaceX, y + 1);
        cairo_curve_to(cr, kFaceX + 6, y + 2, kFaceX + 14, y + 1, kFaceX + 22, y + 3);
        cairo_curve_to(cr, kFaceX + 20, y - 5, kFaceX + 8, y - 7, kFaceX, y - 2);
        fill(cr, c);
    }
}

// The radius must stay below kEyeDX, or the lenses would meet and leave no room for the bridge.
// The customer's own glasses use 14 and the separate overlay 15.
void spectacles(cairo_t* cr, Rgb frame, double r) {
    for (double s : {-1.0, 1.0}) {
        circlePath(cr, kFaceX + s * kEyeDX, kEyeY, r);
        fill(cr, withAlpha(white, 0.12));
        circlePath(cr, kFaceX + s * kEyeDX, kEyeY, r);
        stroke(cr, frame, 3);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, kFaceX - kEyeDX + r, kEyeY - 2);
    cairo_curve_to(cr, kFaceX - 4, kEyeY - 7, kFaceX + 4, kEyeY - 7, kFaceX + kEyeDX - r, kEyeY - 2);
    // Neither the bridge nor this left arm is stroked by itself. Both wait on the current path for
    // the strokeLine call that adds the right arm, so a cairo_new_path in between would lose them.
    cairo_move_to(cr, kFaceX - kEyeDX - r, kEyeY - 2);
    cairo_line_to(cr, kFaceX - kFaceRX - 2, kEyeY - 6);
    strokeLine(cr, kFaceX + kEyeDX + r, kEyeY - 2, kFaceX + kFaceRX + 2, kEyeY - 6, frame, 2.5);
}

// ---- Hair in front ----

void hairCap(cairo_t* cr, Rgb c, double fringeY, bool parted) {
    const double l = kFaceX - kFaceRX - 5, r = kFaceX + kFaceRX + 5;
    cairo_new_path(cr);
    cairo_move_to(cr, l, kFaceY + 8);
    cairo_curve_to(cr, l - 4, kForeheadY - 52, r + 4, kForeheadY - 52, r, kFaceY + 8);
    // A parted fringe rises to kForeheadY + 2 at the centre and falls evenly on both sides. The
    // other one dips to an off-centre point 20 left of the middle, which gives the swept look.
    if (parted) {
        cairo_curve_to(cr, r - 8, fringeY - 6, kFaceX + 20, fringeY - 16, kFaceX, kForeheadY + 2);
        cairo_curve_to(cr, kFaceX - 20, fringeY - 16, l + 8, fringeY - 6, l, kFaceY + 8);
    } else {
        cairo_curve_to(cr, r - 10, fringeY, kFaceX + 10, fringeY + 8, kFaceX - 20, fringeY - 4);
        cairo_curve_to(cr, kFaceX - 34, fringeY - 8, l + 4, fringeY, l, kFaceY + 8);
    }
    cairo_close_path(cr);
    fillLinear(cr, 0, kForeheadY - 24, lighter(c, 0.22), 0, fringeY + 10, c);
    cairo_new_path(cr);
    cairo_move_to(cr, kFaceX - 30, kForeheadY - 4);
    cairo_curve_to(cr, kFaceX - 14, kForeheadY - 12, kFaceX + 8, kForeheadY - 12, kFaceX + 24, kForeheadY - 6);
    stroke(cr, withAlpha(white, 0.2), 4);
}

void braid(cairo_t* cr, double x, double y, int links, double size, Rgb c) {
    for (int i = 0; i < links; ++i) {
        // Links overlap so that the braid has no gaps: at size 12 they are 15.6 apart but 19.2
        // high. Each later link lies over the one above it.
        const double yy = y + i * size * 1.3;
        ellipsePath(cr, x, yy, size * 0.9, size * 0.8);
        fillRadial(cr, x - 3, yy - 3, size, lighter(c, 0.25), c);
    }
    // For seven links of size 12 the last one ends 103.2 below y, and the tassel begins at 102.4,
    // so the two touch for that size.
    circlePath(cr, x, y + links * size * 1.3 - 2, size * 0.4);
    fill(cr, pal::vermilion);  // the tassel
}

// Short hair swept to one side.
void frontSideSwept(cairo_t* cr, Rgb c) { hairCap(cr, c, kForeheadY + 20, false); }

// A cap of curls.
void frontCurly(cairo_t* cr, Rgb c) {
    hairCap(cr, c, kForeheadY + 12, false);
    for (int i = 0; i < 11; ++i) {
        // The eleven curls run from 1.05 pi to 1.05 pi + 10 * 0.09 pi = 1.95 pi, an even spread
        // over the crown that stops just short of the horizontal on both sides.
        const double a = kPi * (1.05 + i * 0.09);
        const double x = kFaceX + std::cos(a) * 52, y = kFaceY - 20 + std::sin(a) * 62;
        circlePath(cr, x, y, 12);
        fillRadial(cr, x - 3, y - 3, 13, lighter(c, 0.25), c);
    }
}

// A wound turban with a jewel and a plume.
void frontTurban(cairo_t* cr, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, kFaceX - kFaceRX - 8, kFaceY - 10);
    cairo_curve_to(cr, kFaceX - 62, kForeheadY - 60, kFaceX + 62, kForeheadY - 60, kFaceX + kFaceRX + 8, kFaceY - 10);
    cairo_curve_to(cr, kFaceX + 30, kForeheadY + 2, kFaceX - 30, kForeheadY + 2, kFaceX - kFaceRX - 8, kFaceY - 10);
    cairo_close_path(cr);
    fillLinear(cr, 0, kForeheadY - 45, lighter(c, 0.3), 0, kFaceY - 10, darker(c, 0.15));
    // Each fold begins 6 points further right and 12 higher than the last, so the lines climb the
    // turban as if wound around it.
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, kFaceX - 50 + i * 6, kFaceY - 18 - i * 12);
        cairo_curve_to(cr, kFaceX - 10, kForeheadY - 16 - i * 10, kFaceX + 20, kForeheadY - 24 - i * 8,
                       kFaceX + 52 - i * 8, kForeheadY - 30 - i * 6);
        stroke(cr, withAlpha(darker(c, 0.3), 0.7), 2.5);
    }
    gem(cr, kFaceX, kForeheadY - 16, 7, pal::vermilion);
    petalPath(cr, kFaceX + 4, kForeheadY - 22, 30, 10, 20);
    fill(cr, pal::ivory);  // the plume
}

// Grey tufts above the ears.
void frontBalding(cairo_t* cr, Rgb c) {
    for (double s : {-1.0, 1.0}) {
        ellipsePath(cr, kFaceX + s * (kFaceRX - 2), kFaceY - 16, 10, 20);
        fill(cr, c);
    }
}

// Short spiky hair.
void frontSpiky(cairo_t* cr, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, kFaceX - kFaceRX - 4, kFaceY);
    for (int i = 0; i <= 8; ++i) {
        const double a = kPi * (1.0 + i / 8.0);
        // Odd steps are the tips and even steps the valleys, so nine points give four spikes and
        // the row begins and ends in a valley. An odd number of steps would end on a tip.
        const double rr = (i % 2) ? 74 : 58;
        cairo_line_to(cr, kFaceX + std::cos(a) * rr * 0.85, kFaceY - 18 + std::sin(a) * rr);
    }
    cairo_line_to(cr, kFaceX + kFaceRX + 4, kFaceY);
    cairo_curve_to(cr, kFaceX + 30, kForeheadY + 16, kFaceX - 30, kForeheadY + 16, kFaceX - kFaceRX - 4, kFaceY);
    cairo_close_path(cr);
    fillLinear(cr, 0, kForeheadY - 50, lighter(c, 0.25), 0, kFaceY, c);
}

// A centre parting with jasmine at the side.
void frontLongBraid(cairo_t* cr, Rgb c) {
    hairCap(cr, c, kForeheadY + 22, true);
    for (int i = 0; i < 5; ++i)
        flower(cr, kFaceX + 44 + (i % 2) * 8, kForeheadY + 2 + i * 10, 5, 5, white, pal::goldLight);
}

// A bob falling to the jaw.
void frontBob(cairo_t* cr, Rgb c) {
    hairCap(cr, c, kForeheadY + 26, false);
    // The side locks cover 39 to 59 points from the centre. The ears span 39 to 55 and were
    // painted earlier, so they disappear under the bob.
    for (double s : {-1.0, 1.0}) {
        roundedRectPath(cr, kFaceX + s * (kFaceRX + 2) - 10, kFaceY - 20, 20, 80, 10);
        fill(cr, c);
    }
}

// A parting and a grey streak, the bun behind.
void frontBun(cairo_t* cr, Rgb c) {
    hairCap(cr, c, kForeheadY + 16, true);
    cairo_new_path(cr);
    cairo_move_to(cr, kFaceX + 10, kForeheadY - 16);
    cairo_curve_to(cr, kFaceX + 26, kForeheadY - 12, kFaceX + 40, kForeheadY, kFaceX + 46, kForeheadY + 16);
    stroke(cr, withAlpha(kGreyHair, 0.9), 4);  // a grey streak
}

// A fringe and the ponytail's tie.
void frontPonytail(cairo_t* cr, Rgb c) {
    hairCap(cr, c, kForeheadY + 14, false);
    roundedRectPath(cr, kFaceX + 36, kForeheadY - 4, 14, 10, 4);
    fill(cr, pal::magenta);  // the hair tie
}

// A parting and a braid over the shoulder.
void frontSideBraid(cairo_t* cr, Rgb c) {
    hairCap(cr, c, kForeheadY + 18, true);
    // The braid is part of the front hair, so it is painted after the clothes and the face and
    // hangs over the dupatta.
    braid(cr, kFaceX + kFaceRX + 4, kFaceY + 30, 7, 12, c);
}

// Each hair style in Hair's order: behind the head and over the forehead.
struct HairDrawing {
    void (*back)(cairo_t* cr, Rgb c);  // none for short hair
    // Every entry needs this function, because frontHair calls it without a test; only back may be
    // null.
    void (*front)(cairo_t* cr, Rgb c);
};
constexpr HairDrawing kHairDrawings[] = {
    {nullptr, frontSideSwept},     {nullptr, frontCurly},          {nullptr, frontTurban}, {nullptr, frontBalding},
    {nullptr, frontSpiky},         {backLongHair, frontLongBraid}, {backBob, frontBob},    {backBun, frontBun},
    {backPonytail, frontPonytail}, {backLongHair, frontSideBraid}};
// As with the outfits, only the count is checked, so the order of the entries has to be kept by
// hand.
static_assert(std::size(kHairDrawings) == size_t(Hair::SideBraid) + 1);

void frontHair(cairo_t* cr, const Look& k) {
    kHairDrawings[int(k.hair)].front(cr, k.hairColor);
    // The bindi comes after the hair so that no fringe can cover it. Only its alpha decides
    // whether it is drawn, whatever the value of woman: customer 3 has a slightly smaller one.
    if (k.bindi.a > 0) {
        circlePath(cr, kFaceX, kEyeY - 24, k.woman ? 3.6 : 3);
        fill(cr, k.bindi);
    }
}

// One customer, drawn back to front.
void drawCustomer(cairo_t* cr, int, int, const Look& k) {
    if (auto back = kHairDrawings[int(k.hair)].back) back(cr, k.hairColor);
    clothes(cr, k);
    if (k.hair == Hair::LongBraid) {  // the braid hangs over the shoulder, behind the saree's pallu
        braid(cr, kFaceX - kFaceRX - 10, kFaceY + 50, 6, 12, k.hairColor);
    }
    ears(cr, k);
    facePath(cr);
    fillFace(cr, k.woman);
    eyes(cr, k);
    mouthAndNose(cr, k);
    facialHair(cr, k);
    if (k.glasses) spectacles(cr, hex(0x5A4030), 14);
    frontHair(cr, k);
    // Kurta and SideSwept occur together only in customer 0, so the pair serves as his identity;
    // another row with both would get the flower too.
    if (k.outfit == Outfit::Kurta && k.hair == Hair::SideSwept) {
        // A small marigold buttonhole for the young man in the vermilion kurta.
        marigold(cr, kFaceX + 52, kShoulderY + 22, 9);
    }
}

// The eyes closed: the lids in the face's own fill, with a soft closed curve.
void drawBlink(cairo_t* cr, int, int, bool woman) {
    for (double s : {-1.0, 1.0}) {
        const double x = kFaceX + s * kEyeDX;
        // The lid is 2.5 points larger than the eye in each direction because the open eye's upper
        // line, up to 2.4 wide, extends 1.2 beyond it and must be covered as well.
        ellipsePath(cr, x, kEyeY, kEyeRX + 2.5, kEyeRY + 2.5);
        fillFace(cr, woman);
        cairo_new_path(cr);
        cairo_move_to(cr, x - kEyeRX, kEyeY - 1);
        // With its ends at -1 and control points at + 5, the curve sinks to 0.25 * -1 + 0.75 * 5 =
        // 3.5 below kEyeY, close to where the lashes begin at + 3.
        cairo_curve_to(cr, x - kEyeRX * 0.4, kEyeY + 5, x + kEyeRX * 0.4, kEyeY + 5, x + kEyeRX, kEyeY - 1);
        stroke(cr, hex(0x2A160C), woman ? 2.4 : 2);
        if (woman) {
            for (int i = 0; i < 3; ++i) {
                const double t = 0.3 + i * 0.3;
                const double ex = x - kEyeRX + 2 * kEyeRX * t;
                cairo_new_path(cr);
                strokeLine(cr, ex, kEyeY + 3, ex + s * 2, kEyeY + 7, hex(0x2A160C), 1.4);
            }
        }
    }
}

// Customer 8's red spectacles, worn over the eyes and the blink.
void drawGlassesOverlay(cairo_t* cr, int, int) { spectacles(cr, hex(0xC8203A), 15); }

// Customer 9's dupatta drawn over her head, framing the face, with a maang tikka.
void drawVeilOverlay(cairo_t* cr, int, int) {
    const Rgb veil = withAlpha(hex(0xF06292), 0.85);
    // The veil is a band, not a filled dome: the outer edge goes up and over, then the inner edge
    // returns around the face and leaves it uncovered. At the bottom the band runs from 51 to 65
    // points off the centre.
    cairo_new_path(cr);
    cairo_move_to(cr, kFaceX - kFaceRX - 18, kCustomerH * 0.75);
    cairo_curve_to(cr, kFaceX - kFaceRX - 30, kFaceY, kFaceX - 50, kForeheadY - 34, kFaceX, kForeheadY - 36);
    cairo_curve_to(cr, kFaceX + 50, kForeheadY - 34, kFaceX + kFaceRX + 30, kFaceY, kFaceX + kFaceRX + 18,
                   kCustomerH * 0.75);
    cairo_line_to(cr, kFaceX + kFaceRX + 4, kCustomerH * 0.75);
    cairo_curve_to(cr, kFaceX + kFaceRX + 4, kFaceY, kFaceX + 36, kForeheadY + 4, kFaceX, kForeheadY + 4);
    cairo_curve_to(cr, kFaceX - 36, kForeheadY + 4, kFaceX - kFaceRX - 4, kFaceY, kFaceX - kFaceRX - 4,
                   kCustomerH * 0.75);
    cairo_close_path(cr);
    fill(cr, veil);
    // The gold border hides the veil's inner edge: at the bottom its 5 point line, centred 53 from
    // the middle, covers 50.5 to 55.5, and the edge lies at 51.
    cairo_new_path(cr);
    cairo_move_to(cr, kFaceX - kFaceRX - 6, kCustomerH * 0.75);
    cairo_curve_to(cr, kFaceX - kFaceRX - 6, kFaceY, kFaceX - 38, kForeheadY + 2, kFaceX, kForeheadY + 2);
    cairo_curve_to(cr, kFaceX + 38, kForeheadY + 2, kFaceX + kFaceRX + 6, kFaceY, kFaceX + kFaceRX + 6,
                   kCustomerH * 0.75);
    stroke(cr, pal::gold, 5);
    cairo_new_path(cr);
    // The chain starts at y 62, on the border's centre line, so the jewel seems to hang from it.
    strokeLine(cr, kFaceX, kForeheadY + 2, kFaceX, kForeheadY + 10, pal::gold, 1.5);
    gem(cr, kFaceX, kForeheadY + 14, 5, pal::vermilion);
}

}  // namespace

void registerPeople(Registry& r) {
    // The index is both the number in the picture's name and the row in kLooks, so reordering the
    // table changes which customer a name shows. The lambda copies i, which keeps its value valid
    // even if the drawing runs after the loop has ended.
    for (int i = 0; i < 10; ++i) {
        r.picture("Customer_" + std::to_string(i) + ".png", kCustomerW, kCustomerH,
                  [i](cairo_t* cr, int w, int h) { drawCustomer(cr, w, h, kLooks[i]); });
    }
    // The overlays and blinks are registered at the customers' full size although they paint only
    // a small part of it. Placed at the same origin as a customer, they line up without any
    // offset.
    r.picture("Customer_8_1.png", kCustomerW, kCustomerH, drawGlassesOverlay);
    r.picture("Customer_9_1.png", kCustomerW, kCustomerH, drawVeilOverlay);
    // The template argument becomes drawBlink's woman parameter, choosing the skin and the lashes.
    // It has to agree with the woman field of the customers who use the picture, or the lids would
    // show as patches of another colour.
    r.picture("BoyEyeBlink.png", kCustomerW, kCustomerH, drawWith<drawBlink, false>);
    r.picture("GirlEyeBlink.png", kCustomerW, kCustomerH, drawWith<drawBlink, true>);
}

}  // namespace res::kitchen
