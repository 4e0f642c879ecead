// The makeup studio's and dress-up's scenery: backgrounds, tool and item panels, page buttons,
// the video lock badge, the cook and competition buttons, and every tool and item icon. Icons
// show the very item they apply, drawn by the same functions as the bride's parts.
#include <cmath>

#include "resources/art_bride.h"

namespace res::bride {
namespace {

using namespace draw;

using Paint = std::function<void(cairo_t*)>;

// A crop of layer space: what an icon shows.
struct Crop {
    double x, y, w, h;  // rectangle in layer space (y down)
};

constexpr Rgb kVelvet = hex(0x8E2440);

// A tile with a gold rim, and the crop drawn fitted inside it; a short tile keeps a narrower rim
// of cloth round its picture.
void tileWith(cairo_t* cr, int w, int h, bool velvet, const Crop& c, const Paint& paint) {
    framedPanel(cr, 2, 2, w - 4, h - 4, 22, velvet ? kVelvet : pal::ivory);
    const double pad = std::min(16.0, h * 0.12), iw = w - 2 * pad, ih = h - 2 * pad - 4;
    const double s = std::min(iw / c.w, ih / c.h);
    cairo_save(cr);
    roundedRectPath(cr, pad, pad, iw, ih, 14);
    cairo_clip(cr);
    cairo_translate(cr, pad + iw / 2, pad + ih / 2);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -(c.x + c.w / 2), -(c.y + c.h / 2));
    paint(cr);
    cairo_restore(cr);
}

// A round glossy tool button with the tool's picture inside.
void toolButton(cairo_t* cr, int w, int h, Rgb base, const Crop& c, const Paint& paint) {
    const double r = std::min(w, h) / 2.0;
    roundButton(cr, w / 2.0, h / 2.0, r, base);
    const double inner = r * 1.3, s = std::min(inner / c.w, inner / c.h);
    cairo_save(cr);
    circlePath(cr, w / 2.0, h / 2.0, r * 0.78);
    cairo_clip(cr);
    circlePath(cr, w / 2.0, h / 2.0, r * 0.78);
    fillRadial(cr, w / 2.0, h / 2.0 - r * 0.3, r, pal::ivory, pal::cream);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -(c.x + c.w / 2), -(c.y + c.h / 2));
    paint(cr);
    cairo_restore(cr);
}

void faceWith(cairo_t* cr, const Paint& extra) {
    drawFace(cr);
    drawEyeballs(cr, 0);
    drawFaceOverlay(cr);
    drawEyeLashes(cr, 0);
    drawLips(cr, 0);
    extra(cr);
}

// What each makeup tool's icons show: the crop and the drawing of item n.
struct MakeupTool {
    Crop crop;                    // region of the bust
    bool velvet;                  // jewellery lies on a dark velvet tile so gold and pearls show
    int iconH;                    // item icon height
    void (*item)(cairo_t*, int);  // draws item n with its surroundings
};

void necklaceItem(cairo_t* cr, int n) { drawNecklace(cr, n); }
void longItem(cairo_t* cr, int n) { drawLongNecklace(cr, n); }
void earringItem(cairo_t* cr, int n) { drawEarrings(cr, n); }
void noseItem(cairo_t* cr, int n) {
    faceWith(cr, [n](cairo_t* k) { drawNoseRing(k, n); });
}
void bindiItem(cairo_t* cr, int n) {
    faceWith(cr, [n](cairo_t* k) { drawBindi(k, n); });
}
void hairItem(cairo_t* cr, int n) { drawHead(cr, n); }
void eyeItem(cairo_t* cr, int n) {
    drawFace(cr);
    drawEyeballs(cr, n);
    drawFaceOverlay(cr);
    drawEyeLashes(cr, 0);
}
void lashItem(cairo_t* cr, int n) {
    drawFace(cr);
    drawEyeballs(cr, 0);
    drawFaceOverlay(cr);
    drawEyeLashes(cr, n);
}
void shadowItem(cairo_t* cr, int n) {
    drawFace(cr);
    drawEyeballs(cr, 0);
    drawFaceOverlay(cr);
    drawEyeShadow(cr, n);
    drawEyeLashes(cr, 0);
}
void lipItem(cairo_t* cr, int n) {
    drawFace(cr);
    drawLips(cr, n);
}
void blushItem(cairo_t* cr, int n) {
    faceWith(cr, [n](cairo_t* k) { drawBlush(k, n); });
}

// Item tiles are wide and short: the studio shows them at 1.1 in slots 190 points apart, between
// page arrows whose edges lie 55 points beyond the outer slots; the long necklaces, two a page,
// get tiles twice as tall.
constexpr int kItemW = 150;
constexpr int kItemH = 88, kLongItemH = 176;

constexpr MakeupTool kMakeupTools[11] = {
    {{222, 636, 240, 190}, true, kItemH, necklaceItem}, {{196, 670, 300, 300}, true, kLongItemH, longItem},
    {{462, 448, 64, 110}, true, kItemH, earringItem},   {{326, 448, 80, 86}, false, kItemH, noseItem},
    {{286, 262, 110, 96}, false, kItemH, bindiItem},    {{110, 30, 480, 640}, false, kItemH, hairItem},
    {{370, 350, 120, 100}, false, kItemH, eyeItem},     {{384, 350, 100, 80}, false, kItemH, lashItem},
    {{384, 330, 100, 90}, false, kItemH, shadowItem},   {{290, 500, 104, 70}, false, kItemH, lipItem},
    {{380, 400, 160, 140}, false, kItemH, blushItem}};

// The item a tool icon shows, and its button colour.
constexpr int kToolSample[11] = {1, 1, 1, 3, 6, 1, 3, 5, 5, 1, 2};
constexpr Rgb kToolColour[11] = {pal::vermilion, pal::magenta, pal::teal,    pal::purple,    pal::vermilion, pal::brown,
                                 pal::teal,      pal::purple,  pal::magenta, pal::vermilion, pal::pink};

void dressItem(cairo_t* cr, int n) { drawDress(cr, n); }
void armletItem(cairo_t* cr, int n) {
    drawHands(cr);
    drawArmlet(cr, n);
}
void beltItem(cairo_t* cr, int n) { drawWaistBelt(cr, n); }

struct DressTool {
    Crop crop;                    // region of the body layer
    bool velvet;                  // shown on the dark velvet tile
    int iconH;                    // item icon height
    void (*item)(cairo_t*, int);  // draws item n
};
constexpr DressTool kDressTools[3] = {{{150, 200, 440, 800}, false, 230, dressItem},
                                      {{250, 270, 66, 64}, false, 150, armletItem},
                                      {{280, 376, 174, 56}, true, 150, beltItem}};

// ---- Scenery ----

void archPath(cairo_t* cr, double cx, double top, double halfW, double bottom) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - halfW, bottom);
    cairo_line_to(cr, cx - halfW, top + halfW * 0.9);
    cairo_curve_to(cr, cx - halfW, top + halfW * 0.2, cx - halfW * 0.2, top + halfW * 0.15, cx, top);
    cairo_curve_to(cr, cx + halfW * 0.2, top + halfW * 0.15, cx + halfW, top + halfW * 0.2, cx + halfW,
                   top + halfW * 0.9);
    cairo_line_to(cr, cx + halfW, bottom);
    cairo_close_path(cr);
}

void garlandStrings(cairo_t* cr, double x, double y0, double y1) {
    for (double y = y0; y < y1; y += 26) marigold(cr, x, y, 13, (int(y) / 26) % 2 ? pal::marigold : hex(0xFFD23F));
}

void drapes(cairo_t* cr, int w, int h, Rgb c) {
    for (int s : {-1, 1}) {
        const double x = s < 0 ? 0 : w;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + s * -220, 0);
        cairo_curve_to(cr, x + s * -150, 300, x + s * -250, 600, x + s * -180, h);
        cairo_line_to(cr, x, h);
        cairo_close_path(cr);
        fillLinear(cr, x, 0, darker(c, 0.3), x - s * 220, 0, lighter(c, 0.1));
        for (int i = 1; i < 4; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, x - s * 50 * i, 0);
            cairo_curve_to(cr, x - s * 40 * i, 300, x - s * 60 * i, 600, x - s * 40 * i, h);
            stroke(cr, withAlpha(darker(c, 0.4), 0.5), 6);
        }
    }
}

void makeupBackground(cairo_t* cr, int w, int h, BandView view) {
    verticalBackdrop(cr, w, h, hex(0xF9C6D3), hex(0xE46A8E));
    Prng rng(11);
    for (int i = 0; i < 60; ++i) {
        paisley(cr, rng.uniform(0, w), rng.uniform(0, h), 26, withAlpha(pal::white, 0.18),
                withAlpha(pal::magenta, 0.15), rng.uniform(0, 360));
    }
    // A gilded mirror arch frames the bride's head (once: the bands show the wall going on).
    if (view == BandView::Scene) {
        archPath(cr, 512 + 50, 180, 260, 760);
        fill(cr, darker(pal::gold, 0.1));
        archPath(cr, 512 + 50, 206, 234, 760);
        fillLinear(cr, 0, 200, hex(0xFFF4E8), 0, 760, hex(0xF6D2C4));
        archPath(cr, 512 + 50, 206, 234, 760);
        stroke(cr, pal::goldLight, 5);
        dotRing(cr, 562, 420, 0.01, 1, 1, pal::gold);
    }
    // Dressing table along the bottom.
    fillToFoot(cr, w, h, 760, hex(0xB5653A), hex(0x6B3E26), view);
    if (view != BandView::Tall) fillRect(cr, 0, 752, w, 14, pal::gold);
    // The drapes frame the scene (a band shows them wider: cut off, they would end in a seam).
    drapes(cr, w, h, pal::vermilion);
    garlandStrings(cr, 250, 0, 640);
    garlandStrings(cr, 774, 0, 640);
    // The festoon hangs from the top edge; turned over above it, it would close into a chain.
    if (view != BandView::Tall) festoon(cr, 0, w, 8, 60, 7, pal::marigold);
}

// A lamp hanging on its cord from the top edge at x.
void hangingLamp(cairo_t* cr, double lx) {
    cairo_new_path(cr);
    strokeLine(cr, lx, 0, lx, 150, pal::goldDark, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, lx - 34, 150);
    cairo_curve_to(cr, lx - 30, 210, lx + 30, 210, lx + 34, 150);
    cairo_close_path(cr);
    fillStroke(cr, pal::gold, pal::goldDark, 2);
    circlePath(cr, lx, 215, 14);
    fillRadial(cr, lx, 215, 40, withAlpha(pal::goldLight, 0.9), withAlpha(pal::marigold, 0));
}

void dressupBackground(cairo_t* cr, int w, int h, BandView view) {
    verticalBackdrop(cr, w, h, hex(0xFFF0D2), hex(0xF4C58A));
    // A carved teal-and-gold arch behind the figure (once: the bands show the wall going on).
    if (view == BandView::Scene) {
        archPath(cr, 512, 90, 250, 900);
        fill(cr, withAlpha(pal::teal, 0.9));
        archPath(cr, 512, 118, 222, 900);
        fillLinear(cr, 0, 118, hex(0xFFE7B8), 0, 900, hex(0xF3B874));
        Prng rng(23);
        for (int i = 0; i < 40; ++i) {
            flower(cr, rng.uniform(300, 724), rng.uniform(160, 860), 8, 6, withAlpha(pal::marigold, 0.35),
                   withAlpha(pal::vermilion, 0.3));
        }
        archPath(cr, 512, 118, 222, 900);
        stroke(cr, pal::gold, 8);
    }
    // A carpet with a row of flowers.
    fillToFoot(cr, w, h, 880, hex(0xB3202E), hex(0x6E1420), view);
    if (view != BandView::Tall) {
        for (double x = 20; x < w; x += 60) flower(cr, x, 950, 14, 8, withAlpha(pal::gold, 0.7), pal::marigold);
    }
    // Two lamps; above a tall window's scene only their cords go on up.
    for (int s : {-1, 1}) {
        const double lx = 512 + s * 330;
        if (view == BandView::Scene) hangingLamp(cr, lx);
        if (view == BandView::Tall) strokeLine(cr, lx, 0, lx, 200, pal::goldDark, 3);
    }
    // The drapes frame the scene (a band shows them wider: cut off, they would end in a seam).
    drapes(cr, w, h, pal::magenta);
    // The festoon hangs from the top edge; turned over above it, it would close into a chain.
    if (view != BandView::Tall) festoon(cr, 0, w, 6, 50, 8, pal::vermilion);
}

void nextArrow(cairo_t* cr, int w, int h) {
    roundButton(cr, w / 2.0, h / 2.0, std::min(w, h) / 2.0, pal::magenta);
    glyph(cr, Glyph::Next, w / 2.0 + 3, h / 2.0, w * 0.5, pal::white);
}

// The frame around the chosen tool and the item in use: a gold ring.
void inUseMark(cairo_t* cr, int w, int h) {
    roundedRectPath(cr, 5, 5, w - 10, h - 10, 26);
    stroke(cr, pal::goldDark, 10);
    roundedRectPath(cr, 5, 5, w - 10, h - 10, 26);
    stroke(cr, pal::goldLight, 5);
}

// The tick at the frame's corner, a picture of its own so that it stays round on a wide frame.
void inUseTick(cairo_t* cr, int w, int h) {
    circlePath(cr, w / 2.0, h / 2.0, w / 2.0 - 2);
    fillStroke(cr, pal::green, pal::white, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2.0 - 9, h / 2.0);
    cairo_line_to(cr, w / 2.0 - 2, h / 2.0 + 7);
    cairo_line_to(cr, w / 2.0 + 10, h / 2.0 - 7);
    stroke(cr, pal::white, 4);
}

// Drawn for 110 × 110.
void cookIcon(cairo_t* cr, int w, int h) {
    roundButton(cr, w / 2.0, h / 2.0, std::min(w, h) / 2.0, pal::marigold);
    const double cx = w / 2.0, cy = h / 2.0 + 6;
    // A kadai with a steaming dosa.
    cairo_new_path(cr);
    cairo_arc_negative(cr, cx, cy - 6, 30, kPi, 0);
    cairo_close_path(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 32, cy - 6);
    cairo_curve_to(cr, cx - 28, cy + 24, cx + 28, cy + 24, cx + 32, cy - 6);
    cairo_close_path(cr);
    fillStroke(cr, hex(0x4A4A4A), hex(0x222222), 2);
    ellipsePath(cr, cx, cy - 6, 26, 7);
    fill(cr, hex(0xE8A33A));
    for (int s : {-1, 1}) {
        ellipsePath(cr, cx + s * 38, cy - 4, 8, 4);
        fill(cr, hex(0x333333));
    }
    for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + i * 12, cy - 18);
        cairo_curve_to(cr, cx + i * 12 - 6, cy - 28, cx + i * 12 + 6, cy - 34, cx + i * 12, cy - 44);
        stroke(cr, withAlpha(pal::white, 0.9), 3);
    }
}

void competitionIcon(cairo_t* cr, int w, int h) {
    roundButton(cr, w / 2.0, h / 2.0, std::min(w, h) / 2.0, pal::magenta);
    const double cx = w / 2.0, cy = h / 2.0;
    // A golden trophy with a star.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 24, cy - 26);
    cairo_line_to(cr, cx + 24, cy - 26);
    cairo_curve_to(cr, cx + 24, cy + 2, cx + 10, cy + 8, cx + 5, cy + 10);
    cairo_line_to(cr, cx + 6, cy + 20);
    cairo_line_to(cr, cx + 16, cy + 26);
    cairo_line_to(cr, cx - 16, cy + 26);
    cairo_line_to(cr, cx - 6, cy + 20);
    cairo_line_to(cr, cx - 5, cy + 10);
    cairo_curve_to(cr, cx - 10, cy + 8, cx - 24, cy + 2, cx - 24, cy - 26);
    cairo_close_path(cr);
    fillStroke(cr, pal::gold, pal::goldDark, 2.5);
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + s * 26, cy - 14, 9, s < 0 ? 1.2 : -1.4, s < 0 ? 5 : 1.9);
        stroke(cr, pal::goldDark, 4);
    }
    starPath(cr, cx, cy - 12, 10, 4.5, 5);
    fill(cr, pal::white);
}

}  // namespace

void registerPanels(Registry& r) {
    r.picture("Makeup Bg.png", 1024, 1024, drawWith<makeupBackground, BandView::Scene>);
    r.picture("Makeup Bg_TallBand.png", 1024, 1024, drawWith<makeupBackground, BandView::Tall>);
    r.picture("Makeup Bg_WideBand.png", 1024, 1024, drawWith<makeupBackground, BandView::Wide>);
    r.picture("DV_Bg.png", 1024, 1024, drawWith<dressupBackground, BandView::Scene>);
    r.picture("DV_Bg_TallBand.png", 1024, 1024, drawWith<dressupBackground, BandView::Tall>);
    r.picture("DV_Bg_WideBand.png", 1024, 1024, drawWith<dressupBackground, BandView::Wide>);
    r.picture("panel.png", 768, 180,
              [](cairo_t* cr, int w, int h) { framedPanel(cr, 0, 0, w, h + 30, 30, hex(0xFCE4EC)); });
    r.picture("side panel.png", 176, 720,
              [](cairo_t* cr, int w, int h) { framedPanel(cr, 0, 0, w, h, 30, hex(0xFCE4EC)); });
    r.picture("Panel_next.png", 96, 96, nextArrow);
    r.picture("ItemInUseMark.png", 160, 160, inUseMark);
    r.picture("ItemInUseTick.png", 40, 40, inUseTick);
    // The badge is as large as the smallest icon it sits on (centred on it), and its lock sits in
    // the upper right corner so the item stays visible under it.
    r.picture("VideoLock.png", kItemW, kItemH, [](cairo_t* cr, int w, int) { lockBadge(cr, w - 30, 26, 44); });
    // Small enough to stay on screen in the studio's top right corner (718, 974).
    r.picture("CookIcon.png", 90, 90, scaledFrom<cookIcon, 110, 110>);
    r.picture("CompetitionBtn.png", 96, 96, competitionIcon);

    for (int t = 1; t <= 11; ++t) {
        const MakeupTool& tool = kMakeupTools[t - 1];
        const int sample = kToolSample[t - 1];
        const Rgb colour = kToolColour[t - 1];
        r.picture(numbered("MV_panel_tools_", t), 160, 160, [tool, sample, colour](cairo_t* cr, int w, int h) {
            toolButton(cr, w, h, colour, tool.crop, [&](cairo_t* k) { tool.item(k, sample); });
        });
        for (int n = 1; n <= 10; ++n) {
            r.picture("MV_panelItem_" + std::to_string(t) + "_" + std::to_string(n) + ".png", kItemW, tool.iconH,
                      [tool, n](cairo_t* cr, int w, int h) {
                          tileWith(cr, w, h, tool.velvet, tool.crop, [&](cairo_t* k) { tool.item(k, n); });
                      });
        }
    }
    for (int t = 2; t <= 4; ++t) {
        const DressTool& tool = kDressTools[t - 2];
        r.picture(numbered("DV_Panel_item_", t), 160, 160, [tool](cairo_t* cr, int w, int h) {
            toolButton(cr, w, h, pal::teal, tool.crop, [&](cairo_t* k) { tool.item(k, 1); });
        });
        for (int n = 1; n <= 10; ++n) {
            r.picture("DV_panelItem" + std::to_string(t) + "_" + std::to_string(n) + ".png", 150, tool.iconH,
                      [tool, n](cairo_t* cr, int w, int h) {
                          tileWith(cr, w, h, tool.velvet, tool.crop, [&](cairo_t* k) { tool.item(k, n); });
                      });
        }
    }
}

}  // namespace res::bride
