// Every tap of the kitchen, and the cooking stations it drives. Nothing is dragged: a batter
// source starts a dish on a free station, a cooked dish goes to the first free plate, sambhar and
// then a sweet complete a plate, a plate goes to the customer it matches, the chutney flies to the
// first customer waiting for it, and two quick taps throw burnt food or an unwanted plate away.
#include <algorithm>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Particles.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/DisplayFit.h"
#include "game/app/Indexing.h"
#include "game/app/LoadingScreen.h"
#include "game/app/SharedFunctions.h"
#include "game/cooking/CookingServing.h"
#include "game/progress/GameHandler.h"

using namespace kitchen;

namespace {

constexpr float kGaugePopSec = 0.5f;
// A dosa or vada cooks in 3 s and then burns 10 s later; an idli steams in 3 s.
constexpr float kCookSec = 3.f, kBurnSec = 10.f;
constexpr float kTutorialHoldSec = 0.8f;
constexpr float kDiscardResetSec = 1.f;
constexpr float kBowlJumpSec = 0.5f, kBowlJumpPt = 100.f, kBowlBackSec = 0.6f, kElasticPeriod = 0.3f;
constexpr float kPlateReturnWaitSec = 0.2f, kPlateReturnSec = 0.3f;
constexpr int kSmokeZ = 100;
constexpr uint8_t kBowlReady = 255, kBowlFlying = 254;
// After a tutorial's Next the kitchen takes no tap for a second while the button squashes.
constexpr float kNextHoldSec = 1.f;
// A tutorial's bowl or plate jumps like the chutney does and lands twice its size, over the rest.
constexpr float kCentreJumpScale = 2.f;
constexpr int kRaisedZ = 100;

// Three steps of 0.15 s: squash, stretch, back.
eng::ActionPtr squash(float stretch) {
    return eng::sequence(eng::scaleTo(0.15f, 0.98f, stretch), eng::scaleTo(0.15f, stretch, 0.98f),
                         eng::scaleTo(0.15f, 1.f, 1.f));
}
eng::ActionPtr tapSquash() { return squash(1.08f); }
eng::ActionPtr panSquash() { return squash(1.05f); }
// The landing of a dish: three quicker steps, each overshooting a little.
eng::ActionPtr placeSquash() {
    return eng::sequence(eng::easeBackOut(eng::scaleTo(0.1f, 0.98f, 1.05f)),
                         eng::easeBackOut(eng::scaleTo(0.1f, 1.05f, 0.98f)),
                         eng::easeBackOut(eng::scaleTo(0.1f, 1.f, 1.f)));
}
// A source or pot answers a tap from rest.
void restartWith(eng::Node* n, eng::ActionPtr motion) {
    n->stopAllActions();
    n->setScale(1.f);
    n->runAction(std::move(motion));
}
void shrinkGauge(eng::Node* gauge) { gauge->runAction(eng::easeBackOut(eng::scaleTo(kGaugePopSec, 0.f))); }

bool animating(const eng::Node* n) { return n->getNumberOfRunningActions() > 0; }

}  // namespace

bool CookingServing::onTouchesBegan(eng::Touch*) {
    if (!gateOpen(backButton_)) return true;
    pressBack();
    if (animating(background_)) return true;
    if (tutorialActive_ && tutorialTap()) return true;
    tapSources();
    tapStations();
    tapSambhar();
    tapSweets();
    tapCoconut();
    return tapPlates();
}

void CookingServing::onTouchesEnded(eng::Touch*) {
    if (tutorialActive_ && !nearMark()) return;
    if (discardTapCount_ == 0) return;
    backButton_->runAction(eng::sequence(eng::delay(kDiscardResetSec), eng::callFunc([this] {
                                             discardTapCount_ = 0;
                                             discardTapId_ = kNoDiscardTarget;
                                         })));
}

bool CookingServing::pressBack() {
    if (!touches(backButton_)) return false;
    TapButton();
    closeGate(backButton_);
    pauseGame();
    pressThen(backButton_, [] {
        eng::Director::get().replaceScene(LoadingScreen::createScene(SCENE_COOKING_LEVELS, Advert::Show));
    });
    return true;
}

std::vector<eng::Node*> CookingServing::kitchenTimers() const {
    std::vector<eng::Node*> out;
    for (const auto& kind : stations_) {
        for (const CookingStation& st : kind) out.push_back(st.timer);
    }
    for (const CustomerSeat& seat : seats_) out.push_back(seat.patienceBar);
    return out;
}

void CookingServing::pauseGame() {
    const bool resume = gateOpen(backButton_);
    for (eng::Node* n : kitchenTimers()) {
        if (resume) {
            n->resume();
        } else {
            n->pause();
        }
    }
    if (resume) {
        schedule([this](float) { timeCounter(); }, 1.f, kClockTimer);
    } else {
        unschedule(kClockTimer);
    }
}

eng::Vec2 CookingServing::inLayer(const eng::Node* n) const {
    return convertToNodeSpace(n->getParent()->convertToWorldSpace(n->getPosition()));
}

void CookingServing::smokeParticle(eng::Node* node, eng::Vec2 point) {
    eng::ParticleSystem* puff = eng::ParticleSystem::create("ItemPutInOilParticle.plist");
    node->addChild(puff, kSmokeZ);
    puff->setPosition(point);
    puff->setAutoRemoveOnFinish(true);
    puff->resetSystem();
}

void CookingServing::tutorialHold() {
    if (tutorialActive_) background_->runAction(eng::delay(kTutorialHoldSec));
}

void CookingServing::tutorialActionDone() {
    if (!tutorialActive_) return;
    tutorialHold();
    setDemo();
}

// ---- the tutorial's own taps

void CookingServing::pressNext() {
    TapButton();
    background_->runAction(eng::delay(kNextHoldSec));
    tutorialNextButton_->stopAllActions();
    tutorialNextButton_->runAction(eng::sequence(panSquash(), eng::callFunc([this] {
                                                     GameHandler::get()->setDemoPlayed(tutorialIndex_);
                                                     eng::Director::get().replaceScene(createScene());
                                                 })));
}

void CookingServing::jumpToCentre(eng::Sprite* s) {
    s->setLocalZOrder(kRaisedZ);
    s->runAction(eng::spawn(eng::jumpTo(kBowlJumpSec, designCentre(), kBowlJumpPt, 1),
                            eng::scaleTo(kBowlJumpSec, kCentreJumpScale)));
}

// ---- starting a dish

bool CookingServing::tapSources() {
    for (int kind = 0; kind < kFoodKinds; ++kind) {
        eng::Sprite* src = at(sources_, kind);
        if (!src->isVisible() || !touches(src)) continue;
        startDish(static_cast<FoodKind>(kind));
        return true;
    }
    return false;
}

// Station 0 when free, else station 1; a frying pan must also show its pan.
CookingStation* CookingServing::freeStation(FoodKind kind) {
    for (CookingStation& st : at(stations_, kind)) {
        if (st.isFree()) return &st;
    }
    return nullptr;
}

void CookingServing::startDish(FoodKind kind) {
    TapItem();
    restartWith(at(sources_, kind), tapSquash());
    CookingStation* st = freeStation(kind);
    if (!st) return;
    playSound("donut cream bowl add.mp3");
    playSound("fries put in deep fryer.mp3");
    eng::Sprite* first = st->food[0];
    first->setOpacity(255);
    if (kind == FoodKind::Dosa) {
        first->setScale(0.f);
        first->runAction(eng::scaleTo(0.3f, 1.f, 1.f));
        for (size_t i = 0; i < st->masala.size(); ++i) {
            eng::Sprite* m = st->masala[i];
            m->setOpacity(255);
            m->setScale(0.f);
            m->runAction(eng::sequence(eng::delay(0.1f * static_cast<float>(i)), eng::scaleTo(0.3f, 1.f, 1.f)));
        }
        for (eng::Sprite* extra : dosaExtras_) {
            extra->stopAllActions();
            extra->setScale(1.f);
            jellyEffect(extra);
        }
    } else {
        first->runAction(placeSquash());
        if (kind == FoodKind::Idli) {
            st->body[1]->setVisible(true);
            playSound("fridge close.mp3");
        }
    }
    smokeParticle(first->getParent(), first->getPosition());
    st->showGaugePhase(0);
    st->gauge->setTag(kStationIdle);
    tutorialHold();
    const int p = st->index;
    st->gauge->stopAllActions();
    // In a tutorial the mark moves on once the gauge is up.
    st->gauge->runAction(
        eng::sequence(eng::easeBackOut(eng::scaleTo(kGaugePopSec, 1.f, 1.f)), eng::callFunc([this, kind, p] {
                          itemProgress(kind, p);
                          if (tutorialActive_) setDemo();
                      })));
}

// ---- the stations' phases

void CookingServing::itemProgress(FoodKind kind, int p) {
    CookingStation& st = at(stations_, kind)[idx(p)];
    const int c = st.state();
    float d = kCookSec;
    if (kind == FoodKind::Idli) {
        st.food[1]->runAction(eng::fadeTo(d, 255));
    } else {
        if (c == kStationCooked) {
            playSound("food red.mp3");
            d = kBurnSec;
            if (kind == FoodKind::Dosa) {
                for (eng::Sprite* m : st.masala) m->runAction(eng::fadeTo(d, 0));
            }
        }
        at(st.food, c + 1)->runAction(eng::fadeTo(d, 255));
        // A dosa's picture gives way to the next one; a vada's stay under each other.
        if (kind == FoodKind::Dosa) at(st.food, c)->runAction(eng::fadeTo(d, 0));
    }
    st.timer->stopAllActions();
    st.timer->runAction(
        eng::sequence(eng::progressFromTo(d, 100.f, 0.f), eng::callFunc([this, kind, p] { stationStep(kind, p); })));
}

// The end of a timed phase: cooked (and the burn countdown starts), or burnt.
void CookingServing::stationStep(FoodKind kind, int p) {
    CookingStation& st = at(stations_, kind)[idx(p)];
    if (kind == FoodKind::Idli) {
        playSound("food red.mp3");
        st.gauge->setTag(kStationCooked);
        st.body[1]->setVisible(false);
        playSound("fridge close.mp3");
        shrinkGauge(st.gauge);
        return;
    }
    if (st.state() == kStationCooked) {
        // In a tutorial the food looks burnt but stays takeable.
        if (!tutorialActive_) {
            st.gauge->setTag(kStationBurnt);
            st.smoke->resetSystem();
            playSound("L18_food burn.mp3");
        }
        shrinkGauge(st.gauge);
        if (kind == FoodKind::Dosa) --starsLeft_;
        return;
    }
    st.showGaugePhase(1);
    st.gauge->setTag(kStationCooked);
    st.timer->setPercentage(100.f);
    itemProgress(kind, p);
}

// ---- taps on stations

bool CookingServing::tapStations() {
    for (auto& kind : stations_) {
        for (CookingStation& st : kind) {
            if (!touches(st.hitPicture()) || animating(st.hitPicture()) || st.state() == kStationIdle) continue;
            tapStation(st);
            return true;
        }
    }
    return false;
}

void CookingServing::tapStation(CookingStation& st) {
    TapItem();
    if (st.state() == kStationBurnt) {
        if (discardTap(st.index)) throwAwayBurnt(st);
        return;
    }
    if (st.state() == kStationThrownAway) return;
    st.cookedPicture()->runAction(panSquash());
    moveToPlate(st);
}

void CookingServing::throwAwayBurnt(CookingStation& st) {
    st.timer->stopAllActions();
    st.smoke->stopSystem();
    playSound("dustbin throw.mp3");
    st.gauge->setTag(st.kind == FoodKind::Dosa ? kStationThrownAway : kStationIdle);
    discardTapCount_ = 0;
    backButton_->stopAllActions();
    st.clearFood();
}

// The first empty plate that lies still takes the dish; without one the dish stays.
void CookingServing::moveToPlate(CookingStation& st) {
    for (int l = 0; l < kPlates; ++l) {
        eng::Sprite* plate = at(plates_, l);
        eng::Sprite* slot = at(plateSlots_, l)[0];
        if (slot->getTag() != kNoDish || !plate->isVisible() || animating(plate)) continue;
        st.clearFood();
        st.timer->stopAllActions();
        st.gauge->stopAllActions();
        st.gauge->setTag(kStationIdle);
        shrinkGauge(st.gauge);
        const int n = static_cast<int>(st.kind);
        slot->setTexture(eng::format("ServePlat_FrieItem_%d.png", n));
        slot->setTag(friedCode(n));
        slot->setVisible(true);
        slot->runAction(panSquash());
        tutorialActionDone();
        return;
    }
}

// ---- sambhar, sweets and the chutney

bool CookingServing::tapSambhar() {
    for (int i = 0; i < kSambharPots; ++i) {
        eng::Sprite* pot = at(sambharPots_, i);
        if (!touches(pot)) continue;
        TapItem();
        restartWith(pot, tapSquash());
        addToFirstPlate(1, eng::format("ServeSambhar_%d.png", i), sambharCode(i));
        return true;
    }
    return false;
}

bool CookingServing::tapSweets() {
    for (int i = 0; i < kSweetTrays; ++i) {
        eng::Sprite* tray = at(sweetTrays_, i);
        if (!touches(tray)) continue;
        TapItem();
        tray->stopAllActions();
        tray->setScale(1.f);
        jellyEffect(tray);
        addToFirstPlate(2, eng::format("ServeSweet_%d.png", i), sweetCode(i));
        return true;
    }
    return false;
}

// The first plate with this slot empty and every slot before it filled takes the dish: sambhar
// needs the fried item, a sweet needs sambhar.
void CookingServing::addToFirstPlate(int slot, const std::string& picture, int code) {
    for (auto& slots : plateSlots_) {
        const auto before = slots.begin() + slot;
        if (at(slots, slot)->isVisible() ||
            !std::all_of(slots.begin(), before, [](const eng::Sprite* s) { return s->isVisible(); })) {
            continue;
        }
        eng::Sprite* s = at(slots, slot);
        playSound("donut cream bowl add.mp3");
        s->setTexture(picture);
        s->setTag(code);
        s->setVisible(true);
        s->runAction(placeSquash());
        tutorialActionDone();
        return;
    }
}

// The chutney flies to the first icon waiting for it on a board that is up, with patience left.
bool CookingServing::tapCoconut() {
    if (!touches(coconutBowl_) || animating(coconutBowl_) || coconutBowl_->getOpacity() != kBowlReady) return false;
    TapItem();
    jellyEffect(coconutBowl_);
    if (tutorialActive_ && marked(Mark::Coconut)) {
        coconutBowl_->setOpacity(kBowlFlying);
        tutorialActionDone();
        jumpToCentre(coconutBowl_);
        return true;
    }
    for (int s = 0; s < kSeats; ++s) {
        const CustomerSeat& seat = at(seats_, s);
        if (seat.board->getScaleY() < 1.f || seat.patienceBar->getPercentage() <= 0.f) continue;
        for (eng::Sprite* icon : seat.icons) {
            if (icon->getTag() != kCoconutCode) continue;
            icon->setTag(kNoDish);
            coconutBowl_->setOpacity(kBowlFlying);
            const eng::Vec2 to = inLayer(icon), home = coconutBowl_->getPosition();
            coconutBowl_->runAction(eng::sequence(
                eng::jumpTo(kBowlJumpSec, to, kBowlJumpPt, 1), eng::scaleTo(0.f, 0.f),
                eng::callFunc([this, s, icon, to] {
                    setParticle(this, to, false);
                    landChutney(s, icon);
                }),
                eng::moveTo(0.f, home), eng::easeElasticOut(eng::scaleTo(kBowlBackSec, 1.f, 1.f), kElasticPeriod),
                eng::fadeTo(0.f, kBowlReady)));
            return true;
        }
    }
    return true;
}

// ---- plates

bool CookingServing::tapPlates() {
    for (int k = 0; k < kPlates; ++k) {
        eng::Sprite* plate = at(plates_, k);
        if (!touches(plate) || !plate->isVisible() || at(plateSlots_, k)[0]->getTag() == kNoDish) continue;
        TapItem();
        plate->stopAllActions();
        plate->setScale(1.f);
        jellyEffect(plate);
        // A tutorial's plate goes to the middle instead of a customer, and is never thrown away.
        if (tutorialActive_) {
            if (!marked(Mark::Plate)) return true;
            tutorialActionDone();
            jumpToCentre(plate);
            return true;
        }
        for (int j = 0; j < kSeats; ++j) {
            const CustomerSeat& seat = at(seats_, j);
            const bool waiting = std::any_of(seat.icons.begin(), seat.icons.end(),
                                             [](const eng::Sprite* icon) { return icon->getTag() != kNoDish; });
            if (seat.board->getScaleY() < 1.f || !waiting || seat.patienceBar->getPercentage() <= 0.f ||
                !checkItemMatch(k, j, 0) || seat.board->getTag() == kBoardClosed) {
                continue;
            }
            seat.board->setTag(kBoardClosed);
            servePlatToCustomer(k, j);
            return false;
        }
        if (at(plateSlots_, k)[0]->isVisible() && discardTap(k)) throwAwayPlate(k);
        return true;
    }
    return true;
}

// The count is shared by the stations and the plates and compares only their index.
bool CookingServing::discardTap(int id) {
    discardTapCount_ = discardTapId_ == id ? discardTapCount_ + 1 : 1;
    discardTapId_ = id;
    return discardTapCount_ >= kTapsToThrowAway;
}

void CookingServing::throwAwayPlate(int k) {
    eng::Sprite* plate = at(plates_, k);
    --starsLeft_;
    playSound("dustbin throw.mp3");
    plate->stopAllActions();
    plate->setTag(kNoDish);
    plate->setScale(0.f);
    for (eng::Sprite* slot : at(plateSlots_, k)) {
        slot->setVisible(false);
        slot->setTag(kNoDish);
    }
    discardTapCount_ = 0;
    plate->runAction(eng::sequence(eng::delay(kPlateReturnWaitSec),
                                   eng::easeElasticOut(eng::scaleTo(kPlateReturnSec, 1.f, 1.f), kElasticPeriod)));
}
