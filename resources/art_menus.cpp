// Title screen, activity map, rate popup, loading screen and the shared round buttons.
#include <cmath>
#include <string>

#include "resources/Draw.h"
#include "resources/Registry.h"

namespace res {

namespace {

using namespace draw;

// ---- Backgrounds: square, so they cover the design area in both orientations ----

// Rays of light from a centre, alternating two colours.
void sunburst(cairo_t* cr, double cx, double cy, double r, int rays, Rgb a, Rgb b) {
    for (int i = 0; i < rays; ++i) {
        double a0 = i * 2 * kPi / rays, a1 = (i + 1) * 2 * kPi / rays;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_close_path(cr);
        fill(cr, i % 2 ? a : b);
    }
}

// Hanging strings of marigolds from the top edge.
void marigoldStrings(cairo_t* cr, int w, int count, double length) {
    for (int s = 0; s < count; ++s) {
        double x = (s + 0.5) * w / count;
        for (double y = 10; y < length; y += 22)
            marigold(cr, x, y, 12, (static_cast<int>(y) / 22) % 3 ? pal::marigold : pal::vermilion);
        flower(cr, x, length + 14, 14, 6, pal::magenta, pal::gold);
    }
}

// The hall floor's top edge, as a share of the picture's height.
constexpr double kFloorTop = 0.8;

// The mandap arch framing the centre, on its two pillars.
void mandapArch(cairo_t* cr, int w, int h) {
    scoped(cr, [&] {
        double x0 = w * 0.14, x1 = w * 0.86, top = h * 0.18, base = kFloorTop * h;
        cairo_move_to(cr, x0, base);
        cairo_line_to(cr, x0, top + h * 0.2);
        cairo_curve_to(cr, x0, top, w * 0.5, top - h * 0.12, w * 0.5, top - h * 0.02);
        cairo_curve_to(cr, w * 0.5, top - h * 0.12, x1, top, x1, top + h * 0.2);
        cairo_line_to(cr, x1, base);
        stroke(cr, withAlpha(pal::gold, 0.8), 26);
        for (double x : {x0, x1}) {
            cairo_rectangle(cr, x - 26, top + h * 0.2, 52, base - top - h * 0.2);
            fillLinear(cr, x - 26, 0, pal::vermilion, x + 26, 0, darker(pal::vermilion, 0.3));
            for (double y = top + h * 0.24; y < base; y += 60) gem(cr, x, y, 9, pal::teal);
        }
    });
}

// The hall's warm wall and the light's rays over [x0, x1) × [y0, y1), the rays reaching `reach`.
void hallBackdrop(cairo_t* cr, int w, int h, double x0, double y0, double x1, double y1, double reach) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    fillLinear(cr, 0, 0, hex(0xFFD27A), 0, h, hex(0xF08A3C));
    sunburst(cr, w / 2.0, h * 0.55, reach, 28, {1, 1, 1, 0.10}, {1, 1, 1, 0});
}

void drawMainBackground(cairo_t* cr, int w, int h, BandView view) {
    if (view == BandView::Scene) {
        hallBackdrop(cr, w, h, 0, 0, w, h, w);
    } else {
        // The rays go on past the edges: turned over, they would meet in a zigzag.
        goingOnPastEdges(cr, w, h, view, [&] { hallBackdrop(cr, w, h, -w, -h, 2.0 * w, 2.0 * h, 2.0 * w); });
    }
    // The bands show the hall going on: no second arch or pillars beside or above it.
    if (view == BandView::Scene) mandapArch(cr, w, h);
    marigoldStrings(cr, w, 9, h * 0.16);
    // The festoon hangs from the top edge; turned over above it, it would close into a chain.
    if (view != BandView::Tall) festoon(cr, 0, w, 0, 40, 8, pal::magenta);
    // The floor of the hall, deep enough that a tall phone's band, which mirrors the picture's
    // foot, shows only more of its plain lower part (its paisley row stays above that).
    const double floorTop = kFloorTop * h;
    cairo_rectangle(cr, 0, floorTop, w, h - floorTop);
    fillLinear(cr, 0, floorTop, hex(0xB5482A), 0, floorTop + 70, hex(0x7A2A1C));
    for (int i = 0; i < 12; ++i) paisley(cr, (i + 0.5) * w / 12.0, floorTop + 22, 30, pal::gold, pal::vermilion, 20);
}

void drawLevelBackground(cairo_t* cr, int w, int h, BandView view) {
    verticalBackdrop(cr, w, h, hex(0xFDE7C2), hex(0xF5B971));
    // A soft rangoli in the middle, behind the preview card (once: the bands show the wall).
    if (view == BandView::Scene) {
        double cx = w / 2.0, cy = h * 0.48;
        for (int ring = 5; ring >= 1; --ring) {
            Rgb c = ring % 2 ? withAlpha(pal::magenta, 0.18) : withAlpha(pal::teal, 0.16);
            for (int i = 0; i < 12; ++i) petalPath(cr, cx, cy, ring * 70.0, ring * 30.0, i * 30 + ring * 15);
            fill(cr, c);
        }
        dotRing(cr, cx, cy, 380, 60, 5, withAlpha(pal::gold, 0.6));
    }
    // The festoon and its marigolds hang from the top edge; turned over above it, they would
    // close into a chain.
    if (view != BandView::Tall) {
        festoon(cr, 0, w, 0, 36, 10, pal::vermilion);
        for (int i = 0; i < 10; ++i) marigold(cr, (i + 0.5) * w / 10.0, 44, 14);
    }
    // A shade along the foot.
    fillToFoot(cr, w, h, h - 60, withAlpha(pal::maroon, 0.0), withAlpha(pal::maroon, 0.35), view);
}

// The loading screen's glowing backdrop and its rays over [x0, x1) × [y0, y1), the rays reaching
// `reach` from the centre.
void loadingBackdrop(cairo_t* cr, int w, int h, double x0, double y0, double x1, double y1, double reach) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    fillRadial(cr, w / 2.0, h / 2.0, w * 0.75, hex(0xC2185B), hex(0x5E0B2B));
    sunburst(cr, w / 2.0, h / 2.0, reach, 36, {1, 1, 1, 0.05}, {1, 1, 1, 0});
}

void drawLoadingBackground(cairo_t* cr, int w, int h, BandView view) {
    // The bands show the glow and its rays going on (turned over, the rays would meet in a zigzag),
    // without a second mandala or paisleys.
    if (view != BandView::Scene) {
        goingOnPastEdges(cr, w, h, view, [&] { loadingBackdrop(cr, w, h, -w, -h, 2.0 * w, 2.0 * h, 2.0 * w); });
        return;
    }
    loadingBackdrop(cr, w, h, 0, 0, w, h, w);
    // A big golden mandala at the centre.
    double cx = w / 2.0, cy = h * 0.42;
    for (int i = 0; i < 16; ++i) petalPath(cr, cx, cy, 210, 70, i * 22.5);
    fill(cr, withAlpha(pal::gold, 0.35));
    for (int i = 0; i < 12; ++i) petalPath(cr, cx, cy, 150, 60, i * 30 + 15);
    fill(cr, withAlpha(pal::marigold, 0.55));
    flower(cr, cx, cy, 80, 8, pal::gold, pal::vermilion);
    dotRing(cr, cx, cy, 235, 48, 5, pal::goldLight);
    paisley(cr, w * 0.2, h * 0.8, 120, withAlpha(pal::gold, 0.5), withAlpha(pal::magenta, 0.6), -30);
    paisley(cr, w * 0.8, h * 0.8, 120, withAlpha(pal::gold, 0.5), withAlpha(pal::magenta, 0.6), 30);
}

// ---- Title ----

// The title's artwork is drawn for 620 × 250 and shown at 480 × 194.
constexpr int kTitleArtW = 620, kTitleArtH = 250;
constexpr int kTitleW = 480, kTitleH = 194;
// The title screen's more-games, share and sound buttons.
constexpr int kTitleButtonPt = 90;

void drawTitle(cairo_t* cr, int w, int h) {
    // A vermilion ribbon banner with a gold rim, the name in large letters, flowers at the ends.
    auto banner = [=](cairo_t* k) {
        cairo_move_to(k, 40, 70);
        cairo_curve_to(k, w * 0.3, 30, w * 0.7, 30, w - 40, 70);
        cairo_line_to(k, w - 40, h - 60);
        cairo_curve_to(k, w * 0.7, h - 100, w * 0.3, h - 100, 40, h - 60);
        cairo_close_path(k);
    };
    softShadow(cr, banner, 0, 8, 10, 0.35);
    shadedShape(cr, banner, pal::vermilion, 40, h - 60);
    banner(cr);
    stroke(cr, pal::gold, 8);
    dotBorder(cr, 60, 64, w - 120, h - 140, 30, 22, 3, pal::goldLight);
    TextStyle t;
    t.size = 104;
    t.fillColor = pal::goldLight;
    t.outline = pal::maroon;
    t.outlineWidth = 7;
    t.maxWidth = w - 170;
    text(cr, "Vernolia", w / 2.0, h * 0.44, t);
    t.size = 34;
    t.outlineWidth = 4;
    t.fillColor = pal::ivory;
    t.maxWidth = w - 200;
    text(cr, "The Wedding Day", w / 2.0, h * 0.74, t);
    for (double x : {34.0, w - 34.0}) {
        marigold(cr, x, h / 2.0, 34);
        flower(cr, x, h / 2.0 - 52, 20, 6, pal::magenta, pal::gold);
        flower(cr, x, h / 2.0 + 52, 20, 6, pal::magenta, pal::gold);
    }
    twinkle(cr, w * 0.2, 40, 18, pal::white);
    twinkle(cr, w * 0.83, 48, 14, pal::white);
}

// ---- Buttons ----

void drawPlay(cairo_t* cr, int w, int h) {
    double c = w / 2.0;
    // Lotus petals around a big glossy disc.
    for (int i = 0; i < 12; ++i) petalPath(cr, c, c, c * 0.98, c * 0.4, i * 30);
    fillRadial(cr, c, c, c, pal::magenta, pal::pink);
    roundButton(cr, c, c, c * 0.78, pal::green);
    glyph(cr, Glyph::Play, c + c * 0.08, c + 4, c * 0.8, {0, 0, 0, 0.25});
    glyph(cr, Glyph::Play, c + c * 0.08, c, c * 0.8, pal::white);
}

void drawRays(cairo_t* cr, int w, int h) {
    double c = w / 2.0;
    for (int i = 0; i < 16; ++i) {
        double a0 = i * 2 * kPi / 16, a1 = a0 + kPi / 16;
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, c, a0, a1);
        cairo_close_path(cr);
    }
    fillRadial(cr, c, c, c, {1, 0.95, 0.6, 0.85}, {1, 0.85, 0.3, 0});
}

// ---- Activity map ----

// Living room: a sofa.
void iconSofa(cairo_t* cr, double cx, double cy, double s) {
    roundedRectPath(cr, cx - s * 0.42, cy - s * 0.2, s * 0.84, s * 0.3, s * 0.08);
    fill(cr, pal::teal);
    roundedRectPath(cr, cx - s * 0.5, cy - s * 0.02, s * 1.0, s * 0.26, s * 0.08);
    fill(cr, lighter(pal::teal, 0.2));
    cairo_rectangle(cr, cx - s * 0.44, cy + s * 0.24, s * 0.07, s * 0.12);
    fillRect(cr, cx + s * 0.37, cy + s * 0.24, s * 0.07, s * 0.12, pal::brown);
}

// Makeup: a lipstick.
void iconLipstick(cairo_t* cr, double cx, double cy, double s) {
    roundedRectPath(cr, cx - s * 0.16, cy, s * 0.32, s * 0.4, s * 0.04);
    fill(cr, pal::gold);
    cairo_move_to(cr, cx - s * 0.12, cy);
    cairo_line_to(cr, cx - s * 0.12, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.12, cy - s * 0.42);
    cairo_line_to(cr, cx + s * 0.12, cy);
    cairo_close_path(cr);
    fill(cr, pal::vermilion);
}

// Hair garland: a string of jasmine and a rose.
void iconGarland(cairo_t* cr, double cx, double cy, double s) {
    for (int i = 0; i < 5; ++i)
        flower(cr, cx - s * 0.36 + i * s * 0.18, cy + std::sin(i) * s * 0.08, s * 0.12, 5, pal::ivory, pal::gold);
    flower(cr, cx, cy - s * 0.25, s * 0.18, 6, pal::vermilion, pal::gold);
}

// Bridal dress: a lehenga.
void iconLehenga(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.12, cy - s * 0.42);
    cairo_line_to(cr, cx + s * 0.12, cy - s * 0.42);
    cairo_line_to(cr, cx + s * 0.14, cy - s * 0.1);
    cairo_line_to(cr, cx + s * 0.42, cy + s * 0.42);
    cairo_line_to(cr, cx - s * 0.42, cy + s * 0.42);
    cairo_line_to(cr, cx - s * 0.14, cy - s * 0.1);
    cairo_close_path(cr);
    fill(cr, pal::vermilion);
    festoon(cr, cx - s * 0.42, cx + s * 0.42, cy + s * 0.32, s * 0.08, 5, pal::gold);
}

// The palm or sole whose outline is on the context, in skin with a mehndi flower.
void mehndiOn(cairo_t* cr, double cx, double cy, double s) {
    fill(cr, pal::skin);
    flower(cr, cx, cy + s * 0.08, s * 0.14, 8, hex(0xA0432A), hex(0x7A2A1C));
    dotRing(cr, cx, cy + s * 0.08, s * 0.2, 12, s * 0.015, hex(0x8A3A22));
}

// Hand mehndi: a palm with four fingers and a thumb.
void iconHand(cairo_t* cr, double cx, double cy, double s) {
    ellipsePath(cr, cx, cy + s * 0.08, s * 0.24, s * 0.3);
    for (int i = 0; i < 4; ++i)
        roundedRectPath(cr, cx - s * 0.22 + i * s * 0.12, cy - s * 0.42, s * 0.1, s * 0.36, s * 0.05);
    roundedRectPath(cr, cx + s * 0.16, cy - s * 0.02, s * 0.26, s * 0.1, s * 0.05);
    mehndiOn(cr, cx, cy, s);
}

// Leg mehndi: a sole with five toes.
void iconFoot(cairo_t* cr, double cx, double cy, double s) {
    ellipsePath(cr, cx, cy + s * 0.08, s * 0.24, s * 0.3);
    for (int i = 0; i < 5; ++i)
        circlePath(cr, cx - s * 0.2 + i * s * 0.1, cy - s * 0.28 + std::abs(i - 1) * s * 0.02, s * 0.055);
    mehndiOn(cr, cx, cy, s);
}

// Groom: a turban with a plume.
void iconTurban(cairo_t* cr, double cx, double cy, double s) {
    ellipsePath(cr, cx, cy, s * 0.38, s * 0.3);
    fill(cr, pal::marigold);
    cairo_move_to(cr, cx - s * 0.36, cy + s * 0.05);
    cairo_curve_to(cr, cx - s * 0.1, cy - s * 0.2, cx + s * 0.1, cy + s * 0.1, cx + s * 0.36, cy - s * 0.05);
    stroke(cr, darker(pal::marigold, 0.25), s * 0.06);
    gem(cr, cx, cy - s * 0.12, s * 0.08, pal::vermilion);
    petalPath(cr, cx + s * 0.04, cy - s * 0.18, s * 0.3, s * 0.1, 20);
    fill(cr, pal::ivory);
}

// Photo shoot: a camera.
void iconCamera(cairo_t* cr, double cx, double cy, double s) { glyph(cr, Glyph::Camera, cx, cy, s, pal::tealDark); }

// Cooking: a pot on a flame.
void iconPot(cairo_t* cr, double cx, double cy, double s) {
    petalPath(cr, cx, cy + s * 0.42, s * 0.22, s * 0.18, 0);
    fill(cr, pal::marigold);
    ellipsePath(cr, cx, cy + s * 0.05, s * 0.4, s * 0.26);
    fill(cr, hex(0x9A9A9A));
    ellipsePath(cr, cx, cy - s * 0.16, s * 0.4, s * 0.08);
    fill(cr, hex(0xC8A24A));
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * s * 0.14, cy - s * 0.24);
        cairo_curve_to(cr, cx + i * s * 0.14 + s * 0.06, cy - s * 0.32, cx + i * s * 0.14 - s * 0.06, cy - s * 0.38,
                       cx + i * s * 0.14, cy - s * 0.46);
        stroke(cr, withAlpha(pal::white, 0.8), s * 0.03);
    }
}

// One activity of the map.
struct Activity {
    const char* name;                                           // its name plate
    Rgb colour;                                                 // its tag and preview card
    void (*icon)(cairo_t* cr, double cx, double cy, double s);  // its picture, about s across
};
// The activities in level order 1 to 9.
constexpr Activity kActivities[] = {
    {"Living Room", pal::teal, iconSofa},      {"Makeup", pal::magenta, iconLipstick},
    {"Hair Garland", pal::green, iconGarland}, {"Bridal Dress", pal::vermilion, iconLehenga},
    {"Hand Mehndi", hex(0xA0432A), iconHand},  {"Leg Mehndi", hex(0x8D5524), iconFoot},
    {"Groom", pal::marigold, iconTurban},      {"Photo Shoot", pal::purple, iconCamera},
    {"Cooking", hex(0xE0701E), iconPot},
};

// A tag hanging from a string: anchored at its top centre in the map.
void drawLevelTag(cairo_t* cr, int w, int h, int level) {
    double cx = w / 2.0, r = w * 0.4, cy = h - r - 8;
    strokeLine(cr, cx, 0, cx, cy - r, pal::goldDark, 4);
    for (double y = 10; y < cy - r - 6; y += 18) marigold(cr, cx, y, 8);
    auto disc = [=](cairo_t* k) { circlePath(k, cx, cy, r); };
    softShadow(cr, disc, 0, 5, 6, 0.3);
    shadedShape(cr, disc, pal::gold, cy - r, cy + r, false);
    circlePath(cr, cx, cy, r * 0.86);
    const Activity& a = kActivities[level - 1];
    fillRadial(cr, cx, cy - r * 0.3, r, lighter(a.colour, 0.35), a.colour);
    dotRing(cr, cx, cy, r * 0.93, 24, 2.2, pal::goldLight);
    a.icon(cr, cx, cy - r * 0.12, r * 1.0);
    circlePath(cr, cx + r * 0.62, cy + r * 0.62, r * 0.3);
    fillStroke(cr, pal::ivory, pal::goldDark, 3);
    TextStyle t;
    t.size = r * 0.4;
    t.fillColor = pal::maroon;
    text(cr, std::to_string(level), cx + r * 0.62, cy + r * 0.62, t);
}

// The preview card's size, and its Play button (y down). The map starts a level from the part of
// the card 120 to 420 points from its left and 20 to 420 from its top, so the button stands well
// inside that part and the picture of the activity sits above it.
constexpr int kCardW = 420, kCardH = 540;
constexpr double kCardPlayW = 150, kCardPlayH = 84;
constexpr double kCardPlayTop = 320;
constexpr double kCardPictureY = 188, kCardPictureR = 112;

// The preview card of an activity: a framed picture of it over its Play button.
void drawBigLevel(cairo_t* cr, int w, int h, int level) {
    const Activity& a = kActivities[level - 1];
    const Rgb c = a.colour;
    framedPanel(cr, 0, 0, w, h, 36, pal::ivory);
    roundedRectPath(cr, 40, 40, w - 80, h - 80, 26);
    fillRadial(cr, w / 2.0, kCardPictureY, h * 0.6, lighter(c, 0.55), c);
    sunburst(cr, w / 2.0, kCardPictureY, h * 0.5, 20, {1, 1, 1, 0.12}, {1, 1, 1, 0});
    circlePath(cr, w / 2.0, kCardPictureY, kCardPictureR);
    fillStroke(cr, withAlpha(pal::ivory, 0.95), pal::gold, 8);
    a.icon(cr, w / 2.0, kCardPictureY, kCardPictureR * 1.45);
    glossyButton(cr, (w - kCardPlayW) / 2, kCardPlayTop, kCardPlayW, kCardPlayH, 40, pal::green);
    glyph(cr, Glyph::Play, w / 2.0 + 4, kCardPlayTop + kCardPlayH * 0.45, 48, pal::white);
    // Flowers in the four corners; the strip under the button stays a plain border.
    for (double x : {70.0, w - 70.0}) {
        for (double y : {70.0, h - 70.0}) flower(cr, x, y, 20, 6, pal::marigold, pal::vermilion);
    }
    festoon(cr, 100, w - 100, h - 86, 22, 4, withAlpha(pal::gold, 0.9));
}

void drawLevelName(cairo_t* cr, int w, int h, int level) {
    // A ribbon with folded ends.
    const double left[] = {0, 18, 50, 18, 50, h - 14.0, 0, h - 14.0, 18, (h - 14) / 2.0 + 2};
    const double right[] = {w + 0.0,  18,      w - 50.0, 18,       w - 50.0,
                            h - 14.0, w + 0.0, h - 14.0, w - 18.0, (h - 14) / 2.0 + 2};
    polygonPath(cr, left, 5);
    polygonPath(cr, right, 5);
    fill(cr, darker(pal::vermilion, 0.3));
    auto band = [=](cairo_t* k) { roundedRectPath(k, 30, 4, w - 60, h - 24, 14); };
    softShadow(cr, band, 0, 4, 5, 0.3);
    shadedShape(cr, band, pal::vermilion, 4, h - 20);
    band(cr);
    stroke(cr, pal::gold, 4);
    TextStyle t;
    t.size = h * 0.46;
    t.fillColor = pal::goldLight;
    t.outlineWidth = 3;
    t.maxWidth = w - 110;
    text(cr, kActivities[level - 1].name, w / 2.0, (h - 20) / 2.0 + 4, t);
}

// ---- Rate popup ----

// The positions of the five stars on the board, in the board's own coordinates (y up).
constexpr double kRateStars[5][2] = {
    {119.61, 200.38}, {205.63, 199.61}, {293.69, 200.38}, {380.73, 198.84}, {467.77, 199.61}};

// The close button's size; the popup puts its centre 50 points in from the board's right edge.
constexpr int kCloseButtonPt = 90;
constexpr double kRateCloseInset = 50;
// Room left between the heading's last letter and the close button.
constexpr double kRateHeadingGap = 16;

void drawRatePopup(cairo_t* cr, int w, int h) {
    framedPanel(cr, 0, 0, w, h, 40, pal::ivory);
    TextStyle t;
    t.size = 44;
    t.fillColor = pal::vermilion;
    t.outline = pal::white;
    t.outlineWidth = 3;
    // Centred on the board and short enough to end before the close button.
    const double closeLeft = w - kRateCloseInset - kCloseButtonPt / 2.0;
    t.maxWidth = 2 * (closeLeft - kRateHeadingGap - t.outlineWidth - w / 2.0);
    text(cr, "Enjoying Vernolia?", w / 2.0, 92, t);
    t.size = 28;
    t.bold = false;
    t.fillColor = pal::maroon;
    t.outlineWidth = 0;
    t.maxWidth = w - 120;
    text(cr, "Tap the stars to rate the wedding!", w / 2.0, 148, t);
    // Empty star slots where the chosen stars appear.
    for (const auto& s : kRateStars) {
        double x = s[0], y = h - s[1];
        starPath(cr, x, y + 2, 38, 17, 5);
        fillStroke(cr, withAlpha(pal::goldDark, 0.25), withAlpha(pal::goldDark, 0.8), 3);
    }
}

void drawRateStar(cairo_t* cr, int w, int h) { goldStar(cr, w / 2.0, h / 2.0 + 2, w * 0.47); }

void drawRateButton(cairo_t* cr, int w, int h) {
    glossyButton(cr, 0, 0, w, h, h / 2.0, pal::green);
    TextStyle t;
    t.size = h * 0.4;
    t.outline = darker(pal::green, 0.5);
    t.outlineWidth = 2;
    t.maxWidth = w * 0.58;
    glyph(cr, Glyph::Star, w * 0.19, h * 0.45, h * 0.5, pal::goldLight);
    text(cr, "RATE US", w * 0.6, h * 0.45, t);
}

// ---- Loading screen ----

void drawLoadingText(cairo_t* cr, int w, int h) {
    TextStyle t;
    t.size = 46;
    t.fillColor = pal::goldLight;
    t.outline = pal::maroon;
    t.outlineWidth = 4;
    t.align = Align::Left;
    t.maxWidth = w - 8;
    // Text middle 14 px above the picture's lower third, so the dots sit on its baseline.
    text(cr, "Loading", 4, h / 2.0 - 2, t);
}

void drawLoadingDot(cairo_t* cr, int w, int h) {
    circlePath(cr, w / 2.0, h / 2.0, w / 2.0 - 1);
    fillStroke(cr, pal::goldLight, pal::maroon, 2);
}

// The way on to the next step: green, not the pink of the menu, back and page arrows, with a
// double chevron that leads out of the screen rather than to another page.
void drawOnwardButton(cairo_t* cr, int w, int h) {
    const double r = std::min(w, h) / 2.0;
    roundButton(cr, w / 2.0, h / 2.0, r, pal::green);
    auto chevrons = [&](double dy, Rgb c) {
        for (double dx : {-0.26, 0.14}) {
            const double x = w / 2.0 + dx * r, y = h / 2.0 + dy;
            cairo_new_path(cr);
            cairo_move_to(cr, x - r * 0.16, y - r * 0.38);
            cairo_line_to(cr, x + r * 0.22, y);
            cairo_line_to(cr, x - r * 0.16, y + r * 0.38);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            stroke(cr, c, r * 0.2);
        }
    };
    chevrons(r * 0.05, {0, 0, 0, 0.25});
    chevrons(0, pal::white);
}

// ---- The web page's icon (the installed game, the tab) ----

void drawWebIcon(cairo_t* cr, int w, int h) {
    roundedRectPath(cr, 0, 0, w, h, w * 0.18);
    fillStroke(cr, pal::maroon, pal::goldLight, w * 0.03);
    glyph(cr, Glyph::Heart, w * 0.5, h * 0.46, w * 0.62, pal::vermilion);
    TextStyle t;
    t.size = h * 0.3;
    t.fillColor = pal::goldLight;
    t.outline = pal::maroon;
    t.outlineWidth = std::max(1.0, w * 0.012);
    t.maxWidth = w * 0.5;
    text(cr, "V", w * 0.5, h * 0.47, t);
}

constexpr PictureRow kPictures[] = {
    {"MS_background.png", 1024, 1024, drawWith<drawMainBackground, BandView::Scene>},
    {"MS_background_TallBand.png", 1024, 1024, drawWith<drawMainBackground, BandView::Tall>},
    {"MS_background_WideBand.png", 1024, 1024, drawWith<drawMainBackground, BandView::Wide>},
    // The title stands right of centre (x 514) and fits the portrait width beside it.
    {"MS_Title.png", kTitleW, kTitleH, scaledFrom<drawTitle, kTitleArtW, kTitleArtH>},
    {"MS_play-button.png", 230, 230, drawPlay},
    {"MS_rays.png", 400, 400, drawRays},
    // The row of small title buttons ends at x 719, so each is small enough to end on screen.
    {"more apps.png", kTitleButtonPt, kTitleButtonPt, iconPicture<Glyph::MoreGames, pal::magenta>},
    {"share.png", kTitleButtonPt, kTitleButtonPt, iconPicture<Glyph::Share, pal::purple>},
    {"Sound-On.png", kTitleButtonPt, kTitleButtonPt, iconPicture<Glyph::SoundOn, pal::magenta>},
    {"Sound-OFF.png", kTitleButtonPt, kTitleButtonPt, iconPicture<Glyph::SoundOff, hex(0x8A8A8A)>},
    {"home.png", 100, 100, iconPicture<Glyph::Home, pal::teal>},
    {"CloseBtn.png", kCloseButtonPt, kCloseButtonPt, iconPicture<Glyph::Close, pal::vermilion>},
    {"setting_Menu.png", 100, 100, iconPicture<Glyph::Menu, pal::magenta>},
    {"setting_next.png", 100, 100, drawOnwardButton},
    {"settingBackBtn.png", 100, 100, iconPicture<Glyph::Back, pal::magenta>},
    {"ReplayBtn.png", 100, 100, iconPicture<Glyph::Replay, pal::magenta>},
    {"Levelbg.png", 1024, 1024, drawWith<drawLevelBackground, BandView::Scene>},
    {"Levelbg_TallBand.png", 1024, 1024, drawWith<drawLevelBackground, BandView::Tall>},
    {"Levelbg_WideBand.png", 1024, 1024, drawWith<drawLevelBackground, BandView::Wide>},
    {"RateusPopup.png", 590, 460, drawRatePopup},
    {"RateusStar.png", 80, 80, drawRateStar},
    {"Pop_RateusBtn.png", 240, 90, drawRateButton},
    {"LoadingScreen.png", 1024, 1024, drawWith<drawLoadingBackground, BandView::Scene>},
    {"LoadingScreen_TallBand.png", 1024, 1024, drawWith<drawLoadingBackground, BandView::Tall>},
    {"LoadingScreen_WideBand.png", 1024, 1024, drawWith<drawLoadingBackground, BandView::Wide>},
    {"LoadingText.png", 210, 64, drawLoadingText},
    {"LoadingTextDot.png", 12, 12, drawLoadingDot},
    {"WebIcon-192.png", 192, 192, drawWebIcon},
    {"WebIcon-512.png", 512, 512, drawWebIcon},
};

}  // namespace

void registerMenus(Registry& r) {
    r.pictureTable(kPictures);
    for (int n = 1; n <= 9; ++n) {
        r.picture("Level" + std::to_string(n) + ".png", 150, 190,
                  [n](cairo_t* cr, int w, int h) { drawLevelTag(cr, w, h, n); });
        r.picture("BigLevel" + std::to_string(n) + ".png", kCardW, kCardH,
                  [n](cairo_t* cr, int w, int h) { drawBigLevel(cr, w, h, n); });
        r.picture("LevelName" + std::to_string(n) + ".png", 360, 96,
                  [n](cairo_t* cr, int w, int h) { drawLevelName(cr, w, h, n); });
    }
}

}  // namespace res
