// The popups that slide a box in from the right over a dimmed screen (the not-enough and the
// competition star popups): they take every touch, keep the Back key on whatever happens, ignore
// touches while the dimming runs an action (its first fade, the guard after a press, the fade
// out), squash the pressed button before it acts, and slide away to the left when closed.
#pragma once

#include <functional>

#include "game/app/SceneFrame.h"

namespace eng {
class LayerColor;
class Sprite;
}  // namespace eng

class SlidingPopup : public SceneFrame {
public:
    // Dims away, slides the box 1000 points to the left in 0.5 s, then removes the popup.
    void closePopup();
    // The Back key stays on: these popups ignore it anyway.
    void DisableBackKey() override {}
    void EnableBackKey() override {}

    // The picture that slides in; the buttons are its children.
    eng::Sprite* box() const { return box_; }
    eng::LayerColor* dimming() const { return dim_; }

protected:
    explicit SlidingPopup(const char* className) : SceneFrame(FrameKind::B, Swallow::Yes, className) {}

    // The dimming, then the box at x 1500 sliding in to the design centre.
    void createBox(const char* picture);
    // False while the popup opens, guards a press or closes: touches then do nothing.
    bool ready() const;
    // The press of a popup button: its sound, the 0.6 s guard, the squash, then `then`.
    void squashThen(eng::Sprite* button, std::function<void()> then);
    // The close button on the box, its centre insetPt points in from the box's top right corner.
    void createCloseButton(float insetPt);
    // True when the last touch is on the button and the button shows at full opacity.
    bool pressable(const eng::Sprite* button) const;
    // A touch on the close button squashes it and closes the popup; false when it is elsewhere.
    bool pressClose();

private:
    eng::LayerColor* dim_ = nullptr;  // darkens the screen underneath; carries the guard
    eng::Sprite* box_ = nullptr;      // the message box or popup picture
    eng::Sprite* close_ = nullptr;    // child of the box
};
