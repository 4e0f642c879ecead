// The garland-and-hands family: the hair garland scene (the bride seen from behind, four garland
// pieces in ten designs, four tools) here, and the hand and leg ornaments in their own file.
#include "resources/art_garland_hands.h"

#include <cmath>
#include <string>

#include "resources/art_bride.h"
#include "resources/art_wedding.h"

namespace res {

void registerGarlandHands(Registry& r) {
    adorn::registerGarland(r);
    adorn::registerLimbs(r);
}

}  // namespace res

namespace res::adorn {
namespace {

using namespace draw;

// The bride's hair seen from behind, in design space (y down).
constexpr double kHeadX = 500, kHeadY = 125, kHeadR = 150;
constexpr double kBunX = 500, kBunY = 176, kBunR = 60;
constexpr double kBraidEndY = 604;
// Where the skirt ends, below the picture: deeper than a tall window's band reaches.
constexpr double kSkirtEndY = 1400;
constexpr Rgb kHairDark = hex(0x24140E);
constexpr Rgb kHairLight = hex(0x4A2A1C);

enum class Bloom { Jasmine, Rose, Marigold, Orchid, Mixed };

struct GarlandStyle {
    Bloom bloom;      // the flower the strings are made of
    uint32_t main;    // its colour
    uint32_t second;  // alternate flowers and buds
    uint32_t metal;   // gold or silver of the brooch and the tassel caps
    uint32_t stone;   // the brooch's enamel and the tassel cap's stone, no two designs alike
};
constexpr GarlandStyle kGarland[11] = {{},
                                       {Bloom::Jasmine, 0xFFFFFF, 0xFFF6E0, 0xE8B530, 0xC8102E},
                                       {Bloom::Rose, 0xC8102E, 0xFFFFFF, 0xE8B530, 0x1E8449},
                                       {Bloom::Marigold, 0xFFA21F, 0xFFD23F, 0xE8B530, 0xD6246E},
                                       {Bloom::Orchid, 0x9B59B6, 0xF3E5F5, 0xC0C6CF, 0x6A2C91},
                                       {Bloom::Mixed, 0xFFFFFF, 0xC8102E, 0xE8B530, 0xFF7A1A},
                                       {Bloom::Rose, 0xF48FB1, 0xFFF6E0, 0xE8A090, 0xF48FB1},
                                       {Bloom::Jasmine, 0xFFF6E0, 0xFFA21F, 0xE8B530, 0x138D90},
                                       {Bloom::Marigold, 0xFF7A00, 0xC8102E, 0xE8B530, 0x1F3F9F},
                                       {Bloom::Mixed, 0xFFD23F, 0xD6246E, 0xC0C6CF, 0x26262B},
                                       {Bloom::Orchid, 0xD6246E, 0xFFFFFF, 0xE8B530, 0xFFFFFF}};

// Jasmine flowers with closed buds between them.
void bloomJasmine(cairo_t* cr, const GarlandStyle& st, double x, double y, double r, Rgb c, int i) {
    if (i % 2) {  // a closed bud between open flowers
        ellipsePath(cr, x, y, r * 0.45, r * 0.7);
        fillStroke(cr, c, hex(0xD8CFC0), 1);
    } else {
        flower(cr, x, y, r, 5, c, hex(0xF3E3A0), i * 37.0);
    }
}

// Roses.
void bloomRose(cairo_t* cr, const GarlandStyle& st, double x, double y, double r, Rgb c, int i) {
    flower(cr, x, y, r, 8, c, darker(c, 0.3), i * 21.0);
    circlePath(cr, x, y, r * 0.45);
    stroke(cr, darker(c, 0.35), 1.5);
}

// Marigolds.
void bloomMarigold(cairo_t* cr, const GarlandStyle& st, double x, double y, double r, Rgb c, int i) {
    marigold(cr, x, y, r, c);
}

// Orchids.
void bloomOrchid(cairo_t* cr, const GarlandStyle& st, double x, double y, double r, Rgb c, int i) {
    flower(cr, x, y, r, 5, c, pal::goldLight, 36.0 + i * 11);
}

// Marigolds and flowers in turn.
void bloomMixed(cairo_t* cr, const GarlandStyle& st, double x, double y, double r, Rgb c, int i) {
    if (i % 2) {
        marigold(cr, x, y, r * 0.9, hex(st.second));
    } else {
        flower(cr, x, y, r * 0.9, 5, hex(st.main), pal::goldLight, i * 29.0);
    }
}

// The flowers in Bloom's order: the i-th of a string, of radius r at (x, y), mostly in colour c.
using BloomFn = void (*)(cairo_t* cr, const GarlandStyle& st, double x, double y, double r, Rgb c, int i);
constexpr BloomFn kBlooms[] = {bloomJasmine, bloomRose, bloomMarigold, bloomOrchid, bloomMixed};

void bloom(cairo_t* cr, const GarlandStyle& st, double x, double y, double r, int i) {
    const Rgb c = hex(i % 3 == 2 ? st.second : st.main);
    kBlooms[int(st.bloom)](cr, st, x, y, r, c, i);
}

// Piece 1: a crescent string below the bun with strands falling along the braid.
void drawCrescent(cairo_t* cr, int n) {
    const GarlandStyle& st = kGarland[n];
    for (int strand = -1; strand <= 1; ++strand) {
        for (int k = 0; k < 5; ++k) bloom(cr, st, kBunX + strand * 22, 262 + k * 13, 7, k + strand);
    }
    const int count = 13;
    for (int i = 0; i < count; ++i) {
        const double a = kPi * (0.08 + 0.84 * i / (count - 1));
        bloom(cr, st, kBunX - 82 * std::cos(a), kBunY + 18 + 66 * std::sin(a), 13, i);
    }
}

// Piece 2: a jewelled brooch pinned into the top of the bun, its petals enamelled in the design's
// stone colour round a metal centre.
void drawBrooch(cairo_t* cr, int n) {
    const GarlandStyle& st = kGarland[n];
    const double x = 488, y = 152;
    const Rgb metal = hex(st.metal);
    softShadow(
        cr, [&](cairo_t* c) { circlePath(c, x, y, 36); }, 2, 4, 5, 0.35);
    for (int i = 0; i < 12; ++i) petalPath(cr, x, y, 40, 16, i * 30.0 + n * 7);
    fillStroke(cr, lighter(hex(st.stone), 0.15), metal, 2.5);
    circlePath(cr, x, y, 26);
    fillStroke(cr, lighter(metal, 0.2), darker(metal, 0.35), 1.5);
    gem(cr, x, y, 15, hex(st.stone));
    dotRing(cr, x, y, 22, 12, 2.4, n % 2 ? pal::white : hex(st.second));
}

// Piece 3: the tassel that finishes the braid, three strings of bells.
void drawTassel(cairo_t* cr, int n) {
    const GarlandStyle& st = kGarland[n];
    const Rgb metal = hex(st.metal);
    const double x = 499, top = kBraidEndY - 14;
    auto cap = [x, top](cairo_t* c) { trapezoidPath(c, x, top, 26, top + 46, 18); };
    shadedShape(cr, cap, metal, top, top + 46, true);
    gem(cr, x, top + 22, 9, hex(st.stone));
    for (int s = -1; s <= 1; ++s) {
        const double sx = x + s * 26;
        strokeLine(cr, x + s * 12, top + 46, sx, top + 140, metal, 3);
        for (int k = 0; k < 3; ++k) bloom(cr, st, x + s * (12 + k * 4.7), top + 66 + k * 26, 9, k + s);
        // A bell and a silk tuft at the end of each string.
        cairo_move_to(cr, sx - 14, top + 160);
        cairo_curve_to(cr, sx - 14, top + 136, sx + 14, top + 136, sx + 14, top + 160);
        cairo_close_path(cr);
        fillStroke(cr, metal, darker(metal, 0.35), 1.2);
        for (int f = -3; f <= 3; ++f) {
            cairo_move_to(cr, sx + f * 3, top + 160);
            cairo_line_to(cr, sx + f * 4.5, top + 196);
        }
        stroke(cr, hex(st.stone), 2.4);
    }
}

// Piece 4: a full ring of flowers around the bun.
void drawRing(cairo_t* cr, int n) {
    const GarlandStyle& st = kGarland[n];
    const int count = 16;
    for (int i = 0; i < count; ++i) {
        const double a = i * 2 * kPi / count;
        petalPath(cr, kBunX + 74 * std::cos(a), kBunY + 74 * std::sin(a), 14, 7, a * 57.3 + 135);
        fill(cr, pal::green);
    }
    for (int i = 0; i < count; ++i) {
        const double a = i * 2 * kPi / count + 0.2;
        bloom(cr, st, kBunX + 70 * std::cos(a), kBunY + 70 * std::sin(a), 14, i);
    }
}

void drawBrideBack(cairo_t* cr) {
    const double x = kHeadX;
    // Shoulders and back in a red blouse with a gold border, then the skirt.
    // The skirt goes on past the picture's foot, for the band below it in a tall window.
    static constexpr OutlineStep kBackHalf[] = {curveStep(150, 320, 230, 340, 250, 420), lineStep(230, 1030),
                                                lineStep(218, kSkirtEndY)};
    auto back = [x](cairo_t* c) { mirroredOutlinePath(c, x, {60, 300, kBackHalf}); };
    softShadow(cr, back, 0, 6, 10, 0.3);
    back(cr);
    fill(cr, kSkin);
    scoped(cr, [&] {
        back(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, x - 260, 340, 520, 230);
        fillLinear(cr, 0, 340, hex(0xD7262E), 0, 570, hex(0xA3161E));
        fillRect(cr, x - 260, 560, 520, 12, pal::gold);
        cairo_rectangle(cr, x - 260, 660, 520, kSkirtEndY - 660);
        fillLinear(cr, 0, 660, hex(0xC8102E), 0, 1024, hex(0x7A1F2B));
        fillRect(cr, x - 260, 660, 520, 16, pal::gold);
        for (int k = 0; k < 9; ++k)
            flower(cr, x - 200 + k * 50, 760 + (k % 2) * 60, 10, 5, pal::goldLight, pal::vermilion);
    });
    roundedRectPath(cr, x - 55, 230, 110, 100, 30);
    fill(cr, hex(0xD9966C));
    // The braid from the bun to its end.
    for (int k = 0; k < 15; ++k) {
        const double y = 232 + k * 25, hw = 32 - k * 1.0;
        for (int s : {-1, 1}) {
            ellipsePath(cr, x + s * hw * 0.45, y + 12, hw * 0.62, 16);
            fillRadial(cr, x + s * hw * 0.3, y + 6, hw, kHairLight, kHairDark);
        }
    }
    // The head with the hair combed back into the bun.
    circlePath(cr, x, kHeadY, kHeadR);
    fillRadial(cr, x - 40, kHeadY - 60, kHeadR * 1.3, kHairLight, kHairDark);
    for (int i = -6; i <= 6; ++i) {
        cairo_move_to(cr, x + i * 22, kHeadY - kHeadR + 10);
        cairo_curve_to(cr, x + i * 18, 60, x + i * 8, 120, kBunX + i * 4, kBunY - 40);
        stroke(cr, withAlpha(hex(0x6B4A38), 0.5), 2);
    }
    circlePath(cr, kBunX, kBunY, kBunR);
    fillRadial(cr, kBunX - 16, kBunY - 20, kBunR * 1.2, hex(0x5A3626), kHairDark);
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, kBunX, kBunY, kBunR * (0.25 + i * 0.15), i * 1.1, i * 1.1 + 3.6);
        stroke(cr, withAlpha(hex(0x7A5442), 0.6), 2);
    }
}

void garlandBackground(cairo_t* cr, int w, int h, BandView view) {
    verticalBackdrop(cr, w, h, hex(0xFDE2C8), hex(0xF3A6A0));
    // A carved mirror frame behind the bride (not in the bands: the frame and the bride are one).
    if (view == BandView::Scene) {
        ellipsePath(cr, 628, 330, 330, 300);
        fillRadial(cr, 628, 280, 360, hex(0xFFF6E0), hex(0xF7D9C0));
        ellipsePath(cr, 628, 330, 330, 300);
        stroke(cr, pal::gold, 18);
    }
    // Hanging jasmine at the sides.
    for (double x : {40.0, 980.0}) {
        for (int k = 0; k < 16; ++k) flower(cr, x, 30 + k * 42, 14, 5, pal::white, pal::goldLight, k * 20.0);
    }
    // The festoon hangs from the top edge; turned over above it, it would close into a chain.
    if (view != BandView::Tall) festoon(cr, 0, w, 0, 56, 9, pal::marigold);
    const auto bride = [cr] {
        cairo_translate(cr, kBgOffsetX, 0);
        drawBrideBack(cr);
    };
    if (view == BandView::Scene) scoped(cr, bride);
    // Above and below a tall window's scene the bride goes on: the top of her head, her skirt.
    if (view == BandView::Tall) {
        mirroredAcrossRow(cr, 0, bride);
        mirroredAcrossRow(cr, h, bride);
    }
}

struct Piece {
    double x, yUp;                // sprite position in the scene
    int w, h;                     // picture size
    void (*draw)(cairo_t*, int);  // design n
    double iconSpan;              // how much of the hair the tool icon shows
};
constexpr Piece kPieces[4] = {{506, 813, 260, 220, drawCrescent, 240},
                              {488, 872, 120, 120, drawBrooch, 110},
                              {499, 340, 160, 240, drawTassel, 230},
                              {500, 849, 200, 200, drawRing, 200}};

}  // namespace

void registerGarland(Registry& r) {
    r.picture("G_bg.png", 1024, 1024, drawWith<garlandBackground, BandView::Scene>);
    r.picture("G_bg_TallBand.png", 1024, 1024, drawWith<garlandBackground, BandView::Tall>);
    r.picture("G_bg_WideBand.png", 1024, 1024, drawWith<garlandBackground, BandView::Wide>);
    for (int k = 0; k < 4; ++k) {
        const Piece pc = kPieces[k];
        for (int n = 1; n <= 10; ++n) {
            const std::string name = "G_Panel" + std::to_string(k + 1) + "_UI" + std::to_string(n) + ".png";
            bride::addPart(r, name, pc.w, pc.h, pc.x, pc.yUp, [pc, n](cairo_t* cr) { pc.draw(cr, n); });
        }
        r.picture(bride::numbered("G_PanelTool", k + 1), 170, 170, [pc, k](cairo_t* cr, int w, int h) {
            wedding::roundIcon(cr, w, h, hex(kToolColour[k]), pc.x, 1024 - pc.yUp, pc.iconSpan, [pc](cairo_t* c) {
                drawBrideBack(c);
                pc.draw(c, 1);
            });
        });
    }
}

}  // namespace res::adorn
