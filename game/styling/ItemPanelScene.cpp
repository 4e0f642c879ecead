/*
 * Runs a two-level menu in which a touch first changes the page or choice and a layout method then
 * redraws the icons from that state. Every icon is created once and stays in place; scale 0 means
 * off the current page, so layout hides all icons and grows back the ones in range. Touch steps
 * are tried in a fixed order and the first that acts ends the search. Opacity is part of the logic
 * too, since the dimming set by the layout methods keeps the page numbers in range. A scene must
 * have created its figure, panels, page buttons and icons before touches arrive.
 */
#include "game/styling/ItemPanelScene.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/DisplayFit.h"
#include "game/app/Indexing.h"
#include "game/app/SharedFunctions.h"

namespace {

// A page button at full opacity is active; dimmed it ignores touches.
constexpr uint8_t kActive = 255;
constexpr uint8_t kDimmed = 150;
// An icon with a running action ignores touches, so the grow times are also how long a newly shown
// tool (0.2 s) or item (0.8 s) does not react.
constexpr float kToolGrowSec = 0.2f;
constexpr float kToolGrowPeriodSec = 0.2f;
constexpr float kItemGrowSec = 0.8f;
constexpr float kItemGrowPeriodSec = 0.8f;
// The item panel's slide in, during which touches are off.
constexpr float kPanelSlideSec = 1.f;

// Grows from whatever scale the icon has, so the layout methods hide it first to start from 0.
void growTo(eng::Sprite* icon, float scale, float sec, float period, bool elasticOut) {
    eng::ActionPtr grow = eng::scaleTo(sec, scale);
    icon->runAction(elasticOut ? eng::easeElasticOut(std::move(grow), period)
                               : eng::easeElasticIn(std::move(grow), period));
}

// The actions are stopped first, or a grow still running would scale the icon up again.
void hide(eng::Sprite* icon) {
    icon->stopAllActions();
    icon->setScale(0.f);
}

}  // namespace

// The anchor changes with the edge, 1 at the full width and 0 at x 0, so the picture reaches into
// the screen whatever its width. Its vertical anchor of 0.5 makes y the middle of the panel.
eng::Sprite* createSidePanelPicture(eng::Node* panel, PanelEdge edge, float y, bool mirrored) {
    const bool right = edge == PanelEdge::Right;
    eng::Sprite* bg = createSprite(panel, "side panel.png", {right ? designSize().width : 0.f, y}, 0);
    bg->setAnchorPoint({right ? 1.f : 0.f, 0.5f});
    bg->setFlippedX(mirrored);
    return bg;
}

void ItemPanelScene::createPageButtons(eng::Node* panel, eng::Vec2 next, eng::Vec2 previous, eng::Sprite*& nextOut,
                                       eng::Sprite*& previousOut) {
    nextOut = createSprite(panel, "Panel_next.png", next, 0);
    nextOut->setRotation(90.f);
    previousOut = createSprite(panel, "Panel_next.png", previous, 0);
    previousOut->setRotation(-90.f);
    previousOut->setOpacity(kDimmed);
}

// Tools count from 1. A lock row whose tool has no item row gets scale 1 instead of an index
// outside the table.
float ItemPanelScene::lockBadgeScale(const LockRow& row) const {
    const bool known = row.tool >= 1 && row.tool <= static_cast<int>(cfg_.items.size());
    return known ? items(row.tool).badgeScale : 1.f;
}

// Returns one text per fault, and an empty list when the tables fit together. The slot check
// matters because createItemIcons takes a remainder by the slot count, the page check because
// lastToolPage divides by the page size.
std::vector<std::string> panelTableFaults(const char* scene, const StylingConfig& styling, const PanelConfig& panel) {
    std::vector<std::string> faults;
    const size_t rows = panel.items.size(), tools = styling.tools.size();
    if (rows != tools) faults.push_back(eng::format("%s: %zu item rows for %zu tools", scene, rows, tools));
    for (size_t i = 0; i < rows; ++i) {
        if (!panel.items[i].slots.empty()) continue;
        faults.push_back(eng::format("%s: item row %zu has no slots", scene, i + 1));
    }
    if (panel.toolsPerPage < 1) faults.push_back(eng::format("%s: a tool page of no tools", scene));
    return faults;
}

// Copying the configuration copies its spans but not the rows behind them, so a scene's tables
// must outlive the scene.
ItemPanelScene::ItemPanelScene(const StylingConfig& styling, const PanelConfig& panel, const char* className)
    : StylingScene(styling, className), cfg_(panel) {
    reportTableFaults(panelTableFaults(className, styling, panel));
}

void ItemPanelScene::createToolPanel(eng::Node* parent, int z) {
    createToolIcons(parent, z);
    // Only later pages are shrunk: with 11 tools and 2 a page, tools 3 to 11 go to scale 0.
    for (int t = cfg_.toolsPerPage + 1; t <= toolCount(); ++t) toolIcon(t)->setScale(0.f);
    toolMark_ = createInUseMark(parent, z + 1);
}

void ItemPanelScene::createItemIcons(eng::Layer* panel) {
    itemIcons_.assign(cfg_.items.size(), {});
    for (int t = 1; t <= static_cast<int>(cfg_.items.size()); ++t) {
        const ItemRow& row = items(t);
        for (int n = 1; n <= itemsPerTool(); ++n) {
            // Items of different pages share slots: with three slots, items 1, 4, 7 and 10 all sit
            // in the first, and item 5 in the second, as 4 % 3 is 1.
            const eng::Vec2 slot = row.slots[idx(n - 1) % row.slots.size()];
            const std::string picture = eng::format(row.icons.pattern, row.icons.number, n);
            numbered(itemIcons_, t).push_back(createSprite(panel, picture, slot, 0, 0.f, 0.f));
        }
    }
    // Has to follow the loop, because lockedIcon finds its icon through itemIcon, which gives
    // nullptr until the rows are filled.
    addLockBadges();
    itemMark_ = createInUseMark(panel, 1);
    // The marks follow their icons as they grow, shrink and slide with the panels.
    schedule([this](float) { followMarks(); }, 0.f, "followMarks");
}

// Read from the look state and not from currentItem_, so an item chosen on an earlier visit is
// marked before anything is tapped.
int ItemPanelScene::itemInUse(int tool) const { return lookEntry(items(tool).category); }

void ItemPanelScene::followMarks() {
    const eng::Sprite* tool = currentTool_ >= 1 ? toolIcon(currentTool_) : nullptr;
    placeMark(toolMark_, tool);
    placeMark(itemMark_, currentTool_ >= 1 ? itemIcon(currentTool_, itemInUse(currentTool_)) : nullptr);
}

// The bounds also cover tool 0 (no choice yet), item 0 (nothing in use) and calls made before the
// icons exist.
eng::Sprite* ItemPanelScene::itemIcon(int tool, int item) const {
    if (tool < 1 || tool > static_cast<int>(itemIcons_.size()) || item < 1 || item > itemsPerTool()) return nullptr;
    return numbered(numbered(itemIcons_, tool), item);
}

// Pages count from 0: 11 tools at 2 a page give 10 / 2 = 5, so six pages, the last with a single
// tool.
int ItemPanelScene::lastToolPage() const { return (toolCount() - 1) / cfg_.toolsPerPage; }

void ItemPanelScene::BPNextPreviousManage() {
    for (int t = 1; t <= toolCount(); ++t) hide(toolIcon(t));
    const int perPage = cfg_.toolsPerPage;
    // Clamped before the range is worked out. On page 5 of 11 tools at 2 a page, first is 11 and
    // last is min(12, 11) = 11.
    toolPage_ = std::clamp(toolPage_, 0, lastToolPage());
    const int first = toolPage_ * perPage + 1;
    const int last = std::min(first + perPage - 1, toolCount());
    if (toolNext_) toolNext_->setOpacity(toolPage_ * perPage + perPage >= toolCount() ? kDimmed : kActive);
    if (toolPrev_) toolPrev_->setOpacity(toolPage_ == 0 ? kDimmed : kActive);
    for (int t = first; t <= last; ++t)
        growTo(toolIcon(t), tool(t).shownScale, kToolGrowSec, kToolGrowPeriodSec, false);
}

// The slide runs only while the panel is away from x 0, in practice at the first choice of a tool,
// and touches are held off for as long as it lasts.
void ItemPanelScene::BottomPanelTouchManage() {
    if (itemPanel_->getPositionX() != 0.f) {
        itemPanel_->stopAllActions();
        HoldTouchOFF(kPanelSlideSec);
        itemPanel_->runAction(eng::moveTo(kPanelSlideSec, {0, 0}));
    }
    // All tools' items are hidden, not just the last tool's, because they share the same places on
    // the panel.
    for (const auto& row : itemIcons_) std::for_each(row.begin(), row.end(), hide);
    itemPrev_->setOpacity(itemPage_ == 0 ? kDimmed : kActive);
    if (currentTool_ < 1) return;
    const int perPage = static_cast<int>(items(currentTool_).slots.size());
    firstItem_ = itemPage_ * perPage + 1;
    lastItem_ = itemPage_ * perPage + perPage;
    // The >= also dims the button when the last page is exactly full. Ten items in three slots:
    // page 3 gives 10 to 12, cut to 10; in two slots, page 4 gives 9 to 10.
    if (lastItem_ >= itemsPerTool()) {
        lastItem_ = itemsPerTool();
        itemNext_->setOpacity(kDimmed);
    } else {
        itemNext_->setOpacity(kActive);
    }
    const float scale = items(currentTool_).scale;
    for (int n = firstItem_; n <= lastItem_; ++n) {
        growTo(itemIcon(currentTool_, n), scale, kItemGrowSec, kItemGrowPeriodSec, true);
    }
}

void ItemPanelScene::applyItem(int tool, int item) { figure_.select(items(tool).category, item); }

// Expects currentItem_ to be set already, which touchItemIcons does once the lock is passed.
// Without a chosen tool it does nothing.
void ItemPanelScene::ChangeCharacterItem() {
    if (currentTool_ < 1) return;
    applyItem(currentTool_, currentItem_);
    ToolCompletionParticlePos(currentTool_);
    markToolDone(currentTool_);
}

// Waiting for running actions keeps a second tap from turning the page while the button is still
// animating.
bool ItemPanelScene::pageButtonReady(const eng::Sprite* button) const {
    return touches(button) && button->getOpacity() == kActive && button->getNumberOfRunningActions() == 0;
}

ItemPanelScene::Step ItemPanelScene::touchToolPageButtons() {
    if (!toolNext_ || !toolPrev_) return Step::None;
    for (eng::Sprite* button : {toolNext_, toolPrev_}) {
        if (!pageButtonReady(button)) continue;
        const bool next = button == toolNext_;
        if (!next && cfg_.previousToolPageSound == PageSound::TapItem) {
            TapItem();
        } else {
            TapButton();
        }
        TapEffect(button);
        toolPage_ += next ? 1 : -1;
        BPNextPreviousManage();
        return Step::Acted;
    }
    return Step::None;
}

ItemPanelScene::Step ItemPanelScene::touchToolIcons() {
    for (int t = 1; t <= toolCount(); ++t) {
        eng::Sprite* icon = toolIcon(t);
        if (!touches(icon) || icon->getNumberOfRunningActions() > 0 || icon->getScaleX() <= cfg_.toolReactScale)
            continue;
        TapItem();
        currentTool_ = t;
        TapEffect(icon);
        // The old page may not exist for the new tool: page 4 is the last for two slots, but with
        // three it would start at item 13 of 10.
        itemPage_ = 0;
        BottomPanelTouchManage();
        return Step::Acted;
    }
    return Step::None;
}

ItemPanelScene::Step ItemPanelScene::touchItemPageButtons() {
    for (eng::Sprite* button : {itemNext_, itemPrev_}) {
        if (!pageButtonReady(button)) continue;
        TapButton();
        TapEffect(button);
        // Nothing clamps itemPage_; it stays in range because BottomPanelTouchManage dims the
        // button at either end and pageButtonReady refuses a dimmed one.
        itemPage_ += button == itemNext_ ? 1 : -1;
        BottomPanelTouchManage();
        return Step::Acted;
    }
    return Step::None;
}

ItemPanelScene::Step ItemPanelScene::touchItemIcons() {
    for (int n = 1; n <= itemsPerTool(); ++n) {
        eng::Sprite* icon = itemIcon(currentTool_, n);
        if (!icon || !touches(icon) || icon->getNumberOfRunningActions() > 0 || icon->getScaleX() <= 0.f) continue;
        if (cfg_.itemTapSound) TapItem();
        // Leaves before currentItem_ is set, so a locked item changes neither the choice nor the
        // figure.
        if (unlockByVideo(getToolNo(currentTool_, n))) return Step::Locked;
        currentItem_ = n;
        TapEffect(icon);
        ChangeCharacterItem();
        return Step::Acted;
    }
    return Step::None;
}

// Returns false only when the tap met a locked item; a tap that hits nothing still returns true.
// The item steps wait until a tool is chosen, as there are no items to show before that.
bool ItemPanelScene::touchTools() {
    if (touchToolPageButtons() != Step::None || touchToolIcons() != Step::None) return true;
    if (currentTool_ < 1) return true;
    if (cfg_.itemsNeedPanelInPlace && itemPanel_->getPositionX() != 0.f) return true;
    if (touchItemPageButtons() != Step::None) return true;
    return touchItemIcons() != Step::Locked;
}
