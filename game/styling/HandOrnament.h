// The hand and leg ornaments: one scene, two variants chosen by whichLevel when it is built. The
// leg (level 6) keeps its designs in the scene and starts over at every visit; the hand (any
// other level, which becomes 5) keeps them in the look state, so they continue from one visit to
// the next. Four tools along the bottom, one a piece; the pieces show once their tool is tapped.
// Forward leads from the hand to the leg and from the leg to the groom dress-up.
#pragma once

#include "game/styling/DesignCycleScene.h"

namespace eng {
class Layer;
class Scene;
}  // namespace eng

class HandOrnament : public DesignCycleScene {
public:
    static eng::Scene* createScene();
    bool init() override;

    // The tool panel with its mirror, the tools and the lock badges.
    void CreateBottomPanel();
    // The pieces on the hand or the leg, hidden until their tool is tapped.
    void CreateHandOrnament();

    // True for the leg, false for the hand.
    bool isLeg() const { return leg_; }
    // The way to the cooking level map.
    eng::Sprite* cookIcon() const;
    // The layer holding the hand or the leg and the pieces.
    eng::Layer* ornamentLayer() const { return ornaments_; }

protected:
    explicit HandOrnament(bool leg);

private:
    void createLimb();

    bool leg_;                         // the leg variant
    eng::Layer* ornaments_ = nullptr;  // the hand or the leg and its pieces
};
