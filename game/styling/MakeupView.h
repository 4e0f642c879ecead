// The makeup studio: the bride's bust with eleven tools from necklace to blush, two tools a page
// along the bottom and the item panel sliding in at the left edge. Once every tool has been used
// the forward button shows up and leads to the hair garland.
#pragma once

#include "game/styling/ItemPanelScene.h"

namespace eng {
class Scene;
}

class MakeupView : public ItemPanelScene {
public:
    static eng::Scene* createScene();
    bool init() override;

    void CreateCharacter();
    void CreateBottomPanel();
    void CreateSidePanel();

    // The way to the kitchen.
    eng::Sprite* cookIcon() const;

protected:
    MakeupView();
};
