// Asks for a rating of one to five stars. Four or five send the player to the store page and stop
// every later request; fewer, or the close button, only close the popup. It takes every touch,
// so nothing reaches the screen underneath.
#pragma once

#include <array>

#include "game/app/SceneFrame.h"

namespace eng {
class LayerColor;
class Scene;
class Sprite;
}  // namespace eng

class RatePopup : public SceneFrame {
public:
    // The popup, built; the opening screen adds it at z-order 200.
    static RatePopup* create();
    // The popup in a scene of its own (no screen uses it).
    static eng::Scene* createScene();
    bool init() override;
    bool onTouchesBegan(eng::Touch* touch) override;
    // Dims away, slides the board out to the left and removes the popup after 1 s.
    void closePopup();
    int starCount() const { return countStar_; }

protected:
    RatePopup() : SceneFrame(FrameKind::C, Swallow::Yes, "RatePopup") {}

private:
    bool takeStar(eng::Vec2 onBoard);
    // The pressed button sounds, shuts the board's gate, squashes and springs back, then the
    // popup closes.
    void pressAndClose(eng::Sprite* button);

    eng::LayerColor* dim_ = nullptr;       // darkens the screen underneath
    eng::Sprite* board_ = nullptr;         // the popup's panel; also the busy gate
    std::array<eng::Sprite*, 5> stars_{};  // stars 1-5, children of the board
    eng::Sprite* rateButton_ = nullptr;    // dimmed (opacity 100) until a star is chosen
    eng::Sprite* closeButton_ = nullptr;   // closes without rating
    int countStar_ = 0;                    // the chosen stars, 0 until one is touched
};
