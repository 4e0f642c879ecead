#include "game/app/DisplayFit.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "game/app/Globals.h"

PhoneFit phoneFitForWindow(float widthPx, float heightPx) {
    PhoneFit fit;
    fit.landscape = widthPx > heightPx;
    const float longSide = fit.landscape ? widthPx : heightPx;
    const float shortSide = fit.landscape ? heightPx : widthPx;
    const float ratio = longSide > 0.f ? shortSide / longSide : 1.f;
    if (ratio < kPhoneRatio) {
        fit.isPhone = true;
        fit.phoneScale = ratio / kPhoneRatio;
        fit.phonePosChange = (kDesignLongSide - fit.phoneScale * kDesignLongSide) * 0.5f;
    }
    return fit;
}

eng::Size designSize() { return eng::Director::get().getWinSize(); }

bool isLandscapeDesign() {
    const eng::Size s = designSize();
    return s.width > s.height;
}

eng::Vec2 designCentre() {
    const eng::Size s = designSize();
    return {s.width * 0.5f, s.height * 0.5f};
}

void applyPhoneFit(eng::Node* layer) {
    if (isLandscapeDesign()) {
        layer->setScaleX(phoneScale);
    } else {
        layer->setScaleY(phoneScale);
    }
}
