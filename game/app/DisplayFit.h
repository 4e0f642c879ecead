// The design area and the phone fit: which design orientation the window picks and how much a
// scene compresses its long axis so that pictures keep their proportions on narrow screens.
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

// True when the running design area is wider than tall.
bool isLandscapeDesign();
// The design area's size in points.
eng::Size designSize();
// The centre of the design area: (512, 384) in landscape, (384, 512) in portrait.
eng::Vec2 designCentre();
// Picks the landscape or the portrait value.
template <class T>
T byOrientation(T landscape, T portrait) {
    return isLandscapeDesign() ? landscape : portrait;
}
// A full-screen layer's phone fit: its long-axis scale becomes phoneScale.
void applyPhoneFit(eng::Node* layer);
