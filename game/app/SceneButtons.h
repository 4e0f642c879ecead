// A scene's own buttons (menu, forward, cook icon, competition button) as the rows of a table:
// each row says where its button stands, how it presses and where it leads. One loop, behind the
// scene's busy gate, presses the first button the touch is on: the gate shuts, the button presses,
// then the scene changes.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/Types.h"
#include "game/app/LoadingScreen.h"
#include "game/app/SceneId.h"
#include "game/app/SharedFunctions.h"

namespace eng {
class Sprite;
}
class SceneFrame;

// What a button is to its scene.
enum class ButtonRole {
    Menu,     // back to the activity map; its opacity is the scene's busy gate
    Forward,  // on to the next step; it pulses once the scene is done
    Other,    // any further way out (the cook icon)
};

// How a button answers a press before it acts.
enum class Press {
    Squeeze,        // the press of pressThen alone
    BounceSqueeze,  // the tap bounce, with the press over it
};

// When a button shows.
enum class Shown {
    FromStart,  // from the scene's start
    WhenDone,   // at scale 0, so untouchable, until the scene celebrates (forward buttons)
};

// A press shuts the gate for good: the scene is about to be replaced.
inline constexpr float kGateShutForGood = std::numeric_limits<float>::infinity();
// Scene buttons stand above the panels and the figure.
inline constexpr int kSceneButtonZ = 100;

// One scene button.
struct SceneButtonRow {
    const char* picture;  // the button's picture
    eng::Vec2 landscape;  // design points when wider than tall, before the lift
    eng::Vec2 portrait;   // design points when taller than wide, before the lift
    ButtonRole role = ButtonRole::Other;
    SceneId target = SCENE_LEVELS;                // where the press leads
    Press press = Press::Squeeze;                 // the animation before the press acts
    Shown shown = Shown::FromStart;               // when the button can be touched
    Advert advert = Advert::Show;                 // the loading screen on the way shows an advertisement
    float gateSec = kGateShutForGood;             // how long a press keeps the busy gate shut
    void (*sound)() = &TapButton;                 // heard on the press
    void (*action)(SceneFrame* scene) = nullptr;  // instead of the target (a popup, a target of its own)
};

// The buttons of one scene, built from its rows. Every position gets the phone lift
// (phoneLifted), so the buttons keep to the top edge of a phone-fitted scene.
class SceneButtons {
public:
    // The rows' sprites in `scene` at kSceneButtonZ, in table order.
    void create(SceneFrame* scene, std::span<const SceneButtonRow> rows);
    // Presses the first shown button, in table order, that the scene's touch is on; false when
    // it is on none.
    bool press(SceneFrame* scene) const;
    // The sprite of the first row with the role, nullptr when no row has it.
    eng::Sprite* byRole(ButtonRole role) const;
    // The sprite of a row, table order from 0.
    eng::Sprite* at(size_t row) const { return sprites_.at(row); }
    // The busy gate: the menu button.
    eng::Sprite* gate() const { return byRole(ButtonRole::Menu); }

private:
    void pressRow(SceneFrame* scene, const SceneButtonRow& row, eng::Sprite* button) const;

    std::span<const SceneButtonRow> rows_;  // the scene's table
    std::vector<eng::Sprite*> sprites_;     // by row, owned by the scene
};
