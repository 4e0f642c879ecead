// Shared pieces of the bride art: the frame every part is drawn in, the face geometry the parts
// must agree on, and the drawing functions that the panel icons reuse.
//
// Every part of the bride is drawn in "bust space": the 768 x 1024 character layer with y DOWN
// (y_down = 1024 - y_up). A picture whose sprite sits at (x, y_up) has its centre at
// (x, 1024 - y_up) of bust space, so drawing every part in this one space makes them line up.
// The full figure's body, hands and dresses use the same kind of frame for the body layer.
#pragma once

#include <functional>
#include <string>

#include "resources/Draw.h"
#include "resources/Registry.h"

namespace res::bride {

// Height of the design area the layer positions are measured in (portrait).
constexpr double kLayerH = 1024;

// The bride's skin, shared by the bust and the full figure so both read as one person.
constexpr draw::Rgb kSkin = draw::hex(0xEDB48E);
constexpr draw::Rgb kSkinLight = draw::hex(0xF7CDAA);
constexpr draw::Rgb kSkinShade = draw::hex(0xCF8F68);

// Face geometry in bust space (y down).
constexpr double kFaceX = 341;      // the face's vertical axis
constexpr double kEyeY = 398;       // centre line of both eyes
constexpr double kEyeDX = 88;       // each eye sits kEyeDX left and right of kFaceX
constexpr double kEyeRX = 40;       // half width of an eye
constexpr double kEyeRY = 19;       // half height of an eye
constexpr double kBrowY = 340;      // middle of the eyebrows
constexpr double kNoseY = 476;      // bottom of the nose
constexpr double kLipsY = 534;      // middle of the lips
constexpr double kChinY = 612;      // bottom of the chin
constexpr double kCheekDX = 112;    // blush sits this far from the axis
constexpr double kCheekY = 492;     // and at this height
constexpr double kEarDX = 150;      // ears this far from the axis
constexpr double kEarY = 420;       // ear centre height
constexpr double kLobeY = 462;      // where an earring hangs
constexpr double kBindiY = 312;     // centre of the bindi
constexpr double kNostrilX = 357;   // the nose ring goes through this nostril
constexpr double kNeckHalfW = 50;   // half width of the neck
constexpr double kNeckBaseY = 672;  // where the neck meets the shoulders

// Maps bust space into the full figure's body layer (head layer at (-8, 350), scale 0.25 x 0.27).
constexpr double kHeadSX = 0.25, kHeadSY = 0.27;
constexpr double headToBodyX(double x) { return 376 + kHeadSX * (x - 384); }
constexpr double headToBodyY(double yDown) { return 162 + kHeadSY * (yDown - 512); }

// Sets the context so that it draws in layer space (y down) for a picture of w x h pixels whose
// sprite is placed at (x, yUp) of its layer.
void placeAt(cairo_t* cr, int w, int h, double x, double yUp);
// Applies the head layer's scale, so bust-space drawing lands where the head sits in the body.
void headTransform(cairo_t* cr);

// Outline paths shared by several parts.
void faceOutlinePath(cairo_t* cr);    // the face from temple to chin (no ears)
void earPath(cairo_t* cr, int side);  // side -1 left, +1 right
void eyePath(cairo_t* cr, int side);  // the almond of one eye
void neckShouldersPath(cairo_t* cr);  // neck, shoulders and upper arms down to the layer bottom
void lipsPath(cairo_t* cr, double cx, double cy, double halfW, double scale);

// Drawing functions of the numbered parts (n is the item number; 0 where a default exists).
void drawShoulders(cairo_t* cr);
void drawFace(cairo_t* cr);
void drawFaceOverlay(cairo_t* cr);
void drawEyeballs(cairo_t* cr, int n);
void drawEyeLashes(cairo_t* cr, int n);
void drawEyeShadow(cairo_t* cr, int n);
void drawLips(cairo_t* cr, int n);
void drawBlush(cairo_t* cr, int n);
void drawBindi(cairo_t* cr, int n);
void drawHair(cairo_t* cr, int n);
void drawHairBack(cairo_t* cr);
void drawEarrings(cairo_t* cr, int n);
void drawNecklace(cairo_t* cr, int n);
void drawLongNecklace(cairo_t* cr, int n);
void drawNoseRing(cairo_t* cr, int n);
void drawBody(cairo_t* cr);
void drawHands(cairo_t* cr);
void drawDress(cairo_t* cr, int n);
void drawDressTop(cairo_t* cr);
void drawArmlet(cairo_t* cr, int n);
void drawWaistBelt(cairo_t* cr, int n);

// The whole default head (face, eyes, lips, hair), as the icons show it.
void drawHead(cairo_t* cr, int hair);

// Registration of each group of pictures.
void registerBust(Registry& r);    // face parts, makeup and hair
void registerJewels(Registry& r);  // earrings, necklaces, nose rings, armlets, waist belts
void registerFigure(Registry& r);  // body, hands, dresses and the dress top
void registerPanels(Registry& r);  // backgrounds, panels, buttons, tool and item icons

// Registers a part drawn in layer space, its sprite placed at (x, yUp) of its layer.
void addPart(Registry& r, const std::string& name, int w, int h, double x, double yUp,
             std::function<void(cairo_t*)> paint);

// "prefix" + n + ".png"
std::string numbered(const char* prefix, int n);

}  // namespace res::bride
