/*
 * Turns the window's shape into scale factors and a composition area for full-screen layers.
 * phoneFitForWindow is pure arithmetic, while the functions after it read the engine's design
 * size, the phone globals or one file-level flag, so these must be set before a layer is built.
 * The flag, raised by OwnLandscapeLayout, decides whether a landscape window gets a landscape
 * composition or the scaled portrait stage.
 */
#include "game/app/DisplayFit.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "game/app/Globals.h"

namespace {

// The screen being built lays itself out for the landscape design (an OwnLandscapeLayout lives).
bool ownLandscapeLayout = false;

}  // namespace

PhoneFit phoneFitForWindow(float widthPx, float heightPx) {
    PhoneFit fit;
    fit.landscape = widthPx > heightPx;
    const float longSide = fit.landscape ? widthPx : heightPx;
    const float shortSide = fit.landscape ? heightPx : widthPx;
    const float ratio = longSide > 0.f ? shortSide / longSide : 1.f;
    if (ratio < kPhoneRatio) {
        fit.isPhone = true;
        fit.phoneScale = ratio / kPhoneRatio;
        // A 1080 × 1920 window has ratio 0.5625 and so phoneScale 0.75: 1024 points shrink to 768,
        // which leaves a band of 128 at each end.
        fit.phonePosChange = (kDesignLongSide - fit.phoneScale * kDesignLongSide) * 0.5f;
    }
    return fit;
}

bool isLandscapeWindow() {
    const eng::Size s = eng::Director::get().getWinSize();
    return s.width > s.height;
}

bool isLandscapeDesign() { return isLandscapeWindow() && ownLandscapeLayout; }

// A landscape window shows the screen composed in portrait (no OwnLandscapeLayout lives).
static bool onPortraitStage() { return isLandscapeWindow() && !isLandscapeDesign(); }

eng::Size designSize() {
    if (onPortraitStage()) return {kDesignShortSide, kDesignLongSide};
    return eng::Director::get().getWinSize();
}

eng::Vec2 designCentre() {
    const eng::Size s = designSize();
    return {s.width * 0.5f, s.height * 0.5f};
}

void applyPhoneFit(eng::Node* layer) {
    if (isLandscapeDesign()) {
        layer->setScaleX(phoneScale);
    } else if (onPortraitStage()) {
        const eng::Size window = eng::Director::get().getWinSize();
        const eng::Size stage = designSize();
        layer->setContentSize(stage);
        layer->setPosition((window.width - stage.width) * 0.5f, (window.height - stage.height) * 0.5f);
        // In a 1920 × 1080 window both factors are 0.75, so x is scaled by 0.5625 and y by 0.75.
        layer->setScale(unfittedScale() * phoneScale, unfittedScale());
    } else {
        layer->setScaleY(phoneScale);
    }
}

float unfittedScale() { return onPortraitStage() ? kDesignShortSide / kDesignLongSide : 1.f; }

float bandDepthPt() {
    // Dividing by the layer's scale turns design points into the layer's own points: 128 / 0.75 is
    // about 170.7.
    if (!onPortraitStage()) return phonePosChange / phoneScale;
    const float shownPt = kDesignLongSide / (unfittedScale() * phoneScale);
    return (shownPt - kDesignShortSide) * 0.5f;
}

OwnLandscapeLayout::OwnLandscapeLayout() : outer_(ownLandscapeLayout) { ownLandscapeLayout = true; }

// Putting back the saved value rather than false lets instances nest, provided they end in reverse
// order of creation.
OwnLandscapeLayout::~OwnLandscapeLayout() { ownLandscapeLayout = outer_; }
