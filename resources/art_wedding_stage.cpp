// The photo shoot (five backdrops, the camera and backdrop buttons), the competition stage
// (stage, curtains, the "VS" bolt and letters, score panels, trophies and their rays, the winner
// banner) and the star popup with its compete button.
#include <array>
#include <cmath>
#include <string>

#include "resources/art_bride.h"
#include "resources/art_wedding.h"

namespace res::wedding {
namespace {

using namespace draw;

// ---- Photo shoot backdrops (1024 x 1024; the figures stand on the lower part) ----

// The ground the couple stands on, from `top` (its far edge) to the foot.
void groundBand(cairo_t* cr, int w, int h, double top, Rgb near, Rgb far, BandView view) {
    fillToFoot(cr, w, h, top, far, near, view);
}

void mandapBackdrop(cairo_t* cr, int w, int h, BandView view) {
    verticalBackdrop(cr, w, h, hex(0xFFD9A0), hex(0xF59E6B));
    // The mandap stands once, round the couple; the bands show the hall going on.
    if (view == BandView::Scene) {
        for (double x : {200.0, 824.0}) {  // carved pillars wound with flowers
            roundedRectPath(cr, x - 34, 160, 68, 720, 10);
            fillLinear(cr, x - 34, 0, hex(0xFFF1CC), x + 34, 0, hex(0xE8B530));
            for (int k = 0; k < 14; ++k)
                marigold(cr, x + (k % 2 ? 26 : -26), 190 + k * 50, 16, k % 3 ? pal::marigold : pal::vermilion);
        }
        cairo_move_to(cr, 140, 170);
        cairo_curve_to(cr, 300, 40, 724, 40, 884, 170);
        cairo_line_to(cr, 884, 200);
        cairo_curve_to(cr, 724, 80, 300, 80, 140, 200);
        cairo_close_path(cr);
        fillStroke(cr, pal::magenta, pal::gold, 5);
        for (int s = 0; s < 9; ++s) {  // strings of marigolds hanging from the canopy
            const double x = 250 + s * 66;
            for (int k = 0; k < 4 + (s % 3); ++k)
                marigold(cr, x, 150 + k * 34, 13, k % 2 ? pal::marigold : pal::goldLight);
        }
    }
    groundBand(cr, w, h, 860, hex(0xA3161E), hex(0xD7262E), view);
    // The carpet's border lies round the couple's place only.
    if (view == BandView::Scene) dotBorder(cr, 120, 880, 784, 120, 20, 30, 5, pal::goldLight);
}

void palaceBackdrop(cairo_t* cr, int w, int h, BandView view) {
    verticalBackdrop(cr, w, h, hex(0xF7A072), hex(0xB34A7A));
    // Below a tall window's scene the ground goes on; the sun and the palace stay behind it.
    if (view != BandView::Tall) {
        circlePath(cr, 512, 520, 150);
        fillRadial(cr, 512, 520, 150, hex(0xFFE9A8), hex(0xFFB060, 0.0));
        // A palace silhouette with domes against the sunset.
        const Rgb wall = hex(0x6B2D5C);
        fillRect(cr, 0, 600, w, 300, wall);
        for (int i = 0; i < 5; ++i) {
            const double x = 112 + i * 200, r = (i == 2) ? 110 : 60, base = 600;
            cairo_move_to(cr, x - r, base);
            cairo_curve_to(cr, x - r, base - r * 1.4, x, base - r * 1.6, x, base - r * 2.1);
            cairo_curve_to(cr, x, base - r * 1.6, x + r, base - r * 1.4, x + r, base);
            cairo_close_path(cr);
            fill(cr, wall);
            for (int k = 0; k < 3; ++k) {
                roundedRectPath(cr, x - 40 + k * 30, 660, 20, 60, 10);
                fill(cr, hex(0xFFC76B));
            }
        }
    }
    for (int i = 0; i < 12; ++i) {  // hanging lanterns; above a tall window's scene only their cords
        const double x = 40 + i * 86, y = 90 + (i % 3) * 40;
        if (view == BandView::Tall) {
            strokeLine(cr, x, 0, x, 200, pal::goldDark, 2);
            continue;
        }
        strokeLine(cr, x, 0, x, y, pal::goldDark, 2);
        ellipsePath(cr, x, y + 26, 20, 28);
        fillRadial(cr, x, y + 26, 30, pal::goldLight, pal::marigold);
    }
    groundBand(cr, w, h, 880, hex(0x4A1E3A), hex(0x8A4A6A), view);
}

void flowerWallBackdrop(cairo_t* cr, int w, int h, BandView view) {
    fillRect(cr, 0, 0, w, h, hex(0xF8D1DF));
    // The wall repeats every fourth flower and every fourth row, turn and colour alike, as a printed
    // wall does (and so the picture packs small).
    Prng rnd(11);
    double turns[4][4];
    for (auto& row : turns)
        for (double& turn : row) turn = rnd.uniform(0, 45);
    for (int row = 0; row < 20; ++row) {
        for (int col = 0; col < 22; ++col) {
            const double x = col * 48 + (row % 2) * 24, y = row * 46;
            const uint32_t c[4] = {0xF48FB1, 0xFFFFFF, 0xD6246E, 0xFFA21F};
            flower(cr, x, y, 22, 8, hex(c[(row * 3 + col) % 4]), pal::goldLight, turns[row % 4][col % 4]);
        }
    }
    // A gold heart frame the couple stands in (once: the bands show the flower wall going on).
    if (view == BandView::Scene) {
        heartPath(cr, 512, 470, 620);
        stroke(cr, pal::gold, 16);
        heartPath(cr, 512, 470, 586);
        stroke(cr, pal::goldLight, 4);
    }
    groundBand(cr, w, h, 900, hex(0xC8A27A), hex(0xF2DCC0), view);
}

void nightGardenBackdrop(cairo_t* cr, int w, int h, BandView view) {
    verticalBackdrop(cr, w, h, hex(0x1B1446), hex(0x3B2A6E));
    // One moon: a band would turn over a second one.
    if (view == BandView::Scene) {
        circlePath(cr, 780, 170, 70);
        fillRadial(cr, 760, 150, 80, hex(0xFFFBE6), hex(0xF2E2A8));
    }
    Prng rnd(5);
    for (int i = 0; i < 60; ++i) twinkle(cr, rnd.uniform(0, w), rnd.uniform(0, 500), rnd.uniform(3, 8), pal::white);
    for (int s = 0; s < 5; ++s) {  // strings of fairy lights
        const double y = 260 + s * 90;
        for (int k = 0; k < 24; ++k) {
            const double x = k * 44, yy = y + 40 * std::sin(k * 0.5 + s);
            circlePath(cr, x, yy, 12);
            fillRadial(cr, x, yy, 12, withAlpha(pal::goldLight, 0.9), withAlpha(pal::goldLight, 0));
            circlePath(cr, x, yy, 3.5);
            fill(cr, pal::goldLight);
        }
    }
    // Hedges and trees behind the lawn; below a tall window's scene the lawn goes on.
    if (view != BandView::Tall) {
        for (int i = 0; i < 9; ++i) {
            circlePath(cr, i * 130, 840, 120);
            fill(cr, hex(0x1F4D3A));
        }
    }
    groundBand(cr, w, h, 880, hex(0x12332A), hex(0x2E6B4E), view);
}

void lakeBackdrop(cairo_t* cr, int w, int h, BandView view) {
    verticalBackdrop(cr, w, h, hex(0x9ED8F0), hex(0xE6F5FA));
    for (int i = 0; i < 4; ++i) {  // clouds
        for (int k = 0; k < 4; ++k) circlePath(cr, 150 + i * 240 + k * 36, 150 + (i % 2) * 60 - (k % 2) * 20, 38);
        fill(cr, withAlpha(pal::white, 0.85));
    }
    cairo_rectangle(cr, 0, 520, w, 360);
    fillLinear(cr, 0, 520, hex(0x3FA7C8), 0, 880, hex(0x1D7FA0));
    for (int i = 0; i < 8; ++i) {  // lotus pads and flowers on the water
        const double x = 70 + i * 130, y = 640 + (i % 3) * 70;
        ellipsePath(cr, x, y, 50, 14);
        fill(cr, pal::green);
        flower(cr, x, y - 12, 22, 8, pal::pink, pal::goldLight);
    }
    // A pavilion on the far shore.
    fillRect(cr, 430, 400, 164, 120, pal::ivory);
    cairo_move_to(cr, 410, 400);
    cairo_curve_to(cr, 440, 300, 584, 300, 614, 400);
    cairo_close_path(cr);
    fillStroke(cr, pal::marigold, pal::goldDark, 3);
    groundBand(cr, w, h, 880, hex(0xB58A5A), hex(0xE8CFA0), view);
}

// The five backdrops, and which of them have a band picture of their own for a wide window (the
// palace's and the lake's scenery goes on beside the scene as it is).
struct Backdrop {
    void (*draw)(cairo_t*, int, int, BandView);
    bool ownWideBand;
};
constexpr Backdrop kBackdrops[5] = {{mandapBackdrop, true},
                                    {palaceBackdrop, false},
                                    {flowerWallBackdrop, true},
                                    {nightGardenBackdrop, true},
                                    {lakeBackdrop, false}};

// The backdrop button: a little framed landscape with a turning arrow.
void backdropButton(cairo_t* cr, int w, int h) {
    roundButton(cr, w / 2.0, h / 2.0, w / 2.0 - 3, pal::teal);
    const double x = w * 0.26, y = h * 0.3, fw = w * 0.48, fh = h * 0.36;
    roundedRectPath(cr, x, y, fw, fh, 4);
    fillStroke(cr, pal::sky, pal::white, 4);
    polygonPath(
        cr, std::array<double, 6>{x + 4, y + fh - 2, x + fw * 0.4, y + fh * 0.3, x + fw * 0.7, y + fh - 2}.data(), 3);
    fill(cr, pal::green);
    circlePath(cr, x + fw * 0.75, y + fh * 0.3, fh * 0.14);
    fill(cr, pal::goldLight);
    glyph(cr, Glyph::Next, w * 0.5, h * 0.8, w * 0.26, pal::white);
}

// ---- Competition stage ----

// The stage floor's planks, fanning out from the back towards the audience, drawn from the back
// edge at y0 down to y1 (past the foot for the band below a tall window's scene).
void stagePlanks(cairo_t* cr, int h, double y0, double y1) {
    for (int k = 0; k < 9; ++k) {
        const double slope = (k - 4) * 60 / (h - 760.0);
        strokeLine(cr, k * 128.0 + slope * (y0 - 760), y0, k * 128.0 + slope * (y1 - 760), y1,
                   withAlpha(pal::black, 0.2), 3);
    }
}

// The stage's side drapes, fixed to its frame.
void sideDrapes(cairo_t* cr, int w) {
    for (int s : {0, 1}) {
        scoped(cr, [&] {
            if (s) {
                cairo_translate(cr, w, 0);
                cairo_scale(cr, -1, 1);
            }
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 200, 0);
            cairo_curve_to(cr, 150, 300, 90, 500, 140, 820);
            cairo_line_to(cr, 0, 820);
            cairo_close_path(cr);
            fillLinear(cr, 0, 0, hex(0xA3161E), 200, 0, hex(0x5C0A10));
        });
    }
}

void stageBackground(cairo_t* cr, int w, int h, BandView view) {
    verticalBackdrop(cr, w, h, hex(0x2A0E2E), hex(0x5C1A4A));
    for (int i = 0; i < 5; ++i) {  // spotlight beams from above
        const double x = 112 + i * 200;
        trapezoidPath(cr, x, 0, 20, 820, 150);
        fillLinear(cr, 0, 0, withAlpha(pal::goldLight, 0.35), 0, 820, withAlpha(pal::goldLight, 0.02));
    }
    // The festoons hang from near the top edge; turned over above it, they would close into chains.
    if (view != BandView::Tall) {
        festoon(cr, 0, w, 60, 70, 8, pal::marigold);
        festoon(cr, 0, w, 30, 50, 12, pal::magenta);
    }
    // Side drapes fixed to the stage frame (a band shows them wider: cut off, they would end in a seam).
    sideDrapes(cr, w);
    // The stage floor with a gold edge and a pool of light where the contestants stand; below a
    // tall window's scene its planks go on towards the audience.
    fillToFoot(cr, w, h, 760, hex(0x8A4B22), hex(0x4A2410), view);
    if (view == BandView::Tall) {
        mirroredAcrossRow(cr, h, [&] { stagePlanks(cr, h, h, 1.5 * h); });
        return;
    }
    stagePlanks(cr, h, 760, h);
    fillRect(cr, 0, 752, w, 14, pal::gold);
    if (view == BandView::Scene) {
        ellipsePath(cr, 512, 880, 420, 90);
        fill(cr, withAlpha(pal::goldLight, 0.18));
    }
}

// One curtain half; side 0 covers the left half of the screen, side 1 the right.
void curtainHalf(cairo_t* cr, int w, int h, int side) {
    if (side) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    const double edge = w / 2.0 + 24;
    auto cloth = [edge, h](cairo_t* c) { cairo_rectangle(c, 0, 0, edge, h); };
    cloth(cr);
    fill(cr, hex(0x9E1020));
    for (int k = 0; k < 10; ++k) {  // velvet folds
        const double x = k * edge / 10;
        cairo_rectangle(cr, x, 0, edge / 10, h);
        fillLinear(cr, x, 0, hex(0xC8182E), x + edge / 10, 0, hex(0x6A0812));
    }
    cairo_rectangle(cr, 0, 0, edge, 70);
    fillLinear(cr, 0, 0, hex(0xE8B530), 0, 70, hex(0xA8741A));
    festoon(cr, 0, edge, 70, 40, 5, pal::gold);
    for (int k = 0; k < int(edge / 18); ++k) {  // the golden fringe at the hem
        strokeLine(cr, k * 18 + 9, h - 40, k * 18 + 9, h - 4, pal::gold, 5);
    }
    fillRect(cr, 0, h - 50, edge, 14, pal::goldDark);
}

void vsBolt(cairo_t* cr, int w, int h) {
    // A lightning seam from the upper left to the lower right, where the curtains meet.
    const double pts[] = {w * 0.08, 0,       w * 0.56, h * 0.36, w * 0.40, h * 0.42,
                          w * 0.94, h * 1.0, w * 0.46, h * 0.58, w * 0.62, h * 0.52};
    auto bolt = [&pts](cairo_t* c) { polygonPath(c, pts, 6); };
    for (int g = 5; g >= 1; --g) {
        bolt(cr);
        stroke(cr, withAlpha(pal::marigold, 0.12), g * 14.0);
    }
    bolt(cr);
    fillLinear(cr, 0, 0, pal::goldLight, w, h, pal::vermilion);
    bolt(cr);
    stroke(cr, pal::white, 4);
}

// Bold text with an outline, shrunk to fit maxWidth.
TextStyle outlined(double size, Rgb fillColor, Rgb outline, double outlineWidth, double maxWidth) {
    // Fields that are not set here, among them the alignment, keep TextStyle's defaults.
    TextStyle st;
    st.size = size;
    st.fillColor = fillColor;
    st.outline = outline;
    st.outlineWidth = outlineWidth;
    st.maxWidth = maxWidth;
    return st;
}

void vsLetter(cairo_t* cr, int w, int h, const char* letter) {
    const TextStyle st = outlined(h * 0.95, pal::goldLight, pal::maroon, 10, 0);
    // The shadow goes first, 4 right and 6 down, with no outline. Its style is filled by position,
    // so it depends on the order of TextStyle's leading fields.
    text(cr, letter, w / 2.0 + 4, h / 2.0 + 6, {st.size, true, withAlpha(pal::black, 0.5), pal::black, 0});
    text(cr, letter, w / 2.0, h / 2.0, st);
}

void scorePanel(cairo_t* cr, int w, int h) {
    framedPanel(cr, 4, 4, w - 8, h - 8, h / 2.0 - 6, hex(0x7A1F2B));
    // The stars stand 36 in from either end, which leaves the middle of the panel clear.
    goldStar(cr, 36, h / 2.0, 20);
    goldStar(cr, w - 36, h / 2.0, 20);
}

// The dark plate a side's name stands on, so the name reads over skirts, hems and the floor alike.
void namePlate(cairo_t* cr, int w, int h) {
    roundedRectPath(cr, 3, 3, w - 6, h - 6, h / 2.0 - 3);
    fillStroke(cr, withAlpha(hex(0x3A0E1E), 0.85), pal::gold, 3);
}

// A trophy whose cup is on the left (its axis at x = 95) with a gift box at its foot.
void trophy(cairo_t* cr, int w, int h, int kind) {
    // The trophy is drawn with fixed coordinates that fit the 256 x 380 canvas it is registered
    // with; w and h don't scale it.
    const double ax = 95, bowlY = 115;
    // Indexed by kind, which must be 0, 1 or 2. The same number picks the emblem at the end of the
    // function.
    const Rgb ribbon[3] = {pal::magenta, pal::teal, pal::vermilion};
    // Gift box.
    roundedRectPath(cr, 150, 250, 96, 100, 6);
    fillStroke(cr, ribbon[kind], darker(ribbon[kind], 0.35), 2);
    // The 16-wide band is centred on x 198, the middle of the box that runs from 150 to 246, and
    // the two loops of the bow are placed about the same line.
    fillRect(cr, 190, 250, 16, 100, pal::goldLight);
    for (int s : {-1, 1}) {
        ellipsePath(cr, 198 + s * 20, 240, 22, 12);
        fillStroke(cr, pal::goldLight, pal::goldDark, 2);
    }
    // Base, stem, handles and bowl.
    roundedRectPath(cr, ax - 70, 318, 140, 44, 8);
    fillLinear(cr, 0, 318, hex(0x6B3E26), 0, 362, hex(0x3E2214));
    roundedRectPath(cr, ax - 40, 300, 80, 22, 6);
    fillStroke(cr, pal::gold, pal::goldDark, 2);
    // The stem starts at 190 and the bowl ends at 196, so the bowl, drawn later, hides the joint.
    auto stem = [ax](cairo_t* c) { trapezoidPath(c, ax, 190, 14, 302, 26); };
    shadedShape(cr, stem, pal::gold, 190, 302);
    for (int s : {-1, 1}) {
        cairo_move_to(cr, ax + s * 64, 80);
        cairo_curve_to(cr, ax + s * 112, 70, ax + s * 112, 150, ax + s * 40, 172);
        // The same curve is stroked twice: 14 wide in dark gold, then 8 wide in gold, which leaves
        // a dark edge of 3 on either side.
        stroke(cr, pal::goldDark, 14);
        cairo_move_to(cr, ax + s * 64, 80);
        cairo_curve_to(cr, ax + s * 112, 70, ax + s * 112, 150, ax + s * 40, 172);
        stroke(cr, pal::gold, 8);
    }
    // Drawn after the handles so that it covers their ends, which lie inside its outline. The top
    // is 72 either side of the axis at y 64, and the rim ellipse repeats those numbers.
    auto bowl = [ax](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, ax - 72, 64);
        cairo_line_to(c, ax + 72, 64);
        cairo_curve_to(c, ax + 72, 150, ax + 40, 196, ax, 196);
        cairo_curve_to(c, ax - 40, 196, ax - 72, 150, ax - 72, 64);
        cairo_close_path(c);
    };
    softShadow(cr, bowl, 3, 4, 6, 0.3);
    shadedShape(cr, bowl, pal::gold, 64, 196);
    ellipsePath(cr, ax, 64, 72, 12);
    fillStroke(cr, pal::goldLight, pal::goldDark, 2);
    goldStar(cr, ax, bowlY + 10, 30, pal::goldLight);
    gem(cr, ax, bowlY + 10, 9, ribbon[kind]);
    // The emblem on top: a bride's tikka, a groom's turban plume, or two wedding rings.
    if (kind == 0) {
        strokeLine(cr, ax, 8, ax, 30, pal::gold, 3);
        paisleyPath(cr, ax, 40, 30, 180);
        fillStroke(cr, pal::magenta, pal::gold, 3);
        gem(cr, ax, 38, 6, pal::white);
    } else if (kind == 1) {
        ellipsePath(cr, ax, 44, 34, 18);
        fillStroke(cr, pal::marigold, pal::goldDark, 2);
        cairo_move_to(cr, ax, 30);
        cairo_curve_to(cr, ax - 4, 14, ax + 10, 4, ax + 24, 0);
        stroke(cr, pal::white, 6);
        gem(cr, ax, 36, 6, pal::vermilion);
    } else {
        for (int s : {-1, 1}) {
            // The centres are 28 apart and the radii add up to 36, so the two rings cross each
            // other. The gem at y 18 sits on the top of the left one.
            circlePath(cr, ax + s * 14, 36, 18);
            stroke(cr, pal::gold, 6);
        }
        gem(cr, ax - 14, 18, 5, pal::white);
    }
}

void giftRays(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0;
    for (int i = 0; i < 16; ++i) {
        // A ray starts every eighth of pi and is a sixteenth of pi wide, so rays and gaps are
        // equal and the 16 of them go once round the circle.
        const double a0 = i * kPi / 8, a1 = a0 + kPi / 16;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_close_path(cr);
    }
    // One fill paints all the rays with a gradient about the common centre. It fades out at radius
    // r, half the width, so no hard edge shows at the border of the picture.
    fillRadial(cr, cx, cy, r, withAlpha(pal::goldLight, 0.95), withAlpha(pal::marigold, 0));
    circlePath(cr, cx, cy, r * 0.35);
    fillRadial(cr, cx, cy, r * 0.35, withAlpha(pal::white, 0.8), withAlpha(pal::goldLight, 0));
}

// The result's ribbon: red and gold with "WINNER" when the player wins, a cooler plum with the
// loss spelt out when the opponent does.
void resultBanner(cairo_t* cr, int w, int h, Rgb ribbon, const char* words) {
    for (int s : {-1, 1}) {  // folded ribbon tails
        const double x = s < 0 ? 0 : w;
        polygonPath(cr,
                    std::array<double, 10>{x, h * 0.35, x - s * 110, h * 0.35, x - s * 110, h * 0.9, x, h * 0.9,
                                           x - s * 36, h * 0.62}
                        .data(),
                    5);
        fillStroke(cr, darker(ribbon, 0.25), pal::maroon, 2);
    }
    auto band = [w, h](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 70, h * 0.2);
        cairo_curve_to(c, w * 0.35, h * 0.05, w * 0.65, h * 0.05, w - 70, h * 0.2);
        cairo_line_to(c, w - 70, h * 0.75);
        cairo_curve_to(c, w * 0.65, h * 0.6, w * 0.35, h * 0.6, 70, h * 0.75);
        cairo_close_path(c);
    };
    softShadow(cr, band, 0, 5, 8, 0.35);
    shadedShape(cr, band, ribbon, 0, h * 0.75);
    band(cr);
    stroke(cr, pal::gold, 6);
    // The words keep between the two end stars.
    const TextStyle st = outlined(h * 0.36, pal::goldLight, pal::maroon, 5, w - 270);
    text(cr, words, w / 2.0, h * 0.42, st);
    goldStar(cr, 110, h * 0.45, 18);
    goldStar(cr, w - 110, h * 0.45, 18);
}

// ---- Star popup ----

void starPopup(cairo_t* cr, int w, int h) {
    framedPanel(cr, 6, 6, w - 12, h - 12, 36, pal::ivory);
    roundedRectPath(cr, 60, 26, w - 120, 62, 30);
    fillStroke(cr, pal::magenta, pal::gold, 4);
    const TextStyle title = outlined(38, pal::white, pal::maroon, 3, w - 160);
    text(cr, "Competition", w / 2.0, 57, title);
    // The game writes the price at (254, 160); the words and the star frame it.
    TextStyle body;
    body.size = 34;
    body.fillColor = pal::maroon;
    body.align = Align::Right;
    text(cr, "Entry:", 205, 160, body);
    // The price is written in white: a maroon plate behind it.
    roundedRectPath(cr, 214, 120, 80, 80, 24);
    fillStroke(cr, pal::maroon, pal::gold, 3);
    goldStar(cr, 330, 160, 36);
    body.align = Align::Centre;
    body.size = 28;
    body.maxWidth = w - 80;
    // One line, clear of the round compete button whose top reaches 190 points above the bottom.
    text(cr, "Spend stars to win the trophy!", w / 2.0, 236, body);
}

// Round, its gold rim on the picture's edge: the button is drawn exactly where a tap on it counts,
// within 100 points of its centre.
void competeButton(cairo_t* cr, int w, int h) {
    const double r = w / 2.0;
    constexpr double kRimShare = 0.1;  // roundButton's rim, a tenth of its radius
    // Its shadow would fall outside the circle, where a tap does not count.
    circlePath(cr, r, h / 2.0, r);
    cairo_clip(cr);
    roundButton(cr, r, h / 2.0, r / (1 - kRimShare), pal::green);
    const TextStyle st = outlined(h * 0.17, pal::white, pal::leaf, 3, w - 50);
    text(cr, "Let's", r, h * 0.39, st);
    text(cr, "Compete!", r, h * 0.59, st);
}

}  // namespace

void registerStage(Registry& r) {
    for (int n = 1; n <= 5; ++n) {
        const Backdrop& b = kBackdrops[n - 1];
        const std::string stem = "PhotoShoot_Bkg" + std::to_string(n);
        const auto as = [draw = b.draw](BandView view) {
            return [draw, view](cairo_t* cr, int w, int h) { draw(cr, w, h, view); };
        };
        r.picture(stem + ".png", 1024, 1024, as(BandView::Scene));
        r.picture(stem + "_TallBand.png", 1024, 1024, as(BandView::Tall));
        if (b.ownWideBand) r.picture(stem + "_WideBand.png", 1024, 1024, as(BandView::Wide));
    }
    // 108 points across, so that at its place halfway up the right edge it ends inside the screen.
    r.picture("Photoshoot Next.png", 108, 108, backdropButton);
    r.picture("Setting_Camera.png", 96, 96, iconPicture<Glyph::Camera, pal::magenta>);
    r.picture("Compitition_BG.png", 1024, 1024, drawWith<stageBackground, BandView::Scene>);
    r.picture("Compitition_BG_TallBand.png", 1024, 1024, drawWith<stageBackground, BandView::Tall>);
    r.picture("Compitition_BG_WideBand.png", 1024, 1024, drawWith<stageBackground, BandView::Wide>);
    for (int side = 0; side < 2; ++side) {
        r.picture(bride::numbered("Compete_Screen_", side), 1024, 1024,
                  [side](cairo_t* cr, int w, int h) { curtainHalf(cr, w, h, side); });
    }
    r.picture("VS_Line.png", 620, 1024, vsBolt);
    r.picture("VS_0.png", 180, 200, [](cairo_t* cr, int w, int h) { vsLetter(cr, w, h, "V"); });
    r.picture("VS_1.png", 180, 200, [](cairo_t* cr, int w, int h) { vsLetter(cr, w, h, "S"); });
    r.picture("Bettle_ScorePnl.png", 240, 100, scorePanel);
    r.picture("Bettle_NamePnl.png", 250, 66, namePlate);
    for (int kind = 0; kind < 3; ++kind) {
        r.picture(bride::numbered("Trophy_", kind), 256, 380,
                  [kind](cairo_t* cr, int w, int h) { trophy(cr, w, h, kind); });
    }
    r.picture("Gift_Rays.png", 600, 600, giftRays);
    r.picture("Winner.png", 560, 170,
              [](cairo_t* cr, int w, int h) { resultBanner(cr, w, h, pal::vermilion, "WINNER"); });
    r.picture("Winner_Lost.png", 560, 170,
              [](cairo_t* cr, int w, int h) { resultBanner(cr, w, h, hex(0x5B3F8C), "YOU LOST"); });
    r.picture("CompeteStarPopup.png", 560, 460, starPopup);
    r.picture("CompeteStarPopup_LetsCompete.png", 200, 200, competeButton);
}

}  // namespace res::wedding
