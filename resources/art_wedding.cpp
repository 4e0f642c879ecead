// The wedding family: the groom (face, ten outfits, ten neck pieces, the folded hands), his
// dress-up room and tool icons. Every part is drawn in the groom layer's space, so the pictures
// compose one groom at the positions his layer gives them.
#include "resources/art_wedding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "resources/art_bride.h"

namespace res {

// Registers the wedding pictures in two groups: the groom with his room and tool icons, then the
// stage group. Each groom part is a function that draws in one shared layer space around the axis
// kGroomX, and a Frame moves the part of that space a picture shows onto its canvas, so separately
// painted pictures line up when stacked. An item number from 1 to 10 picks a row of a style table,
// and enum values in that row pick the motif and closure functions from small tables. drawOutfit
// paints from back to front, so the order of its steps decides what covers what.
void registerWedding(Registry& r) {
    wedding::registerGroom(r);
    wedding::registerStage(r);
}

}  // namespace res

namespace res::wedding {
namespace {

using namespace draw;

constexpr Rgb kSkin = hex(0xD99A6C);
constexpr Rgb kSkinShade = hex(0xB97A52);
constexpr Rgb kHair = hex(0x2B1A12);

// Where each picture's sprite sits in the groom layer (y up), and its size.
struct Frame {
    // yUp counts from the bottom of the 1024-high layer, while the drawing code counts y
    // downwards. The face's 863 is therefore 1024 - 863 = 161 from the top, close to the eyes
    // drawn at 166.
    double x, yUp;  // sprite position in the layer
    int w, h;       // picture size
};
constexpr Frame kFaceFrame{342, 863, 240, 260};
// Shared by the ten outfits and by the folded hands, so a hands picture has the same size and
// place as the outfit it lies on. A change here moves both together.
constexpr Frame kOutfitFrame{358, 452, 300, 690};
constexpr Frame kNeckFrame{351, 692, 250, 340};

// The value is used as an index into kClosures, so a new closure needs its function at the same
// position in that table.
enum class Closure { Buttons, Wrap, Jacket };
// The value is used as an index into kMotifs. Plain must stay first, because the null entry stands
// at index 0.
enum class Motif { Plain, Butis, Paisleys, Stripes, Lattice };

struct OutfitStyle {
    uint32_t coat;      // main colour of the sherwani
    uint32_t trim;      // collar, cuffs, front edge and hem border
    uint32_t trousers;  // the churidar below the hem
    // Has no effect on a coat with Motif::Plain, such as outfit 6, since no motif function runs
    // for it.
    uint32_t motif;     // colour of the woven motif
    Motif pattern;      // what is woven over the coat
    Closure closure;    // buttoned front, wrap-over front or a jacket over a kurta
    // The legs, the hem border, the closures and the stripes take their lower end from this value,
    // so a coat can be made longer or shorter here alone. The rows below use 690 to 740.
    double hemY;        // where the coat ends (layer space)
    // Set for outfits 2, 5, 6 and 9. None of them has folded hands, so the sash and the clasped
    // hands don't compete for the same place.
    bool sash;          // a silk sash at the waist
};
// Row 0 is an empty filler so that the item number indexes the table directly: item 1 is row 1 and
// item 10 is row 10. Nothing checks the number, so callers must stay within 1 to 10.
constexpr OutfitStyle kOutfits[11] = {
    {},
    {0xF5E6C4, 0xE8B530, 0xFFF6E0, 0xE8B530, Motif::Butis, Closure::Buttons, 700, false},
    {0x7A1F2B, 0xE8B530, 0xF3DFA8, 0xE8B530, Motif::Paisleys, Closure::Buttons, 720, true},
    {0x1F3F9F, 0xC0C6CF, 0xFFF6E0, 0xDDE3EA, Motif::Stripes, Closure::Wrap, 690, false},
    {0xD6246E, 0xE8B530, 0xFFF6E0, 0xFFE58A, Motif::Lattice, Closure::Jacket, 700, false},
    {0x0B5E63, 0xE8B530, 0xF7E3B5, 0xFFD45C, Motif::Butis, Closure::Wrap, 730, true},
    {0xFF8C1A, 0xD7262E, 0xFFF0D0, 0xD7262E, Motif::Plain, Closure::Buttons, 700, true},
    {0x1C1C24, 0xE8B530, 0xE8E0D0, 0xE8B530, Motif::Paisleys, Closure::Jacket, 690, false},
    {0xF7E3B5, 0xC8102E, 0xC8102E, 0xC8102E, Motif::Lattice, Closure::Wrap, 720, false},
    {0x6A2C91, 0xE8B530, 0xF3DFA8, 0xFFE58A, Motif::Stripes, Closure::Buttons, 740, true},
    {0x2E7D32, 0xE8B530, 0xFFF6E0, 0xFFE58A, Motif::Butis, Closure::Jacket, 710, false}};

// Ties the sleeve shape to the same test that decides whether a separate hands picture is
// registered. If the two differed, an outfit could have folded sleeves without hands, or hands at
// its sides as well as clasped ones.
bool bentArms(int n) { return outfitHasFoldedHands(n); }

void placeFrame(cairo_t* cr, const Frame& f) { bride::placeAt(cr, f.w, f.h, f.x, f.yUp); }

// ---- Head ----

void facePath(cairo_t* cr) {
    static constexpr OutlineStep kHalf[] = {curveStep(34, 112, 50, 136, 50, 166), curveStep(50, 196, 36, 226, 0, 230)};
    mirroredOutlinePath(cr, kGroomX, {.startDX = 0, .startY = 112, .steps = kHalf, .side = 1});
}

void drawFaceFeatures(cairo_t* cr) {
    const double x = kGroomX;
    // s is -1 or 1 and multiplies each horizontal offset, so one set of numbers draws both eyes
    // and brows as mirror images.
    for (int s : {-1, 1}) {
        ellipsePath(cr, x + s * 19, 166, 9, 5.5);
        fill(cr, pal::white);
        circlePath(cr, x + s * 19, 166, 4.5);
        fill(cr, hex(0x3B2314));
        circlePath(cr, x + s * 20, 165, 1.4);
        fill(cr, pal::white);
        cairo_move_to(cr, x + s * 8, 152);
        cairo_curve_to(cr, x + s * 14, 146, x + s * 26, 146, x + s * 31, 152);
        stroke(cr, kHair, 4);
    }
    cairo_move_to(cr, x + 1, 168);
    cairo_curve_to(cr, x + 6, 180, x + 7, 188, x + 2, 192);
    stroke(cr, kSkinShade, 2.5);
    // A curled moustache over a smile.
    cairo_move_to(cr, x, 202);
    cairo_curve_to(cr, x - 10, 196, x - 22, 198, x - 28, 206);
    cairo_curve_to(cr, x - 20, 204, x - 10, 206, x, 205);
    cairo_curve_to(cr, x + 10, 206, x + 20, 204, x + 28, 206);
    cairo_curve_to(cr, x + 22, 198, x + 10, 196, x, 202);
    fill(cr, kHair);
    cairo_move_to(cr, x - 11, 212);
    cairo_curve_to(cr, x - 4, 218, x + 4, 218, x + 11, 212);
    stroke(cr, hex(0x8E3B2F), 2.5);
}

void drawTurban(cairo_t* cr) {
    const double x = kGroomX;
    // The dome is a callable because its path is needed twice, once for shading and once as the
    // clip for the pleats and dots.
    auto dome = [x](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x - 58, 140);
        cairo_curve_to(c, x - 70, 100, x - 48, 62, x, 60);
        cairo_curve_to(c, x + 50, 60, x + 72, 100, x + 58, 140);
        cairo_curve_to(c, x + 20, 128, x - 20, 128, x - 58, 140);
        cairo_close_path(c);
    };
    shadedShape(cr, dome, pal::marigold, 60, 140);
    // The pleats and dots run past the edge of the dome and the clip trims them. The scope ends
    // the clip, which would otherwise cut off the gold band and the plume that follow.
    scoped(cr, [&] {
        dome(cr);
        cairo_clip(cr);
        for (int i = -5; i <= 5; ++i) {  // the wound pleats
            cairo_move_to(cr, x + i * 16 - 40, 140);
            cairo_curve_to(cr, x + i * 16 - 10, 110, x + i * 16 + 10, 80, x + i * 16 + 36, 58);
            stroke(cr, withAlpha(pal::vermilion, 0.55), 5);
        }
        // The fixed seed gives the same sequence of numbers on every run, so the dots don't jump
        // about between runs.
        Prng dots(7);
        for (int i = 0; i < 60; ++i) {
            circlePath(cr, dots.uniform(x - 64, x + 64), dots.uniform(60, 140), 1.6);
            fill(cr, withAlpha(pal::white, 0.8));
        }
    });
    cairo_move_to(cr, x - 58, 138);
    cairo_curve_to(cr, x - 20, 126, x + 20, 126, x + 58, 138);
    stroke(cr, pal::gold, 7);
    // The brooch and its plume.
    cairo_move_to(cr, x, 98);
    cairo_curve_to(cr, x - 4, 70, x + 10, 50, x + 30, 38);
    cairo_curve_to(cr, x + 20, 56, x + 12, 76, x + 6, 98);
    fillStroke(cr, pal::ivory, pal::goldDark, 1.5);
    gem(cr, x, 104, 11, pal::vermilion);
    dotRing(cr, x, 104, 15, 10, 2.2, pal::goldLight);
    for (int i = 0; i < 4; ++i) {
        circlePath(cr, x - 14 + i * 9, 122 + (i % 2) * 3, 3);
        fill(cr, pal::white);
    }
}

// ---- Outfit ----

void coatPath(cairo_t* cr, double hemY) {
    constexpr double s = kShoulderDX;
    // The outline is built on every call because its last point depends on the hem. The hem
    // corners, 104 either side of the axis at hemY, are repeated in coatBorders; change both
    // together or the border leaves the coat's edge.
    const OutlineStep half[] = {curveStep(50, kShoulderY - 6, s - 8, kShoulderY - 2, s, kShoulderY + 14),
                                curveStep(s + 4, 360, 78, 440, 80, kWaistY), lineStep(104, hemY)};
    mirroredOutlinePath(cr, kGroomX, {24, kNeckY - 6, half, {true, 40, hemY + 8}});
}

// One sleeve; bent sleeves turn in at the elbow so the hands meet at the clasp.
void sleevePath(cairo_t* cr, int side, bool bent) {
    const double x = kGroomX, s = side;
    // Starts a new sub path without clearing what is already there. drawOutfit relies on this when
    // it gathers the coat and both sleeves into one clip.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x + s * 70, kShoulderY + 4);
    cairo_curve_to(cr, x + s * 96, kShoulderY, x + s * 108, kShoulderY + 20, x + s * 108, 300);
    if (bent) {
        cairo_line_to(cr, x + s * 116, 410);
        // A bent sleeve ends in a straight edge 26 from the axis, from kClaspY - 18 to kClaspY +
        // 14. The trim lines on the cuffs use the same three numbers, and the cuffs in
        // drawFoldedHands are placed to meet this edge.
        cairo_curve_to(cr, x + s * 114, 480, x + s * 70, 528, x + s * 26, kClaspY + 14);
        cairo_line_to(cr, x + s * 26, kClaspY - 18);
        cairo_curve_to(cr, x + s * 60, 500, x + s * 80, 470, x + s * 82, 420);
        cairo_line_to(cr, x + s * 80, 320);
    } else {
        cairo_line_to(cr, x + s * 120, 500);
        cairo_line_to(cr, x + s * 88, 504);
        cairo_line_to(cr, x + s * 78, 330);
    }
    cairo_close_path(cr);
}

void handAtSide(cairo_t* cr, int side) {
    const double cx = kGroomX + side * 104;
    ellipsePath(cr, cx, 528, 15, 26);
    fillStroke(cr, kSkin, kSkinShade, 2);
    ellipsePath(cr, cx - side * 14, 516, 6, 12);
    fillStroke(cr, kSkin, kSkinShade, 2);
}

void legsAndShoes(cairo_t* cr, const OutfitStyle& st) {
    const double x = kGroomX;
    const Rgb cloth = hex(st.trousers);
    for (int s : {-1, 1}) {
        auto leg = [&](cairo_t* c) {
            polygonPath(c,
                        std::array<double, 8>{x + s * 6, st.hemY - 10, x + s * 52, st.hemY - 10, x + s * 38, kAnkleY,
                                              x + s * 12, kAnkleY}
                            .data(),
                        4);
        };
        shadedShape(cr, leg, cloth, st.hemY, kAnkleY, false);
        for (int i = 0; i < 6; ++i) {  // the gathers of a churidar
            const double y = kAnkleY - 8 - i * 9;
            cairo_move_to(cr, x + s * 13, y);
            cairo_curve_to(cr, x + s * 22, y + 4, x + s * 30, y + 4, x + s * 38, y);
            stroke(cr, darker(cloth, 0.25), 1.6);
        }
        // A pointed embroidered shoe, toe curling outwards.
        cairo_move_to(cr, x + s * 10, kAnkleY - 2);
        cairo_line_to(cr, x + s * 40, kAnkleY - 2);
        cairo_curve_to(cr, x + s * 58, kAnkleY + 4, x + s * 68, kAnkleY + 10, x + s * 74, kAnkleY + 2);
        cairo_curve_to(cr, x + s * 72, kAnkleY + 18, x + s * 50, kAnkleY + 24, x + s * 10, kAnkleY + 22);
        cairo_close_path(cr);
        fillStroke(cr, pal::gold, pal::goldDark, 2);
        dotRing(cr, x + s * 32, kAnkleY + 11, 6, 6, 1.5, pal::vermilion);
    }
}

// Calls at(x, y) over rows down the coat from y0, dy apart, of 2 halfCols + 1 places step apart
// about the groom's axis; every other row is shifted by half a step.
template <class At>
void staggeredRows(int rows, int halfCols, double step, double y0, double dy, At at) {
    for (int row = 0; row < rows; ++row) {
        for (int col = -halfCols; col <= halfCols; ++col)
            at(kGroomX + col * step + (row % 2) * (step / 2), y0 + row * dy);
    }
}

// Rows of small flowers.
void motifButis(cairo_t* cr, const OutfitStyle& st) {
    const Rgb c = hex(st.motif);
    // Ten rows 44 apart reach from y 300 to 696, with seven flowers in each row.
    staggeredRows(10, 3, 30, 300, 44, [&](double x, double y) { flower(cr, x, y, 6, 5, c, pal::white); });
}

// Rows of paisleys.
void motifPaisleys(cairo_t* cr, const OutfitStyle& st) {
    const Rgb c = hex(st.motif);
    staggeredRows(8, 2, 40, 310, 54,
                  [&](double x, double y) { paisley(cr, x, y, 20, withAlpha(c, 0.9), darker(hex(st.coat), 0.2), 20); });
}

// Fine stripes fanning down the coat.
void motifStripes(cairo_t* cr, const OutfitStyle& st) {
    const Rgb c = hex(st.motif);
    const double x = kGroomX;
    for (int i = -6; i <= 6; ++i) {
        // The stripes are 16 apart at the neck and 19 apart at the hem, which makes the fan. The
        // outermost goes from 96 to 114 from the axis, past the hem corner at 104, and is cut by
        // the clip.
        strokeLine(cr, x + i * 16, kNeckY, x + i * 19, st.hemY + 10, withAlpha(c, 0.45), 3);
    }
}

// A diagonal lattice.
void motifLattice(cairo_t* cr, const OutfitStyle& st) {
    const Rgb c = hex(st.motif);
    const double x = kGroomX;
    // The lines are laid in one path and stroked once, so the half-transparent colour doesn't get
    // denser where they cross. They end at kNeckY + 768 = 1004, below the lowest hem in the table,
    // and need the clip to stay on the coat.
    for (int i = -14; i <= 14; ++i) {
        cairo_move_to(cr, x + i * 26 - 240, kNeckY);
        cairo_line_to(cr, x + i * 26 + 240, kNeckY + 480 * 1.6);
        cairo_move_to(cr, x + i * 26 + 240, kNeckY);
        cairo_line_to(cr, x + i * 26 - 240, kNeckY + 480 * 1.6);
    }
    stroke(cr, withAlpha(c, 0.5), 2);
}

// The motifs in Motif's order; a plain coat has none.
using OutfitFn = void (*)(cairo_t* cr, const OutfitStyle& st);
constexpr OutfitFn kMotifs[] = {nullptr, motifButis, motifPaisleys, motifStripes, motifLattice};

void coatMotif(cairo_t* cr, const OutfitStyle& st) {
    // The test is for Motif::Plain, whose entry is null and must not be called.
    if (kMotifs[int(st.pattern)]) kMotifs[int(st.pattern)](cr, st);
}

// A buttoned front: a trim band with gold buttons.
void closeButtons(cairo_t* cr, const OutfitStyle& st) {
    const double x = kGroomX;
    const Rgb trim = hex(st.trim);
    strokeLine(cr, x, kNeckY + 6, x, st.hemY + 4, trim, 7);
    // Seven buttons 34 apart run from y 262 to 466, so the last one sits just above the sash line
    // at 470 whatever the length of the coat.
    for (int i = 0; i < 7; ++i) gem(cr, x, 262 + i * 34, 5.5, pal::goldLight);
}

// A wrap-over front tied at the side.
void closeWrap(cairo_t* cr, const OutfitStyle& st) {
    const double x = kGroomX;
    const Rgb trim = hex(st.trim);
    cairo_move_to(cr, x - 26, kNeckY + 2);
    cairo_curve_to(cr, x + 10, 320, x + 50, 400, x + 70, kWaistY);
    // From the waist the edge runs down to the hem, so the wrap follows a longer or shorter coat.
    // The ties are at fixed heights from 340 to 420, above the waist.
    cairo_line_to(cr, x + 76, st.hemY);
    stroke(cr, trim, 9);
    for (int i = 0; i < 3; ++i) {  // the ties of the wrap
        const double ty = 340 + i * 40, tx = x + 20 + i * 16;
        strokeLine(cr, tx, ty, tx + 22, ty + 20, trim, 3);
        circlePath(cr, tx + 24, ty + 22, 4);
        fill(cr, trim);
    }
}

void closeJacket(cairo_t* cr, const OutfitStyle& st) {
    const double x = kGroomX;
    const Rgb trim = hex(st.trim);
    // A sleeveless jacket in the trim colour over the kurta, down to the hip.
    auto jacket = [x](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x - 30, kNeckY - 2);
        cairo_line_to(c, x - 82, kShoulderY + 10);
        cairo_curve_to(c, x - 80, 360, x - 80, 440, x - 84, 560);
        cairo_line_to(c, x + 84, 560);
        cairo_curve_to(c, x + 80, 440, x + 80, 360, x + 82, kShoulderY + 10);
        cairo_line_to(c, x + 30, kNeckY - 2);
        cairo_line_to(c, x, kNeckY + 30);
        cairo_close_path(c);
    };
    softShadow(cr, jacket, 0, 3, 6, 0.3);
    shadedShape(cr, jacket, darker(trim, 0.1), kNeckY, 560, false);
    jacket(cr);
    stroke(cr, pal::goldDark, 2);
    // Starts at the point of the V neck, kNeckY + 30, the same value as in the jacket path.
    strokeLine(cr, x, kNeckY + 30, x, 556, pal::goldDark, 2);
    for (int i = 0; i < 5; ++i) gem(cr, x, 300 + i * 50, 5, pal::goldLight);
    paisley(cr, x - 48, 330, 26, pal::goldLight, darker(trim, 0.3), -10);
}

// The fronts in Closure's order.
constexpr OutfitFn kClosures[] = {closeButtons, closeWrap, closeJacket};

// Each Closure value has a function here, so unlike coatMotif this needs no null test.
void closureLine(cairo_t* cr, const OutfitStyle& st) { kClosures[int(st.closure)](cr, st); }

// A silk stole over his right shoulder, hanging down that side of his chest: he is never drawn
// the same both ways, so turning him round shows.
void stole(cairo_t* cr, const OutfitStyle& st) {
    const double x = kGroomX;
    auto band = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x - 28, kNeckY + 4);
        cairo_curve_to(c, x - 60, kShoulderY - 4, x - 82, kShoulderY + 6, x - 84, kShoulderY + 30);
        cairo_curve_to(c, x - 80, 420, x - 76, 520, x - 74, st.hemY - 30);
        cairo_line_to(c, x - 44, st.hemY - 26);
        cairo_curve_to(c, x - 46, 520, x - 50, 420, x - 52, kShoulderY + 40);
        cairo_curve_to(c, x - 50, kShoulderY + 16, x - 36, kNeckY + 24, x - 14, kNeckY + 20);
        cairo_close_path(c);
    };
    const Rgb c = hex(st.motif);
    shadedShape(cr, band, c, kNeckY, st.hemY, true);
    band(cr);
    stroke(cr, darker(c, 0.35), 1.5);
    for (int i = 0; i < 6; ++i) strokeLine(cr, x - 72 + i * 5.5, st.hemY - 28, x - 72 + i * 5.5, st.hemY - 14, c, 2);
}

void coatBorders(cairo_t* cr, const OutfitStyle& st, bool bent) {
    const double x = kGroomX;
    const Rgb trim = hex(st.trim);
    cairo_move_to(cr, x - 104, st.hemY);
    cairo_curve_to(cr, x - 40, st.hemY + 8, x + 40, st.hemY + 8, x + 104, st.hemY);
    stroke(cr, trim, 12);
    for (int i = -4; i <= 4; ++i) flower(cr, x + i * 22, st.hemY + 3, 4, 5, pal::white, trim);
    // The standing collar.
    roundedRectPath(cr, x - 25, kNeckY - 10, 50, 20, 6);
    fillStroke(cr, trim, darker(trim, 0.35), 1.5);
    if (!bent) {
        for (int s : {-1, 1}) {
            strokeLine(cr, x + s * 88, 496, x + s * 120, 492, trim, 8);
        }
    } else {
        for (int s : {-1, 1}) {
            strokeLine(cr, x + s * 26, kClaspY - 18, x + s * 26, kClaspY + 14, trim, 8);
        }
    }
    stole(cr, st);
    if (st.sash) {
        auto sash = [x](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, x - 82, kWaistY - 14);
            cairo_curve_to(c, x - 30, kWaistY - 6, x + 30, kWaistY - 6, x + 82, kWaistY - 14);
            cairo_line_to(c, x + 84, kWaistY + 12);
            cairo_curve_to(c, x + 30, kWaistY + 20, x - 30, kWaistY + 20, x - 84, kWaistY + 12);
            cairo_close_path(c);
        };
        shadedShape(cr, sash, hex(st.trim), kWaistY - 14, kWaistY + 20, true);
        // The knotted end hanging at his left.
        cairo_move_to(cr, x + 50, kWaistY + 10);
        cairo_curve_to(cr, x + 58, 540, x + 52, 580, x + 62, 610);
        cairo_line_to(cr, x + 82, 604);
        cairo_curve_to(cr, x + 72, 570, x + 76, 530, x + 72, kWaistY + 10);
        cairo_close_path(cr);
        fillStroke(cr, hex(st.trim), darker(hex(st.trim), 0.3), 1.5);
    }
}

}  // namespace

// Controls both the sleeves and hands in drawOutfit and the extra picture in registerGroom. An
// outfit added here needs no other switch, but it should have no sash, since the clasp lies in
// front of the waist.
bool outfitHasFoldedHands(int n) { return n == 4 || n == 8 || n == 10; }

void roundIcon(cairo_t* cr, int w, int h, Rgb base, double cx, double cy, double span,
               const std::function<void(cairo_t*)>& paint) {
    const double r = std::min(w, h) / 2.0;
    roundButton(cr, w / 2.0, h / 2.0, r - 2, base);
    scoped(cr, [&] {
        circlePath(cr, w / 2.0, h / 2.0, r * 0.8);
        fillRadial(cr, w / 2.0, h / 2.0 - r * 0.3, r, pal::ivory, pal::cream);
        circlePath(cr, w / 2.0, h / 2.0, r * 0.8);
        cairo_clip(cr);
        // Scales the square of side span to 1.5 r, so span must not be zero. For a 150 x 150 icon
        // r is 75, and a span of 470 gives 112.5 / 470, about 0.24. The corners of the square lie
        // outside the clip circle of 0.8 r and are cut off.
        const double s = r * 1.5 / span;
        // Cairo applies the last transform to the points first: (cx, cy) is moved to the origin,
        // scaled there, then moved to the middle of the icon. Another order would scale the
        // offsets too and push the subject off centre.
        cairo_translate(cr, w / 2.0, h / 2.0);
        cairo_scale(cr, s, s);
        cairo_translate(cr, -cx, -cy);
        paint(cr);
    });
}

void drawGroomHead(cairo_t* cr) {
    const double x = kGroomX;
    // Neck and ears come first so that the face overlaps their inner edges.
    roundedRectPath(cr, x - 21, 200, 42, 56, 10);
    fill(cr, kSkinShade);
    for (int s : {-1, 1}) {
        ellipsePath(cr, x + s * 50, 170, 10, 16);
        fillStroke(cr, kSkin, kSkinShade, 2);
    }
    softShadow(cr, facePath, 0, 3, 5, 0.25);
    facePath(cr);
    fillRadial(cr, x - 12, 150, 80, lighter(kSkin, 0.2), kSkin);
    for (int s : {-1, 1}) {  // sideburns under the turban
        cairo_move_to(cr, x + s * 50, 134);
        cairo_line_to(cr, x + s * 46, 172);
        cairo_line_to(cr, x + s * 40, 140);
        cairo_close_path(cr);
        fill(cr, kHair);
    }
    drawFaceFeatures(cr);
    // Must come last: the turban hides the top of the face outline and the upper ends of the
    // sideburns.
    drawTurban(cr);
}

void drawOutfit(cairo_t* cr, int n) {
    const OutfitStyle& st = kOutfits[n];
    const bool bent = bentArms(n);
    const Rgb coat = hex(st.coat);
    legsAndShoes(cr, st);
    for (int s : {-1, 1}) {
        // A straight arm gets its hand here, before the sleeve, so that the sleeve lies over the
        // wrist. Folded hands are left out because drawFoldedHands paints them in a picture of
        // their own.
        if (!bent) handAtSide(cr, s);
        auto sleeve = [s, bent](cairo_t* c) { sleevePath(c, s, bent); };
        shadedShape(cr, sleeve, darker(coat, 0.06), kShoulderY, 500, false);
    }
    auto coatShape = [&st](cairo_t* c) { coatPath(c, st.hemY); };
    softShadow(cr, coatShape, 0, 4, 8, 0.3);
    shadedShape(cr, coatShape, coat, kShoulderY, st.hemY, false);
    scoped(cr, [&] {
        // The coat and both sleeves form one clip path, so straight sleeves carry the motif as
        // well as the coat. The closure and borders are drawn after the scope, where the clip no
        // longer applies.
        coatPath(cr, st.hemY);
        for (int s : {-1, 1}) sleevePath(cr, s, bent);
        cairo_clip(cr);
        coatMotif(cr, st);
    });
    closureLine(cr, st);
    coatBorders(cr, st, bent);
    // The sleeves were first painted under the coat, so their forearms are hidden by it. This
    // second pass brings them to the front; it also covers the motif, which leaves folded sleeves
    // plain.
    if (bent) {  // the sleeves of folded arms lie over the coat
        for (int s : {-1, 1}) {
            auto sleeve = [s](cairo_t* c) { sleevePath(c, s, true); };
            shadedShape(cr, sleeve, darker(coat, 0.08), kShoulderY, kClaspY + 14, false);
            sleevePath(cr, s, true);
            stroke(cr, darker(coat, 0.3), 1.5);
        }
        for (int s : {-1, 1}) {
            strokeLine(cr, kGroomX + s * 26, kClaspY - 18, kGroomX + s * 26, kClaspY + 14, hex(st.trim), 8);
        }
    }
}

void drawFoldedHands(cairo_t* cr, int n) {
    const double x = kGroomX, y = kClaspY;
    const Rgb trim = hex(kOutfits[n].trim);
    cairo_translate(cr, x, y);
    // Enlarges the hands by 1.35 about the clasp point, which stays where it is. The scaling is
    // not undone here, so a caller that draws more afterwards must save and restore the context
    // itself.
    cairo_scale(cr, 1.35, 1.35);
    cairo_translate(cr, -x, -y);
    // Left hand under, right hand over it, a ring on the right hand.
    ellipsePath(cr, x + 6, y, 26, 15);
    fillStroke(cr, kSkinShade, darker(kSkinShade, 0.2), 1.5);
    auto right = [x, y](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x - 20, y - 14);
        cairo_curve_to(c, x + 4, y - 20, x + 30, y - 14, x + 32, y - 2);
        cairo_curve_to(c, x + 32, y + 12, x + 6, y + 18, x - 20, y + 14);
        cairo_close_path(c);
    };
    shadedShape(cr, right, kSkin, y - 20, y + 18, false);
    right(cr);
    stroke(cr, kSkinShade, 1.5);
    for (int i = 0; i < 3; ++i) {
        strokeLine(cr, x + 8 + i * 7, y - 14, x + 10 + i * 7, y + 10, withAlpha(kSkinShade, 0.8), 1.2);
    }
    gem(cr, x + 14, y - 2, 4.5, pal::vermilion);
    for (int s : {-1, 1}) {  // cuffs that meet the folded sleeves
        // The cuffs are centred 20 from the axis, which the scaling turns into 27, next to the
        // sleeve edge at 26.
        roundedRectPath(cr, x + s * 20 - 5, y - 14, 10, 30, 4);
        fillStroke(cr, trim, darker(trim, 0.3), 1);
    }
}

namespace {

// Three carved arches with teal niches behind the groom, a string of lamps in each.
void carvedArches(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        const double ax = 212 + i * 300, top = 180, bottom = 760, half = 110;
        cairo_move_to(cr, ax - half, bottom);
        cairo_line_to(cr, ax - half, top + 110);
        cairo_curve_to(cr, ax - half, top + 20, ax - 30, top, ax, top - 40);
        cairo_curve_to(cr, ax + 30, top, ax + half, top + 20, ax + half, top + 110);
        cairo_line_to(cr, ax + half, bottom);
        cairo_close_path(cr);
        fillLinear(cr, 0, top, hex(0x138D90), 0, bottom, hex(0x0B5E63));
        cairo_move_to(cr, ax - half, bottom);
        cairo_line_to(cr, ax - half, top + 110);
        cairo_curve_to(cr, ax - half, top + 20, ax - 30, top, ax, top - 40);
        cairo_curve_to(cr, ax + 30, top, ax + half, top + 20, ax + half, top + 110);
        cairo_line_to(cr, ax + half, bottom);
        stroke(cr, pal::gold, 10);
        for (int k = 0; k < 5; ++k) {  // a string of lamps in each niche
            const double lx = ax - 80 + k * 40, ly = 430 + std::abs(k - 2) * 18;
            circlePath(cr, lx, ly, 20);
            fillRadial(cr, lx, ly, 20, withAlpha(pal::goldLight, 0.9), withAlpha(pal::marigold, 0));
            circlePath(cr, lx, ly, 6);
            fill(cr, pal::goldLight);
        }
    }
}

void groomRoom(cairo_t* cr, int w, int h, BandView view) {
    verticalBackdrop(cr, w, h, hex(0x5A1830), hex(0x8E2440));
    // Above a tall window's scene the wall goes on without the arches' tips turned over.
    if (view != BandView::Tall) carvedArches(cr);
    // The festoons hang from near the top edge; turned over above it, they would close into chains.
    if (view != BandView::Tall) {
        festoon(cr, 0, w, 40, 60, 8, pal::marigold);
        festoon(cr, 0, w, 20, 40, 12, pal::vermilion);
    }
    // A polished floor with a runner that leads off the bottom edge: a tall phone's band mirrors
    // the picture's foot, where floor and runner then simply go on (a rug there would show twice).
    cairo_rectangle(cr, 0, 760, w, h - 760);
    fillLinear(cr, 0, 760, hex(0xB5651D), 0, 840, hex(0x6B3E26));
    // The runner is the groom's own: beside a wide window's scene only the floor goes on.
    if (view == BandView::Wide) return;
    // Its head border stays higher than the deepest band reaches, so the band shows no second one.
    cairo_rectangle(cr, w / 2.0 - 230, 800, 460, h - 800);
    fill(cr, hex(0xC8102E));
    for (double x : {w / 2.0 - 200, w / 2.0 + 200}) {
        cairo_move_to(cr, x, 825);
        cairo_line_to(cr, x, h);
    }
    cairo_move_to(cr, w / 2.0 - 200, 825);
    cairo_line_to(cr, w / 2.0 + 200, 825);
    stroke(cr, pal::gold, 6);
}

}  // namespace

void registerGroom(Registry& r) {
    r.picture("MD_Bg.jpg", 1024, 1024, drawWith<groomRoom, BandView::Scene>);
    r.picture("MD_Bg_TallBand.jpg", 1024, 1024, drawWith<groomRoom, BandView::Tall>);
    r.picture("MD_Bg_WideBand.jpg", 1024, 1024, drawWith<groomRoom, BandView::Wide>);
    r.picture("MD_Face.png", kFaceFrame.w, kFaceFrame.h, [](cairo_t* cr, int, int) {
        placeFrame(cr, kFaceFrame);
        drawGroomHead(cr);
    });
    for (int n = 1; n <= 10; ++n) {
        const Frame f = kOutfitFrame, g = kNeckFrame;
        r.picture(bride::numbered("MDV_Panel1_UI", n), f.w, f.h, [n, f](cairo_t* cr, int, int) {
            placeFrame(cr, f);
            drawOutfit(cr, n);
        });
        r.picture(bride::numbered("MDV_Panel2_UI", n), g.w, g.h, [n, g](cairo_t* cr, int, int) {
            placeFrame(cr, g);
            drawNeckPiece(cr, n);
        });
        if (!outfitHasFoldedHands(n)) continue;
        r.picture(bride::numbered("MDV_Hand", n), f.w, f.h, [n, f](cairo_t* cr, int, int) {
            placeFrame(cr, f);
            drawFoldedHands(cr, n);
        });
    }
    r.picture("MDV_Panel_item_1.png", 150, 150, [](cairo_t* cr, int w, int h) {
        roundIcon(cr, w, h, pal::maroon, kGroomX, 470, 470, [](cairo_t* c) { drawOutfit(c, 2); });
    });
    r.picture("MDV_Panel_item_2.png", 150, 150, [](cairo_t* cr, int w, int h) {
        roundIcon(cr, w, h, pal::teal, kGroomX, 340, 280, [](cairo_t* c) { drawNeckPiece(c, 1); });
    });
}

}  // namespace res::wedding
