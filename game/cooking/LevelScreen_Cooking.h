// The cooking level map: one page of twenty level buttons, fixed by the reached level, with the
// stars earned on each, the star balance and a way back to the activity map. A tap on an
// unlocked button starts the kitchen, which always plays the reached level.
#pragma once

#include <array>

#include "game/app/Indexing.h"
#include "game/app/SceneButtons.h"
#include "game/app/SceneFrame.h"

namespace eng {
class Label;
class Scene;
class Sprite;
}  // namespace eng

class LevelScreen_Cooking : public SceneFrame {
public:
    // Buttons on the page.
    static constexpr int kPageLevels = 20;
    // Stars a level can earn.
    static constexpr int kStarsPerLevel = 3;

    static eng::Scene* createScene();
    bool init() override;
    bool onTouchesBegan(eng::Touch* touch) override;

    // The level the first button shows, less one: a multiple of twenty.
    int pageStart() const { return pageStart_; }
    eng::Sprite* levelButton(int i) const { return buttons_.at(idx(i)); }
    eng::Sprite* lock(int i) const { return locks_.at(idx(i)); }
    // Star k (0 the top one, 1 and 2 the smaller side ones) of button i.
    eng::Sprite* star(int i, int k) const { return stars_.at(idx(i)).at(idx(k)); }
    eng::Label* balanceLabel() const { return balance_; }
    eng::Sprite* backButton() const { return sceneButtons_.gate(); }

protected:
    LevelScreen_Cooking() : SceneFrame(FrameKind::B, Swallow::No, "LevelScreen_Cooking") {}

private:
    void addLevelButton(int i, int reachedIndex);
    // Starts the kitchen from the first unlocked button under the touch; false when there is none.
    bool startLevel();

    eng::Sprite* background_ = nullptr;                // while it runs an action, the buttons take no tap
    std::array<eng::Sprite*, kPageLevels> buttons_{};  // the page's level buttons, in level order
    std::array<eng::Sprite*, kPageLevels> locks_{};    // children of the buttons
    std::array<std::array<eng::Sprite*, kStarsPerLevel>, kPageLevels> stars_{};  // children of the buttons
    eng::Label* balance_ = nullptr;                                              // child of the star panel
    SceneButtons sceneButtons_;                                                  // the back button, also the busy gate
    int pageStart_ = 0;                                                          // levels before the page
};
