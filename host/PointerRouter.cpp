#include "host/PointerRouter.h"

#include <algorithm>

#include "engine/Director.h"
#include "host/HostActivity.h"

namespace host {

namespace {

constexpr int kBackKey = 6;

eng::EventDispatcher& input() { return eng::Director::get().getEventDispatcher(); }

}  // namespace

eng::Vec2 overlayPoint(eng::Vec2 pt, eng::Size windowPt, eng::Size overlayPx) {
    const float sx = overlayPx.width / std::max(1.f, windowPt.width);
    const float sy = overlayPx.height / std::max(1.f, windowPt.height);
    return {pt.x * sx, overlayPx.height - pt.y * sy};
}

void PointerRouter::down(eng::Vec2 pt, eng::Size windowPt, eng::Size overlayPx) {
    if (host_.touchBegan(overlayPoint(pt, windowPt, overlayPx), overlayPx)) {
        owner_ = Owner::Host;
        return;
    }
    owner_ = Owner::Game;
    input().touchBegan(0, pt);
}

void PointerRouter::move(eng::Vec2 pt) {
    if (owner_ == Owner::Game && gameStillListens()) input().touchMoved(0, pt);
}

void PointerRouter::up(eng::Vec2 pt, eng::Size windowPt, eng::Size overlayPx) {
    if (owner_ == Owner::Host) {
        host_.touchEnded(overlayPoint(pt, windowPt, overlayPx), overlayPx);
    } else if (owner_ == Owner::Game && gameStillListens()) {
        input().touchEnded(0, pt);
    }
    owner_ = Owner::None;
}

bool PointerRouter::gameStillListens() {
    if (!host_.isModal()) return true;
    input().cancelAllTouches();
    owner_ = Owner::None;
    return false;
}

void PointerRouter::backDown() {
    if (!host_.isModal()) input().keyPressed(kBackKey);
}

void PointerRouter::backUp() {
    if (!host_.backKey()) input().keyReleased(kBackKey);
}

}  // namespace host
