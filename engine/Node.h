// The scene graph's base node, the scene and the two layer kinds.
//
// Ownership: a parent owns its children. A node created with `create` and not yet added to a parent
// is held by the director's orphan pool and deleted at the end of the frame unless it was added by
// then. `removeFromParent` detaches at once (the node stops hearing touches and its actions and
// timers stop) but the memory is released only at the end of the frame, so a closure may remove its
// own node, or replace the running scene, safely.
//
// Geometry follows the usual 2D convention: y points up, positions are in the parent's space, the
// anchor point (0..1 of the content size) is the point that sits at the position and about which
// the node scales and rotates. Nodes with `ignoreAnchorPointForPosition` (scenes and plain layers)
// are positioned by their lower-left corner but still scale and rotate about their anchor.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ActionList.h"
#include "engine/Types.h"

namespace eng {

class Action;
class Renderer;
class Scene;
class EventListener;
using ActionPtr = std::unique_ptr<Action>;

class Node {
public:
    // A new empty node (in the orphan pool until added to a parent).
    static Node* create();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // ---- hierarchy
    // Adds child (an orphan) at local z-order z; equal z draws in the order added.
    void addChild(Node* child, int zOrder = 0);
    void addChild(Node* child, int zOrder, int tag);
    // Detaches this node from its parent; with cleanup its actions and timers stop (they stop anyway
    // while detached). The node is deleted at the end of the frame unless re-added before.
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren();
    Node* getParent() const { return parent_; }
    // Children in drawing order (by z, then order of arrival).
    const std::vector<Node*>& getChildren() const;
    Node* getChildByTag(int tag) const;
    // The scene this node is attached to, or nullptr.
    Scene* getScene() const;

    // ---- transform
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPosition(Vec2 p) {
        position_ = p;
        markTransformDirty();
    }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return anchor_; }
    // The anchor point in local points (anchor × content size).
    Vec2 getAnchorPointInPoints() const;
    void setIgnoreAnchorPointForPosition(bool ignore);
    virtual void setContentSize(Size s);
    Size getContentSize() const { return contentSize_; }
    void setScale(float s);
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
        markTransformDirty();
    }
    void setScaleX(float sx);
    void setScaleY(float sy);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Rotation in degrees, clockwise on screen (both skews at once).
    void setRotation(float degrees);
    float getRotation() const { return rotationX_; }
    // Rotation skews in degrees: x skew turns the node's y axis, y skew its x axis.
    void setRotationSkewX(float degrees);
    void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return rotationX_; }
    float getRotationSkewY() const { return rotationY_; }

    // Local → parent transform.
    const Affine& getNodeToParentTransform() const;
    // Local → world (the scene's, i.e. design points) transform.
    Affine getNodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The content rectangle in the parent's space (axis-aligned hull).
    Rect getBoundingBox() const;

    // ---- appearance
    // Opacity 0-255; an integer, so a fade from 254 to 255 reaches 255 only at its end.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    // When on, this node's opacity multiplies into its children's drawing (off by default).
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return zOrder_; }
    // For the game's own layers and popups: the class name shown in scene dumps.
    void setClassName(const std::string& n) { className_ = n; }
    const std::string& getClassName() const { return className_; }

    // ---- actions
    // Starts the action on this node and returns it (owned by the node). Starting an action on a
    // node that is not in a scene is allowed: it runs once the node is in the running scene.
    Action* runAction(ActionPtr action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    // How many actions run on this node (finished ones are not counted).
    int getNumberOfRunningActions() const;

    // ---- scheduling (timers belong to the node and die with it)
    using TimerFn = std::function<void(float dtSec)>;
    // Calls fn once after delaySec. A timer with the same key replaces the earlier one.
    void scheduleOnce(TimerFn fn, float delaySec, const std::string& key);
    // Calls fn every intervalSec (0 = every frame), forever or `repeat`+1 times when repeat >= 0,
    // first after delaySec.
    void schedule(TimerFn fn, float intervalSec, const std::string& key, int repeat = -1, float delaySec = 0.f);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Per-frame `update(dt)` on / off.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dtSec);

    // Pauses / resumes this node's own actions, timers and listeners (not its children's).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // ---- life cycle hooks
    // True while the node is attached to the running scene or to a scene in the director's stack.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();

    // ---- drawing (implemented by the renderer)
    // Draws this node's own content with the given world transform and opacity (0-255).
    virtual void draw(Renderer& renderer, const Affine& world, uint8_t opacity);
    // Draws the subtree: children with z < 0, self, children with z >= 0.
    void visit(Renderer& renderer, const Affine& parentWorld, uint8_t parentOpacity);

    // The node's type as scene dumps name it ("Node", "Sprite", ...).
    virtual const char* typeName() const { return "Node"; }

    // Engine internals: the node's state for the director (listener priority, update sets).
    struct Internal;
    Internal& internal() const { return *internal_; }
    // The actions running on this node (those started during a frame's stepping wait apart).
    ActionList& actionList() { return actions_; }
    // The scene whose frames step this node's actions and timers: the one it entered while it
    // runs and is not paused, else null.
    Scene* steppingScene() const { return steppingScene_; }

protected:
    Node();

private:
    void markTransformDirty() { transformDirty_ = true; }
    void settleStepping();
    void sortChildrenIfNeeded() const;

    // What each frame's stepping reads and writes comes first, within the node's first 64 bytes:
    // a node running one action touches little more than that and the action.
    Scene* steppingScene_ = nullptr;           // see steppingScene()
    ActionList actions_;                       // running actions
    bool paused_ = false;                      // own actions, timers and listeners stand still
    bool running_ = false;                     // attached to a scene the director knows
    mutable bool transformDirty_ = true;       // toParent_ needs recomputing
    uint8_t opacity_ = 255;                    // 0-255
    Vec2 position_;                            // in the parent, points
    float scaleX_ = 1.f, scaleY_ = 1.f;        // factors
    std::unique_ptr<Internal> internal_;       // timers, listeners, actions started while stepping
    Node* parent_ = nullptr;                   // owner, or nullptr for an orphan or a scene
    mutable std::vector<Node*> children_;      // owned children, sorted lazily for drawing
    mutable bool childrenDirty_ = false;       // a z-order changed since the last sort
    uint64_t arrival_ = 0;                     // order of arrival among siblings, for equal z
    Vec2 anchor_;                              // fraction of content size
    Size contentSize_;                         // points
    bool ignoreAnchor_ = false;                // position is the lower-left corner
    float rotationX_ = 0.f, rotationY_ = 0.f;  // degrees, clockwise
    mutable Affine toParent_;                  // cached local → parent
    bool cascadeOpacity_ = false;              // opacity multiplies into children
    Color3B color_;                            // tint
    bool visible_ = true;                      // drawn at all
    int tag_ = -1;                             // game-defined small integer
    int zOrder_ = 0;                           // local z-order
    std::string className_;                    // the game class for dumps
};

// The root of a screen. The director runs one scene at a time; pushed-over scenes stand still.
class Scene : public Node {
public:
    static Scene* create();
    const char* typeName() const override { return "Scene"; }

protected:
    Scene();
};

// A plain layer: the size of the design area, anchored at its centre, positioned from its
// lower-left corner, scaled about its centre. A child at (cx, cy) of a layer at (px, py) with
// scales (sx, sy) lands at (px + W/2 + sx·(cx − W/2), py + H/2 + sy·(cy − H/2)).
class Layer : public Node {
public:
    static Layer* create();
    // The game's screens derive from Layer and call this from their own init.
    virtual bool init();
    const char* typeName() const override { return "Layer"; }

protected:
    Layer();
};

// A layer filled with one colour (opacity is the colour's alpha).
class LayerColor : public Layer {
public:
    // A design-sized layer of the colour.
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;
    const char* typeName() const override { return "LayerColor"; }

protected:
    LayerColor();
};

}  // namespace eng
