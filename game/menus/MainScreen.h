// The title screen: the animated title, Play to the activity map, and the more-games, share and
// sound buttons. It resets the look for a fresh play-through and counts visits for the rate offer.
#pragma once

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
    // Through the Play button's gate to the host's exit dialog.
    void onBackKey() override;

private:
    void addTitle();
    void addPlayButton();
    void addSmallButtons();
    void play();
    void share();
    void switchSound();
    void sparkleTitle();
    // Pressing a small button shuts the gate for `gateSec`, plays its sound and bounces it.
    void pressButton(eng::Sprite* button, float gateSec);

    eng::Sprite* title_ = nullptr;        // the game's title; its own gate for the sparkle
    eng::Sprite* playButton_ = nullptr;   // leads on; the busy gate of the whole screen
    eng::Sprite* moreButton_ = nullptr;   // more games
    eng::Sprite* shareButton_ = nullptr;  // shares a picture of the screen
    eng::Sprite* soundButton_ = nullptr;  // mutes and unmutes; its picture follows Music
};
