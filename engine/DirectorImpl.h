// The director's state that nodes and the dispatcher reach into (scene stack, pools, active set).
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/Action.h"
#include "engine/Director.h"

namespace eng {

struct Director::Impl {
    enum class Op { Replace, Push, Pop };
    // A scene change requested during the frame, done at its end.
    struct Pending {
        Op op;
        Scene* scene;   // new scene (null for pop)
        float fadeSec;  // replace only
    };
    // A fade between two scenes: black veil up over the old one, then down over the new one.
    struct Fade {
        Scene* outgoing = nullptr;  // shown during the first half; deleted at the middle
        float elapsedSec = 0.f;     // since the fade began
        float durationSec = 0.f;    // in all
    };

    std::vector<Scene*> stack;          // bottom → top; the top is the running scene
    std::vector<Pending> pending;       // scene changes waiting for the end of the frame
    Fade fade;                          // active while durationSec > 0
    std::unordered_set<Node*> orphans;  // parentless nodes deleted at the end of the frame
    std::vector<Node*> doomed;          // scenes that left the stack, deleted at the end of the frame
    std::vector<ActionPtr> graveyard;   // stopped actions, destroyed at the end of the frame
    std::vector<Node*> active;          // nodes with actions, timers or update; null = hole
    std::vector<Node*> withIncoming;    // nodes that started actions during stepping
    // What each slot of `active` has besides actions (Kind bits), so the update and timer passes
    // and the settling of timers visit only the nodes that have one, not all of them.
    std::vector<uint8_t> kinds;
    size_t updateSlots = 0;  // slots of `kinds` with kUpdates: the update pass runs only when some are
    size_t timerSlots = 0;   // slots with kTimers: the timer pass and their settling likewise
    // Something may have left a node with nothing to step (its actions ended or were stopped, its
    // update or timers dropped, a node gone): the next settling checks every active node.
    bool mayIdle = false;

    enum Kind : uint8_t { kUpdates = 1, kTimers = 2 };
    // Adds node to the active set if it is not there.
    void activate(Node* n);
    // Adds node to the active set and marks that it has an update or timers.
    void mark(Node* n, Kind kind);
    void deactivate(Node* n);
    // Sets a slot's kinds, keeping the counts above.
    void setKinds(size_t slot, uint8_t k) {
        updateSlots += ((k & kUpdates) != 0) - ((kinds[slot] & kUpdates) != 0);
        timerSlots += ((k & kTimers) != 0) - ((kinds[slot] & kTimers) != 0);
        kinds[slot] = k;
    }
};

}  // namespace eng
