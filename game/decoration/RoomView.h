// The furnished living room as one picture, without its markers: the player can turn it sideways
// to fill the screen, share it or save it to the device's gallery. The room adds it on top of
// itself; its close button reveals the room again.
#pragma once

#include <array>

#include "game/app/SceneFrame.h"
#include "game/decoration/DecorationSlots.h"

namespace eng {
class Layer;
class Scene;
class Sprite;
}  // namespace eng

class RoomView : public SceneFrame {
public:
    // The four buttons, in this order in the button list.
    enum Button { Close, Rotate, Share, Save, kButtons };

    // A view, built; the room adds it (z-order 1000).
    static RoomView* create();
    // A view in a scene of its own.
    static eng::Scene* createScene();
    bool init() override;
    bool onTouchesBegan(eng::Touch* touch) override;
    void onTouchesEnded(eng::Touch* touch) override;

    // Draws the room upright, filling the picture whatever the view's rotation and the screen's
    // phone fit, into "imageNameToSave.png" in the writable directory; false when nothing was written.
    bool capturePhoto();

    eng::Layer* pictureLayer() const { return picture_; }
    eng::Sprite* background() const { return background_; }
    eng::Sprite* button(Button b) const { return buttons_.at(b); }
    // True while the picture is turned sideways.
    bool turned() const;

protected:
    RoomView() : SceneFrame(FrameKind::B, Swallow::Yes, "RoomView") {}

private:
    void createButtons();
    void pressClose();
    void pressRotate();
    void pressShare();
    void pressSave();
    void turn(bool sideways);
    float uprightScale() const;
    void setButtonsVisible(bool shown);

    eng::Layer* picture_ = nullptr;                 // the room, scaled to the screen's width
    eng::Sprite* background_ = nullptr;             // the room's background; its size is the picture's
    RoomPieces pieces_;                             // the furniture as bought
    std::array<eng::Sprite*, kButtons> buttons_{};  // by Button
};
