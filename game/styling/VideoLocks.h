// Items that a rewarded video unlocks. Each activity numbers its lockable items from 1 (0 = no
// lock); a lock is a stored bool under a key made from the number, true meaning locked. Every
// launch locks them all again. The dress-up's numbers above 100 are the makeup studio's locks of
// the same hairstyles and jewellery, so an unlock in either scene holds in both.
#pragma once

#include <map>
#include <string>

namespace eng {
class Node;
class Sprite;
}  // namespace eng

// Whose keys a scene's lock numbers name.
enum class LockFamily { Makeup, Dressup, Gajra, HandOrnament, MenDressup };

// The groom keeps a lock per tool and item; his lock number is tool × this + item.
inline constexpr int kGroomToolStride = 100;
constexpr int groomLockNumber(int tool, int item) { return tool * kGroomToolStride + item; }

// The stored key of lock number k ("MakeupView_7"; the dress-up's 107 is "MakeupView_7" too;
// the groom's 204 is "isMenDressupToolLock_2_4").
std::string lockKey(LockFamily family, int k);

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

    // Puts the badge of lock k at the icon's centre; it shows exactly while k is locked.
    void addToolLock(eng::Node* icon, int k);
    // True while lock k is closed; lock 0 (no lock) never is.
    bool checkIsToolLock(int k) const;
    // Pushes the rewarded-video loading screen over `scene` and checks the outcome on `scene`
    // 0.1 s after it is shown again (its actions stand still while covered).
    void startVideoUnlock(eng::Node* scene, int k);
    // After the video: a video watched to the end opens the pending lock and hides its badge. The
    // bride's unlocks are not flushed (every launch locks them again anyway); the groom's are.
    void checkForVideoCompletion();

    // The badge of lock k, nullptr when the scene made none.
    eng::Sprite* badge(int k) const;
    // The lock whose video is being watched, 0 before the first.
    int pendingLock() const { return pendingLock_; }

private:
    LockFamily family_;                     // which keys the numbers name
    std::map<int, eng::Sprite*> badges_;    // by lock number, owned by their icons
    int pendingLock_ = 0;                   // lock number of the video being watched
};
