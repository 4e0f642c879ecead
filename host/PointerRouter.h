// One finger shared between the host's cards and the game: a touch that begins on a card or the
// banner belongs to the host, any other to the game, and a card that opens during a game touch
// takes the rest of it (the game's touch is cancelled). The window's mouse and a touch screen's
// first finger are that one finger; Escape, Backspace and the system Back key are the Back key,
// which goes to the top card first. The desktop window and the web page both route through it.
// Positions are window points, y down, as SDL reports them.
#pragma once

#include <cstdint>

#include "engine/Types.h"

struct SDL_Window;
union SDL_Event;

namespace host {

class AppRunner;

class PointerRouter {
public:
    // Routes the input of `window` to the application's host cards and game.
    PointerRouter(AppRunner& app, SDL_Window* window) : app_(app), window_(window) {}

    // A mouse, finger or key event of the window: routed when it is the pointer's or Back's.
    void handle(const SDL_Event& e);
    // The pointer pressed, moved or released at a window point (as the mouse gives it).
    void down(eng::Vec2 pt);
    void move(eng::Vec2 pt);
    void up(eng::Vec2 pt);
    // A window point as the game's view sees it (from the view's top left), and back.
    eng::Vec2 inView(eng::Vec2 windowPt) const;
    eng::Vec2 inWindow(eng::Vec2 viewPt) const;

private:
    enum class Owner { None, Game, Host };
    // A finger's phase (an SDL_FINGER* event type) at its share of the window.
    void finger(std::uint32_t type, std::int64_t id, eng::Vec2 share);
    // The Back key pressed and released.
    void backDown();
    void backUp();
    // A card that opened during a game touch takes the rest of it.
    bool gameStillListens();
    // The window's size in points.
    eng::Size windowPt() const;

    AppRunner& app_;
    SDL_Window* window_;
    Owner owner_ = Owner::None;  // who hears the current touch
    std::int64_t finger_ = -1;   // the finger that acts as the pointer, -1 none
};

// A window point (y down) → the overlay's pixels (y up).
eng::Vec2 overlayPoint(eng::Vec2 pt, eng::Size windowPt, eng::Size overlayPx);

}  // namespace host
