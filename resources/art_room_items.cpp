// The living room's ten decoration slots, five variants each, and their panel thumbnails. Each
// variant fills its slot's frame (art_room.h) the same way: standing pieces touch the bottom edge
// (the floor), the hanging lamp's chain starts at the top edge, wide pieces keep clear of the
// sofa in the middle of the room.
#include "resources/art_room_items.h"

#include <algorithm>

namespace res::room {

using namespace draw;

void glow(cairo_t* cr, double cx, double cy, double r, double strength) {
    circlePath(cr, cx, cy, r);
    fillRadial(cr, cx, cy, r, withAlpha(kGlow, strength), withAlpha(kGlow, 0));
}
void flame(cairo_t* cr, double cx, double by, double h) {
    glow(cr, cx, by - h * 0.5, h * 1.3, 0.5);
    petalPath(cr, cx, by, h, h * 0.55, 0);
    fill(cr, pal::marigold);
    petalPath(cr, cx, by, h * 0.6, h * 0.3, 0);
    fill(cr, pal::goldLight);
}

void tassel(cairo_t* cr, double x, double y, Rgb c) {
    circlePath(cr, x, y, 5);
    fill(cr, c);
    for (int i = -2; i <= 2; ++i) strokeLine(cr, x, y, x + i * 2.5, y + 18, c, 2);
}

namespace {

using ItemFn = void (*)(cairo_t*, int, int, int);
constexpr ItemFn kItemDraw[kSlots] = {drawFloor,     drawWallArt,   drawSofa,     drawTable,   drawHangingLamp,
                                      drawSideboard, drawFootstool, drawWallArch, drawCeiling, drawSideTables};

}  // namespace

void drawSlotItem(cairo_t* cr, int slot, int v) {
    const SlotFrame& f = kSlotFrames[slot];
    kItemDraw[slot](cr, f.w, f.h, v);
}

void drawSlotThumb(cairo_t* cr, int slot, int v, int w, int h) {
    const Crop& c = kSlotFrames[slot].thumb;
    const double s = std::min(w / c.w, h / c.h) * 0.94;
    scoped(cr, [&] {
        cairo_translate(cr, (w - c.w * s) / 2, (h - c.h * s) / 2);
        cairo_scale(cr, s, s);
        cairo_rectangle(cr, 0, 0, c.w, c.h);
        cairo_clip(cr);
        cairo_translate(cr, -c.x, -c.y);
        drawSlotItem(cr, slot, v);
    });
}

}  // namespace res::room
