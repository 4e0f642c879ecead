// The styling scenes' tool and item panels: a tool panel shows the tools a page at a time;
// choosing a tool slides in the item panel with that tool's items, also a page at a time; tapping
// an item puts it on the figure, draws a sparkle trail over the changed part and marks the tool
// done; with every tool done the scene celebrates once and its forward button pulses. Locked
// items open with a rewarded video. Each scene describes its own panels with a PanelConfig table.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/Types.h"
#include "game/app/SceneFrame.h"
#include "game/styling/BrideFigure.h"
#include "game/styling/VideoLocks.h"

namespace eng {
class Layer;
class Sprite;
}  // namespace eng

// A picture named by a pattern and a number ("MV_panel_tools_%d.png" with 6).
struct NumberedPicture {
    const char* pattern;
    int number;
};

// One tool of a scene.
struct PanelTool {
    BrideCategory category;                 // what its items change on the bride
    NumberedPicture icon;                   // the tool icon
    const char* itemPattern;                // item icons, "%d" twice: itemNumber then the item
    int itemNumber;                         // the first number of the item icons' pattern
    std::span<const eng::Vec2> itemSlots;   // item n sits in slot (n − 1) mod size; size = items a page
    float pageScale;                        // the icon's scale while its page shows
    float itemScale;                        // scale of a shown item icon
    std::span<const eng::Vec2> sparklePath; // the trail over the changed part, scene coordinates
};

// Which sound a tool-page button plays.
enum class PageSound { TapButton, TapItem };

// The sparkle trail over a changed part.
struct TrailStyle {
    float cooldownSec;    // a second item within this time gets no trail and no sound
    float durationSec;    // the trail's run along its path
    bool fromFirstPoint;  // starts at the path's first point and emits for its run (else waits
                          // at the design centre, emitting only while it runs)
};
inline constexpr TrailStyle kBrideTrail = {0.9f, 1.f, false};

// What differs between the scenes that share the panels.
struct PanelConfig {
    std::span<const PanelTool> tools;        // tool 1 first; toolCount is its size
    int itemsPerTool = 10;                   // items of each tool
    float toolReactScale = 0.5f;             // a tool icon reacts only above this scale
    bool itemsNeedPanelInPlace = false;      // items react only once the item panel stands at x 0
    LockFamily locks = LockFamily::Makeup;   // whose keys the lock numbers name
    std::span<const LockRow> lockTable;      // the lockable items
    PageSound previousToolPageSound = PageSound::TapButton;  // next-tool-page always plays TapButton
    bool itemTapSound = true;                // an item tap plays TapItem (before its lock is read)
    TrailStyle trail = kBrideTrail;          // the sparkle trail
    bool celebrateEveryTime = false;         // celebrate on every item once all tools are done
    float pulseStepSec = 1.f;                // each half of the forward button's pulse
};

class ItemPanelScene : public SceneFrame {
public:
    // Shows the tools of toolPage (scenes without tool pages have no page buttons).
    void BPNextPreviousManage();
    // Shows the items of currentTool on itemPage, sliding the item panel in first if needed.
    void BottomPanelTouchManage();
    // Puts currentItem of currentTool on, with the trail and the completion check.
    void ChangeCharacterItem();
    // The sparkle trail of currentTool, unless one ran within the cool-down.
    void ToolCompletionParticlePos();
    // The lock number of an item, 0 for none.
    int getToolNo(int tool, int item) const;
    void addToolLock(eng::Node* icon, int k) { locks_.addToolLock(icon, k); }
    bool checkIsToolLock(int k) const { return locks_.checkIsToolLock(k); }
    void checkForVideoCompletion() { locks_.checkForVideoCompletion(); }

    int toolCount() const { return static_cast<int>(cfg_.tools.size()); }
    int itemsPerTool() const { return cfg_.itemsPerTool; }
    int currentTool() const { return currentTool_; }
    int currentItem() const { return currentItem_; }
    int toolPage() const { return toolPage_; }
    int itemPage() const { return itemPage_; }
    int firstItem() const { return firstItem_; }
    int lastItem() const { return lastItem_; }
    bool toolDone(int tool) const { return toolDone_.at(static_cast<size_t>(tool)) != 0; }
    eng::Sprite* toolIcon(int tool) const { return toolIcons_.at(static_cast<size_t>(tool - 1)); }
    eng::Sprite* itemIcon(int tool, int item) const;
    const VideoLocks& locks() const { return locks_; }
    const BrideFigure& figure() const { return figure_; }
    eng::Sprite* forwardButton() const { return forwardButton_; }
    eng::Sprite* menuButton() const { return menuButton_; }
    eng::Sprite* toolPageButton(bool next) const { return next ? toolNext_ : toolPrev_; }
    eng::Sprite* itemPageButton(bool next) const { return next ? itemNext_ : itemPrev_; }
    eng::Layer* itemPanel() const { return itemPanel_; }

protected:
    ItemPanelScene(const PanelConfig& config, const char* className);

    // The tool icons at the design centre, then moved to their positions at z; page 0 shown.
    void createToolIcons(eng::Node* parent, std::span<const eng::Vec2> positions, int z);
    // Every tool's item icons in their slots at scale 0, then the lock badges on them.
    void createItemIcons(eng::Layer* panel);
    // The panel's touch steps after the scene's own buttons; the result is onTouchesBegan's.
    bool panelTouch();
    // Puts an item on the bride; scenes with another figure say what instead.
    virtual void applyItem(int tool, int item);

    // The press animation of a scene button, then its action.
    static void pressThen(eng::Node* button, std::function<void()> action);
    // True when the touch lies inside the node (any parent).
    bool touches(const eng::Node* node) const;

    BrideFigure figure_;                    // the bride the items go on
    eng::Sprite* background_ = nullptr;     // carries the sparkle cool-down
    eng::Sprite* menuButton_ = nullptr;     // also the busy gate
    eng::Sprite* forwardButton_ = nullptr;  // grows and pulses once every tool is done
    eng::Sprite* toolPrev_ = nullptr;       // previous tool page
    eng::Sprite* toolNext_ = nullptr;       // next tool page
    eng::Layer* itemPanel_ = nullptr;       // waits off screen until the first tool is chosen
    eng::Sprite* itemPrev_ = nullptr;       // previous item page
    eng::Sprite* itemNext_ = nullptr;       // next item page

private:
    // What a touch step did.
    enum class Step { None, Acted, Locked };
    bool pageButtonReady(const eng::Sprite* button) const;
    Step touchToolPageButtons();
    Step touchToolIcons();
    Step touchItemPageButtons();
    Step touchItemIcons();
    void celebrateIfDone();
    int itemsOnPage(int tool) const;
    int lastToolPage() const;

    const PanelConfig& cfg_;                         // the scene's table
    VideoLocks locks_;                               // badges and the video unlock
    std::vector<eng::Sprite*> toolIcons_;            // by tool − 1
    std::vector<std::vector<eng::Sprite*>> itemIcons_;  // [tool − 1][item − 1]
    std::vector<uint8_t> toolDone_;                  // by tool number; 1 once an item went on this visit
    int currentTool_ = 0;                            // 1..toolCount, 0 before the first choice
    int currentItem_ = 0;                            // the item last applied
    int toolPage_ = 0;                               // page of the tool panel
    int itemPage_ = 0;                               // page of the item panel
    int firstItem_ = 0, lastItem_ = 0;               // items on the current item page
    bool celebrated_ = false;                        // the celebration ran this visit
};
