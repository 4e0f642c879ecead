// The groom dress-up: the groom stands on the left, two tools on the left edge choose his first
// or second outfit item, and the item panel slides in from the right with three items a page.
// Even items are locked until a rewarded video is watched. Once an item of each tool has been
// put on during the visit the competition button comes up; every later choice celebrates again.
#pragma once

#include "game/styling/GroomFigure.h"
#include "game/styling/ItemPanelScene.h"

namespace eng {
class Scene;
}

class MenDressup : public ItemPanelScene {
public:
    static eng::Scene* createScene();
    bool init() override;

    // The groom layer and his parts, with the saved look put on.
    void CreateCharacter();
    // The tool panel at the left edge.
    void CreateBottomPanel();
    // The item panel, waiting off screen at the right until the first tool is chosen.
    void CreateSidePanel();

    const GroomFigure& groom() const { return groom_; }
    // The plain layer holding the tool panel and the two tool icons.
    eng::Layer* toolPanel() const { return toolPanel_; }

protected:
    MenDressup();
    // The item goes on the groom and into the look state.
    void applyItem(int tool, int item) override;
    int itemInUse(int tool) const override;

private:
    GroomFigure groom_;                // the groom the items go on
    eng::Layer* toolPanel_ = nullptr;  // at the left edge
};
