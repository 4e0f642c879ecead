// The hair garland and the hand and leg ornaments. Every piece is drawn in design space
// (768 x 1024 portrait, y down), the space its scene places it in, so each piece lands on the
// bride's hair, hand or foot that the background or the limb picture shows there.
#pragma once

#include "resources/Draw.h"
#include "resources/Registry.h"

namespace res::adorn {

// A background picture of 1024 x 1024 is centred on the portrait design area: design x is
// picture x - kBgOffsetX.
constexpr double kBgOffsetX = 128;

// The bride's skin in these scenes, so her back, her hand and her foot are one person's.
constexpr draw::Rgb kSkin = draw::hex(0xE6A87E);

// Colours of the four round tool buttons of each scene, in tool order.
constexpr uint32_t kToolColour[4] = {0xD6246E, 0x138D90, 0xFFA21F, 0xE34234};

void registerGarland(Registry& r);  // the garland scene: background, tools, four pieces x 10
void registerLimbs(Registry& r);    // hand and leg: backgrounds, panel, limbs, tools, pieces x 10

}  // namespace res::adorn
