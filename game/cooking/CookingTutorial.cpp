// The four tutorials that run before the first level, one on each opening of the kitchen until
// all have been seen: dosa, medu vada, idli and the coconut chutney. A spotlight marks one element
// after the other and only taps near it count; no customer comes and the clock stands still. The
// last mark ends in a dimmed kitchen with a pulsing Next button, which stores the tutorial as seen
// and opens the kitchen again.
#include "engine/Action.h"
#include "engine/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/Indexing.h"
#include "game/app/SharedFunctions.h"
#include "game/cooking/CookingServing.h"
#include "game/progress/GameHandler.h"

using namespace kitchen;

namespace {

// Only a tap this close to the mark counts, in points.
constexpr float kMarkReachPt = 50.f;
constexpr float kOverlayShrinkSec = 0.1f, kOverlayFadeSec = 0.3f, kMarkMoveSec = 0.1f;
constexpr float kBoardSec = 0.5f, kElasticPeriod = 0.3f;
constexpr eng::Vec2 kBoardLandscape{512, 620}, kBoardPortrait{384, 620};
constexpr int kBoardZ = 101;
constexpr int kDimZ = 50;
constexpr uint8_t kDimOpacity = 150;
constexpr float kDimSec = 0.5f, kDimScale = 3.f;
constexpr float kRaysFadeSec = 0.5f, kRaysTurnSec = 6.f, kNextPulseSec = 1.f;

}  // namespace

int CookingServing::dueTutorial() const {
    for (int d = 0; d < kTutorials; ++d) {
        if (!GameHandler::get()->getDemoPlayed(d)) return d;
    }
    return -1;
}

void CookingServing::demoPositionSet() {
    tutorialActive_ = false;
    const int d = dueTutorial();
    if (d < 0) {
        startPlay();
        return;
    }
    tutorialIndex_ = d;
    tutorialActive_ = true;
    tutorialTargets_ = tutorialTargetsOf(d);
    addTutorialBoard(d);
    tutorialOverlay_->setOpacity(1);
    tutorialOverlay_->runAction(eng::sequence(
        eng::spawn(eng::scaleTo(kOverlayShrinkSec, 1.f), eng::fadeTo(kOverlayFadeSec, 255)), eng::callFunc([this] {
            setDemo();
            tutorialBoard_->runAction(eng::easeElasticOut(eng::scaleTo(kBoardSec, 1.f), kElasticPeriod));
        })));
}

std::vector<eng::Vec2> CookingServing::tutorialTargetsOf(int tutorial) const {
    const TutorialRow& row = at(kTutorialRows, tutorial);
    std::vector<eng::Vec2> out;
    for (int i = 0; i < row.marks; ++i) {
        const MarkRow& m = at(row.mark, i);
        const size_t k = idx(m.index);
        switch (m.what) {
            case Mark::Source:
                out.push_back(inLayer(sources_[k]));
                break;
            // A dosa pan is marked at its batter, a frying pan and a steamer at their body.
            case Mark::Station: {
                const CookingStation& st = stations_[k][0];
                out.push_back(inLayer(st.kind == FoodKind::Dosa ? st.food[0] : st.body[0]));
                break;
            }
            case Mark::SambharPot:
                out.push_back(inLayer(sambharPots_[k]));
                break;
            case Mark::SweetTray:
                out.push_back(inLayer(sweetTrays_[k]));
                break;
            case Mark::Plate:
                out.push_back(inLayer(plates_[k]));
                break;
            case Mark::Coconut:
                out.push_back(inLayer(coconutBowl_) + kCoconutMarkRise);
                break;
        }
    }
    return out;
}

void CookingServing::addTutorialBoard(int tutorial) {
    const TutorialRow& row = at(kTutorialRows, tutorial);
    tutorialBoard_ =
        createSprite(this, "ThinkOrderBoard.png", byOrientation(kBoardLandscape, kBoardPortrait), kBoardZ, 0.f, 0.f);
    tutorialBoard_->setAnchorPoint({1.f, 0.f});
    for (int i = 0; i < row.icons; ++i) {
        const size_t k = idx(i);
        const eng::Vec2 at = row.icons == 1 ? kTutorialChutneyAt : kTutorialIconsAt[k];
        eng::Sprite* icon = createSprite(tutorialBoard_, row.icon[k], at, 0);
        fitOrderIcon(icon, k);
        tutorialIcons_.push_back(icon);
    }
}

void CookingServing::setDemo() {
    ++tutorialStep_;
    if (tutorialStep_ < static_cast<int>(tutorialTargets_.size())) {
        tutorialOverlay_->runAction(eng::moveTo(kMarkMoveSec, at(tutorialTargets_, tutorialStep_)));
        return;
    }
    finishTutorial();
}

void CookingServing::finishTutorial() {
    tutorialBoard_->runAction(eng::scaleTo(kBoardSec, 0.f));
    for (CustomerSeat& seat : seats_) seat.taken = false;
    createDimming(this, kDimZ, kDimScale)->runAction(eng::fadeTo(kDimSec, kDimOpacity));
    tutorialOverlay_->runAction(eng::sequence(
        eng::fadeTo(kOverlayFadeSec, 0), eng::moveTo(0.f, tutorialNextButton_->getPosition()), eng::callFunc([this] {
            tutorialRays_->runAction(eng::fadeIn(kRaysFadeSec));
            tutorialRays_->runAction(eng::repeatForever(eng::rotateBy(kRaysTurnSec, 360.f)));
            tutorialNextButton_->setVisible(true);
            pulseForever(tutorialNextButton_, kNextPulseSec);
        })));
}

bool CookingServing::tutorialTap() {
    if (tutorialNextButton_->isVisible() && touches(tutorialNextButton_)) {
        pressNext();
        return true;
    }
    // Before the first mark shows and once the last is done only Next answers.
    if (tutorialStep_ < 0 || tutorialStep_ >= static_cast<int>(tutorialTargets_.size())) return true;
    return !nearMark();
}

eng::Vec2 CookingServing::tutorialMark() const { return inLayer(tutorialPointer_); }

bool CookingServing::nearMark() const { return touchPoint().distance(tutorialMark()) <= kMarkReachPt; }

bool CookingServing::marked(Mark what) const {
    const TutorialRow& row = at(kTutorialRows, tutorialIndex_);
    return tutorialStep_ >= 0 && tutorialStep_ < row.marks && at(row.mark, tutorialStep_).what == what;
}
