// What every styling scene shares: the background that carries the sparkle trail's cool-down, the
// tool icons, the sparkle trail over what a tool changed, the celebration once every tool is done
// (once a visit, or on every later choice) with the forward button's pulse, the video locks with
// their badges, the busy gate and the scene buttons. A scene declares its tables in a
// StylingConfig; the scenes with tool and item pages add the ItemPanelScene part on top.
#pragma once

#include <cassert>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "game/app/Indexing.h"
#include "game/app/SceneButtons.h"
#include "game/app/SceneFrame.h"
#include "game/styling/VideoLocks.h"

namespace eng {
class Sprite;
}

// The element numbered n of a sequence numbered from 1 (tools, items, their rows).
template <class Seq>
decltype(auto) numbered(Seq& seq, int n) {
    assert(n >= 1 && idx(n) <= std::size(seq) && "numbers start at 1 and end at the size");
    return at(seq, n - 1);
}

// A picture named by a pattern and a number ("MV_panel_tools_%d.png" with 6).
struct NumberedPicture {
    const char* pattern;
    int number;
};

// One tool of a styling scene.
struct ToolRow {
    NumberedPicture icon;                         // the tool icon
    eng::Vec2 position;                           // where the icon sits in its parent, design points
    float shownScale = 1.f;                       // the icon's scale while it shows
    std::span<const eng::Vec2> sparklePath = {};  // the trail over what it changes, scene coordinates;
                                                  // none for a tool that bursts at its piece instead
};

// The sparkle trail over a changed part.
struct TrailStyle {
    float cooldownSec;    // a second change within this time gets no trail and no sound
    float durationSec;    // the trail's run along its path
    bool fromFirstPoint;  // starts at the path's first point and emits for its run (else waits
                          // at the design centre, emitting only while it runs)
};
inline constexpr TrailStyle kBrideTrail = {0.9f, 1.f, false};

// When a scene with every tool done celebrates.
enum class Celebration {
    OncePerVisit,  // the first time every tool is done
    EveryTime,     // then again on every later choice
};

// What a styling scene declares.
struct StylingConfig {
    std::span<const ToolRow> tools;           // tool 1 first
    int itemsPerTool = 0;                     // items of each tool; 0 where each tool is its own item
    std::span<const SceneButtonRow> buttons;  // with one menu button, the busy gate
    LockFamily locks = LockFamily::Makeup;    // whose keys the lock numbers name
    std::span<const LockRow> lockTable;       // the lockable items (item 0 where the tool is the item)
    TrailStyle trail = kBrideTrail;           // the sparkle trail
    Celebration celebration = Celebration::OncePerVisit;
    float pulseStepSec = 1.f;  // each half of the forward button's pulse
};

// Every fault of a styling scene's tables, one line each naming the scene: a lock row that names
// no tool or item or a lock no launch closes again, no menu button. Empty for sound tables.
std::vector<std::string> stylingTableFaults(const char* scene, const StylingConfig& config);
// Each fault as a warning in the log; a debug build then stops on an assertion.
void reportTableFaults(const std::vector<std::string>& faults);

class StylingScene : public SceneFrame {
public:
    // The busy gate, then the scene buttons, then the scene's own steps (touchTools).
    bool onTouchesBegan(eng::Touch* touch) override;

    // The sparkle trail of tool t, unless one ran within the cool-down.
    void ToolCompletionParticlePos(int t);
    // The lock number of an item (item 0: of the tool itself), 0 for none.
    int getToolNo(int tool, int item) const { return lockNumberIn(config_.lockTable, tool, item); }
    void addToolLock(eng::Node* icon, int k, float badgeScale = 1.f) { locks_.addToolLock(icon, k, badgeScale); }
    bool checkIsToolLock(int k) const { return locks_.checkIsToolLock(k); }
    void checkForVideoCompletion() { locks_.checkForVideoCompletion(); }

    int toolCount() const { return static_cast<int>(config_.tools.size()); }
    int itemsPerTool() const { return config_.itemsPerTool; }
    // The row of tool t, from 1.
    const ToolRow& tool(int t) const { return numbered(config_.tools, t); }
    // The icon of tool t, from 1.
    eng::Sprite* toolIcon(int t) const { return numbered(toolIcons_, t); }
    // Tool t was used during this visit.
    bool toolDone(int t) const { return numbered(toolDone_, t) != 0; }
    const VideoLocks& locks() const { return locks_; }
    eng::Sprite* menuButton() const { return buttons_.gate(); }
    // The button that pulses once the scene is done, nullptr for a scene without one.
    eng::Sprite* forwardButton() const { return buttons_.byRole(ButtonRole::Forward); }
    // The button of a button row, table order from 0.
    eng::Sprite* button(size_t row) const { return buttons_.at(row); }

protected:
    // Keeps a copy of the configuration and reports its table faults.
    StylingScene(const StylingConfig& config, const char* className);

    // The full-screen background; it also carries the trail's cool-down.
    void createBackground(const char* picture);
    // The tool icons in parent at z, each made at the design centre and then moved to its row.
    void createToolIcons(eng::Node* parent, int z);
    // The frame that marks the chosen tool or the item in use, hidden until placeMark shows it;
    // an ordinary sprite, so it takes no touches.
    static eng::Sprite* createInUseMark(eng::Node* parent, int z);
    // Frames icon with mark, following its place and scale; hides mark when the icon is hidden,
    // shrunk to nothing or null.
    static void placeMark(eng::Sprite* mark, const eng::Sprite* icon);
    // Puts the mark's tick at the frame's upper right corner, moved in where the window would cut it.
    static void keepTickOnScreen(const eng::Sprite* mark, eng::Node* tick);
    // The badge of every lock row, on the icon it locks.
    void addLockBadges();
    // The buttons of the button rows, in table order.
    void createButtons();
    // A panel standing on its bottom edge's centre at z, with its mirror image hanging below it
    // so that it also fills the phone-fit band under the design area.
    eng::Sprite* createMirroredPanel(const char* picture, eng::Vec2 at, int z);
    // The scene's own touch steps after its buttons; the result is onTouchesBegan's.
    virtual bool touchTools() = 0;
    // The icon a lock row's badge sits on: the tool's (item-panel scenes: the item's).
    virtual eng::Sprite* lockedIcon(const LockRow& row) const;
    // The scale of a lock row's badge on its icon (1: the icon's own scale applies).
    virtual float lockBadgeScale(const LockRow&) const { return 1.f; }
    // When lock k is closed, starts its video unlock and returns true (the touch then ends).
    bool unlockByVideo(int k);
    // Tool t counts as done; with every tool done the scene celebrates.
    void markToolDone(int t);
    void onBackKey() override;

private:
    void celebrateIfDone();

    StylingConfig config_;                 // the scene's tables
    VideoLocks locks_;                     // badges and the video unlock
    SceneButtons buttons_;                 // menu, forward and any further way out
    eng::Sprite* background_ = nullptr;    // carries the sparkle cool-down
    std::vector<eng::Sprite*> toolIcons_;  // by tool, through toolIcon
    std::vector<uint8_t> toolDone_;        // by tool, through toolDone; 1 once used this visit
    bool celebrated_ = false;              // the celebration ran this visit
};
