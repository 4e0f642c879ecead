// The player's star balance on its panel, as the star popup, the level result and the cooking
// level map show it: "StarPanel.png" with the count on it, shrunk when it grows too wide.
#pragma once

#include "engine/Types.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng

// The panel sprite and the count label on it.
struct StarPanel {
    eng::Sprite* panel = nullptr;  // child of the parent it was made in
    eng::Label* count = nullptr;   // child of the panel
};

// "StarPanel.png" in parent at `at` and z, with the label showing `stars` on it.
StarPanel createStarPanel(eng::Node* parent, eng::Vec2 at, int z, int stars);
// Shows `stars` on the label, scaled to 160 points when wider; an unchanged count is left alone.
void showStarCount(eng::Label* label, int stars);
