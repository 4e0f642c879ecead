/*
 * Lets the player preview, buy or place one slot's variants while the room and the store follow
 * along. A touch on a box places an owned variant, tries to pay for one whose price was hit, or
 * previews one whose picture was hit. selected_ follows what the room shows, while inUse_ keeps
 * the last owned choice for undoPreview to return to. Opacity doubles as a switch: a box at 255
 * answers touches and one at 254 does not, a difference too small to see. Both ways of closing end
 * in close(), which also has the room bring back its markers and buttons.
 */
#include "game/decoration/DecorationPanelClass.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/DisplayFit.h"
#include "game/app/Indexing.h"
#include "game/app/NotEnoughCoinPopup.h"
#include "game/app/SharedFunctions.h"
#include "game/decoration/LivingRoomDecoration.h"
#include "game/progress/GameHandler.h"

namespace {

constexpr int kPanelZ = 20;
constexpr int kPopupZ = 100;
// The panel waits below the screen, rests higher for the low pieces, and leaves downwards.
constexpr float kWaitY = -852.f;
constexpr float kRestY = 150.f;
constexpr float kRestHighY = 400.f;
constexpr float kGoneY = -850.f;
// A release closes the panel only at one of these heights, so a new resting height has to be
// listed here too.
constexpr float kRestHeights[] = {150.f, 400.f, 650.f};
constexpr float kSlideSec = 0.5f;
constexpr eng::Vec2 kDoneInset{50, 45};
constexpr float kBoxFirstX = 80.f, kBoxStepX = 155.f, kBoxY = 140.f, kPictureY = 165.f;
constexpr float kPriceLabelY = 35.f;
constexpr float kPriceFontPt = 40.f;
constexpr eng::Vec2 kStarAt{24, 35};
constexpr float kStarScale = 0.25f;
// A touch below this height of the panel is on a price.
constexpr float kPriceAreaTopPt = 110.f;
constexpr float kSquashSec = 0.15f;
constexpr float kBounceSec = 0.1f;
// The star on a bought price goes once the coins have reached the balance.
constexpr float kCoinFlightSec = 0.5f;
constexpr uint8_t kIdle = 255;
constexpr uint8_t kBusy = 254;
constexpr const char* kBoxPlain = "Deco_Panel_Box_0.png";
constexpr const char* kBoxLit = "Deco_Panel_Box_1.png";

// Asks the store at each call, so a purchase counts at once for labels, boxes and undoPreview.
bool owned(int slot, int v) { return GameHandler::get()->getDecoSubThumbOpen(slot, v); }

}  // namespace

DecorationPanelClass* DecorationPanelClass::create(int slot) {
    auto* panel = new DecorationPanelClass();
    panel->initForSlot(slot);
    return panel;
}

// createView must come first, as SubPanelOpen sets textures on its sprites and starts its slide.
// room() is still null here: the panel gets its parent only after create() returns.
bool DecorationPanelClass::initForSlot(int slot) {
    if (!SceneFrame::init()) return false;
    slot_ = slot;
    selected_ = -1;
    createView();
    SubPanelOpen();
    registerTouch();
    return true;
}

void DecorationPanelClass::createView() {
    const float x = byOrientation(512.f, 384.f);
    panel_ = createSprite(this, "Deco_BottomPanel.png", {x, kWaitY}, kPanelZ);
    const eng::Size p = panel_->getContentSize();
    // The panel is a little wider than the portrait screen: shrunk to its width, the Done button
    // at its right end stays whole on screen.
    panel_->setScale(std::min(1.f, designSize().width / p.width));
    done_ = createSprite(panel_, "Deco_DoneBtn.png", {p.width - kDoneInset.x, p.height - kDoneInset.y}, kPanelZ);
    for (int v = 0; v < kDecoVariants; ++v) createVariant(v);
}

void DecorationPanelClass::createVariant(int v) {
    const size_t i = idx(v);
    const float x = kBoxFirstX + kBoxStepX * static_cast<float>(v);
    const int price = decoPrice(slot_);
    eng::Sprite* box = createSprite(panel_, kBoxPlain, {x, kBoxY}, 0);
    box->setTag(price);
    // Stays without a picture until SubPanelOpen sets its texture. As a child of the panel and not
    // of the box, it can bounce in chooseOwned while box and label stand still.
    pictures_[i] = createSprite(panel_, "", {x, kPictureY}, 0);
    eng::Label* label = eng::Label::createWithTTF(eng::format("%d", price), "ARLRDBD.ttf", kPriceFontPt);
    label->enableBold();
    label->setPosition(box->getContentSize().width / 2, kPriceLabelY);
    box->addChild(label);
    eng::Sprite* star = createSprite(box, "WellDoneStar_1.png", kStarAt, 0, kStarScale, kStarScale);
    // The star spins by shrinking to an edge, turning over and growing back.
    star->runAction(eng::repeatForever(eng::sequence(eng::scaleTo(0.2f, 0.f, 0.5f),
                                                     eng::callFunc([star] { star->setFlippedX(!star->isFlippedX()); }),
                                                     eng::easeBackOut(eng::scaleTo(0.4f, 0.5f, 0.5f)))));
    if (owned(slot_, v)) {
        star->stopAllActions();
        star->setVisible(false);
        label->setString("OWN");
    }
    boxes_[i] = box;
    labels_[i] = label;
    stars_[i] = star;
}

// A stored variant of 0 or more becomes both selected_ and inUse_. With -1 both stay at -1 and no
// box is lit.
void DecorationPanelClass::SubPanelOpen() {
    for (int v = 0; v < kDecoVariants; ++v) {
        picture(v)->setTexture(eng::format("RoomDeco_SubThumb_%d_%d.png", slot_, v));
    }
    inUse_ = GameHandler::get()->getPlacedDecoItem(slot_);
    if (inUse_ >= 0) {
        selected_ = inUse_;
        markShown(inUse_);
    }
    const bool low = slot_ == kFloorSlot || slot_ == 3;
    panel_->runAction(eng::easeBackOut(eng::moveTo(kSlideSec, {panel_->getPositionX(), low ? kRestHighY : kRestY})));
}

LivingRoomDecoration* DecorationPanelClass::room() const { return dynamic_cast<LivingRoomDecoration*>(getParent()); }

// Returns true on every path, so the touch stays with the panel even while it is closing. A box at
// 254 is passed over with onBox_ still false, so its release counts as one outside the boxes.
bool DecorationPanelClass::onTouchesBegan(eng::Touch*) {
    if (closing_) return true;
    if (done_->isVisible() && touches(done_)) {
        serveTapButton();
        onBox_ = false;
        closing_ = true;
        // With closing_, this keeps the release of the same touch from running close(false) while
        // the button is still being squashed.
        setOpacity(kBusy);
        const float sx = done_->getScaleX(), sy = done_->getScaleY();
        done_->runAction(eng::sequence(eng::scaleTo(kSquashSec, sx - 0.1f, sy + 0.1f), eng::scaleTo(kSquashSec, sx, sy),
                                       eng::callFunc([this] { close(true); })));
        return true;
    }
    for (int v = 0; v < kDecoVariants; ++v) {
        if (box(v)->getOpacity() != kIdle || !touches(box(v))) continue;
        serveTapButton();
        onBox_ = true;
        // The height is measured in the panel's own space, so the price area stays right wherever
        // the panel rests and however it is scaled.
        touchBox(v, panel_->convertToNodeSpace(convertToWorldSpace(touchPoint())).y);
        return true;
    }
    return true;
}

// Ownership is tested first, so a touch low on an owned box chooses it and does not pay again. For
// an unowned variant, a touch at panel y 90 buys and one at 150 previews. The preview is stored as
// well, but inUse_ is left alone so that undoPreview can restore it.
void DecorationPanelClass::touchBox(int v, float panelY) {
    if (owned(slot_, v)) {
        chooseOwned(v);
    } else if (panelY < kPriceAreaTopPt) {
        buy(v);
    } else {
        selected_ = v;
        markShown(v);
        GameHandler::get()->setDecoItem(slot_, v);
        if (LivingRoomDecoration* r = room()) r->DecorationItemChange(slot_, v);
    }
}

void DecorationPanelClass::buy(int v) {
    // The stars go in the same write that records the purchase; the coins only show it.
    if (!GameHandler::get()->buyDecoVariant(slot_, v, decoPrice(slot_))) {
        addChild(NotEnoughCoinPopup::create(), kPopupZ);
        return;
    }
    showChosen(v);
    if (LivingRoomDecoration* r = room()) {
        // The picture and the star panel have different parents, so both positions go through
        // world space into this layer, where the coins fly.
        const eng::Vec2 from = convertToNodeSpace(panel_->convertToWorldSpace(picture(v)->getPosition()));
        const eng::Vec2 to = convertToNodeSpace(r->convertToWorldSpace(r->starPanel()->getPosition()));
        coinParticleEffect(this, from, to);
    }
    eng::Sprite* star = starIcon(v);
    star->runAction(eng::sequence(eng::delay(kCoinFlightSec), eng::callFunc([star] {
                                      star->stopAllActions();
                                      star->setVisible(false);
                                  })));
}

void DecorationPanelClass::chooseOwned(int v) {
    eng::Sprite* pic = picture(v);
    pic->runAction(eng::sequence(eng::scaleTo(kBounceSec, 0.98f, 1.05f), eng::scaleTo(kBounceSec, 1.f, 1.f)));
    callSubThumbItm(v);
}

// Labels of unowned variants are not written and keep their price. Resetting every owned one to
// OWN first takes the USE away from the variant used before.
void DecorationPanelClass::setLabelText(int variant) {
    for (int v = 0; v < kDecoVariants; ++v) {
        if (owned(slot_, v)) priceLabel(v)->setString("OWN");
    }
    if (owned(slot_, variant)) priceLabel(variant)->setString("USE");
}

// Only the box of the piece the room shows is lit; an owned one in use takes no taps, every
// other owned one can be chosen again, whatever was bought or previewed since.
void DecorationPanelClass::markShown(int shown) {
    // With variant 2 owned and 4 previewed, box 4 is lit but stays at 255, so its price can still
    // be touched. Box 2 turns plain and answers again, which lets the player go back to it.
    for (int v = 0; v < kDecoVariants; ++v) {
        box(v)->setTexture(v == shown ? kBoxLit : kBoxPlain);
        box(v)->setOpacity(v == shown && owned(slot_, v) ? kBusy : kIdle);
    }
    setLabelText(shown);
}

// Call it once the variant is owned: markShown reads ownership to lock the box and to write USE.
void DecorationPanelClass::showChosen(int v) {
    inUse_ = v;
    selected_ = v;
    markShown(v);
    if (LivingRoomDecoration* r = room()) r->DecorationItemChange(slot_, v);
}

void DecorationPanelClass::callSubThumbItm(int v) {
    showChosen(v);
    GameHandler::get()->setDecoItem(slot_, v);
}

// The comparison is exact: a panel still sliding, say at 149.5, is not at rest, and a release does
// not close it.
bool DecorationPanelClass::atRest() const {
    for (float y : kRestHeights) {
        if (panel_->getPositionY() == y) return true;
    }
    return false;
}

void DecorationPanelClass::onTouchesEnded(eng::Touch*) {
    if (!onBox_ && !closing_ && atRest() && getOpacity() == kIdle) close(false);
    onBox_ = false;
}

// If variant 1 is in use and an unpaid 3 is previewed, room and store both go back to 1. If
// nothing was in use, the piece is hidden and -1 is stored.
void DecorationPanelClass::undoPreview() {
    if (selected_ == -1 || owned(slot_, selected_)) return;
    // The room goes back to the owned piece that was in use before the preview.
    const int g = inUse_;
    LivingRoomDecoration* r = room();
    if (g >= 0) {
        if (r) r->showItemPicture(slot_, g);
    } else if (r) {
        r->hideItem(slot_);
    }
    GameHandler::get()->setDecoItem(slot_, g);
}

void DecorationPanelClass::close(bool done) {
    closing_ = true;
    // Must precede decorationPanelClose, so that the piece the room pops in is already the one
    // being kept.
    undoPreview();
    if (LivingRoomDecoration* r = room()) r->decorationPanelClose(slot_);
    const eng::Vec2 gone{panel_->getPositionX(), kGoneY};
    if (done) {
        panel_->runAction(eng::easeExponentialOut(eng::moveTo(kSlideSec, gone)));
        // Keeps the layer for a full second, half a second longer than the slide. The other branch
        // removes it as soon as the slide ends.
        runAction(eng::sequence(eng::delay(2 * kSlideSec), eng::removeSelf()));
    } else {
        panel_->runAction(eng::sequence(eng::easeExponentialIn(eng::moveTo(kSlideSec, gone)),
                                        eng::callFunc([this] { removeFromParent(); })));
    }
}
