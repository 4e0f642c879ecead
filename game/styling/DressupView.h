// The bridal dress-up: the bride's full figure with eight tools from hairstyle to nose ring, two
// tools a page at the left edge and the item panel sliding in at the right edge. The hairstyle and
// the jewellery are the makeup studio's, locks included. Once every tool has been used the
// competition button shows up; it opens the competition's star popup or, short of stars, the
// not-enough popup over the scene.
#pragma once

#include "game/styling/ItemPanelScene.h"

namespace eng {
class Scene;
}

class DressupView : public ItemPanelScene {
public:
    static eng::Scene* createScene();
    bool init() override;

    void CreateCharacter();
    void CreateBottomPanel();
    void CreateSidePanel();

    // The plain layer holding the tool panel, its page buttons and the tool icons.
    eng::Layer* toolPanel() const { return toolPanel_; }

protected:
    DressupView();

private:
    eng::Layer* toolPanel_ = nullptr;  // at the left edge
};
