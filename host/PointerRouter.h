// One finger shared between the host's cards and the game: a touch that begins on a card or the
// banner belongs to the host, any other to the game, and a card that opens during a game touch
// takes the rest of it (the game's touch is cancelled). Back goes to the top card first.
// Positions are window points, y down, as the browser and SDL report them.
#pragma once

#include "engine/Types.h"

namespace host {

class HostActivity;

class PointerRouter {
public:
    explicit PointerRouter(HostActivity& host) : host_(host) {}

    // windowPt is the window's size in points; overlayPx the host overlay's size in pixels.
    void down(eng::Vec2 pt, eng::Size windowPt, eng::Size overlayPx);
    void move(eng::Vec2 pt);
    void up(eng::Vec2 pt, eng::Size windowPt, eng::Size overlayPx);
    // The Back key pressed and released (Escape in a window or a page).
    void backDown();
    void backUp();

private:
    enum class Owner { None, Game, Host };
    // A card that opened during a game touch takes the rest of it.
    bool gameStillListens();

    HostActivity& host_;
    Owner owner_ = Owner::None;  // who hears the current touch
};

// A window point (y down) → the overlay's pixels (y up).
eng::Vec2 overlayPoint(eng::Vec2 pt, eng::Size windowPt, eng::Size overlayPx);

}  // namespace host
