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
    // A new studio layer with init run (not yet in a scene).
    static MakeupView* create();
    bool init() override;

    void CreateCharacter();
    void CreateBottomPanel();
    void CreateSidePanel();
    void InitMaintain();

    bool onTouchesBegan(eng::Touch* touch) override;
    eng::Sprite* cookIcon() const { return cookIcon_; }

protected:
    MakeupView();
    void onBackKey() override;

private:
    void createButtons();
    // The menu, forward and cook buttons; true when one of them took the touch.
    bool touchOwnButtons();

    eng::Sprite* cookIcon_ = nullptr;  // to the kitchen
};
