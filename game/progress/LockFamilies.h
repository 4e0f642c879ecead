// The stored keys of the items a rewarded video unlocks. Each activity numbers its lockable items
// from 1 (0 = no lock); a lock is a stored bool under a key made from the number, true meaning
// locked. Every launch locks them all again. One table holds what each family of locks needs:
// its key, how many of its locks a launch closes again and whether an unlock is flushed.
#pragma once

#include <string>

// Whose keys a scene's lock numbers name.
enum class LockFamily { Makeup, Dressup, Gajra, HandOrnament, MenDressup };

// The groom keeps a lock per tool and item; his lock number is tool × this + item.
inline constexpr int kGroomToolStride = 100;
constexpr int groomLockNumber(int tool, int item) { return tool * kGroomToolStride + item; }

// The stored key of lock number k ("MakeupView_7"; the dress-up's 107 is the makeup studio's
// "MakeupView_7", so an unlock in either scene holds in both; the groom's 204 is
// "isMenDressupToolLock_2_4").
std::string lockKey(LockFamily family, int k);
// True when lock k is one that every launch closes again (an unlock of any other would last).
bool relockedAtLaunch(LockFamily family, int k);
// True when an unlock of the family is flushed at once (the groom's). The bride's are not:
// every launch locks them again anyway.
bool flushesUnlock(LockFamily family);
// Every launch: each family's locks closed again, each write flushed.
void relockVideoLocks();
