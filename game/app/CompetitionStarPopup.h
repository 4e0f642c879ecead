// The way into the competition: it shows the price in stars, the player's stars, a compete and a
// close button. Competing spends the price and goes to the competition through the loading
// screen; closing slides the popup away and leaves the player where they were.
#pragma once

#include "game/app/SlidingPopup.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

class CompetitionStarPopup : public SlidingPopup {
public:
    // The popup for a price in stars; nullptr when it cannot be built.
    static CompetitionStarPopup* create(int price);
    bool initWithPrice(int price);
    bool onTouchesBegan(eng::Touch* touch) override;

    int price() const { return price_; }
    eng::Sprite* competeButton() const { return compete_; }
    // The player's stars, refreshed every frame.
    eng::Label* starLabel() const { return stars_; }

protected:
    // The dump and the scripts know the popup by the name the design gave it.
    CompetitionStarPopup() : SlidingPopup("CompiteStarPopup") {}

private:
    // The compete button takes touches within a circle around its centre.
    bool onCompete() const;

    eng::Sprite* compete_ = nullptr;  // child of the popup picture
    eng::Label* stars_ = nullptr;     // child of the star panel
    int price_ = 0;                   // stars the competition costs
};

// A competition button's press: the star popup for the price over `scene` (z-order 1001) when
// the balance reaches the price, else the not-enough popup (z-order 101).
void openCompetitionPopup(eng::Node* scene, int price);
