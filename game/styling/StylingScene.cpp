#include "game/styling/StylingScene.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/DisplayFit.h"
#include "game/app/SharedFunctions.h"

namespace {

constexpr float kTrailTension = 1.f;
constexpr float kTrailScale = 0.3f;
constexpr uint8_t kShown = 255;
// How far a mirrored panel's copy reaches up under the panel, in points.
constexpr float kMirrorOverlapPt = 1.f;

// The frame that marks the tool chosen and the item in use, a little larger than its icon, and
// the tick at its upper right corner, kept round however the frame stretches.
constexpr const char* kInUseMark = "ItemInUseMark.png";
constexpr const char* kInUseTick = "ItemInUseTick.png";
constexpr float kMarkMargin = 1.08f;
constexpr float kTickInset = 24.f;  // from the frame picture's corner to the tick's centre

bool within(int n, int last) { return n >= 1 && n <= last; }

// What is wrong with one lock row, or "" when nothing is.
std::string lockRowFault(const StylingConfig& config, const LockRow& row) {
    const int tools = static_cast<int>(config.tools.size());
    // With itemsPerTool 10, items 1 to 10 pass while 0 and 11 fail; with itemsPerTool 0, only item
    // 0 passes.
    const bool itemExists = config.itemsPerTool == 0 ? row.item == 0 : within(row.item, config.itemsPerTool);
    if (!within(row.tool, tools) || !itemExists) return "names no item";
    if (!relockedAtLaunch(config.locks, row.lock)) return "names a lock that no launch closes again";
    return {};
}

}  // namespace

std::vector<std::string> stylingTableFaults(const char* scene, const StylingConfig& config) {
    std::vector<std::string> faults;
    for (size_t i = 0; i < config.lockTable.size(); ++i) {
        const LockRow& row = config.lockTable[i];
        const std::string fault = lockRowFault(config, row);
        if (fault.empty()) continue;
        faults.push_back(eng::format("%s: lock row %zu (tool %d, item %d, lock %d) %s", scene, i + 1, row.tool,
                                     row.item, row.lock, fault.c_str()));
    }
    const auto isMenu = [](const SceneButtonRow& b) { return b.role == ButtonRole::Menu; };
    if (std::none_of(config.buttons.begin(), config.buttons.end(), isMenu)) {
        faults.push_back(eng::format("%s: no menu button, so no busy gate", scene));
    }
    return faults;
}

void reportTableFaults(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) eng::logWarning("%s", fault.c_str());
    // Where NDEBUG is defined the assertion is gone, and the scene carries on with the faulty
    // table after the warnings.
    assert(faults.empty() && "a styling table names what does not exist: the warnings above say what");
}

// The copied configuration holds spans, not rows, so the tables must outlive the scene; constants
// with static storage do. toolDone_ gets one 0 per tool.
StylingScene::StylingScene(const StylingConfig& config, const char* className)
    : SceneFrame(FrameKind::A2, Swallow::No, className),
      config_(config),
      locks_(config.locks),
      toolDone_(config.tools.size(), 0) {
    reportTableFaults(stylingTableFaults(className, config));
}

void StylingScene::createBackground(const char* picture) {
    background_ = createSpriteBG(this, picture, designCentre(), 0);
}

void StylingScene::createToolIcons(eng::Node* parent, int z) {
    for (const ToolRow& row : config_.tools) {
        eng::Sprite* icon = createSprite(parent, eng::format(row.icon.pattern, row.icon.number), designCentre(), 0);
        icon->setPosition(row.position);
        icon->setLocalZOrder(z);
        icon->setScale(row.shownScale);
        // Appended in table order, which is what lets toolIcon(t) read element t − 1. A second
        // call would add another set, and toolIcon would still return the first.
        toolIcons_.push_back(icon);
    }
}

eng::Sprite* StylingScene::createInUseMark(eng::Node* parent, int z) {
    eng::Sprite* mark = createSprite(parent, kInUseMark, {0, 0}, static_cast<unsigned>(z));
    const eng::Size size = mark->getContentSize();
    createSprite(mark, kInUseTick, {size.width - kTickInset, size.height - kTickInset}, 1);
    mark->setVisible(false);
    return mark;
}

void StylingScene::placeMark(eng::Sprite* mark, const eng::Sprite* icon) {
    if (!mark) return;
    const bool shown = icon && icon->isVisible() && icon->getScaleX() > 0.f && icon->getScaleY() > 0.f;
    mark->setVisible(shown);
    if (!shown) return;
    const eng::Size iconSize = icon->getContentSize(), markSize = mark->getContentSize();
    mark->setPosition(icon->getPosition());
    const float sx = icon->getScaleX() * iconSize.width * kMarkMargin / markSize.width;
    const float sy = icon->getScaleY() * iconSize.height * kMarkMargin / markSize.height;
    mark->setScale(sx, sy);
    // The tick takes the mean of the frame's scales in both directions, round and about as large
    // on a wide, short icon as on a square one.
    const float tick = std::sqrt(sx * sy);
    for (eng::Node* child : mark->getChildren()) {
        child->setScale(tick / sx, tick / sy);
        keepTickOnScreen(mark, child);
    }
}

void StylingScene::keepTickOnScreen(const eng::Sprite* mark, eng::Node* tick) {
    const eng::Size frame = mark->getContentSize();
    tick->setPosition({frame.width - kTickInset, frame.height - kTickInset});
    // Beside a window's edge (a phone's panel at the right) the tick moves in along the frame by
    // what would be cut, up to its own width, so a frame sliding in carries it with it.
    const eng::Rect box = tick->getBoundingBox();
    const eng::Vec2 low = mark->convertToWorldSpace({box.getMinX(), box.getMinY()});
    const eng::Vec2 high = mark->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
    const eng::Size win = eng::Director::get().getWinSize();
    const float perX = (high.x - low.x) / box.size.width, perY = (high.y - low.y) / box.size.height;
    if (perX <= 0.f || perY <= 0.f) return;
    const float cutX = std::clamp(high.x - win.width, 0.f, high.x - low.x);
    const float cutY = std::clamp(high.y - win.height, 0.f, high.y - low.y);
    tick->setPosition({frame.width - kTickInset - cutX / perX, frame.height - kTickInset - cutY / perY});
}

// Handles only rows where the tool is itself the item. A row such as tool 3, item 2 gives nullptr
// here, and addLockBadges then skips it.
eng::Sprite* StylingScene::lockedIcon(const LockRow& row) const {
    return row.item == 0 && within(row.tool, toolCount()) ? toolIcon(row.tool) : nullptr;
}

void StylingScene::addLockBadges() {
    for (const LockRow& row : config_.lockTable) {
        if (eng::Sprite* icon = lockedIcon(row)) addToolLock(icon, row.lock, lockBadgeScale(row));
    }
}

void StylingScene::createButtons() { buttons_.create(this, config_.buttons); }

eng::Sprite* StylingScene::createMirroredPanel(const char* picture, eng::Vec2 at, int z) {
    eng::Sprite* panel = createSprite(this, picture, at, z);
    panel->setAnchorPoint({0.5f, 0.f});
    eng::Sprite* mirror = eng::Sprite::create(picture);
    panel->addChild(mirror, -1);
    mirror->setAnchorPoint({0.5f, 0.f});
    mirror->setScale(1.f, -1.f);
    // It reaches a point up under the panel, so no line of the scene shows through at the join.
    mirror->setPosition(panel->getContentSize().width / 2, kMirrorOverlapPt);
    return panel;
}

bool StylingScene::onTouchesBegan(eng::Touch*) {
    // While the gate is closed the touch is answered with true and nothing else happens; neither
    // the buttons nor touchTools see it.
    if (!gateOpen(menuButton())) return true;
    if (buttons_.press(this)) return true;
    return touchTools();
}

void StylingScene::onBackKey() { backToActivityMap(menuButton()); }

bool StylingScene::unlockByVideo(int k) {
    if (!checkIsToolLock(k)) return false;
    locks_.startVideoUnlock(this, k);
    return true;
}

void StylingScene::ToolCompletionParticlePos(int t) {
    // The delay left on the background is the cool-down the next call finds.
    if (background_->getNumberOfRunningActions() == 1) return;
    const TrailStyle& style = config_.trail;
    background_->runAction(eng::delay(style.cooldownSec));
    const std::span<const eng::Vec2> path = tool(t).sparklePath;
    const eng::Vec2 start = style.fromFirstPoint && !path.empty() ? path.front() : designCentre();
    eng::ParticleSystem* trail =
        createSparkleTrail(this, start, 0, style.fromFirstPoint ? style.durationSec : -1.f, kTrailScale);
    if (!style.fromFirstPoint) trail->stopSystem();
    // The trail's sounds are the small burst's.
    playSound(sparkleSoundFor(eng::random32() & 3u, false));
    eng::ActionPtr run =
        eng::cardinalSplineTo(style.durationSec, std::vector<eng::Vec2>(path.begin(), path.end()), kTrailTension);
    if (style.fromFirstPoint) {
        // It emits for its run only, then leaves once its last particle is gone.
        trail->setAutoRemoveOnFinish(true);
        trail->runAction(std::move(run));
        return;
    }
    // Stopped until its run starts, so it may leave only once the run has ended and its last
    // particle is gone; a trail that stayed would pile up with every item applied.
    trail->runAction(
        eng::sequence(eng::callFunc([trail] { trail->resetSystem(); }), std::move(run), eng::callFunc([trail] {
                          trail->stopSystem();
                          trail->setAutoRemoveOnFinish(true);
                      })));
}

// Using a tool again leaves its entry at 1, so repeats cannot stand in for an unused tool. Each
// call still asks for the celebration, which is how EveryTime repeats it on later choices.
void StylingScene::markToolDone(int t) {
    numbered(toolDone_, t) = 1;
    celebrateIfDone();
}

void StylingScene::celebrateIfDone() {
    if (celebrated_ && config_.celebration == Celebration::OncePerVisit) return;
    if (std::count(toolDone_.begin(), toolDone_.end(), 1) != toolCount()) return;
    celebrated_ = true;
    setParticle(this, designCentre(), true);
    eng::Sprite* forward = forwardButton();
    // A scene without a forward button still gets the particles; only the reveal and the pulse are
    // left out.
    if (!forward) return;
    forward->setOpacity(kShown);
    // A repeated celebration restarts the pulse rather than stacking a second one.
    pulseForever(forward, config_.pulseStepSec);
}
