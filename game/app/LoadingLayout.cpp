/*
 * Builds the picture shared by the loading screens and times their exit. init places the artwork
 * and starts a one-second delay that ends in the subclass's removeLayout; a subclass that calls
 * finishThen from there gets the advertisement, a second wait and finally its own switch function.
 * The message, target and advertisement flag have to be set before that first delay runs out.
 */
#include "game/app/LoadingLayout.h"

#include <array>

#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/SharedFunctions.h"
#include "game/bridge/BridgeClass.h"

namespace {

// One blinking dot: where it sits and how long it stays hidden, then shown, each cycle.
struct Dot {
    eng::Vec2 landscape;
    eng::Vec2 portrait;
    float hiddenSec;
    float shownSec;
};
// Each cycle lasts 0.8 s for every dot, so they stay in step: they light up at 0.2, 0.4 and 0.6 s,
// left to right, and go dark together.
constexpr std::array<Dot, 3> kDots = {{
    {{597, 247}, {469, 332}, 0.2f, 0.6f},
    {{612, 247}, {484, 332}, 0.4f, 0.4f},
    {{627, 247}, {499, 332}, 0.6f, 0.2f},
}};

constexpr eng::Vec2 kLabelLandscape{512, 316}, kLabelPortrait{384, 401};
constexpr eng::Vec2 kWordLandscape{487, 256}, kWordPortrait{359, 341};
constexpr float kLabelFontPt = 50.f;
constexpr float kRemoveAfterSec = 1.f;
constexpr float kShrinkSec = 1.f;
constexpr float kAdWaitSec = 0.08f;
constexpr float kPlainWaitSec = 1.f;

}  // namespace

LoadingLayout::LoadingLayout(const char* className) { setClassName(className); }

bool LoadingLayout::init() {
    if (!eng::Layer::init()) return false;
    // The loading screens are drawn whole for both designs: they keep their landscape layout.
    const OwnLandscapeLayout own;
    // The fit and each byOrientation choice below, including those in addDots, must be made while
    // `own` lives; in a landscape window they would otherwise take the portrait values.
    applyPhoneFit(this);
    createSpriteBG(this, "LoadingScreen.png", designCentre(), 0);
    label_ = eng::Label::createWithSystemFont("", "arial", kLabelFontPt);
    label_->setAlignment(eng::TextHAlign::Center, eng::TextVAlign::Center);
    label_->enableShadow(eng::Color4B{0, 0, 0, 255}, {2, -2}, 0.f);
    label_->setPosition(byOrientation(kLabelLandscape, kLabelPortrait));
    addChild(label_);
    createSprite(this, "LoadingText.png", byOrientation(kWordLandscape, kWordPortrait), 0);
    addDots();
    runAction(eng::sequence(eng::delay(kRemoveAfterSec), eng::callFunc([this] { removeLayout(); })));
    return true;
}

void LoadingLayout::addDots() {
    for (const Dot& d : kDots) {
        eng::Sprite* dot = createSprite(this, "LoadingTextDot.png", byOrientation(d.landscape, d.portrait), 0);
        dot->runAction(eng::repeatForever(
            eng::sequence(eng::hide(), eng::delay(d.hiddenSec), eng::show(), eng::delay(d.shownSec))));
    }
}

// Needs init to have run, since label_ is null until then.
void LoadingLayout::setMessage(const char* text) { label_->setString(text); }

void LoadingLayout::finishThen(void (*then)(LoadingLayout*)) {
    if (withAd_) showAd();
    label_->runAction(eng::scaleTo(kShrinkSec, 0.f));
    if (withAd_) {
        for (eng::Node* child : getChildren()) child->setVisible(false);
    }
    // The wait runs on the layer itself, so hiding the children does not touch it. Without an
    // advertisement it lasts as long as the label's shrinking, 1 s.
    runAction(eng::sequence(eng::delay(withAd_ ? kAdWaitSec : kPlainWaitSec), eng::callFunc([this, then] {
                                if (withAd_) {
                                    BridgeClass::showBannerAd();
                                    requestNextAd();
                                }
                                // Comes last because `then` may replace or pop the scene this
                                // layer belongs to.
                                then(this);
                            })));
}
