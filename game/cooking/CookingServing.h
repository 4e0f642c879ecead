// The kitchen of the cooking game: two customers at a time order three or four dishes; the player
// cooks dosas, medu vadas and idlis on six stations, completes plates with sambhar and a sweet,
// serves them with a tap, and flies the coconut chutney to a customer separately. The level is won
// once the day's number of customers has been served before the clock runs out.
//
// The scene is built in CookingServing.cpp, its customers, orders and clock live in
// CookingCustomers.cpp, the stations and every tap in CookingTouch.cpp, and the four tutorials of
// the first visits in CookingTutorial.cpp.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/app/Indexing.h"
#include "game/app/SceneFrame.h"
#include "game/cooking/CookingStation.h"
#include "game/cooking/CustomerSeat.h"
#include "game/cooking/KitchenTables.h"

namespace eng {
class Label;
class Scene;
class Sprite;
}  // namespace eng

class CookingServing : public SceneFrame {
public:
    static eng::Scene* createScene();
    bool init() override;

    bool onTouchesBegan(eng::Touch* touch) override;
    void onTouchesEnded(eng::Touch* touch) override;

    // ---- customers, orders and the clock
    // Seats the next customer at a seat and sends them walking in.
    void enterCustomer();
    // Writes a new random order onto the seat's board.
    void setThinkItem(int seat);
    // One tick of the clock (every second while playing).
    void timeCounter();
    // Sends the seat's customer away to the right.
    void exitCustomer(int seat);
    // The plate holds every dish the seat still waits for, the chutney aside.
    bool checkItemMatch(int plate, int seat, int unused) const;
    // Sends the plate flying to the seat's customer; the plate is free again at once.
    void servePlatToCustomer(int plate, int seat);
    // Counts the seat's customer as served, once, when nothing is left to deliver.
    void checkServeAllFood(int seat);
    // Ends the level and shows its result.
    void gameOver(bool won);

    // ---- stations
    // Starts the next timed phase of a station: cooking, then (dosa, vada) the burn countdown.
    void itemProgress(FoodKind kind, int station);
    // The puff of "ItemPutInOilParticle.plist" at a point of the node.
    void smokeParticle(eng::Node* node, eng::Vec2 point);
    // Pauses the kitchen while the back button's gate is shut, else resumes it.
    void pauseGame();

    // ---- the tutorial (CookingTutorial.cpp)
    // Moves the mark on to the next target, or ends the tutorial with its Next button.
    void setDemo();

    // ---- what the scene shows, for its tests
    int targetCount() const { return targetCount_; }
    int servedCount() const { return servedCount_; }
    int starsLeft() const { return starsLeft_; }
    bool levelOver() const { return levelOver_; }
    const std::vector<int>& customerLooks() const { return customerLooks_; }
    const CustomerSeat& seat(int s) const { return seats_.at(idx(s)); }
    const CookingStation& station(FoodKind kind, int p) const { return stations_.at(idx(kind)).at(idx(p)); }
    eng::Sprite* source(FoodKind kind) const { return sources_.at(idx(kind)); }
    eng::Sprite* sambharPot(int i) const { return sambharPots_.at(idx(i)); }
    eng::Sprite* sweetTray(int i) const { return sweetTrays_.at(idx(i)); }
    eng::Sprite* coconutBowl() const { return coconutBowl_; }
    eng::Sprite* plate(int l) const { return plates_.at(idx(l)); }
    eng::Sprite* plateSlot(int l, int k) const { return plateSlots_.at(idx(l)).at(idx(k)); }
    eng::Sprite* backButton() const { return backButton_; }
    eng::Label* servedLabel() const { return servedLabel_; }
    eng::Label* clockLabel() const { return clockLabel_; }
    eng::Label* levelLabel() const { return levelLabel_; }
    bool tutorialActive() const { return tutorialActive_; }
    int tutorialIndex() const { return tutorialIndex_; }
    int tutorialStep() const { return tutorialStep_; }
    // The marked elements' places in the layer, in the order the tutorial marks them.
    const std::vector<eng::Vec2>& tutorialTargets() const { return tutorialTargets_; }
    // The gate point a tutorial tap must lie within 50 points of, in the layer.
    eng::Vec2 tutorialMark() const;
    eng::Sprite* tutorialOverlay() const { return tutorialOverlay_; }
    eng::Sprite* tutorialNextButton() const { return tutorialNextButton_; }
    eng::Sprite* tutorialBoard() const { return tutorialBoard_; }

    // The clock's one-second schedule on the scene.
    static constexpr const char* kClockTimer = "timeCounter";

protected:
    CookingServing() : SceneFrame(FrameKind::B, Swallow::No, "CookingServing") {}

private:
    // ---- building (CookingServing.cpp)
    void drawLevel();
    void addTopPanel();
    void shuffleCustomerLooks();
    void addSeat(int s);
    void addFrontCounter();
    void addStations();
    void addPlates();
    void addTutorialElements();
    // Starts the first tutorial due, or plays a level at once.
    void demoPositionSet();
    // The first tutorial not seen yet, −1 when all four have been.
    int dueTutorial() const;
    // The places of a tutorial's marked elements, taken as it starts.
    std::vector<eng::Vec2> tutorialTargetsOf(int tutorial) const;
    // The demonstration order on its board, which pops up beside the first mark.
    void addTutorialBoard(int tutorial);
    // The last mark is done: the board goes, the kitchen dims and the Next button pulses.
    void finishTutorial();
    // During a tutorial: the Next button, or a tap too far from the mark; true when the touch
    // goes no further.
    bool tutorialTap();
    // The touch point lies within 50 points of the mark.
    bool nearMark() const;
    // The mark shown is on an element of this kind.
    bool marked(kitchen::Mark what) const;
    // Next: the tutorial is seen and the kitchen opens again, without the router.
    void pressNext();
    // A tutorial's bowl or plate rises and jumps to the middle of the screen, doubling.
    void jumpToCentre(eng::Sprite* s);
    // The first customer and the clock.
    void startPlay();
    // Every 0.1 s: the served count in the panel, and the win check.
    void refreshServed();

    // ---- customers (CookingCustomers.cpp)
    void dressCustomer(CustomerSeat& seat);
    void arrive(int seat);
    void runPatience(int seat);
    void showClock(int minutes, int seconds);
    void landChutney(int seat, eng::Sprite* icon);
    // The result board over the kitchen.
    void addResultPopup(bool won, int stars);

    // ---- touch (CookingTouch.cpp)
    bool pressBack();
    bool tapSources();
    void startDish(FoodKind kind);
    CookingStation* freeStation(FoodKind kind);
    bool tapStations();
    void tapStation(CookingStation& st);
    void stationStep(FoodKind kind, int p);
    void throwAwayBurnt(CookingStation& st);
    void moveToPlate(CookingStation& st);
    bool tapSambhar();
    bool tapSweets();
    void addToFirstPlate(int slot, const std::string& picture, int code);
    bool tapCoconut();
    // False when a plate went to a customer: the touch is then not claimed.
    bool tapPlates();
    // The double tap that throws food away; true on the second tap of the same index.
    bool discardTap(int id);
    // Taps on one station or plate that throw its food away.
    static constexpr int kTapsToThrowAway = 2;
    // discardTapId_ while no throw-away tap counts.
    static constexpr int kNoDiscardTarget = -1;
    void throwAwayPlate(int plate);
    // After a tutorial action: the background holds taps off for 0.8 s ...
    void tutorialHold();
    // ... and the tutorial moves on.
    void tutorialActionDone();
    // An order icon no wider than its slot allows (the fried item 90 points, the chutney 50).
    static void fitOrderIcon(eng::Sprite* icon, size_t dish);
    // Each station's timer and the seats' patience bars.
    std::vector<eng::Node*> kitchenTimers() const;
    eng::Vec2 inLayer(const eng::Node* n) const;

    int shownLevel_ = 0;    // level number in the top panel
    int targetCount_ = 0;   // customers to serve this level, 5 to 12
    int servedCount_ = 0;   // customers served completely
    int clockMinutes_ = 0;  // the countdown clock
    int clockSeconds_ = 0;
    int starsLeft_ = 3;               // stars the level will award; may go below 0
    std::vector<int> customerLooks_;  // customer picture numbers in arrival order
    int lookIndex_ = -1;              // position in customerLooks_ of the current arrival
    int fillingSeat_ = 0;             // seat chosen by the last arrival
    std::array<CustomerSeat, kitchen::kSeats> seats_{};
    std::array<std::array<CookingStation, kitchen::kStationsPerKind>, kitchen::kFoodKinds> stations_{};
    std::array<eng::Sprite*, kitchen::kFoodKinds> sources_{};  // batter sources: dosa, vada, idli
    std::array<eng::Sprite*, 3> dosaExtras_{};                 // wobble when a dosa starts
    std::array<eng::Sprite*, kitchen::kSambharPots> sambharPots_{};
    std::array<eng::Sprite*, kitchen::kSweetTrays> sweetTrays_{};
    eng::Sprite* coconutBowl_ = nullptr;  // opacity 254 while the chutney flies
    std::array<eng::Sprite*, kitchen::kPlates> plates_{};
    std::array<std::array<eng::Sprite*, kitchen::kSlotsPerPlate>, kitchen::kPlates> plateSlots_{};
    eng::Sprite* background_ = nullptr;  // its running actions hold taps off
    eng::Sprite* topPanel_ = nullptr;
    eng::Label* servedLabel_ = nullptr;          // "served/target"
    eng::Label* clockLabel_ = nullptr;           // "0m:ss"
    eng::Label* levelLabel_ = nullptr;           // the level number
    eng::Sprite* backButton_ = nullptr;          // to the level map; its opacity is the busy gate
    bool tutorialActive_ = false;                // a tutorial runs instead of a level
    int tutorialIndex_ = -1;                     // which tutorial, −1 for none
    int tutorialStep_ = -1;                      // the mark shown, −1 before the first
    std::vector<eng::Vec2> tutorialTargets_;     // what the tutorial marks, in the layer
    eng::Sprite* tutorialBoard_ = nullptr;       // the demonstration order
    std::vector<eng::Sprite*> tutorialIcons_;    // its dishes
    eng::Sprite* tutorialOverlay_ = nullptr;     // the spotlight over the marked element
    eng::Sprite* tutorialPointer_ = nullptr;     // its centre: the gate point of a tutorial tap
    eng::Sprite* tutorialNextButton_ = nullptr;  // ends a tutorial
    eng::Sprite* tutorialRays_ = nullptr;        // turn behind the Next button
    int discardTapCount_ = 0;                    // taps so far of a throw-away double tap
    int discardTapId_ = kNoDiscardTarget;        // the station or plate index they were on
    bool levelOver_ = false;                     // the result has been shown; no customer enters
};
