// The look state: the chosen item of every bride and groom category, 0 for nothing chosen and
// 1-10 for an item. Lives in process memory only; a relaunch starts with every index at 0. The
// bride's entries are one table, which the figure builder, the title's reset and the scene dump
// all walk.
#pragma once

#include <span>

// A look-state category of the bride: which part an item goes on and which global remembers it.
enum class BrideCategory {
    Dress,
    Hair,
    Blush,
    EyeShadow,
    EyeLash,
    Lipstick,
    EyeBall,
    Earring,
    Necklace,
    LongNecklace,
    NoseRing,
    Bindi,
    BajuBandh,
    KamarBandh,
};

// Whether the title screen clears an entry for a fresh play-through.
enum class TitleReset { Clears, Keeps };

// One look-state global of the bride.
struct LookEntry {
    const char* name;        // the global's name, as the scene dump shows it
    int* value;              // the global
    BrideCategory category;  // what it remembers
    TitleReset reset;        // what the title screen does with it
};

// The bride's look-state globals, one row each, in the order the scene dump lists them.
std::span<const LookEntry> brideLook();
// The look-state global of a category.
int& lookEntry(BrideCategory category);
// A fresh play-through: the entries the title clears, and the groom's items, back to 0.
void resetLookForNewPlay();

extern int WhichDressTouch;
extern int WhichHairTouch;
extern int WhichBlushTouch;
extern int WhichEyeShadowTouch;
extern int WhichEyeLashTouch;
extern int WhichLipstickTouch;
extern int WhichEyeBallTouch;
extern int WhichEarringTouch;
extern int WhichNecklaceTouch;
extern int WhichLongNecklaceTouch;
extern int WhichNoseRingTouch;
extern int WhichBindiTouch;
extern int WhichBajuBandhTouch;
extern int WhichKamarBandhTouch;
// The groom's item per groom category 1-9 (element 0 unused).
extern int WhichMenDressTouch[10];
// The design shown by each hand-ornament piece 1-4 (elements 0 and 5-29 unused).
extern int WhichHandOrnamentTouch[30];
// The hand-ornament pieces' elements that are used, element 0 included so indices match pieces.
inline constexpr int kHandOrnamentsUsed = 5;
