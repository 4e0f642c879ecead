// The activity map: nine hanging level tags in a U around a large preview card. Touching a tag
// selects its activity, touching the grown card starts it; the home button goes back to the title.
#pragma once

#include <array>

#include "game/app/SceneFrame.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class LevelScreen : public SceneFrame {
public:
    static constexpr int kLevels = 9;

    static eng::Scene* createScene();
    bool init() override;
    bool onTouchesBegan(eng::Touch* touch) override;
    // Stops every effect and routes to the started level's scene, without an advertisement.
    void LevelRedirect();

protected:
    LevelScreen() : SceneFrame(FrameKind::A1, Swallow::No, "LevelScreen") {}
    // Through the home button's gate, after 0.1 s, to the title screen.
    void onBackKey() override;

private:
    void addLevel(int index);
    void addHomeButton();
    void highlightArrival();
    void showSelected(bool grow);
    bool selectTag(eng::Vec2 p);
    void startIfOnCard(eng::Vec2 p);
    void goHome();

    std::array<eng::Sprite*, kLevels> tags_{};    // the hanging tags, level order
    std::array<eng::Sprite*, kLevels> cards_{};   // the preview cards
    std::array<eng::Sprite*, kLevels> plates_{};  // the name plates
    eng::Sprite* homeButton_ = nullptr;           // back to the title; the busy gate
};
