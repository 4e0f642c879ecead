// The board that ends a cooking level: won or lost, the customers served out of the target and,
// when won, the stars earned filling in and flying to the star balance. A won level is recorded
// (its stars, the next level, the balance) once, when the board has popped up, or when the
// player leaves before that; the flying stars only show that payment arriving. Its buttons lead
// to the cooking level map, the activity map or the next game.
#pragma once

#include <array>

#include "game/app/SceneFrame.h"

namespace eng {
class Label;
class LayerColor;
class Sprite;
}  // namespace eng

class WellDonePopup : public SceneFrame {
public:
    // Stars a level can earn.
    static constexpr int kMaxStars = 3;

    // The board for a level that ended (won or lost) with stars 0 to 3 earned (clamped) and
    // served customers of the target; the kitchen adds it at z 1000. nullptr when it cannot be built.
    static WellDonePopup* create(bool won, int stars, int target, int served);
    bool initWithResult(bool won, int stars, int target, int served);
    bool onTouchesBegan(eng::Touch* touch) override;
    // A won level not yet recorded is recorded as the player leaves.
    void onExit() override;

    eng::Sprite* board() const { return board_; }
    // The board's buttons: back to the level map, to the activity map, next (or replay).
    eng::Sprite* backButton() const { return buttons_[0]; }
    eng::Sprite* menuButton() const { return buttons_[1]; }
    eng::Sprite* nextButton() const { return buttons_[2]; }
    // The balance as it shows: it counts up as each flying star lands.
    eng::Label* balanceLabel() const { return balance_; }
    // Stars paid into the store whose flight to the panel has not landed yet.
    int starsInFlight() const { return inFlight_; }

protected:
    WellDonePopup() : SceneFrame(FrameKind::B, Swallow::Yes, "WellDonePopup") {}

private:
    void createStars();
    void createServedText(int target, int served);
    void createButtons();
    void popUp();
    // What follows the pop-up: the payment and the celebration, or the loss.
    void showResult();
    // Records a won level once: its stars, the next level and the balance in one flush.
    void settle();
    void celebrate();
    void fillStar(int i);
    void flyStar(int i);
    void landStar();
    void showBalance();
    void press(size_t button);

    eng::LayerColor* dim_ = nullptr;                // darkens the kitchen underneath
    eng::Sprite* board_ = nullptr;                  // the won or try-again board; its actions gate touches
    std::array<eng::Sprite*, kMaxStars> empty_{};   // children of the board, shown when won
    std::array<eng::Sprite*, kMaxStars> filled_{};  // over the empty ones, on the popup
    std::array<eng::Sprite*, 3> buttons_{};         // children of the board: back, menu, next
    eng::Sprite* panel_ = nullptr;                  // the star panel, where the stars fly to
    eng::Label* balance_ = nullptr;                 // child of the panel
    bool won_ = false;                              // the target was reached
    int stars_ = 0;                                 // stars earned, 0 to 3
    bool settled_ = false;                          // a won level has been recorded
    int inFlight_ = 0;                              // stars paid, still on their way to the panel
};
