// The design area and the phone fit: which design orientation the window picks, how much a scene
// compresses its long axis so that pictures keep their proportions on narrow screens, and how a
// landscape window shows the screens that are composed once, for portrait.
#pragma once

#include "engine/Types.h"

namespace eng {
class Node;
}

// What a window of a given size leads to.
struct PhoneFit {
    bool landscape = false;      // design 1024 × 768 (else 768 × 1024)
    bool isPhone = false;        // short side / long side below 0.75
    float phoneScale = 1.f;      // long-axis factor, 1 on tablet shapes
    float phonePosChange = 0.f;  // design points of each band left at the long axis's ends
};

// The long side of the design area in points.
inline constexpr float kDesignLongSide = 1024.f;
// The short side of the design area in points.
inline constexpr float kDesignShortSide = 768.f;
// Below this short/long ratio a screen counts as a phone.
inline constexpr float kPhoneRatio = 0.75f;

// The fit for a window of widthPx × heightPx pixels (a square window counts as portrait).
PhoneFit phoneFitForWindow(float widthPx, float heightPx);

// True when the window, and so the engine's design area, is wider than tall.
bool isLandscapeWindow();
// True when the screen being built or shown places its elements for the 1024 × 768 design. In a
// landscape window the screens are composed in portrait (the portrait stage, below), so this
// holds only while a screen with a landscape layout of its own builds itself.
bool isLandscapeDesign();
// The size in points of the area the screen composes itself in: 768 × 1024 on the portrait stage.
eng::Size designSize();
// The centre of that area: (512, 384) for the landscape design, (384, 512) for the portrait one.
eng::Vec2 designCentre();
// Picks the landscape or the portrait value.
template <class T>
T byOrientation(T landscape, T portrait) {
    return isLandscapeDesign() ? landscape : portrait;
}
// A full-screen layer's fit. In a portrait window its long-axis scale becomes phoneScale. In a
// landscape window the layer becomes the portrait stage: 768 × 1024 points holding the portrait
// composition, scaled to the window's height, centred, and compressed on its x-axis by phoneScale
// as every landscape scene is; its background's mirrored copies fill the bands beside it.
void applyPhoneFit(eng::Node* layer);
// A full-screen layer's scale without the phone fit: 1, or the portrait stage's height fit.
float unfittedScale();
// How far the window reaches past each long end of the screen's composition, in the
// composition's points: the depth of the bands its background's mirrored copies fill.
float bandDepthPt();

// While one lives, the screen being built lays itself out for the landscape design (the loading
// screens, whose landscape layout is drawn whole) instead of standing on the portrait stage.
class OwnLandscapeLayout {
public:
    OwnLandscapeLayout();
    ~OwnLandscapeLayout();
    OwnLandscapeLayout(const OwnLandscapeLayout&) = delete;
    OwnLandscapeLayout& operator=(const OwnLandscapeLayout&) = delete;

private:
    bool outer_;  // the layout in force before this one
};
