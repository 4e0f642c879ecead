/*
 * Implements the scene tree: parent and child links, cached transforms, actions, timers, life
 * cycle and drawing, plus the basic scene and layer nodes. A node without a parent is handed to
 * the director as an orphan; addChild takes it back and the parent then deletes it, while
 * removeChild makes it an orphan again. onEnter and onExit pass the running state down the tree,
 * and settleStepping derives from it which scene steps the node. Actions and timers are stored and
 * cancelled here, with the director's Impl told which nodes have them.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/ActionListEdits.h"
#include "engine/Director.h"
#include "engine/DirectorImpl.h"
#include "engine/NodeInternal.h"
#include "engine/Util.h"

namespace eng {

namespace {
uint64_t g_arrivalCounter = 0;  // order of arrival among siblings, engine-wide and increasing

struct CosSin {
    float cos, sin;
};
// The cosine and sine of an angle in degrees, exact at the quarter turns: a node turned by 90°
// then has its box on whole points, with no rounding residue past a screen edge.
CosSin cosSinDeg(float degrees) {
    const float turns = degrees / 90.f;
    // Whole quarter turns land here, negative ones too: -90 gives q = -1, which becomes index 3,
    // cosine 0 and sine -1. The finite test keeps infinity, which equals its own rounding, away
    // from lround.
    if (std::isfinite(turns) && turns == std::round(turns)) {
        constexpr CosSin kQuarter[] = {{1.f, 0.f}, {0.f, 1.f}, {-1.f, 0.f}, {0.f, -1.f}};
        const long q = std::lround(turns) % 4;
        return kQuarter[q < 0 ? q + 4 : q];
    }
    constexpr float kRad = std::numbers::pi_v<float> / 180.f;
    return {std::cos(degrees * kRad), std::sin(degrees * kRad)};
}

Director::Impl& dir() { return Director::get().impl(); }

// Moves every action of the list into the director's graveyard, stopped.
void bury(ActionList& list) {
    auto& grave = dir().graveyard;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        list[i]->stop();
        grave.push_back(list.take(i));
    }
    list.clear();
}
}  // namespace

Node::Node() : internal_(std::make_unique<Internal>()) { Director::get().adoptOrphan(this); }

Node* Node::create() { return new Node(); }

Node::~Node() {
    for (Node* c : children_) {
        c->parent_ = nullptr;
        delete c;
    }
    children_.clear();
    Director& d = Director::get();
    d.getEventDispatcher().removeEventListenersForNode(this);
    d.releaseOrphan(this);
    d.impl().deactivate(this);
}

// ---- hierarchy

void Node::addChild(Node* child, int zOrder) {
    assert(child && child != this && !child->parent_ && "a child must be an orphan");
    // Repeats the assert's test for builds where assert compiles to nothing; a refused child keeps
    // its present owner.
    if (!child || child == this || child->parent_) {
        logWarning("engine: addChild refused (null, self or already has a parent)");
        return;
    }
    Director::get().releaseOrphan(child);
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->arrival_ = ++g_arrivalCounter;
    children_.push_back(child);
    childrenDirty_ = true;
    // This comes last because onEnter finds the scene by climbing parent_, so the child must be
    // linked by then.
    if (running_) child->onEnter();
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, zOrder);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    // parent_ is still set here, so onExit can reach the parent, although the child has already
    // left its list.
    if (child->running_) child->onExit();
    if (cleanup) {
        // The whole subtree stops: its actions and timers die now, the memory at the end of the frame.
        std::vector<Node*> todo{child};
        while (!todo.empty()) {
            Node* n = todo.back();
            todo.pop_back();
            n->stopAllActions();
            n->unscheduleAllCallbacks();
            todo.insert(todo.end(), n->children_.begin(), n->children_.end());
        }
    }
    child->parent_ = nullptr;
    Director::get().adoptOrphan(child);
}

void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back(), true);
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenDirty_) return;
    // std::sort is not stable, so arrival settles equal z: children with (z, arrival) of (0, 5),
    // (0, 9) and (-1, 12) end up in the order of arrivals 12, 5, 9.
    std::sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
        return l->zOrder_ != r->zOrder_ ? l->zOrder_ < r->zOrder_ : l->arrival_ < r->arrival_;
    });
    childrenDirty_ = false;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // The flag set by Scene's constructor is what makes the downcast valid; a tree whose root is
    // no scene gives nullptr.
    return n->internal_->isScene ? static_cast<Scene*>(const_cast<Node*>(n)) : nullptr;
}

void Node::setLocalZOrder(int z) {
    if (z == zOrder_) return;
    zOrder_ = z;
    // A node whose z changes goes last among its new equals.
    arrival_ = ++g_arrivalCounter;
    if (parent_) parent_->childrenDirty_ = true;
}

// ---- transform

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(Size s) {
    contentSize_ = s;
    markTransformDirty();
}

void Node::setScale(float s) { setScale(s, s); }

void Node::setScaleX(float sx) { setScale(sx, scaleY_); }
void Node::setScaleY(float sy) { setScale(scaleX_, sy); }

void Node::setRotation(float degrees) {
    rotationX_ = rotationY_ = degrees;
    markTransformDirty();
}

void Node::setRotationSkewX(float degrees) {
    rotationX_ = degrees;
    markTransformDirty();
}

void Node::setRotationSkewY(float degrees) {
    rotationY_ = degrees;
    markTransformDirty();
}

const Affine& Node::getNodeToParentTransform() const {
    if (!transformDirty_) return toParent_;
    // Clockwise on screen: the x axis turns by the y skew, the y axis by the x skew.
    const CosSin x = cosSinDeg(rotationX_), y = cosSinDeg(rotationY_);
    Affine m;
    // With y up, a rotation of 90 at scale 1 gives a = 0 and b = -1, so the x axis points down,
    // which is clockwise.
    m.a = scaleX_ * y.cos;
    m.b = -scaleX_ * y.sin;
    m.c = scaleY_ * x.sin;
    m.d = scaleY_ * x.cos;
    const Vec2 ap = getAnchorPointInPoints();
    // The anchor point is what lands on this spot. For a 100 × 40 node with anchor (0.5, 0.5) at
    // (200, 100), unscaled and unturned, tx and ty are 150 and 80; ignoring the anchor moves the
    // spot to (250, 120) and puts the lower-left corner at (200, 100).
    const Vec2 at = ignoreAnchor_ ? position_ + ap : position_;
    m.tx = at.x - (m.a * ap.x + m.c * ap.y);
    m.ty = at.y - (m.b * ap.x + m.d * ap.y);
    toParent_ = m;
    transformDirty_ = false;
    return toParent_;
}

Affine Node::getNodeToWorldTransform() const {
    Affine t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return getNodeToWorldTransform().inverse().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

void Node::setOpacity(uint8_t opacity) { opacity_ = opacity; }

// ---- actions

Action* Node::runAction(ActionPtr action) {
    if (!action) return nullptr;
    // Taken now because the owning pointer is moved into a list below. The caller does not own the
    // result, which is valid only until the action is released.
    Action* raw = action.get();
    action->start(this);
    Director& d = Director::get();
    if (d.isStepping()) {
        // Started by a closure or timer of this frame: it steps from the next frame on.
        if (internal_->incoming.empty()) d.impl().withIncoming.push_back(this);
        internal_->incoming.push_back(std::move(action));
    } else {
        actions_.push_back(std::move(action));
    }
    d.impl().activate(this);
    return raw;
}

void Node::stopAllActions() {
    dir().mayIdle = true;
    // Both lists are emptied, since an action started during this step is still waiting in
    // incoming.
    bury(actions_);
    bury(internal_->incoming);
}

void Node::stopAction(Action* action) {
    for (auto* list : {&actions_, &internal_->incoming}) {
        for (size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i].get() != action) continue;
            action->stop();
            dir().graveyard.push_back(list->take(i));  // the slot stays null until compaction
            return;
        }
    }
}

// Finished actions and null slots are passed over, and actions_ is searched before incoming. The
// first match wins, so stopActionByTag stops one action even when several share the tag.
Action* Node::getActionByTag(int tag) const {
    for (const ActionList* list : {&actions_, static_cast<const ActionList*>(&internal_->incoming)})
        for (const ActionPtr& a : *list)
            if (a && a->getTag() == tag && !a->isDone()) return a.get();
    return nullptr;
}

void Node::stopActionByTag(int tag) {
    if (Action* a = getActionByTag(tag)) stopAction(a);
}

int Node::getNumberOfRunningActions() const {
    int n = 0;
    for (const ActionList* list : {&actions_, static_cast<const ActionList*>(&internal_->incoming)})
        for (const ActionPtr& a : *list)
            if (a && !a->isDone()) ++n;
    return n;
}

// ---- scheduling

void Node::scheduleOnce(TimerFn fn, float delaySec, const std::string& key) {
    schedule(std::move(fn), 0.f, key, 0, delaySec);
}

void Node::schedule(TimerFn fn, float intervalSec, const std::string& key, int repeat, float delaySec) {
    // Cancels an earlier timer with this key first, so a key has at most one live timer. Cancelled
    // ones may still sit in the list, which is why isScheduled checks the flag.
    unschedule(key);
    auto t = std::make_shared<Timer>();
    t->key = key;
    t->fn = std::move(fn);
    t->intervalSec = std::max(0.f, intervalSec);
    t->delaySec = std::max(0.f, delaySec);
    t->repeatsLeft = repeat < 0 ? -1 : repeat;
    t->firstDone = t->delaySec <= 0.f;
    t->fresh = Director::get().isStepping();
    internal_->timers.push_back(std::move(t));
    Director::get().impl().mark(this, Director::Impl::kTimers);
}

void Node::unschedule(const std::string& key) {
    // Marking instead of erasing leaves positions in the list valid, so a timer's function may
    // unschedule its own key.
    for (auto& t : internal_->timers)
        if (t->key == key) t->cancelled = true;
}

bool Node::isScheduled(const std::string& key) const {
    for (const auto& t : internal_->timers)
        if (t->key == key && !t->cancelled) return true;
    return false;
}

void Node::unscheduleAllCallbacks() {
    for (auto& t : internal_->timers) t->cancelled = true;
    internal_->updateScheduled = false;
    dir().mayIdle = true;
}

void Node::scheduleUpdate() {
    internal_->updateScheduled = true;
    Director::get().impl().mark(this, Director::Impl::kUpdates);
}

void Node::unscheduleUpdate() {
    internal_->updateScheduled = false;
    dir().mayIdle = true;
}

void Node::update(float) {}

void Node::pause() {
    paused_ = true;
    settleStepping();
}
void Node::resume() {
    paused_ = false;
    settleStepping();
}

// The result depends on running_, paused_ and enteredScene, so a change to any of them must be
// followed by this call. It is null for a paused node or one that is not running; pausing sets
// this node's flag only, not its children's.
void Node::settleStepping() { steppingScene_ = running_ && !paused_ ? internal_->enteredScene : nullptr; }

// ---- life cycle

void Node::onEnter() {
    running_ = true;
    internal().enteredScene = getScene();
    settleStepping();
    // The node is running and knows its scene before its children enter; onExit goes the other way
    // round, children first.
    for (Node* c : children_) c->onEnter();
}

void Node::onExit() {
    for (Node* c : children_) c->onExit();
    running_ = false;
    internal().enteredScene = nullptr;
    settleStepping();
}

// ---- drawing

void Node::draw(Renderer&, const Affine&, uint8_t) {}

void Node::visit(Renderer& renderer, const Affine& parentWorld, uint8_t parentOpacity) {
    if (!visible_) return;
    const Affine world = parentWorld.concat(getNodeToParentTransform());
    // Opacities multiply as fractions of 255, rounded down: 128 under 128 gives 64.
    const auto shown = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    // Without cascading the children start again from 255, so they ignore the opacity of this node
    // and of its ancestors.
    const uint8_t toChildren = cascadeOpacity_ ? shown : 255;
    sortChildrenIfNeeded();
    size_t i = 0;
    // The sorted order puts negative z first: those children are drawn behind the node, the rest
    // in front of it.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer, world, toChildren);
    draw(renderer, world, shown);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, toChildren);
}

// ---- scene and layers

Scene::Scene() {
    internal().isScene = true;
    // With the anchor ignored, position places the lower-left corner of the unscaled scene, while
    // scale and rotation still work about the centre.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::get().getWinSize());
}

Scene* Scene::create() { return new Scene(); }

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::get().getWinSize());
}

bool Layer::init() {
    setContentSize(Director::get().getWinSize());
    return true;
}

Layer* Layer::create() {
    auto* l = new Layer();
    l->init();
    return l;
}

LayerColor::LayerColor() = default;

LayerColor* LayerColor::create(Color4B color) {
    const Size s = Director::get().getWinSize();
    return create(color, s.width, s.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    auto* l = new LayerColor();
    l->setContentSize({width, height});
    l->setColor({color.r, color.g, color.b});
    // The alpha becomes the node's opacity, so visit combines it with the opacity passed down by
    // the parent.
    l->setOpacity(color.a);
    return l;
}

}  // namespace eng
