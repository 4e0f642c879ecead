/*
 * Turns SDL mouse, finger and key events into one pointer and one Back key, and hands each to the
 * host's cards or to the game. down() settles who owns a touch by asking the host first; move()
 * and up() follow that owner until up() clears it. Host touches travel in overlay pixels with y
 * up, game touches in points from the view's top left. A card that opens in mid-touch is noticed
 * at the next move or release, not at once.
 */
#include "host/PointerRouter.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Director.h"
#include "host/AppRunner.h"
#include "host/HostActivity.h"

namespace host {

namespace {

constexpr int kBackKey = 6;

eng::EventDispatcher& input() { return eng::Director::get().getEventDispatcher(); }

// SDL can also report a finger as a mouse with this id; letting it through would press twice for
// one touch, since the finger events arrive as well.
bool isMouse(Uint32 which) { return which != SDL_TOUCH_MOUSEID; }
bool isBack(SDL_Keycode k) { return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK; }

}  // namespace

eng::Vec2 overlayPoint(eng::Vec2 pt, eng::Size windowPt, eng::Size overlayPx) {
    // The floor of 1 keeps an empty window from dividing by zero. With a 400x800 window and an
    // 800x1600 overlay, (100, 200) becomes (200, 1600 - 400) = (200, 1200).
    const float sx = overlayPx.width / std::max(1.f, windowPt.width);
    const float sy = overlayPx.height / std::max(1.f, windowPt.height);
    return {pt.x * sx, overlayPx.height - pt.y * sy};
}

void PointerRouter::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && isMouse(e.button.which))
                down({float(e.button.x), float(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if ((e.motion.state & SDL_BUTTON_LMASK) && isMouse(e.motion.which))
                move({float(e.motion.x), float(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && isMouse(e.button.which))
                up({float(e.button.x), float(e.button.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            finger(e.type, e.tfinger.fingerId, {e.tfinger.x, e.tfinger.y});
            break;
        case SDL_KEYDOWN:
            // A held key sends repeated key-downs; only the first is a press.
            if (!e.key.repeat && isBack(e.key.keysym.sym)) backDown();
            break;
        case SDL_KEYUP:
            if (isBack(e.key.keysym.sym)) backUp();
            break;
        default:
            break;
    }
}

// Only the finger that went down first is followed until it lifts; others are ignored.
void PointerRouter::finger(std::uint32_t type, std::int64_t id, eng::Vec2 share) {
    if (type == SDL_FINGERDOWN ? finger_ != -1 : id != finger_) return;
    const eng::Size size = windowPt();
    // SDL gives finger positions as shares of the window, so 0.5 across a 400 point window is 200.
    const eng::Vec2 pt(share.x * size.width, share.y * size.height);
    if (type == SDL_FINGERDOWN) {
        finger_ = id;
        down(pt);
    } else if (type == SDL_FINGERMOTION) {
        move(pt);
    } else {
        finger_ = -1;
        up(pt);
    }
}

void PointerRouter::down(eng::Vec2 pt) {
    const eng::Size px = app_.renderer()->targetSizePx();
    if (app_.hostActivity().touchBegan(overlayPoint(pt, windowPt(), px), px)) {
        owner_ = Owner::Host;
        return;
    }
    // Outside the game's view (the bars beside it, the banner's strip) a touch reaches no one.
    const eng::Rect& view = app_.gameViewPt();
    // Leaving without an owner makes the moves and the release of this touch do nothing. A view
    // with no width filters nothing out.
    if (view.size.width > 0.f && !view.containsPoint(pt)) return;
    owner_ = Owner::Game;
    app_.gameTouchBegan(inView(pt));
}

void PointerRouter::move(eng::Vec2 pt) {
    if (owner_ == Owner::Game && gameStillListens()) app_.gameTouchMoved(inView(pt));
}

eng::Vec2 PointerRouter::inView(eng::Vec2 windowPt) const {
    return {windowPt.x - app_.gameViewPt().getMinX(), windowPt.y - app_.gameViewPt().getMinY()};
}

eng::Vec2 PointerRouter::inWindow(eng::Vec2 viewPt) const {
    return {viewPt.x + app_.gameViewPt().getMinX(), viewPt.y + app_.gameViewPt().getMinY()};
}

void PointerRouter::up(eng::Vec2 pt) {
    if (owner_ == Owner::Host) {
        const eng::Size px = app_.renderer()->targetSizePx();
        app_.hostActivity().touchEnded(overlayPoint(pt, windowPt(), px), px);
    } else if (owner_ == Owner::Game && gameStillListens()) {
        app_.gameTouchEnded(inView(pt));
    }
    owner_ = Owner::None;
}

bool PointerRouter::gameStillListens() {
    if (!app_.hostActivity().isModal()) return true;
    app_.gameCancelTouches();
    // Without an owner the later moves and the release are dropped, so the cancel is sent once per
    // touch.
    owner_ = Owner::None;
    return false;
}

// A card is modal: the game hears no Back press while one shows, and the release goes to the
// top card first.
void PointerRouter::backDown() {
    if (!app_.hostActivity().isModal()) input().keyPressed(kBackKey);
}

void PointerRouter::backUp() {
    // The game goes back only when backKey() returns false.
    if (!app_.hostActivity().backKey()) app_.gameBack();
}

eng::Size PointerRouter::windowPt() const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    return {float(w), float(h)};
}

}  // namespace host
