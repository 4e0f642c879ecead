#include "engine/Input.h"

#include <algorithm>
#include <map>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/NodeInternal.h"

namespace eng {

Vec2 Touch::getLocation() const { return Director::get().convertToGL(view_); }

namespace {
// The listeners that claimed one finger, in the order they claimed it, and where it was last.
struct Claim {
    std::vector<std::shared_ptr<TouchListener>> listeners;
    Vec2 lastView;  // window pixels
};
using Claims = std::map<int, Claim>;
}  // namespace

struct EventDispatcher::Impl {
    Claims claims;  // by finger id
};

EventDispatcher::EventDispatcher() : impl_(std::make_unique<Impl>()) {}
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListenerWithSceneGraphPriority(std::shared_ptr<EventListener> listener, Node* node) {
    if (!listener || !node) return;
    if (listener->node_) removeEventListener(listener.get());
    listener->node_ = node;
    node->internal().listeners.push_back(std::move(listener));
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->node_) return;
    auto& list = listener->node_->internal().listeners;
    // The node's list may hold the last reference; keep the listener alive until we are done.
    std::shared_ptr<EventListener> keep;
    for (auto& l : list)
        if (l.get() == listener) keep = l;
    std::erase_if(list, [&](const auto& l) { return l.get() == listener; });
    listener->node_ = nullptr;  // a removed listener is skipped by any dispatch under way
}

void EventDispatcher::removeEventListenersForNode(Node* node) {
    if (!node) return;
    auto list = std::move(node->internal().listeners);
    node->internal().listeners.clear();
    for (auto& l : list) l->node_ = nullptr;
}

namespace {

// A listener hears only while its node is in the running scene, that scene is not covered or
// fading, the listener and the node are not switched off.
bool canHear(const EventListener& l, const Director& d) {
    const Node* n = l.getNode();
    return n && l.isEnabled() && !n->isPaused() && n->isRunning() && !d.isTransitioning() &&
           n->getScene() == d.getRunningScene();
}

// Listeners of type L under node, top of the drawing first (the reverse of the drawing order).
template <class L>
void collectTopFirst(Node* node, std::vector<std::shared_ptr<L>>& out) {
    const auto& kids = node->getChildren();
    size_t i = kids.size();
    for (; i > 0 && kids[i - 1]->getLocalZOrder() >= 0; --i) collectTopFirst(kids[i - 1], out);
    auto& own = node->internal().listeners;
    for (auto it = own.rbegin(); it != own.rend(); ++it)
        if (auto l = std::dynamic_pointer_cast<L>(*it)) out.push_back(std::move(l));
    for (; i > 0; --i) collectTopFirst(kids[i - 1], out);
}

template <class L>
std::vector<std::shared_ptr<L>> listenersTopFirst() {
    std::vector<std::shared_ptr<L>> out;
    if (Scene* s = Director::get().getRunningScene()) collectTopFirst(s, out);
    return out;
}

}  // namespace

void EventDispatcher::touchBegan(int id, Vec2 viewPoint) {
    Director& d = Director::get();
    if (!enabled_ || d.isTransitioning()) return;
    touchCancelled(id, viewPoint);  // a finger that begins again ends its earlier touch
    Touch touch(viewPoint);
    std::vector<std::shared_ptr<TouchListener>> claimed;
    for (auto& l : listenersTopFirst<TouchListener>()) {
        if (!canHear(*l, d) || !l->onTouchBegan) continue;
        if (!l->onTouchBegan(&touch)) continue;
        claimed.push_back(l);
        if (l->isSwallowTouches()) break;
    }
    if (!claimed.empty()) impl_->claims[id] = {std::move(claimed), viewPoint};
}

namespace {
enum class Phase { Moved, Ended, Cancelled };

std::function<void(Touch*)>& callbackFor(TouchListener& l, Phase p) {
    switch (p) {
        case Phase::Moved:
            return l.onTouchMoved;
        case Phase::Ended:
            return l.onTouchEnded;
        case Phase::Cancelled:
            break;
    }
    return l.onTouchCancelled;
}
}  // namespace

// Tells the listeners that claimed the finger; the end of a touch releases its claims first, so a
// callback that starts a new touch with the same id is not confused with this one.
static void deliver(Claims& claims, bool on, int id, Vec2 viewPoint, Phase phase) {
    auto it = claims.find(id);
    if (it == claims.end()) return;
    std::vector<std::shared_ptr<TouchListener>> listeners;
    if (phase == Phase::Moved) {
        listeners = it->second.listeners;
        it->second.lastView = viewPoint;
    } else {
        listeners = std::move(it->second.listeners);
        claims.erase(it);
    }
    if (!on) return;
    Touch touch(viewPoint);
    const Director& d = Director::get();
    for (auto& l : listeners) {
        // A cancel reaches a claimer even when its scene is leaving; moves and ends need a listener
        // that can still hear.
        const bool hears = phase == Phase::Cancelled ? l->getNode() && l->isEnabled() : canHear(*l, d);
        auto& fn = callbackFor(*l, phase);
        if (hears && fn) fn(&touch);
    }
}

void EventDispatcher::touchMoved(int id, Vec2 viewPoint) {
    deliver(impl_->claims, enabled_, id, viewPoint, Phase::Moved);
}

void EventDispatcher::touchEnded(int id, Vec2 viewPoint) {
    deliver(impl_->claims, enabled_, id, viewPoint, Phase::Ended);
}

void EventDispatcher::touchCancelled(int id, Vec2 viewPoint) {
    deliver(impl_->claims, enabled_, id, viewPoint, Phase::Cancelled);
}

void EventDispatcher::cancelAllTouches() {
    while (!impl_->claims.empty()) {
        const auto& [id, claim] = *impl_->claims.begin();
        deliver(impl_->claims, enabled_, id, claim.lastView, Phase::Cancelled);
    }
}

void EventDispatcher::forgetAllTouches() { impl_->claims.clear(); }

void EventDispatcher::keyPressed(int keyCode) {
    Director& d = Director::get();
    if (!enabled_ || d.isTransitioning()) return;
    for (auto& l : listenersTopFirst<KeyboardListener>())
        if (canHear(*l, d) && l->onKeyPressed) l->onKeyPressed(keyCode);
}

void EventDispatcher::keyReleased(int keyCode) {
    Director& d = Director::get();
    if (!enabled_ || d.isTransitioning()) return;
    for (auto& l : listenersTopFirst<KeyboardListener>())
        if (canHear(*l, d) && l->onKeyReleased) l->onKeyReleased(keyCode);
}

}  // namespace eng
