// Shared pieces of the wedding art: the groom's frame and the drawing functions that his panel
// icons reuse. The groom is drawn in his layer's space (768 x 1024, y down), like the bride, so
// his face, outfits and hands line up at the positions his layer gives them.
#pragma once

#include <functional>

#include "resources/Draw.h"
#include "resources/Registry.h"

namespace res::wedding {

// The groom's geometry in layer space (y down).
constexpr double kGroomX = 342;     // his vertical axis (the face's centre)
constexpr double kFaceY = 168;      // centre of his face
constexpr double kNeckY = 236;      // where the collar closes around the neck
constexpr double kShoulderY = 262;  // top line of the shoulders
constexpr double kShoulderDX = 86;  // shoulders reach this far from the axis
constexpr double kWaistY = 470;     // the sash line
constexpr double kClaspY = 528;     // folded hands meet here (outfits 4, 8 and 10)
constexpr double kAnkleY = 882;     // trousers end, shoes begin

// The groom's parts (n is the item number 1 to 10).
void drawGroomHead(cairo_t* cr);
void drawOutfit(cairo_t* cr, int n);
void drawNeckPiece(cairo_t* cr, int n);
void drawFoldedHands(cairo_t* cr, int n);
// True for the outfits whose hands are a picture of their own.
bool outfitHasFoldedHands(int n);

// A round glossy icon of colour base showing the square of side span around (cx, cy) of the
// space paint draws in.
void roundIcon(cairo_t* cr, int w, int h, draw::Rgb base, double cx, double cy, double span,
               const std::function<void(cairo_t*)>& paint);

// Registration of each group of pictures.
void registerGroom(Registry& r);  // face, outfits, neck pieces, hands, tool icons, his room
void registerStage(Registry& r);  // photo shoot, competition stage, result and star popup

}  // namespace res::wedding
