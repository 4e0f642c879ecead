// What the director and the dispatcher keep on each node: its actions, timers and listeners.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Input.h"
#include "engine/Node.h"

namespace eng {

// One scheduled callback of a node.
struct Timer {
    std::string key;          // unique per node
    Node::TimerFn fn;         // what to call
    float intervalSec = 0.f;  // between calls; 0 = every frame
    float delaySec = 0.f;     // before the first call
    int repeatsLeft = -1;     // calls still to make after the next one; -1 = forever
    float elapsedSec = 0.f;   // since the last call (or since scheduling)
    bool firstDone = false;   // the delayed first call happened
    bool cancelled = false;   // unscheduled; dropped after the timer phase
    bool fresh = false;       // scheduled during stepping: starts counting next frame
};

struct Node::Internal {
    // The scene the node entered, while it runs (the director asks each frame whether a node
    // belongs to the running scene; walking up to the root every time cost more than the actions).
    Scene* enteredScene = nullptr;
    ActionList incoming;                                    // started while the frame was being stepped
    std::vector<std::shared_ptr<Timer>> timers;             // scheduled callbacks
    std::vector<std::shared_ptr<EventListener>> listeners;  // attached input listeners
    bool updateScheduled = false;                           // per-frame update() wanted
    bool isScene = false;                                   // the node is a Scene (root of a screen)
    int activeSlot = -1;                                    // index in the director's active list, -1 when absent

    // True while the node wants stepping for anything besides its running actions.
    bool wantsSteppingBesidesActions() const { return !incoming.empty() || !timers.empty() || updateScheduled; }
};

}  // namespace eng
