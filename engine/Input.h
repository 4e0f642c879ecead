// Touch and keyboard input.
//
// Listeners are attached to a node and asked in scene-graph priority order: what is drawn on top
// hears first. A touch-began callback that returns true claims the touch: that listener gets the
// touch's moves and its end (or cancel). A swallowing listener that claims a touch hides it from
// every listener below. Listeners of nodes that are not in the running scene, whose scene is
// covered by a pushed scene, or that are paused, hear nothing; during a scene transition nobody
// hears touches. Key-released events go to every enabled keyboard listener in the same order.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Types.h"

namespace eng {

class Node;

// One finger.
class Touch {
public:
    explicit Touch(Vec2 viewPoint) : view_(viewPoint) {}
    // Window pixels, origin top-left.
    Vec2 getLocationInView() const { return view_; }
    // Design points, origin lower-left (the view-to-GL conversion of the director).
    Vec2 getLocation() const;

private:
    Vec2 view_;  // window pixels
};

// Android's Back key code (Escape and Backspace arrive as it on the desktop).
enum class KeyCode : int { Back = 6 };

class EventListener {
public:
    virtual ~EventListener() = default;
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }

protected:
    friend class EventDispatcher;
    bool enabled_ = true;   // hears events at all
    Node* node_ = nullptr;  // attached node (priority), not owned
};

class TouchListener : public EventListener {
public:
    static std::shared_ptr<TouchListener> create() { return std::make_shared<TouchListener>(); }
    std::function<bool(Touch*)> onTouchBegan;  // return true to claim the touch
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;
    void setSwallowTouches(bool s) { swallow_ = s; }
    bool isSwallowTouches() const { return swallow_; }

private:
    bool swallow_ = false;  // a claimed touch is hidden from lower listeners
};

class KeyboardListener : public EventListener {
public:
    static std::shared_ptr<KeyboardListener> create() { return std::make_shared<KeyboardListener>(); }
    std::function<void(int keyCode)> onKeyReleased;
    std::function<void(int keyCode)> onKeyPressed;
};

class EventDispatcher {
public:
    // Attaches the listener to node; it lives until removed or until the node is deleted.
    void addEventListenerWithSceneGraphPriority(std::shared_ptr<EventListener> listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForNode(Node* node);
    // Switches the whole dispatcher (all touch and key listeners) off and on.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    // Delivery, called by the host (touch positions in window pixels).
    void touchBegan(int id, Vec2 viewPoint);
    void touchMoved(int id, Vec2 viewPoint);
    void touchEnded(int id, Vec2 viewPoint);
    void touchCancelled(int id, Vec2 viewPoint);
    void keyPressed(int keyCode);
    void keyReleased(int keyCode);
    // Ends every claimed touch as cancelled (scene changes, going to the background).
    void cancelAllTouches();
    // Forgets every claimed touch without calling anyone (the director's reset and shutdown).
    void forgetAllTouches();

    struct Impl;
    EventDispatcher();
    ~EventDispatcher();

private:
    bool enabled_ = true;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
