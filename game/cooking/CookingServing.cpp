#include "game/cooking/CookingServing.h"

#include <algorithm>
#include <numeric>

#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/DisplayFit.h"
#include "game/app/Indexing.h"
#include "game/app/SharedFunctions.h"
#include "game/progress/GameHandler.h"

using namespace kitchen;

namespace {

constexpr const char* kFont = "ARLRDBD.ttf";
constexpr eng::Vec2 kTopPanelLandscape{647, 713}, kTopPanelPortrait{519, 969};
constexpr eng::Vec2 kBackLandscape{55, 713}, kBackPortrait{55, 969};
constexpr eng::Color4B kLevelTextColour{84, 68, 105, 255};
constexpr float kServedFontPt = 40.f, kClockFontPt = 35.f, kLevelFontPt = 40.f;
// The room each panel number may take before it is scaled down, in points.
constexpr float kServedRoomPt = 75.f, kClockRoomPt = 60.f, kLevelRoomPt = 67.f;
// The count is polled: checkServeAllFood only raises servedCount_, and the panel picks up the
// change within about this time.
constexpr float kServedCheckSec = 0.1f;
constexpr const char* kServedTimer = "servedCount";
// Each customer brings 12 s onto the clock.
constexpr int kSecondsPerCustomer = 12;
constexpr int kFewestCustomers = 5;
constexpr unsigned kCustomerSpread = 8;  // 5 to 12 customers
// Picture numbers run from 0 to 9. enterCustomer reads customerLooks_ up to index 8 before it
// wraps to 0, so the list needs at least nine entries.
constexpr int kCustomerLooks = 10;
// The customer's breathing: a step of the motion, and how much later seat 1 breathes.
constexpr float kBreathSec = 0.3f, kBreathLagSec = 0.05f;
// A blink lasts 0.1 s, comes every 3 s, and seat 1 starts later by a random share of 0.1 to 0.8 s.
constexpr float kBlinkSec = 0.1f, kBlinkGapSec = 3.f;
// Where the board hangs over its seat, and where its patience gauge sits on it.
constexpr eng::Vec2 kBoardFromSeat{-85, 290};
constexpr float kPatienceLeftPt = 15.f;

eng::Label* addLabel(eng::Node* parent, const std::string& text, float sizePt, eng::Vec2 at) {
    eng::Label* label = eng::Label::createWithTTF(text, kFont, sizePt);
    label->enableBold();
    parent->addChild(label);
    label->setPosition(at);
    return label;
}

// The result is in the node's own coordinates, so it suits children of n, not its siblings.
eng::Vec2 centreOf(const eng::Node* n) {
    const eng::Size s = n->getContentSize();
    return {s.width * 0.5f, s.height * 0.5f};
}

// A panel number shrinks to its room when wider than the room.
void fitLabel(eng::Label* label, float roomPt) {
    // The scale is set afresh rather than multiplied onto the old one, so this can run after each
    // text change: 100 points in a room of 75 gives 0.75, and a shorter text later goes back to 1.
    const float w = label->getContentSize().width;
    label->setScale(w > roomPt ? roomPt / w : 1.f);
}

}  // namespace

eng::Scene* CookingServing::createScene() { return sceneWith(new CookingServing()); }

bool CookingServing::init() {
    if (!SceneFrame::init()) return false;
    applyPhoneFit(this);
    shownLevel_ = GameHandler::get()->getLevel();
    background_ = createSpriteBG(this, "Cook_BG.png", designCentre(), 0);
    drawLevel();
    addTopPanel();
    shuffleCustomerLooks();
    for (int s = 0; s < kSeats; ++s) addSeat(s);
    addFrontCounter();
    addStations();
    addPlates();
    backButton_ =
        createSprite(this, "settingBackBtn.png", phoneLifted(byOrientation(kBackLandscape, kBackPortrait)), 100);
    addTutorialElements();
    demoPositionSet();
    registerTouch();
    return true;
}

// One draw decides the day: 5 to 12 customers, 12 s on the clock for each.
void CookingServing::drawLevel() {
    targetCount_ = static_cast<int>(eng::random32() % kCustomerSpread) + kFewestCustomers;
    // With 7 customers this is 84 s, kept as 1 minute and 24 seconds; the longest day, 12
    // customers, has 144 s.
    const int seconds = targetCount_ * kSecondsPerCustomer;
    clockMinutes_ = seconds / 60;
    clockSeconds_ = seconds % 60;
}

void CookingServing::addTopPanel() {
    topPanel_ = createSprite(this, "CookingTopPanel.png",
                             phoneLifted(byOrientation(kTopPanelLandscape, kTopPanelPortrait)), 100);
    servedLabel_ = addLabel(topPanel_, eng::format("0/%d", targetCount_), kServedFontPt, {116, 49});
    servedLabel_->schedule([this](float) { refreshServed(); }, kServedCheckSec, kServedTimer);
    clockLabel_ = addLabel(topPanel_, "", kClockFontPt, {221, 47});
    showClock(clockMinutes_, clockSeconds_);
    levelLabel_ = addLabel(topPanel_, eng::format("%d", shownLevel_), kLevelFontPt, {448, 47});
    levelLabel_->setTextColor(kLevelTextColour);
    fitLabel(levelLabel_, kLevelRoomPt);
}

// A first draw that is a multiple of 13 keeps the order 0…9; otherwise the list is shuffled a
// random number of times (at least once).
void CookingServing::shuffleCustomerLooks() {
    customerLooks_.resize(kCustomerLooks);
    std::iota(customerLooks_.begin(), customerLooks_.end(), 0);
    if (eng::random32() % 13 == 0) return;
    int k = 8;
    do {
        // Walks down from the end and swaps each entry with one at or before it, so every number
        // stays in the list exactly once.
        for (size_t i = customerLooks_.size() - 1; i > 0; --i) {
            std::swap(customerLooks_[i], customerLooks_[eng::random32() % (i + 1)]);
        }
        // The limit is drawn anew at each check and lies between 8 and 20. After one pass k is 9,
        // so a limit of 8 or 9 stops there; after twelve passes k is 20 and the loop must end.
        ++k;
    } while (k < static_cast<int>(eng::random32() % 13) + 8);
}

void CookingServing::addSeat(int s) {
    CustomerSeat& seat = at(seats_, s);
    seat.at = at(kSeatsAt, s);
    const float lag = static_cast<float>(s);
    seat.customer = createSprite(this, "Customer_9.png", seat.at + eng::Vec2(kWalkPt, 0), 0);
    seat.customer->setAnchorPoint({0.5f, 0.1f});
    seat.customer->setTag(kCustomerAway);
    seat.customer->runAction(
        eng::repeatForever(eng::sequence(eng::delay(kBreathLagSec * lag), eng::scaleTo(kBreathSec, 0.99f, 1.005f),
                                         eng::scaleTo(kBreathSec, 1.005f, 1.f), eng::scaleTo(kBreathSec, 1.f, 1.f))));
    seat.blink = createSprite(seat.customer, "BoyEyeBlink.png", centreOf(seat.customer), 0);
    seat.blink->setVisible(false);
    const float firstBlinkSec = randomSpan(0.1f, 0.7f, SpanEnd::Closed) * lag;
    seat.blink->runAction(eng::repeatForever(eng::sequence(
        eng::delay(firstBlinkSec), eng::show(), eng::delay(kBlinkSec), eng::hide(), eng::delay(kBlinkGapSec))));
    seat.overlay = createSprite(seat.customer, "Customer_8_1.png", centreOf(seat.customer), 0);
    seat.overlay->setVisible(false);
    seat.board = createSprite(this, "ThinkOrderBoard.png", seat.at + kBoardFromSeat, 0, 0.f, 0.f);
    seat.board->setAnchorPoint({1.f, 1.f});
    const eng::Size board = seat.board->getContentSize();
    seat.patienceFrame =
        createSprite(seat.board, "ThinkOrderProgress_0.png", {board.width * 0.5f - kPatienceLeftPt, board.height}, 0);
    seat.patienceBar = eng::ProgressTimer::create(eng::Sprite::create("ThinkOrderProgress_1.png"));
    seat.patienceBar->setType(eng::ProgressTimer::Type::Bar);
    seat.patienceBar->setMidpoint({1.f, 0.f});
    seat.patienceBar->setBarChangeRate({1.f, 0.f});
    seat.patienceBar->setPercentage(100.f);
    seat.patienceFrame->addChild(seat.patienceBar);
    seat.patienceBar->setPosition(centreOf(seat.patienceFrame));
    for (int i = 0; i < kIconsPerBoard; ++i) {
        eng::Sprite* icon = createSprite(seat.board, "ServeCoconut.png", at(kIconSlots, i), 0);
        icon->setTag(kNoDish);
        icon->setVisible(false);
        at(seat.icons, i) = icon;
    }
}

// The counter, with a mirrored copy below its bottom edge for tall windows.
void CookingServing::addFrontCounter() {
    eng::Sprite* front = createSprite(this, "Cook_BgFront.png", designCentre(), 0);
    eng::Sprite* below =
        createSprite(front, "Cook_BgFront.png", {front->getContentSize().width * 0.5f, 0.f}, 0, 1.f, -1.f);
    below->setAnchorPoint({0.5f, 0.f});
}

// In the order they are drawn: the dosa station, the sambhar pots, the medu vada and idli
// stations, then the chutney bowl and the sweets.
void CookingServing::addStations() {
    sources_[0] = createSprite(this, kSources[0].picture, kSources[0].at, 0);
    for (int p = 0; p < kStationsPerKind; ++p) stations_[0][idx(p)] = CookingStation::build(this, FoodKind::Dosa, p);
    for (size_t k = 0; k < dosaExtras_.size(); ++k) {
        dosaExtras_[k] =
            createSprite(this, eng::format("PnlDhosaExtra_%d.png", static_cast<int>(k)), kDosaExtrasAt[k], 0);
    }
    for (int i = 0; i < kSambharPots; ++i) {
        at(sambharPots_, i) = createSprite(this, eng::format("PnlThumbSambhar_%d.png", i), at(kSambharAt, i), 0);
    }
    for (int kind = 1; kind < kFoodKinds; ++kind) {
        const size_t k = idx(kind);
        sources_[k] = createSprite(this, kSources[k].picture, kSources[k].at, 0);
        for (int p = 0; p < kStationsPerKind; ++p) {
            stations_[k][idx(p)] = CookingStation::build(this, static_cast<FoodKind>(kind), p);
        }
    }
    coconutBowl_ = createSprite(this, "PnlThumbCoconut.png", kCoconutAt, 10);
    coconutBowl_->setAnchorPoint({0.5f, 0.f});
    for (int i = 0; i < kSweetTrays; ++i) {
        at(sweetTrays_, i) = createSprite(this, eng::format("PnlThumbSweet_%d.png", i), at(kSweetAt, i), 10);
    }
}

void CookingServing::addPlates() {
    for (int l = 0; l < kPlates; ++l) {
        const size_t i = idx(l);
        plates_[i] = createSprite(this, "ServePlat.png", kPlatesAt[i], static_cast<unsigned>(5 - l));
        for (size_t k = 0; k < kSlotsPerPlate; ++k) {
            eng::Sprite* slot = createSprite(plates_[i], kPlateSlots[k].picture, kPlateSlots[k].at, 0);
            slot->setAnchorPoint(kPlateSlots[k].anchor);
            slot->setTag(kNoDish);
            slot->setVisible(false);
            plateSlots_[i][k] = slot;
        }
    }
}

// The tutorial's spotlight, pointer, Next button and rays, all out of sight until a tutorial runs.
void CookingServing::addTutorialElements() {
    tutorialOverlay_ = createSprite(this, "DemoTransparent.png", designCentre(), 100, 10.f, 10.f);
    tutorialOverlay_->setOpacity(0);
    tutorialPointer_ = createSprite(tutorialOverlay_, "setting_Menu.png", centreOf(tutorialOverlay_), 0);
    tutorialPointer_->setVisible(false);
    tutorialNextButton_ =
        createSprite(this, "Demo_NextBtn.png", byOrientation(eng::Vec2(512, 184), eng::Vec2(384, 312)), 100);
    tutorialNextButton_->setVisible(false);
    tutorialRays_ = createSprite(this, "Gift_Rays.png", designCentre(), 60);
    tutorialRays_->setOpacity(0);
}

void CookingServing::startPlay() {
    enterCustomer();
    // The first tick runs by hand, since the schedule's own first one comes a second later. A
    // clock of 1:24 shows 01:24 now and holds 23 seconds for the next tick.
    timeCounter();
    schedule([this](float) { timeCounter(); }, 1.f, kClockTimer);
}

void CookingServing::refreshServed() {
    // Two customers counted within one check pass the target together: the panel stops at it.
    servedLabel_->setString(eng::format("%d/%d", std::min(servedCount_, targetCount_), targetCount_));
    fitLabel(servedLabel_, kServedRoomPt);
    if (servedCount_ < targetCount_ || levelOver_) return;
    servedLabel_->unschedule(kServedTimer);
    scheduleOnce([this](float) { gameOver(true); }, 2.f, "gameOverWon");
}

// Minutes always show two digits; seconds below 10 get their leading zero.
void CookingServing::showClock(int minutes, int seconds) {
    // One digit is enough for the minutes because a level has at most 2:24, so the leading 0 is
    // fixed text: 1 and 9 give 01:09.
    clockLabel_->setString(eng::format(seconds > 9 ? "0%d:%d" : "0%d:0%d", minutes, seconds));
    fitLabel(clockLabel_, kClockRoomPt);
}
