#include "game/menus/LevelScreen.h"

#include "engine/Action.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/Indexing.h"
#include "game/app/LoadingScreen.h"
#include "game/app/SceneId.h"
#include "game/app/SharedFunctions.h"
#include "game/menus/MenuShared.h"

namespace {

// Where each tag hangs (its top centre): down the left side, across the bottom, up the right.
// A negative x stands for the middle of the design area.
constexpr std::array<eng::Vec2, LevelScreen::kLevels> kTagsAt = {{
    {100.35f, 830.46f},
    {100.35f, 639.22f},
    {100.35f, 444.9f},
    {100.35f, 232.45f},
    {-1.f, 232.45f},
    {666.62f, 232.45f},
    {666.62f, 444.9f},
    {666.62f, 639.22f},
    {666.62f, 830.46f},
}};
constexpr float kCardY = 540.f;
constexpr float kPlateYLandscape = 668.f, kPlateYPortrait = 924.f;
constexpr eng::Vec2 kHomeLandscape{55, 713}, kHomePortrait{55, 969};
constexpr eng::Color3B kSelectedTint{230, 141, 62};
// The part of the selected card that starts its level, in the card's own points.
constexpr eng::Rect kStartArea{120, 120, 300, 400};

float middleX() { return byOrientation(512.f, 384.f); }

// The selected index while the map shows; an out-of-range value falls back to the first level.
int selectedIndex() { return whichLevel >= 0 && whichLevel < LevelScreen::kLevels ? whichLevel : 0; }

}  // namespace

eng::Scene* LevelScreen::createScene() { return sceneWith(new LevelScreen()); }

bool LevelScreen::init() {
    if (!SceneFrame::init()) return false;
    keyBackPopupAction = 0;
    applyPhoneFit(this);
    createSpriteBG(this, "Levelbg.png", designCentre(), 0);
    for (int i = 0; i < kLevels; ++i) addLevel(i);
    addHomeButton();
    highlightArrival();
    offerRating(this);
    setTouchRegister();
    return true;
}

void LevelScreen::addLevel(int i) {
    const int n = i + 1;
    const float x = middleX();
    const eng::Vec2 hang = at(kTagsAt, i);
    const eng::Vec2 tagAt = hang.x < 0 ? eng::Vec2(x, hang.y) : hang;
    eng::Sprite* tag = createSprite(this, eng::format("Level%d.png", n), tagAt, 2);
    tag->setAnchorPoint({0.5f, 1.f});
    tag->setTag(1);
    runIdlePulse(tag);
    const eng::Vec2 plateAt = phoneLifted({x, byOrientation(kPlateYLandscape, kPlateYPortrait)}, 0.5f);
    eng::Sprite* card = createSprite(this, eng::format("BigLevel%d.png", n), {x, kCardY}, 2);
    eng::Sprite* plate = createSprite(this, eng::format("LevelName%d.png", n), plateAt, 2);
    if (n >= 2) {
        card->setScale(0.f);
        plate->setScale(0.f);
    }
    at(tags_, i) = tag;
    at(cards_, i) = card;
    at(plates_, i) = plate;
}

void LevelScreen::addHomeButton() {
    homeButton_ = createSprite(this, "home.png", phoneLifted(byOrientation(kHomeLandscape, kHomePortrait)), 3);
    // The swing takes 1 to 2 s each way (both ends reached) and leans 1 to 5 degrees.
    const auto swingSec = [] { return randomSpan(1.f, 1.f, SpanEnd::Closed); };
    const auto swingDeg = [] { return randomSpan(1.f, 4.f); };
    const float d1 = swingSec(), d2 = swingSec(), a = swingDeg(), b = swingDeg();
    homeButton_->runAction(eng::repeatForever(eng::sequence(eng::rotateTo(d1, a), eng::rotateTo(d2, -b))));
}

void LevelScreen::highlightArrival() {
    // The last activity's SceneId becomes its index on the map.
    whichLevel = whichLevel != 0 ? whichLevel - 1 : 0;
    whichLevel = selectedIndex();
    showSelected(false);
}

// The selected level's card and plate show (growing in when asked) and its tag turns orange.
void LevelScreen::showSelected(bool grow) {
    const size_t i = idx(selectedIndex());
    for (eng::Sprite* s : {cards_[i], plates_[i]}) {
        if (grow) {
            s->runAction(eng::easeElasticOut(eng::scaleTo(1.f, 1.f), 1.f));
        } else {
            s->setScale(1.f);
        }
    }
    tags_[i]->setColor(kSelectedTint);
}

bool LevelScreen::onTouchesBegan(eng::Touch*) {
    if (!gateOpen(homeButton_)) return true;
    const eng::Vec2 p = touchPoint();
    if (homeButton_->getBoundingBox().containsPoint(p)) {
        goHome();
        return true;
    }
    selectTag(p);
    startIfOnCard(p);
    return true;
}

void LevelScreen::goHome() {
    closeGate(homeButton_);
    TapButton();
    pressThen(homeButton_, [] { LoadingScreen::goTo(SCENE_MAIN, Advert::None); });
}

// Only a tag running exactly its idle pulse can be chosen, so not one still bouncing.
bool LevelScreen::selectTag(eng::Vec2 p) {
    for (int i = 0; i < kLevels; ++i) {
        eng::Sprite* tag = at(tags_, i);
        if (!tag->getBoundingBox().containsPoint(p) || tag->getNumberOfRunningActions() != 1 || i == whichLevel) {
            continue;
        }
        TapItem();
        whichLevel = i;
        TapEffect(tag);
        for (int k = 0; k < kLevels; ++k) {
            for (eng::Sprite* s : {at(cards_, k), at(plates_, k)}) {
                s->stopAllActions();
                s->setScale(0.f);
            }
            at(tags_, k)->setColor(eng::Color3B::WHITE);
        }
        showSelected(true);
        return true;
    }
    return false;
}

void LevelScreen::startIfOnCard(eng::Vec2 p) {
    eng::Sprite* card = at(cards_, selectedIndex());
    // A card that has just started growing is not visible yet.
    if (card->getScaleX() <= 0.f) return;
    if (!card->getNodeToParentTransform().applyRect(kStartArea).containsPoint(p)) return;
    HoldTouchOFF(0.5f);
    setParticle(this, p, false);
    whichLevel = selectedIndex() + 1;
    keyBackPopupAction = 10;
    closeGate(homeButton_);
    runAction(eng::sequence(eng::delay(1.f), eng::callFunc([this] { LevelRedirect(); })));
}

void LevelScreen::LevelRedirect() {
    eng::SoundPlayer::get().stopAllEffects();
    // whichLevel holds the started level's SceneId here.
    LoadingScreen::goTo(static_cast<SceneId>(whichLevel), Advert::None);
}

void LevelScreen::onBackKey() {
    if (!gateOpen(homeButton_)) return;
    closeGate(homeButton_);
    runAction(eng::sequence(eng::delay(0.1f), eng::callFunc([] { LoadingScreen::goTo(SCENE_MAIN, Advert::None); })));
}
