// Process-wide globals of the game (not persistent; each starts with its initial value at launch).
#pragma once

#include <variant>
#include <vector>

// Factor by which each scene compresses its long axis on a narrow (phone) screen; 1 on tablets.
extern float phoneScale;
// Width in design points of each of the two bands the compressed scene leaves at the long axis's ends.
extern float phonePosChange;
// The screen's short side divided by its long side is below 0.75.
extern bool isPhone;
// Sound switch: 1 = on, 0 = muted on the main screen. Every launch starts with sound on.
extern int Music;
// Engine id of the effect most recently started by playSFX, so the next one can stop it first.
extern unsigned int SFX;
// Back-key state read by the host's Back-key entry point: -1 main screen, 0 activity map, 10 level started.
extern int keyBackPopupAction;
// The scene number of the styling step the player is in (the selected index on the activity map).
extern int whichLevel;

// One global as the scene dump shows it.
struct GlobalValue {
    const char* group;  // "" at the top of the dump, "look" for the look state
    const char* name;   // the global's name
    std::variant<int, bool, float, std::vector<int>> value;
};
// Every global a scene dump shows: these, then the look state. Defined at the top of game/,
// beside the scene table, because it reads the globals of every subsystem.
std::vector<GlobalValue> exportGlobals();
