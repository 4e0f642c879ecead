#include "game/styling/ItemPanelScene.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/DisplayFit.h"
#include "game/app/SharedFunctions.h"

namespace {

// The tool panel shows two tools a page.
constexpr int kToolsPerPage = 2;
// A page button at full opacity is active; dimmed it ignores touches.
constexpr uint8_t kActive = 255;
constexpr uint8_t kDimmed = 150;
constexpr float kToolGrowSec = 0.2f;
constexpr float kToolGrowPeriodSec = 0.2f;
constexpr float kItemGrowSec = 0.8f;
constexpr float kItemGrowPeriodSec = 0.8f;
// The item panel's slide in, during which touches are off.
constexpr float kPanelSlideSec = 1.f;
constexpr float kTrailTension = 1.f;
constexpr float kTrailScale = 0.3f;
// The forward button's pulse once every tool is done: 0.9 and back.
constexpr float kPulseScale = 0.9f;
constexpr float kPressSec = 0.2f;
constexpr float kPressScale = 0.9f;

void growTo(eng::Sprite* icon, float scale, float sec, float period, bool elasticOut) {
    eng::ActionPtr grow = eng::scaleTo(sec, scale);
    icon->runAction(elasticOut ? eng::easeElasticOut(std::move(grow), period)
                               : eng::easeElasticIn(std::move(grow), period));
}

}  // namespace

ItemPanelScene::ItemPanelScene(const PanelConfig& config, const char* className)
    : SceneFrame(FrameKind::A2, Swallow::No, className),
      cfg_(config),
      locks_(config.locks),
      toolDone_(config.tools.size() + 1, 0) {}

void ItemPanelScene::createToolIcons(eng::Node* parent, std::span<const eng::Vec2> positions, int z) {
    for (int t = 1; t <= toolCount(); ++t) {
        const PanelTool& tool = cfg_.tools[static_cast<size_t>(t - 1)];
        eng::Sprite* icon = createSprite(parent, eng::format(tool.icon.pattern, tool.icon.number), designCentre(), 0);
        icon->setPosition(positions[static_cast<size_t>(t - 1)]);
        icon->setLocalZOrder(z);
        icon->setScale(t <= kToolsPerPage ? tool.pageScale : 0.f);
        toolIcons_.push_back(icon);
    }
}

void ItemPanelScene::createItemIcons(eng::Layer* panel) {
    itemIcons_.assign(cfg_.tools.size(), {});
    for (int t = 1; t <= toolCount(); ++t) {
        const PanelTool& tool = cfg_.tools[static_cast<size_t>(t - 1)];
        for (int n = 1; n <= cfg_.itemsPerTool; ++n) {
            const eng::Vec2 slot = tool.itemSlots[static_cast<size_t>(n - 1) % tool.itemSlots.size()];
            const std::string picture = eng::format(tool.itemPattern, tool.itemNumber, n);
            itemIcons_[static_cast<size_t>(t - 1)].push_back(createSprite(panel, picture, slot, 0, 0.f, 0.f));
        }
    }
    for (const LockRow& row : cfg_.lockTable) {
        if (eng::Sprite* icon = itemIcon(row.tool, row.item)) addToolLock(icon, row.lock);
    }
}

eng::Sprite* ItemPanelScene::itemIcon(int tool, int item) const {
    if (tool < 1 || tool > toolCount() || item < 1 || item > cfg_.itemsPerTool) return nullptr;
    if (itemIcons_.size() < static_cast<size_t>(tool)) return nullptr;
    return itemIcons_[static_cast<size_t>(tool - 1)][static_cast<size_t>(item - 1)];
}

int ItemPanelScene::getToolNo(int tool, int item) const { return lockNumberIn(cfg_.lockTable, tool, item); }

int ItemPanelScene::lastToolPage() const { return (toolCount() - 1) / kToolsPerPage; }

int ItemPanelScene::itemsOnPage(int tool) const {
    return static_cast<int>(cfg_.tools[static_cast<size_t>(tool - 1)].itemSlots.size());
}

void ItemPanelScene::BPNextPreviousManage() {
    for (eng::Sprite* icon : toolIcons_) {
        icon->stopAllActions();
        icon->setScale(0.f);
    }
    toolPage_ = std::clamp(toolPage_, 0, lastToolPage());
    const int first = toolPage_ * kToolsPerPage + 1;
    const int last = std::min(first + kToolsPerPage - 1, toolCount());
    if (toolNext_) toolNext_->setOpacity(toolPage_ * kToolsPerPage + kToolsPerPage >= toolCount() ? kDimmed : kActive);
    if (toolPrev_) toolPrev_->setOpacity(toolPage_ == 0 ? kDimmed : kActive);
    for (int t = first; t <= last; ++t) {
        growTo(toolIcon(t), cfg_.tools[static_cast<size_t>(t - 1)].pageScale, kToolGrowSec, kToolGrowPeriodSec, false);
    }
}

void ItemPanelScene::BottomPanelTouchManage() {
    if (itemPanel_->getPositionX() != 0.f) {
        itemPanel_->stopAllActions();
        HoldTouchOFF(kPanelSlideSec);
        itemPanel_->runAction(eng::moveTo(kPanelSlideSec, {0, 0}));
    }
    for (auto& row : itemIcons_) {
        for (eng::Sprite* icon : row) {
            icon->stopAllActions();
            icon->setScale(0.f);
        }
    }
    itemPrev_->setOpacity(itemPage_ == 0 ? kDimmed : kActive);
    if (currentTool_ < 1) return;
    const int perPage = itemsOnPage(currentTool_);
    firstItem_ = itemPage_ * perPage + 1;
    lastItem_ = itemPage_ * perPage + perPage;
    if (lastItem_ >= cfg_.itemsPerTool) {
        lastItem_ = cfg_.itemsPerTool;
        itemNext_->setOpacity(kDimmed);
    } else {
        itemNext_->setOpacity(kActive);
    }
    for (int n = firstItem_; n <= lastItem_; ++n) {
        growTo(itemIcon(currentTool_, n), cfg_.tools[static_cast<size_t>(currentTool_ - 1)].itemScale, kItemGrowSec, kItemGrowPeriodSec, true);
    }
}

void ItemPanelScene::applyItem(int tool, int item) {
    figure_.select(cfg_.tools[static_cast<size_t>(tool - 1)].category, item);
}

void ItemPanelScene::ChangeCharacterItem() {
    if (currentTool_ < 1) return;
    toolDone_[static_cast<size_t>(currentTool_)] = 1;
    applyItem(currentTool_, currentItem_);
    ToolCompletionParticlePos();
    celebrateIfDone();
}

void ItemPanelScene::ToolCompletionParticlePos() {
    // The delay left on the background is the cool-down the next call finds.
    if (background_->getNumberOfRunningActions() == 1) return;
    const TrailStyle& style = cfg_.trail;
    background_->runAction(eng::delay(style.cooldownSec));
    const std::span<const eng::Vec2> path = cfg_.tools[static_cast<size_t>(currentTool_ - 1)].sparklePath;
    const eng::Vec2 start = style.fromFirstPoint && !path.empty() ? path.front() : designCentre();
    eng::ParticleSystem* trail =
        createSparkleTrail(this, start, 0, style.fromFirstPoint ? style.durationSec : -1.f, kTrailScale);
    if (!style.fromFirstPoint) trail->stopSystem();
    // The trail's sounds are the small burst's.
    playSound(sparkleSoundFor(eng::random32() & 3u, false));
    eng::ActionPtr run = eng::cardinalSplineTo(style.durationSec, std::vector<eng::Vec2>(path.begin(), path.end()),
                                               kTrailTension);
    if (style.fromFirstPoint) {
        trail->runAction(std::move(run));
        return;
    }
    trail->runAction(eng::sequence(eng::callFunc([trail] { trail->resetSystem(); }), std::move(run),
                                   eng::callFunc([trail] { trail->stopSystem(); })));
}

void ItemPanelScene::celebrateIfDone() {
    if (celebrated_ && !cfg_.celebrateEveryTime) return;
    if (std::count(toolDone_.begin(), toolDone_.end(), 1) != toolCount()) return;
    celebrated_ = true;
    setParticle(this, designCentre(), true);
    forwardButton_->setOpacity(kActive);
    // A repeated celebration restarts the pulse rather than stacking a second one.
    forwardButton_->stopAllActions();
    const float step = cfg_.pulseStepSec;
    forwardButton_->runAction(
        eng::repeatForever(eng::sequence(eng::scaleTo(step, kPulseScale), eng::scaleTo(step, 1.f))));
}

void ItemPanelScene::pressThen(eng::Node* button, std::function<void()> action) {
    button->runAction(eng::sequence(eng::scaleTo(kPressSec, kPressScale), eng::scaleTo(kPressSec, 1.f),
                                    eng::callFunc(std::move(action))));
}

bool ItemPanelScene::touches(const eng::Node* node) const {
    const eng::Node* parent = node->getParent();
    if (!parent) return false;
    const eng::Vec2 world = convertToWorldSpace(touchPoint());
    return node->getBoundingBox().containsPoint(parent->convertToNodeSpace(world));
}

bool ItemPanelScene::pageButtonReady(const eng::Sprite* button) const {
    return touches(button) && button->getOpacity() == kActive && button->getNumberOfRunningActions() == 0;
}

ItemPanelScene::Step ItemPanelScene::touchToolPageButtons() {
    if (!toolNext_ || !toolPrev_) return Step::None;
    if (pageButtonReady(toolNext_)) {
        TapButton();
        TapEffect(toolNext_);
        ++toolPage_;
        BPNextPreviousManage();
        return Step::Acted;
    }
    if (pageButtonReady(toolPrev_)) {
        if (cfg_.previousToolPageSound == PageSound::TapItem) {
            TapItem();
        } else {
            TapButton();
        }
        TapEffect(toolPrev_);
        --toolPage_;
        BPNextPreviousManage();
        return Step::Acted;
    }
    return Step::None;
}

ItemPanelScene::Step ItemPanelScene::touchToolIcons() {
    for (int t = 1; t <= toolCount(); ++t) {
        eng::Sprite* icon = toolIcon(t);
        if (!touches(icon) || icon->getNumberOfRunningActions() > 0 || icon->getScaleX() <= cfg_.toolReactScale) continue;
        TapItem();
        currentTool_ = t;
        TapEffect(icon);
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
        itemPage_ += button == itemNext_ ? 1 : -1;
        BottomPanelTouchManage();
        return Step::Acted;
    }
    return Step::None;
}

ItemPanelScene::Step ItemPanelScene::touchItemIcons() {
    for (int n = 1; n <= cfg_.itemsPerTool; ++n) {
        eng::Sprite* icon = itemIcon(currentTool_, n);
        if (!icon || !touches(icon) || icon->getNumberOfRunningActions() > 0 || icon->getScaleX() <= 0.f) continue;
        if (cfg_.itemTapSound) TapItem();
        const int k = getToolNo(currentTool_, n);
        if (checkIsToolLock(k)) {
            locks_.startVideoUnlock(this, k);
            return Step::Locked;
        }
        currentItem_ = n;
        TapEffect(icon);
        ChangeCharacterItem();
        return Step::Acted;
    }
    return Step::None;
}

bool ItemPanelScene::panelTouch() {
    if (touchToolPageButtons() != Step::None || touchToolIcons() != Step::None) return true;
    if (currentTool_ < 1) return true;
    if (cfg_.itemsNeedPanelInPlace && itemPanel_->getPositionX() != 0.f) return true;
    if (touchItemPageButtons() != Step::None) return true;
    return touchItemIcons() != Step::Locked;
}
