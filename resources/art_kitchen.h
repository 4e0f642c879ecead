// Shared pieces of the kitchen art: the layout numbers the pictures must agree on, and the
// registration functions of the kitchen's art files.
#pragma once

#include "resources/Draw.h"
#include "resources/Registry.h"

namespace res::kitchen {

// One customer picture, its blink and its overlay share this frame so they line up.
constexpr int kCustomerW = 220;
constexpr int kCustomerH = 360;
// Face geometry common to every customer (the blink pictures are drawn from it).
constexpr double kFaceX = 110, kFaceY = 118;  // centre of the face, picture pixels, y down
constexpr double kEyeDX = 21, kEyeY = 120;    // eyes at kFaceX ± kEyeDX
constexpr double kEyeRX = 9.5, kEyeRY = 7.5;  // eye white
// Skin tones: one blink picture serves five customers, so each group shares its tone.
constexpr draw::Rgb kBoySkin = draw::hex(0xC98B5E);
constexpr draw::Rgb kGirlSkin = draw::hex(0xDDA47A);

void registerFood(Registry& r);     // dishes, sources, stations, gauges, plates
void registerPeople(Registry& r);   // ten customers, their blinks and two overlays
void registerScreens(Registry& r);  // kitchen backgrounds, panels, level map, tutorial, result

}  // namespace res::kitchen
