// The living room: its background, fixed furniture and pillars, the plus markers, the star
// balance panel and buttons, the decoration panel with its boxes, the not-enough-stars popup,
// the room photo's buttons, and the ten slots' items with their thumbnails (art_room_items.cpp).
#include "resources/art_room.h"

#include <cmath>
#include <string>

#include "resources/Draw.h"

namespace res {

namespace {

using namespace draw;
using namespace room;

constexpr Rgb kWall = hex(0xF7D9B5);        // warm peach plaster
constexpr Rgb kWallLow = hex(0xE9B98C);     // the wall below the rail
constexpr Rgb kFloorStone = hex(0xE6CFAE);  // the bare floor before a floor is bought

// Background x of a room x, and background y of a room y (portrait; art_room.h).
constexpr double bgX(double roomX) { return roomX - kBgCentreX + kBgWidth / 2.0; }
constexpr double bgY(double roomY) { return kBgHeight - roomY; }

// ---- The empty room ----

// Above and below a tall window's room the ceiling and the bare floor go on, without a second
// cornice turned over above it.
void drawRoomBands(cairo_t* cr, int w, int h) {
    const double ceil = bgY(kCeilingY), floor = bgY(kFloorY);
    mirroredAcrossRow(cr, 0, [&] {
        cairo_rectangle(cr, 0, -0.5 * h, w, 0.5 * h);
        fillLinear(cr, 0, 0, hex(0xFFF3DE), 0, ceil, hex(0xF3DDBE));
    });
    fillToFoot(cr, w, h, floor, darker(kFloorStone, 0.15), lighter(kFloorStone, 0.1), BandView::Tall);
}

void drawRoomBackground(cairo_t* cr, int w, int h) {
    const double ceil = bgY(kCeilingY), floor = bgY(kFloorY), rail = bgY(430);
    cairo_rectangle(cr, 0, 0, w, ceil);
    fillLinear(cr, 0, 0, hex(0xFFF3DE), 0, ceil, hex(0xF3DDBE));
    cairo_rectangle(cr, 0, ceil, w, rail - ceil);
    fillLinear(cr, 0, ceil, lighter(kWall, 0.15), 0, rail, kWall);
    // A faint paisley print on the upper wall.
    for (double y = ceil + 60; y < rail - 30; y += 110)
        for (double x = 40 + (static_cast<int>(y / 110) % 2) * 60; x < w; x += 120)
            paisley(cr, x, y, 36, withAlpha(pal::marigold, 0.16), withAlpha(pal::vermilion, 0.12), 25);
    cairo_rectangle(cr, 0, rail, w, floor - rail);
    fillLinear(cr, 0, rail, kWallLow, 0, floor, darker(kWallLow, 0.12));
    fillRect(cr, 0, rail - 8, w, 14, hex(0xB5733C));
    fillRect(cr, 0, ceil - 8, w, 16, hex(0xD9A35B));
    // Pools of light on the wall.
    for (double x : {bgX(-418), bgX(385), bgX(1204)}) {
        ellipsePath(cr, x, ceil + 200, 300, 260);
        fillRadial(cr, x, ceil + 200, 300, {1, 1, 0.9, 0.28}, {1, 1, 0.9, 0});
    }
    // The bare floor and its skirting.
    cairo_rectangle(cr, 0, floor, w, h - floor);
    fillLinear(cr, 0, floor, darker(kFloorStone, 0.15), 0, h, lighter(kFloorStone, 0.1));
    for (int i = 1; i < 6; ++i) {
        double y = floor + i * i * 11.0;
        strokeLine(cr, 0, y, w, y, withAlpha(darker(kFloorStone, 0.3), 0.4), 2);
    }
    fillRect(cr, 0, floor - 10, w, 14, hex(0x8B5A2B));
}

// The fixed pieces: a bench in the left nook, two tall plants at the ends and a rangoli on
// the floor. The picture is centred on the background, 2348 wide (the room's x -790 to 1558).
constexpr double kFurnitureLeft = -790;
constexpr int kFurnitureW = 2348, kFurnitureH = 1024;
constexpr double fX(double roomX) { return roomX - kFurnitureLeft; }

void tallPlant(cairo_t* cr, double cx, double by) {
    ellipsePath(cr, cx, by - 4, 70, 9);
    fillRadial(cr, cx, by - 4, 70, {0, 0, 0, 0.25}, {0, 0, 0, 0});
    for (int i = 0; i < 11; ++i) {
        petalPath(cr, cx, by - 100, 190 - std::abs(i - 5) * 14, 34, -75 + i * 15);
        fill(cr, i % 2 ? pal::green : pal::leaf);
    }
    trapezoidPath(cr, cx, by - 110, 50, by, 36);
    fillLinear(cr, cx - 50, 0, hex(0xC8643C), cx + 50, 0, hex(0x8E3E22));
    for (int i = 0; i < 3; ++i) {
        circlePath(cr, cx - 24 + i * 24, by - 60, 7);
        fill(cr, pal::gold);
    }
}

void drawFurniture(cairo_t* cr, int w, int h) {
    // A carved bench under the left arch, with a striped cushion.
    const double bx = fX(-484), by = bgY(250);
    ellipsePath(cr, bx, by - 4, 150, 10);
    fillRadial(cr, bx, by - 4, 150, {0, 0, 0, 0.25}, {0, 0, 0, 0});
    for (double lx : {bx - 120, bx + 120}) {
        cairo_rectangle(cr, lx - 10, by - 70, 20, 70);
        fillLinear(cr, lx - 10, 0, hex(0x9A6233), lx + 10, 0, hex(0x5C3A21));
    }
    shadedRect(cr, bx - 145, by - 92, 290, 28, 6, hex(0x8B5A2B));
    for (int i = 0; i < 6; ++i) {
        fillRect(cr, bx - 135 + i * 45, by - 118, 45, 28, i % 2 ? pal::teal : pal::marigold);
    }
    dotBorder(cr, bx - 135, by - 118, 270, 28, 4, 16, 2.2, pal::gold);
    tallPlant(cr, fX(-720), bgY(245));
    tallPlant(cr, fX(1500), bgY(245));
    // A rangoli on the floor between the table and the footstool, seen in perspective.
    scoped(cr, [&] {
        cairo_translate(cr, fX(840), bgY(120));
        cairo_scale(cr, 1, 0.36);
        const Rgb rings[] = {pal::magenta, pal::marigold, pal::teal, pal::vermilion};
        for (int ring = 4; ring >= 1; --ring) {
            for (int i = 0; i < 12; ++i) petalPath(cr, 0, 0, ring * 30.0, ring * 14.0, i * 30 + ring * 15);
            fill(cr, rings[ring - 1]);
        }
        circlePath(cr, 0, 0, 18);
        fill(cr, pal::gold);
        dotRing(cr, 0, 0, 136, 36, 5, pal::white);
    });
}

// A carved ivory pillar shaft between x0 and x0 + w, over the given rows.
void pillarShaft(cairo_t* cr, double x0, double w, double y0, double y1) {
    cairo_rectangle(cr, x0, y0, w, y1 - y0);
    fillLinear(cr, x0, 0, hex(0xFFF8EA), x0 + w, 0, hex(0xD9C3A0));
    for (int i = 1; i < 4; ++i) {
        strokeLine(cr, x0 + i * w / 4, y0, x0 + i * w / 4, y1, withAlpha(hex(0xB79A6E), 0.6), 2);
    }
}

constexpr double kPillarW = 80;
constexpr double pillarX(int side) { return kPillarPictureW / 2.0 + (side ? kPillarOffset : -kPillarOffset); }

void drawPillars(cairo_t* cr, int w, int h) {
    const double floor = bgY(kFloorY) + 16, capital = bgY(kCeilingY) + 30;
    for (int side = 0; side < 2; ++side) {
        const double cx = pillarX(side), x0 = cx - kPillarW / 2;
        pillarShaft(cr, x0, kPillarW, 0, floor - 50);
        for (double y = capital + 140; y < floor - 80; y += 150) {  // gold bands with a gem
            fillRect(cr, x0 - 2, y, kPillarW + 4, 12, pal::gold);
            gem(cr, cx, y + 6, 8, y < 400 ? pal::vermilion : pal::teal);
        }
        // Capital under the ceiling and the base on the floor.
        roundedRectPath(cr, x0 - 18, capital, kPillarW + 36, 26, 6);
        fillLinear(cr, 0, capital, pal::goldLight, 0, capital + 26, pal::goldDark);
        for (int i = 0; i < 5; ++i) {
            petalPath(cr, cx - 36 + i * 18, capital + 26, 26, 14, 180);
            fill(cr, pal::gold);
        }
        roundedRectPath(cr, x0 - 14, floor - 54, kPillarW + 28, 20, 4);
        fill(cr, pal::gold);
        roundedRectPath(cr, x0 - 24, floor - 34, kPillarW + 48, 34, 4);
        fillLinear(cr, 0, floor - 34, hex(0xFFF8EA), 0, floor, hex(0xC9B08A));
    }
}

// The top of the pillars, stretched five times upwards into the band above the room.
void drawPillarTop(cairo_t* cr, int w, int h) {
    for (int side = 0; side < 2; ++side) pillarShaft(cr, pillarX(side) - kPillarW / 2, kPillarW, 0, h);
}

// ---- Markers, balance and room buttons ----

void drawPlusMarker(cairo_t* cr, int w, int h) {
    circlePath(cr, w / 2.0, h / 2.0, w / 2.0);
    fillRadial(cr, w / 2.0, h / 2.0, w / 2.0, withAlpha(pal::white, 0.8), withAlpha(pal::white, 0));
    iconButton(cr, w - 12, h - 12, pal::marigold, Glyph::Plus);
}

// The count stands at x 175 and is shrunk to 160 points when wider, so its dark window spans that
// room with a margin on each side and the star keeps to the left of it.
constexpr double kCountX = 175, kCountRoom = 160, kCountMargin = 9;

void drawStarPanel(cairo_t* cr, int w, int h) {
    const PathFn body = [=](cairo_t* k) { roundedRectPath(k, 26, 12, w - 32, h - 26, (h - 26) / 2.0); };
    softShadow(cr, body, 0, 3, 4);
    body(cr);
    fillLinear(cr, 0, 12, pal::vermilion, 0, h - 14, pal::maroon);
    body(cr);
    stroke(cr, pal::gold, 5);
    const double half = kCountRoom / 2 + kCountMargin;
    roundedRectPath(cr, kCountX - half, 26, 2 * half, h - 52, (h - 52) / 2.0);
    fill(cr, withAlpha(pal::black, 0.25));
    goldStar(cr, 46, h / 2.0, 42);
}

// A frying pan with a star in it: cooking earns stars.
void drawCookButton(cairo_t* cr, int w, int h) {
    const double c = w / 2.0;
    roundButton(cr, c, c, c - 2, pal::green);
    scoped(cr, [&] {
        cairo_translate(cr, c, c);
        cairo_rotate(cr, -0.5);
        roundedRectPath(cr, 24, -8, 40, 16, 8);
        fill(cr, pal::brown);
    });
    circlePath(cr, c - 8, c + 4, 40);
    fill(cr, hex(0x3A3A3A));
    circlePath(cr, c - 8, c + 4, 32);
    fill(cr, hex(0xF2C46D));
    goldStar(cr, c - 8, c + 2, 22);
}

// A hand whose index finger points up and to the right, at the picture's top-right corner: the
// room's cooking button stands at the right edge, so the hand hangs to its left, on screen.
void drawHintHand(cairo_t* cr, int w, int h) {
    scoped(cr, [&] {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
        cairo_translate(cr, 6, 6);
        cairo_scale(cr, 0.85, 0.85);
        cairo_rotate(cr, -kPi / 5);
        const Rgb skin = pal::skin, line = pal::skinShade;
        auto shape = [](cairo_t* k) {
            roundedRectPath(k, -11, 0, 22, 70, 11);   // index finger
            roundedRectPath(k, -18, 50, 66, 72, 24);  // palm and curled fingers
        };
        softShadow(cr, shape, 3, 4, 5);
        roundedRectPath(cr, -18, 50, 66, 72, 24);
        fillStroke(cr, skin, line, 3);
        for (int i = 0; i < 3; ++i) {
            roundedRectPath(cr, 6 + i * 14, 46, 16, 30, 8);
            fillStroke(cr, skin, line, 2.5);
        }
        roundedRectPath(cr, -11, 0, 22, 76, 11);
        fillStroke(cr, skin, line, 3);
        roundedRectPath(cr, -6, 4, 12, 12, 5);
        fill(cr, lighter(skin, 0.5));
        roundedRectPath(cr, -22, 90, 26, 16, 8);  // the thumb
        fillStroke(cr, skin, line, 2.5);
        fillRect(cr, -12, 118, 56, 14, pal::vermilion);
    });
}

// ---- The decoration panel ----

void drawBottomPanel(cairo_t* cr, int w, int h) {
    framedPanel(cr, 4, 4, w - 8, h - 4, 26, pal::ivory);
    roundedRectPath(cr, 14, 12, w - 28, 78, 18);
    fillLinear(cr, 0, 12, pal::vermilion, 0, 90, darker(pal::vermilion, 0.25));
    festoon(cr, 24, w - 24, 90, 10, 18, pal::marigold);
    TextStyle t;
    t.size = 34;
    t.align = Align::Left;
    t.outline = pal::maroon;
    t.outlineWidth = 3;
    text(cr, "Choose a style", 40, 50, t);
}

void drawDoneButton(cairo_t* cr, int w, int h) {
    glossyButton(cr, 2, 6, w - 4, h - 12, 22, pal::green);
    glyph(cr, Glyph::Done, w / 2.0, h / 2.0, h * 0.62, pal::white);
}

void drawBox(cairo_t* cr, int w, int h, bool chosen) {
    const double strip = 95;  // the price strip along the bottom
    if (chosen) {
        roundedRectPath(cr, 0, 0, w, h, 22);
        fillRadial(cr, w / 2.0, h / 2.0, h * 0.6, withAlpha(pal::goldLight, 0.9), withAlpha(pal::gold, 0.4));
    }
    softShadow(
        cr, [=](cairo_t* k) { roundedRectPath(k, 8, 8, w - 16, h - 16, 18); }, 0, 3, 5);
    roundedRectPath(cr, 8, 8, w - 16, h - 16, 18);
    fillLinear(cr, 0, 8, pal::white, 0, h - strip, chosen ? hex(0xFFF0C2) : pal::cream);
    roundedRectPath(cr, 14, h - strip + 6, w - 28, strip - 20, 14);
    fillLinear(cr, 0, h - strip, chosen ? pal::magenta : pal::teal, 0, h - 14,
               chosen ? darker(pal::magenta, 0.3) : pal::tealDark);
    roundedRectPath(cr, 8, 8, w - 16, h - 16, 18);
    stroke(cr, chosen ? pal::magenta : pal::gold, chosen ? 6 : 4);
    if (chosen) {  // a tick in the corner marks the variant in use
        circlePath(cr, w - 24, 26, 16);
        fill(cr, pal::green);
        glyph(cr, Glyph::Done, w - 24, 26, 22, pal::white);
    }
}

// ---- Not enough stars ----

void drawNotEnoughBox(cairo_t* cr, int w, int h) {
    framedPanel(cr, 6, 6, w - 12, h - 12, 34, pal::ivory);
    TextStyle title;
    title.size = 42;
    title.fillColor = pal::vermilion;
    title.outline = pal::white;
    title.outlineWidth = 4;
    title.maxWidth = w - 170;  // clear of the close button in the top right corner
    text(cr, "Not Enough Stars!", w / 2.0 - 10, 66, title);
    // A star with a little frown.
    goldStar(cr, w / 2.0, 142, 48);
    for (double ex : {w / 2.0 - 13, w / 2.0 + 13}) {
        circlePath(cr, ex, 136, 4.5);
        fill(cr, pal::maroon);
    }
    cairo_arc(cr, w / 2.0, 164, 11, kPi * 1.15, kPi * 1.85);
    stroke(cr, pal::maroon, 3.5);
    TextStyle msg;
    msg.size = 26;
    msg.fillColor = pal::maroon;
    msg.maxWidth = w - 70;
    // The play button sits at 120 points from the bottom, so the message ends above it.
    text(cr, "Cook tasty breakfasts to", w / 2.0, 212, msg);
    text(cr, "earn more stars!", w / 2.0, 244, msg);
}

void drawNotEnoughPlay(cairo_t* cr, int w, int h) {
    glossyButton(cr, 4, 4, w - 8, h - 8, (h - 8) / 2.0, pal::green);
    glyph(cr, Glyph::Play, 52, h / 2.0, h * 0.5, pal::white);
    TextStyle t;
    t.size = 36;
    t.outline = darker(pal::green, 0.5);
    t.outlineWidth = 3;
    text(cr, "PLAY", w / 2.0 + 22, h / 2.0, t);
}

constexpr PictureRow kPictures[] = {
    {"RoomDeco_BG.png", kBgWidth, kBgHeight, drawRoomBackground},
    {"RoomDeco_BG_TallBand.png", kBgWidth, kBgHeight, drawRoomBands},
    {"RoomDeco_Furniture.png", kFurnitureW, kFurnitureH, drawFurniture},
    {"RoomDeco_Thambhlo.png", kPillarPictureW, kPillarPictureH, drawPillars},
    {"RoomDeco_StambTop.png", kPillarPictureW, 40, drawPillarTop},
    {"RoomDeco_PlusThumb_0.png", 96, 96, drawPlusMarker},
    {"StarPanel.png", 284, 112, drawStarPanel},
    {"DecoPlayBtn.png", 150, 150, drawCookButton},
    {"Hand_Hint.png", 110, 140, drawHintHand},
    {"seeBtn.png", 130, 130, iconPicture<Glyph::Camera, pal::teal>},
    {"rotateBtn.png", 110, 110, iconPicture<Glyph::Rotate, pal::magenta>},
    {"shareBtn.png", 110, 110, iconPicture<Glyph::Share, pal::purple>},
    {"saveBtn.png", 110, 110, iconPicture<Glyph::Save, pal::green>},
    {"Deco_BottomPanel.png", 780, 370, drawBottomPanel},
    {"Deco_DoneBtn.png", 100, 84, drawDoneButton},
    {"Deco_Panel_Box_0.png", 140, 250, drawWith<drawBox, false>},
    {"Deco_Panel_Box_1.png", 140, 250, drawWith<drawBox, true>},
    {"NotEnoughStarBox.png", 560, 440, drawNotEnoughBox},
    {"NotEnoughStar_PlayBtn.png", 240, 96, drawNotEnoughPlay},
};

std::string itemName(const char* stem, int slot, int v) {
    return std::string(stem) + std::to_string(slot) + "_" + std::to_string(v) + ".png";
}

}  // namespace

void registerRoom(Registry& r) {
    r.pictureTable(kPictures);
    for (int s = 0; s < kSlots; ++s) {
        for (int v = 0; v < kVariants; ++v) {
            const SlotFrame& f = kSlotFrames[s];
            r.picture(itemName("RoomDeco_UseItm_", s, v), f.w, f.h,
                      [s, v](cairo_t* cr, int, int) { drawSlotItem(cr, s, v); });
            r.picture(itemName("RoomDeco_SubThumb_", s, v), 124, 104,
                      [s, v](cairo_t* cr, int w, int h) { drawSlotThumb(cr, s, v, w, h); });
        }
    }
}

}  // namespace res
