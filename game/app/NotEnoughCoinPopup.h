// Tells the player that the star balance is too small for what they tried, and offers to go and
// earn stars in the kitchen or to close the message. Opened over the decoration panel and by the
// competition buttons when the balance is below the competition's price.
#pragma once

#include "game/app/SlidingPopup.h"

namespace eng {
class Scene;
}

class NotEnoughCoinPopup : public SlidingPopup {
public:
    // The popup, built; the opening scene adds it (z-order 100 or 101).
    static NotEnoughCoinPopup* create();
    // The popup in a scene of its own (no screen uses it).
    static eng::Scene* createScene();
    bool init() override;
    bool onTouchesBegan(eng::Touch* touch) override;

    // To the kitchen, through the loading screen.
    eng::Sprite* playButton() const { return play_; }

protected:
    NotEnoughCoinPopup() : SlidingPopup("NotEnoughCoinPopup") {}

private:
    eng::Sprite* play_ = nullptr;  // child of the box
};
