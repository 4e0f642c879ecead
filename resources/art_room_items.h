// The parts the living room's slot items are drawn from: the woods and metals, the small pieces
// several slots share, and one drawing function a slot, which draws variant v (0 to kVariants - 1)
// on the slot's w x h picture. What stands on the floor is in art_room_furniture.cpp; the floor,
// the walls, the ceiling and what hangs on them are in art_room_surfaces.cpp.
#pragma once

#include <cairo.h>

#include "resources/Draw.h"
#include "resources/art_room.h"

namespace res::room {

// Woods and metals the pieces are made of.
constexpr draw::Rgb kTeak = draw::hex(0x8B5A2B);
constexpr draw::Rgb kWalnut = draw::hex(0x5C3A21);
constexpr draw::Rgb kBrass = draw::hex(0xD4A437);
constexpr draw::Rgb kGlow = draw::hex(0xFFE9A8);    // lamp light
constexpr draw::Rgb kSilver = draw::hex(0xD8E2EA);  // mirrors and glass

// A warm halo of light of radius r; strength is its opacity at the centre.
void glow(cairo_t* cr, double cx, double cy, double r, double strength = 0.7);
// A small flame (diya, candle) h tall, standing on (cx, by).
void flame(cairo_t* cr, double cx, double by, double h);
// A tassel of colour c hanging from (x, y).
void tassel(cairo_t* cr, double x, double y, draw::Rgb c);

// Draws one variant of a slot on its w x h picture.
using VariantFn = void (*)(cairo_t* cr, int w, int h);

// Standing on the floor (art_room_furniture.cpp).
void drawSofa(cairo_t* cr, int w, int h, int v);
void drawTable(cairo_t* cr, int w, int h, int v);
void drawSideboard(cairo_t* cr, int w, int h, int v);
void drawFootstool(cairo_t* cr, int w, int h, int v);
void drawSideTables(cairo_t* cr, int w, int h, int v);
// The floor, the walls, the ceiling and what hangs on them (art_room_surfaces.cpp).
void drawFloor(cairo_t* cr, int w, int h, int v);
void drawWallArt(cairo_t* cr, int w, int h, int v);
void drawHangingLamp(cairo_t* cr, int w, int h, int v);
void drawWallArch(cairo_t* cr, int w, int h, int v);
void drawCeiling(cairo_t* cr, int w, int h, int v);

}  // namespace res::room
