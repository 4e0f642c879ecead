// The scene director: the view (window size, design resolution with exact fit), the scene stack,
// transitions and the frame loop. Time is passed in: `mainLoop(dt)` advances one frame.
//
// Frame order: queued input was already delivered by the host → timers and actions of the nodes
// in the running scene (and, during a transition, the incoming scene) are stepped by dt → pending
// scene changes take effect → nodes removed during the frame and unused orphans are deleted.
// Drawing is the host's call (`Renderer::renderFrame`), each frame in a window and only on demand
// headless.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Types.h"

namespace eng {

class Node;
class Scene;
class Renderer;

class Director {
public:
    static Director& get();
    // Deletes every scene and node and resets the director to its first state (tests, shutdown).
    void reset();

    // ---- the view
    // The window's size in pixels (set by the host before the game starts, and on resize).
    void setFrameSize(float widthPx, float heightPx);
    Size getFrameSize() const { return frameSize_; }
    void setWindowTitle(const std::string& title) { title_ = title; }
    const std::string& getWindowTitle() const { return title_; }
    // Design resolution with the exact-fit policy: the design area is stretched to the window
    // without keeping its aspect ratio.
    void setDesignResolutionSize(float width, float height);
    // The design size in points.
    Size getWinSize() const { return designSize_; }
    // Window pixels (origin top-left) → design points (origin lower-left), and back.
    Vec2 convertToGL(Vec2 viewPoint) const;
    Vec2 convertToUI(Vec2 glPoint) const;
    void setClearColor(Color4B c) { clearColor_ = c; }
    Color4B getClearColor() const { return clearColor_; }
    // The engine draws no frame-statistics overlay and has one projection, 2D: the game's start-up
    // still switches the one off and asks for the other, and neither has anything to change.
    void setDisplayStats(bool) {}
    void setProjection2D() {}
    // The frame time the desktop loop keeps to, in seconds (headless frames are always 1/60 s).
    void setAnimationInterval(double seconds) { animationIntervalSec_ = seconds; }
    double getAnimationInterval() const { return animationIntervalSec_; }

    // ---- scenes
    void runWithScene(Scene* scene);
    // Replaces the running scene at the end of this frame; with fadeSec > 0 the old scene fades out
    // to black and the new one fades in, fadeSec in all, and no touch reaches either meanwhile.
    void replaceScene(Scene* scene, float fadeSec = 0.f);
    // The running scene stands still (actions, timers, listeners) until popped back.
    void pushScene(Scene* scene);
    void popScene();
    // The scene shown: during a transition, the incoming one.
    Scene* getRunningScene() const;
    // During a fade: the outgoing scene, else nullptr.
    Scene* getOutgoingScene() const;
    bool isTransitioning() const;
    // The transition's black veil 0-255 (0 when none), for the renderer.
    uint8_t getTransitionVeil() const;
    int getSceneStackDepth() const;

    // ---- running
    void pause();  // timers and actions stop; drawing goes on
    void resume();
    bool isPaused() const { return paused_; }
    // Ends the game at the end of the frame (the host then leaves its loop).
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    // One frame of dtSec virtual seconds.
    void mainLoop(float dtSec);
    // Virtual seconds since launch (sum of every frame's dt).
    double getTotalTime() const { return totalTimeSec_; }
    uint64_t getFrameCount() const { return frames_; }

    EventDispatcher& getEventDispatcher() { return dispatcher_; }
    void setRenderer(Renderer* r) { renderer_ = r; }
    Renderer* getRenderer() const { return renderer_; }

    // Engine internals (nodes call these).
    void adoptOrphan(Node* n);
    void releaseOrphan(Node* n);
    bool isStepping() const { return stepping_; }

    struct Impl;
    Impl& impl() { return *impl_; }
    Director();
    ~Director();

private:
    void advanceFade(float dtSec);  // moves the fade on; the old scene leaves at its middle
    void settleActive();            // joins actions started this frame, drops idle nodes
    void collectGarbage();          // deletes stopped actions, retired scenes and orphans

    Size frameSize_{768, 1024};                 // window pixels
    Size designSize_{768, 1024};                // design points
    std::string title_;                         // window title
    Color4B clearColor_{0, 0, 0, 255};          // background
    double animationIntervalSec_ = 1.0 / 60.0;  // wanted frame time
    bool paused_ = false;                       // timers and actions stopped
    bool ended_ = false;                        // end() was called
    bool stepping_ = false;                     // inside the action/timer phase
    double totalTimeSec_ = 0.0;                 // virtual clock
    uint64_t frames_ = 0;                       // frames run
    EventDispatcher dispatcher_;                // input
    Renderer* renderer_ = nullptr;              // not owned
    std::unique_ptr<Impl> impl_;                // scene stack, transition, pools
};

}  // namespace eng
