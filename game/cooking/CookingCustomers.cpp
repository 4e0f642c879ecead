// The rules of a level: customers arriving at the two seats, their orders and patience, serving a
// plate and the chutney, the clock, and the end of the level.
#include <algorithm>

#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/Indexing.h"
#include "game/app/SharedFunctions.h"
#include "game/cooking/CookingServing.h"
#include "game/cooking/WellDonePopup.h"

using namespace kitchen;

namespace {

constexpr float kWalkSec = 1.5f;
constexpr float kBoardPopSec = 0.5f, kBoardShrinkSec = 0.3f;
constexpr float kPatienceSec = 50.f;
constexpr float kNextCustomerSec = 0.2f;
constexpr const char* kNextCustomerTimer = "enterCustomer";
// The widest an order's fried item and its chutney may be on the board, in points.
constexpr float kFriedIconRoomPt = 90.f, kChutneyIconRoomPt = 50.f;
// A served plate flies to this point below and left of the board's corner.
constexpr eng::Vec2 kServeBelowBoard{100, 100};
constexpr float kServeJumpSec = 0.5f, kServeJumpPt = 150.f, kPlateShrinkSec = 0.2f, kPlateBackSec = 0.3f;
constexpr float kIconShrinkSec = 0.2f, kChutneyFadeSec = 0.5f;
// Opacity of an icon that is still waiting for its dish, and of one whose dish is on its way.
constexpr uint8_t kIconWaiting = 255, kIconDelivered = 254;
// Opacity of a board whose customer waits, and of one already counted as served.
constexpr uint8_t kBoardWaiting = 255, kBoardCounted = 254;
constexpr float kTimeUpHoldSec = 2.f;
// The result board lies over everything in the kitchen.
constexpr int kResultZ = 1000;

// One dish of an order as it goes onto the board.
struct OrderDish {
    std::string picture;
    int code;
};

// The order's icons in board order: the fried item first, the chutney (when asked) fourth.
constexpr size_t kFriedIcon = 0, kChutneyIcon = 3;
// Arrivals wear the shuffled looks at positions 0 to 8, then start again.
constexpr int kLastLookIndex = 8;
// Looks from 5 on are girls (their eyes blink another way); looks 8 and 9 have an extra drawing.
constexpr int kFirstGirlLook = 5, kFirstOverlayLook = 8;

float iconRoom(size_t dish) {
    if (dish == kFriedIcon) return kFriedIconRoomPt;
    if (dish == kChutneyIcon) return kChutneyIconRoomPt;
    return 0.f;
}

}  // namespace

void CookingServing::fitOrderIcon(eng::Sprite* icon, size_t dish) {
    const float room = iconRoom(dish), w = icon->getContentSize().width;
    icon->setScale(room > 0.f && w > room ? room / w : 1.f);
}

void CookingServing::enterCustomer() {
    if (levelOver_) return;
    lookIndex_ = lookIndex_ >= kLastLookIndex ? 0 : lookIndex_ + 1;
    const int pick = static_cast<int>(eng::random32() % 2);
    // A seat that is taken sends the customer to the other one, whoever is there.
    const int s = !at(seats_, pick).taken ? pick : 1 - pick;
    CustomerSeat& seat = at(seats_, s);
    seat.taken = true;
    fillingSeat_ = s;
    // Seat 0 enters from the left, seat 1 from the right.
    seat.entryX = static_cast<int>(s == 0 ? seat.at.x - kWalkPt : seat.at.x + kWalkPt);
    if (seat.customer->getTag() != kCustomerAway) return;
    dressCustomer(seat);
    seat.board->setTag(kBoardClosed);
    setThinkItem(s);
    seat.customer->setPositionX(static_cast<float>(seat.entryX));
    seat.customer->setTag(kCustomerThere);
    seat.patienceBar->setPercentage(100.f);
    seat.patienceFrame->setScale(1.f);
    seat.customer->stopAllActions();
    seat.customer->runAction(eng::sequence(eng::moveTo(kWalkSec, seat.at), eng::callFunc([this, s] { arrive(s); })));
}

// The customer's picture, the blink that fits the face and, for looks 8 and 9, the extra drawing.
void CookingServing::dressCustomer(CustomerSeat& seat) {
    const int v = at(customerLooks_, lookIndex_);
    seat.customer->setTexture(eng::format("Customer_%d.png", v));
    const eng::Size size = seat.customer->getContentSize();
    const eng::Vec2 centre{size.width * 0.5f, size.height * 0.5f};
    seat.blink->setTexture(v >= kFirstGirlLook ? "GirlEyeBlink.png" : "BoyEyeBlink.png");
    seat.blink->setPosition(centre);
    seat.overlay->setVisible(false);
    if (v >= kFirstOverlayLook) {
        seat.overlay->setTexture(eng::format("Customer_%d_1.png", v));
        seat.overlay->setPosition(centre);
        seat.overlay->setVisible(true);
    }
}

// The board pops up and patience starts; with a seat free the next customer walks in at once.
void CookingServing::arrive(int s) {
    CustomerSeat& seat = at(seats_, s);
    seat.board->runAction(
        eng::sequence(eng::easeBackOut(eng::scaleTo(kBoardPopSec, 1.f)), eng::callFunc([this, s] { runPatience(s); })));
    if (tutorialActive_) return;
    ++lookIndex_;
    if (!seats_[0].taken || !seats_[1].taken) enterCustomer();
}

void CookingServing::runPatience(int s) {
    if (tutorialActive_) return;
    at(seats_, s).patienceBar->runAction(
        eng::sequence(eng::progressFromTo(kPatienceSec, 100.f, 0.f), eng::callFunc([this, s] {
                          --starsLeft_;
                          exitCustomer(s);
                      })));
}

// One fried item, one sambhar, one sweet and in half the orders the chutney: 36 orders.
void CookingServing::setThinkItem(int s) {
    CustomerSeat& seat = at(seats_, s);
    std::vector<OrderDish> order;
    const int fried = static_cast<int>(eng::random32() % 3);
    order.push_back({eng::format("ServePlat_FrieItem_%d.png", fried), friedCode(fried)});
    const int sambhar = static_cast<int>(eng::random32() % 2);
    order.push_back({eng::format("ServeSambhar_%d.png", sambhar), sambharCode(sambhar)});
    const int sweet = static_cast<int>(eng::random32() % 3);
    order.push_back({eng::format("ServeSweet_%d.png", sweet), sweetCode(sweet)});
    if (eng::random32() % 2 == 1) order.push_back({"ServeCoconut.png", kCoconutCode});
    for (eng::Sprite* icon : seat.icons) {
        icon->stopAllActions();
        icon->setScale(1.f);
        icon->setVisible(false);
        icon->setOpacity(0);
    }
    const float drop = order.size() == 3 ? kThreeDishDropPt : 0.f;
    for (size_t i = 0; i < order.size(); ++i) {
        eng::Sprite* icon = seat.icons[i];
        icon->setPosition(kIconSlots[i] - eng::Vec2(0, drop));
        icon->setTexture(order[i].picture);
        icon->setTag(order[i].code);
        icon->setVisible(true);
        icon->setOpacity(kIconWaiting);
        seat.board->setTag(static_cast<int>(i));
        fitOrderIcon(icon, i);
    }
    seat.board->setOpacity(kBoardWaiting);
}

// The plate carries exactly the ordered fried item, sambhar and sweet; the chutney never is on it.
bool CookingServing::checkItemMatch(int plate, int s, int) const {
    std::vector<int> wanted;
    for (const eng::Sprite* icon : seat(s).icons) {
        if (icon->getTag() != kNoDish && icon->getTag() != kCoconutCode) wanted.push_back(icon->getTag());
    }
    int matches = 0;
    for (const eng::Sprite* slot : at(plateSlots_, plate)) {
        matches += static_cast<int>(std::count(wanted.begin(), wanted.end(), slot->getTag()));
    }
    return static_cast<int>(wanted.size()) == matches;
}

void CookingServing::servePlatToCustomer(int plateIndex, int s) {
    CustomerSeat& seat = at(seats_, s);
    for (eng::Sprite* icon : seat.icons) {
        if (!icon->isVisible() || icon->getTag() == kCoconutCode) continue;
        icon->setTag(kNoDish);
        icon->setOpacity(kIconDelivered);
    }
    for (eng::Sprite* slot : at(plateSlots_, plateIndex)) slot->setTag(kNoDish);
    eng::Sprite* plate = at(plates_, plateIndex);
    plate->setTag(kNoDish);
    const eng::Vec2 to = seat.board->getPosition() - kServeBelowBoard;
    const eng::Vec2 home = plate->getPosition();
    plate->runAction(
        eng::sequence(eng::jumpTo(kServeJumpSec, to, kServeJumpPt, 1), eng::scaleTo(kPlateShrinkSec, 0.f),
                      eng::callFunc([this, plateIndex, s, to] {
                          eng::ParticleSystem* stars = eng::ParticleSystem::create("CookPopupStarPart.plist");
                          addChild(stars, kParticleZ);
                          stars->setPosition(to);
                          stars->setAutoRemoveOnFinish(true);
                          stars->resetSystem();
                          setParticle(this, to, false);
                          for (eng::Sprite* slot : at(plateSlots_, plateIndex)) slot->setVisible(false);
                          for (eng::Sprite* icon : at(seats_, s).icons) {
                              if (icon->getTag() == kCoconutCode) continue;
                              icon->runAction(eng::sequence(eng::scaleTo(kIconShrinkSec, 0.f), eng::fadeTo(0.f, 0)));
                          }
                      }),
                      eng::moveTo(0.f, home), eng::easeBackOut(eng::scaleTo(kPlateBackSec, 1.f)),
                      eng::callFunc([this, s] { checkServeAllFood(s); })));
}

// The chutney has landed on its icon: the icon shrinks and fades, then the order is checked.
void CookingServing::landChutney(int s, eng::Sprite* icon) {
    icon->runAction(eng::sequence(eng::spawn(eng::scaleTo(kChutneyFadeSec, 0.f), eng::fadeTo(kChutneyFadeSec, 0)),
                                  eng::callFunc([this, s] { checkServeAllFood(s); }), eng::hide()));
}

// The board's opacity makes a customer count once, whichever of the plate and the chutney comes last.
void CookingServing::checkServeAllFood(int s) {
    CustomerSeat& seat = at(seats_, s);
    const auto waiting = std::count_if(seat.icons.begin(), seat.icons.end(),
                                       [](const eng::Sprite* icon) { return icon->getOpacity() == kIconWaiting; });
    if (waiting > 0 || seat.board->getNumberOfRunningActions() > 0) return;
    if (seat.board->getOpacity() != kBoardWaiting) return;
    seat.board->setOpacity(kBoardCounted);
    seat.board->setTag(kBoardClosed);
    ++servedCount_;
    exitCustomer(s);
    playSound("Sparkle105.mp3");
}

void CookingServing::exitCustomer(int s) {
    CustomerSeat& seat = at(seats_, s);
    for (eng::Node* child : seat.board->getChildren()) {
        child->stopAllActions();
        child->setScale(0.f);
        child->setTag(kNoDish);
    }
    seat.board->runAction(eng::easeBackIn(eng::scaleTo(kBoardShrinkSec, 0.f)));
    seat.patienceBar->stopAllActions();
    seat.customer->stopAllActions();
    seat.customer->runAction(
        eng::sequence(eng::moveTo(kWalkSec, seat.at + eng::Vec2(kWalkPt, 0)), eng::callFunc([this, s] {
                          CustomerSeat& left = at(seats_, s);
                          left.taken = false;
                          left.customer->setTag(kCustomerAway);
                          if (tutorialActive_ || isScheduled(kNextCustomerTimer)) return;
                          scheduleOnce([this](float) { enterCustomer(); }, kNextCustomerSec, kNextCustomerTimer);
                      })));
}

// m:00 is never shown for m ≥ 1: the tick after m:01 shows (m − 1):59.
void CookingServing::timeCounter() {
    if (clockMinutes_ > 0 && clockSeconds_ == 0) {
        clockSeconds_ = 59;
        --clockMinutes_;
    } else if (clockMinutes_ == 0 && clockSeconds_ == 0) {
        background_->runAction(eng::delay(kTimeUpHoldSec));
        unschedule(kClockTimer);
        clockLabel_->setString("00:00");
        clockLabel_->stopAllActions();
        // A target reached in the last two seconds, while its win waits, is still a win.
        gameOver(servedCount_ >= targetCount_);
        return;
    }
    showClock(clockMinutes_, clockSeconds_);
    --clockSeconds_;
}

void CookingServing::gameOver(bool won) {
    // The clock and the win check can both end a level: only the first one counts.
    if (levelOver_) return;
    for (CustomerSeat& seat : seats_) {
        seat.customer->stopAllActions();
        seat.board->stopAllActions();
        seat.board->runAction(eng::scaleTo(kBoardShrinkSec, 0.f));
        seat.customer->runAction(
            eng::sequence(eng::moveTo(kWalkSec, seat.at + eng::Vec2(kWalkPt, 0)), eng::scaleTo(0.f, 0.f)));
    }
    unschedule(kClockTimer);
    addResultPopup(won, std::max(starsLeft_, 0));
    levelOver_ = true;
}

void CookingServing::addResultPopup(bool won, int stars) {
    if (WellDonePopup* popup = WellDonePopup::create(won, stars, targetCount_, servedCount_)) addChild(popup, kResultZ);
}
