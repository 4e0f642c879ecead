// The tool and item pages of the styling scenes that have an item panel (makeup studio, dress-up,
// groom): the tool panel shows the tools a page at a time; choosing a tool slides in the item
// panel with that tool's items, also a page at a time; tapping an item puts it on the figure,
// draws the sparkle trail and marks the tool done. Everything else is the StylingScene's. Each
// scene describes its pages with a PanelConfig table.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "game/styling/BrideFigure.h"
#include "game/styling/StylingScene.h"

namespace eng {
class Layer;
class Sprite;
}  // namespace eng

// One tool's items on the item panel.
struct ItemRow {
    BrideCategory category;            // what the items change on the bride
    NumberedPicture icons;             // item icons, "%d" twice: this number, then the item
    std::span<const eng::Vec2> slots;  // item n sits in slot (n − 1) mod size; size = items a page
    float scale;                       // scale of a shown item icon
    float badgeScale = 1.f;            // the lock badge's scale on its icon; 1 / scale keeps the
                                       // badge its own size on a shrunk icon
};

// Which side edge of the screen a panel hugs.
enum class PanelEdge { Left, Right };
// The panel picture "side panel.png" in `panel`, standing on that edge at height y (design
// points), mirrored left to right when asked.
eng::Sprite* createSidePanelPicture(eng::Node* panel, PanelEdge edge, float y, bool mirrored = false);

// Which sound a tool-page button plays.
enum class PageSound { TapButton, TapItem };

// What differs between the scenes that have the pages.
struct PanelConfig {
    std::span<const ItemRow> items;                          // one row per tool, tool 1 first
    int toolsPerPage = 2;                                    // tools a tool page shows; the tool count for no paging
    float toolReactScale = 0.5f;                             // a tool icon reacts only above this scale
    bool itemsNeedPanelInPlace = false;                      // items react only once the item panel stands at x 0
    PageSound previousToolPageSound = PageSound::TapButton;  // next-tool-page always plays TapButton
    bool itemTapSound = true;                                // an item tap plays TapItem (before its lock is read)
};

// The faults of a panel's tables beside the styling scene's: an item table not as long as the
// tool table, an item row without slots, a page of no tools.
std::vector<std::string> panelTableFaults(const char* scene, const StylingConfig& styling, const PanelConfig& panel);

class ItemPanelScene : public StylingScene {
public:
    // Shows the tools of toolPage (scenes without tool pages have no page buttons).
    void BPNextPreviousManage();
    // Shows the items of currentTool on itemPage, sliding the item panel in first if needed.
    void BottomPanelTouchManage();
    // Puts currentItem of currentTool on, with the trail and the completion check.
    void ChangeCharacterItem();
    // Puts the look state on the figure the scene built.
    void InitMaintain() { figure_.applyLookState(); }

    int currentTool() const { return currentTool_; }
    int currentItem() const { return currentItem_; }
    int toolPage() const { return toolPage_; }
    // Tools a tool page shows.
    int toolsPerPage() const { return cfg_.toolsPerPage; }
    int itemPage() const { return itemPage_; }
    int firstItem() const { return firstItem_; }
    int lastItem() const { return lastItem_; }
    // The row of tool t's items, from 1.
    const ItemRow& items(int t) const { return numbered(cfg_.items, t); }
    // The icon of an item, nullptr outside the tools and items.
    eng::Sprite* itemIcon(int tool, int item) const;
    const BrideFigure& figure() const { return figure_; }
    eng::Sprite* toolPageButton(bool next) const { return next ? toolNext_ : toolPrev_; }
    eng::Sprite* itemPageButton(bool next) const { return next ? itemNext_ : itemPrev_; }
    eng::Layer* itemPanel() const { return itemPanel_; }

protected:
    // Keeps copies of both configurations and reports the panel's table faults.
    ItemPanelScene(const StylingConfig& styling, const PanelConfig& panel, const char* className);

    // The tool icons in parent at z, page 0 shown.
    void createToolPanel(eng::Node* parent, int z);
    // Every tool's item icons in their slots at scale 0, then the lock badges on them.
    void createItemIcons(eng::Layer* panel);
    // A panel's page buttons: next pointing down at `next`, previous pointing up at `previous`
    // and dimmed (a first page has nothing before it).
    static void createPageButtons(eng::Node* panel, eng::Vec2 next, eng::Vec2 previous, eng::Sprite*& nextOut,
                                  eng::Sprite*& previousOut);
    // The tool-page, tool, item-page and item steps.
    bool touchTools() override;
    // Puts an item on the bride; scenes with another figure say what instead.
    virtual void applyItem(int tool, int item);
    // The item of the tool that is in use (0 for none); scenes with another figure say which.
    virtual int itemInUse(int tool) const;
    // Lock badges sit on the item icons.
    eng::Sprite* lockedIcon(const LockRow& row) const override { return itemIcon(row.tool, row.item); }
    // Lock badges take their tool's badge scale.
    float lockBadgeScale(const LockRow& row) const override;

    BrideFigure figure_;               // the bride the items go on
    eng::Sprite* toolPrev_ = nullptr;  // previous tool page
    eng::Sprite* toolNext_ = nullptr;  // next tool page
    eng::Layer* itemPanel_ = nullptr;  // waits off screen until the first tool is chosen
    eng::Sprite* itemPrev_ = nullptr;  // previous item page
    eng::Sprite* itemNext_ = nullptr;  // next item page

private:
    // What a touch step did.
    enum class Step { None, Acted, Locked };
    bool pageButtonReady(const eng::Sprite* button) const;
    Step touchToolPageButtons();
    Step touchToolIcons();
    Step touchItemPageButtons();
    Step touchItemIcons();
    int lastToolPage() const;
    // Keeps the in-use marks on the chosen tool's icon and on the icon of its item in use.
    void followMarks();

    PanelConfig cfg_;                                   // the scene's page tables
    std::vector<std::vector<eng::Sprite*>> itemIcons_;  // by tool, then by item, through itemIcon
    int currentTool_ = 0;                               // 1..toolCount, 0 before the first choice
    int currentItem_ = 0;                               // the item last applied
    int toolPage_ = 0;                                  // page of the tool panel
    int itemPage_ = 0;                                  // page of the item panel
    int firstItem_ = 0, lastItem_ = 0;                  // items on the current item page
    eng::Sprite* toolMark_ = nullptr;                   // frames the chosen tool's icon
    eng::Sprite* itemMark_ = nullptr;                   // frames the icon of the item in use
};
