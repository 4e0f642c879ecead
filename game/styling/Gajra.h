// The hair garland: the bride's hair from behind with four garland pieces and a column of four
// tools at the left, one a piece. The designs live in the scene alone; a new visit starts again.
// The forward button leads to the bridal dress-up from the start.
#pragma once

#include "game/styling/DesignCycleScene.h"

namespace eng {
class Scene;
}

class Gajra : public DesignCycleScene {
public:
    static eng::Scene* createScene();
    bool init() override;

    // The tools, the pieces and the lock badges.
    void createPanel();
    // The way to the kitchen.
    eng::Sprite* cookIcon() const;

protected:
    Gajra();
};
