#include "game/cooking/LevelScreen_Cooking.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/DisplayFit.h"
#include "game/app/Indexing.h"
#include "game/app/LoadingScreen.h"
#include "game/app/SharedFunctions.h"
#include "game/app/StarPanel.h"
#include "game/progress/GameHandler.h"

namespace {

constexpr eng::Vec2 kTitleLandscape{512, 703}, kTitlePortrait{384, 959};
// The buttons stand in rows of five, four rows from the top row down.
constexpr int kPerRow = 5;
struct PageLayout {
    float firstX;    // the first column's centre
    float columnPt;  // from one column to the next
    float topRowY;   // the top row's centre
    float rowPt;     // from one row down to the next
    float scale;     // of each button with its number, lock and stars
};
constexpr PageLayout kPage{80, 150, 762, 200, 1.f};

constexpr const char* kFont = "ARLRDBD.ttf";
constexpr float kNumberSizePt = 50.f;
constexpr eng::Vec2 kNumberAt{67, 91};
constexpr float kNumberMaxWidthPt = 85.f;

// A button's stars sit in the three sockets of its bottom row, below the number: the middle one,
// then the two smaller ones at its sides.
struct StarSpot {
    eng::Vec2 at;
    float scale;
};
constexpr std::array<StarSpot, LevelScreen_Cooking::kStarsPerLevel> kStarSpots = {
    {{{67, 33}, 1.f}, {{30, 30}, 0.75f}, {{104, 30}, 0.75f}}};
// A locked level has no stars yet: its lock takes the star row and leaves the number readable.
constexpr eng::Vec2 kLockAt{67, 32};

constexpr eng::Vec2 kPanelLandscape{934, 713}, kPanelPortrait{678, 969};
constexpr int kPanelZ = 10;
constexpr float kPanelScale = 0.65f;

// The back button, to the activity map.
constexpr SceneButtonRow kBack[] = {
    {"setting_Menu.png", {60, 708}, {60, 964}, ButtonRole::Menu, SCENE_LEVELS},
};

// After a level tap the kitchen starts this much later; until then no button takes a tap.
constexpr float kStartDelaySec = 0.3f;

}  // namespace

eng::Scene* LevelScreen_Cooking::createScene() { return sceneWith(new LevelScreen_Cooking()); }

bool LevelScreen_Cooking::init() {
    if (!SceneFrame::init()) return false;
    applyPhoneFit(this);
    background_ = createSpriteBG(this, "CookingLS_BG.png", designCentre(), 0);
    createSprite(this, "CookingLS_Text.png", byOrientation(kTitleLandscape, kTitlePortrait), 0);
    const int reached = GameHandler::get()->getLevel();
    // A damaged store's level below 1 counts as the first.
    const int reachedIndex = (std::max(reached, 1) - 1) % kPageLevels;
    pageStart_ = (std::max(reached, 1) - 1) / kPageLevels * kPageLevels;
    for (int i = 0; i < kPageLevels; ++i) addLevelButton(i, reachedIndex);
    const StarPanel panel = createStarPanel(this, phoneLifted(byOrientation(kPanelLandscape, kPanelPortrait)), kPanelZ,
                                            GameHandler::get()->getStar());
    panel.panel->setScale(kPanelScale);
    balance_ = panel.count;
    sceneButtons_.create(this, kBack);
    registerTouch();
    return true;
}

void LevelScreen_Cooking::addLevelButton(int i, int reachedIndex) {
    const size_t at = idx(i);
    const PageLayout& page = kPage;
    const float x = page.firstX + page.columnPt * static_cast<float>(i % kPerRow);
    const float y = page.topRowY - page.rowPt * static_cast<float>(i / kPerRow);
    eng::Sprite* button = createSprite(this, "CookingLS_LvlBtn.png", {x, y}, 0, page.scale, page.scale);
    const int level = pageStart_ + i + 1;
    eng::Label* number = eng::Label::createWithTTF(eng::format("%d", level), kFont, kNumberSizePt);
    number->enableBold();
    button->addChild(number);
    number->setPosition(kNumberAt);
    const float width = number->getContentSize().width;
    if (width > kNumberMaxWidthPt) number->setScale(kNumberMaxWidthPt / width);
    locks_[at] = createSprite(button, "CookingLS_LvlBtnLock.png", kLockAt, 0);
    const bool open = i <= reachedIndex;
    locks_[at]->setVisible(!open);
    const int earned = open ? GameHandler::get()->getLevelStar(level) : 0;
    for (size_t k = 0; k < kStarSpots.size(); ++k) {
        eng::Sprite* star = createSprite(button, "CookingLS_LvlStar.png", kStarSpots[k].at, 0, kStarSpots[k].scale,
                                         kStarSpots[k].scale);
        star->setVisible(static_cast<int>(k) < earned);
        stars_[at][k] = star;
    }
    buttons_[at] = button;
}

bool LevelScreen_Cooking::onTouchesBegan(eng::Touch*) {
    if (!gateOpen(sceneButtons_.gate())) return true;
    if (sceneButtons_.press(this)) return true;
    if (background_->getNumberOfRunningActions() == 0) startLevel();
    return true;
}

bool LevelScreen_Cooking::startLevel() {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (locks_[i]->isVisible() || !buttons_[i]->getBoundingBox().containsPoint(touchPoint())) continue;
        serveTapButton();
        jellyEffect(buttons_[i]);
        // The kitchen is on its way: the back button must not start a second change of scene.
        closeGate(sceneButtons_.gate());
        // The kitchen plays the reached level whichever open button was tapped.
        background_->runAction(eng::sequence(
            eng::delay(kStartDelaySec), eng::callFunc([] { LoadingScreen::goToAtOnce(SCENE_COOKING, Advert::None); })));
        return true;
    }
    return false;
}
