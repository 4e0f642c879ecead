// The living room's pieces and where they stand. The room is laid out for the portrait design:
// the background (2604 x 1024) is centred on the screen at (384, 512), so its picture x is the
// room's x + 918 and its picture y is 1024 - the room's y. The wall meets the floor at room
// y 300 and the ceiling begins at room y 910. The ten slots sit at the room positions below with
// their anchors (y up); every variant of a slot fills the same frame, so whatever the player
// picks lands where the room expects it.
#pragma once

#include <cairo.h>

#include "resources/Registry.h"

namespace res::room {

constexpr int kSlots = 10;    // decoration slots 0 to 9
constexpr int kVariants = 5;  // variants per slot

constexpr int kBgWidth = 2604;  // wide enough to pan 790 points either way in landscape
constexpr int kBgHeight = 1024;
constexpr double kBgCentreX = 384;  // the room x of the background's centre (portrait)
constexpr double kFloorY = 300;     // room y where the wall meets the floor
constexpr double kCeilingY = 910;   // room y where the ceiling begins

// A crop of an item picture (picture pixels, y down) that its thumbnail shows.
struct Crop {
    double x, y, w, h;
};

// One slot's picture frame and its place in the room.
struct SlotFrame {
    const char* what;  // what the slot holds, for readers of the table
    int w, h;          // picture size
    double x, y;       // room position (y up); x is relative to the background centre when fromCentre
    bool fromCentre;   // x is given as an offset from the background's centre
    double ax, ay;     // anchor (0..1, y up)
    Crop thumb;        // the part of the picture its thumbnail shows
};

constexpr SlotFrame kSlotFrames[kSlots] = {
    {"floor", 2604, 540, 0, -230, true, 0.5, 0, {1052, 12, 500, 300}},
    {"wall art above the sofa", 280, 220, 362.5, 784.38, false, 0.5, 0.5, {0, 0, 280, 220}},
    {"sofa", 600, 300, 369.66, 301.06, false, 0.5, 0, {0, 0, 600, 300}},
    {"centre table", 360, 190, 353.28, 174.08, false, 0.5, 0.5, {0, 0, 360, 190}},
    {"hanging lamp (and its mirrored twin)", 200, 280, -418.07, 909.31, false, 0.5, 1, {0, 0, 200, 280}},
    {"sideboard", 460, 300, 1233.18, 417.79, false, 0.5, 0.5, {0, 0, 460, 300}},
    {"footstool", 240, 160, 1194.26, 264.19, false, 0.5, 0, {0, 0, 240, 160}},
    {"wall arch and shelf", 2604, 352, 0, 476.16, true, 0.5, 0.5, {274, 20, 320, 332}},
    {"ceiling", 2604, 200, 0, 1006.59, true, 0.5, 0.5, {1212, 70, 180, 130}},
    {"side tables with lamps", 1260, 300, 385.14, 440.32, false, 0.5, 0.5, {80, 0, 260, 300}},
};

// The twin of the hanging lamp hangs mirrored at this room position.
constexpr double kTwinX = 1204.5, kTwinY = 913.88;
// The two lamp units of slot 9 stand at the picture's centre -/+ a third of its width.
constexpr double kSideUnitOffset = 1260.0 / 3.0;
// The arch of slot 7 stands a third of the picture's width left of its centre; the shelf as
// far right, above the sideboard.
constexpr double kArchOffset = 2604.0 / 3.0;

// The pillars stand this far either side of the background's centre.
constexpr double kPillarOffset = 565;
constexpr int kPillarPictureW = 1240, kPillarPictureH = 1024;

// Room x of a slot's left picture edge and room y of its bottom edge.
constexpr double slotLeft(const SlotFrame& f) { return (f.fromCentre ? kBgCentreX + f.x : f.x) - f.ax * f.w; }
constexpr double slotBottom(const SlotFrame& f) { return f.y - f.ay * f.h; }

// Draws variant v of slot s on its full picture.
void drawSlotItem(cairo_t* cr, int slot, int v);
// Draws the thumbnail of variant v of slot s on a w x h picture.
void drawSlotThumb(cairo_t* cr, int slot, int v, int w, int h);

}  // namespace res::room
