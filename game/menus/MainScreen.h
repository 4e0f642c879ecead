// The title screen: the animated title, Play to the activity map, and the more-games, share and
// sound buttons. It resets the look for a fresh play-through and counts visits for the rate offer.
#pragma once

#include <optional>

#include "game/app/SceneFrame.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class MainScreen : public SceneFrame {
public:
    static eng::Scene* createScene();
    bool init() override;
    bool onTouchesBegan(eng::Touch* touch) override;

protected:
    MainScreen() : SceneFrame(FrameKind::A1, Swallow::No, "MainScreen") {}
    // The host's exit dialog, unless the screen is leaving; the dialog takes the touches while
    // it shows, so the screen's own gate stays open for the tap after its No.
    void onBackKey() override;

private:
    void addTitle();
    void addPlayButton();
    void addSmallButtons();
    // The first hit among the screen's elements, at p in the screen's points.
    void tapAt(eng::Vec2 p);
    // A tap that met the gate shut is kept for the moment the guard ends, except while the
    // screen is leaving or when it is a second tap on the button being guarded (a double tap).
    void holdTap(eng::Vec2 p);
    // The guard ended: the gate is open and a held tap is carried out.
    void endGuard();
    void play();
    void share();
    void switchSound();
    void sparkleTitle();
    // Pressing a small button shuts the gate for `gateSec` (its guard), plays its sound and
    // bounces it.
    void pressButton(eng::Sprite* button, float gateSec);

    eng::Sprite* title_ = nullptr;        // the game's title; its own gate for the sparkle
    eng::Sprite* playButton_ = nullptr;   // leads on; the busy gate of the whole screen
    eng::Sprite* moreButton_ = nullptr;   // more games
    eng::Sprite* shareButton_ = nullptr;  // shares a picture of the screen
    eng::Sprite* soundButton_ = nullptr;  // mutes and unmutes; its picture follows Music
    eng::Sprite* guarded_ = nullptr;      // the small button whose guard shuts the gate, or null
    std::optional<eng::Vec2> heldTap_;    // a tap that met the guard, carried out when it ends
};
