// The lock badges of a styling scene and the unlock by rewarded video. Which stored key a lock
// number names, and which locks a launch closes again, is the lock families' table.
#pragma once

#include <map>

#include "game/progress/LockFamilies.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

// A lockable item: its tool, its item (0 where a tool is the item) and its lock number.
struct LockRow {
    int tool;
    int item;
    int lock;
};

// The lock number of (tool, item) in a scene's lock table, 0 when it has none.
template <class Table>
int lockNumberIn(const Table& table, int tool, int item) {
    for (const LockRow& row : table) {
        if (row.tool == tool && row.item == item) return row.lock;
    }
    return 0;
}

// The lock badges of one scene and the video unlock.
class VideoLocks {
public:
    explicit VideoLocks(LockFamily family) : family_(family) {}

    // Puts the badge of lock k at the icon's centre at `scale` (on the icon's own); it shows
    // exactly while k is locked.
    void addToolLock(eng::Node* icon, int k, float scale = 1.f);
    // True while lock k is closed; lock 0 (no lock) never is.
    bool checkIsToolLock(int k) const;
    // Pushes the rewarded-video loading screen over `scene` and checks the outcome on `scene`
    // 0.1 s after it is shown again (its actions stand still while covered).
    void startVideoUnlock(eng::Node* scene, int k);
    // After the video: a video watched to the end opens the pending lock and hides its badge,
    // flushed or not as its family says.
    void checkForVideoCompletion();

    // The badge of lock k, nullptr when the scene made none.
    eng::Sprite* badge(int k) const;

private:
    LockFamily family_;                   // which keys the numbers name
    std::map<int, eng::Sprite*> badges_;  // by lock number, owned by their icons
    int pendingLock_ = 0;                 // lock number of the video being watched
};
