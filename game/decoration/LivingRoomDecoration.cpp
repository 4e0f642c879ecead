/*
 * Runs the living room screen: a wide room layer that is dragged sideways, with buttons and the
 * star count fixed above it. A touch is first offered to the buttons, then pans the room, and on
 * release counts as a tap if it hardly moved; a tap opens a DecorationPanelClass through a plus
 * marker or a bought piece. While open, the panel calls back to change, hide or restore pieces,
 * and decorationPanelClose returns the room to its normal state. An action running on background_
 * serves as the busy flag, and the gate on menu_ holds touches back after a button press.
 */
#include "game/decoration/LivingRoomDecoration.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/Indexing.h"
#include "game/app/LoadingScreen.h"
#include "game/app/SharedFunctions.h"
#include "game/app/StarPanel.h"
#include "game/decoration/DecorationPanelClass.h"
#include "game/decoration/RoomView.h"
#include "game/progress/GameHandler.h"

namespace {

constexpr int kButtonZ = 100;
constexpr int kMarkerZ = 2;
constexpr int kPanelZ = 100;
constexpr int kPhotoZ = 1000;
constexpr float kStarPanelScale = 0.7f;
constexpr float kStarRefreshSec = 0.1f;
// Touches are ignored this long after the room opens.
constexpr float kDeafSec = 1.f;
// A touch that moved less than this is a tap; one that moved past kDragPt is a drag for good.
constexpr float kTapPt = 15.f;
constexpr float kDragPt = 20.f;
// Only the lower part of the floor answers a touch.
constexpr float kFloorTouchTopPt = 220.f;
// Matches the full opacity createRoomPieces gives a bought piece; its 254 for the others fails
// this test.
constexpr uint8_t kAnswers = 255;

constexpr float kMarkerFadeSec = 0.2f;
constexpr float kMarkerPopSec = 0.5f;
constexpr float kMarkerStaggerSec = 0.05f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kButtonsBackSec = 0.6f;
constexpr float kPiecePopSec = 0.3f;
constexpr float kMoveLayerSec = 0.3f;
constexpr float kGateSec = 1.f;
constexpr float kCookingBusySec = 1.5f;
constexpr float kHandPulseSec = 0.7f;
constexpr float kHandBlinkSec = 5.f;

using Pan = LivingRoomDecoration::Pan;

// The room layer's x for each Pan, in its order: a room moved right shows its left part.
constexpr std::array<float, 5> kPanX = {790.f, 500.f, 0.f, -500.f, -799.f};
// The part of the room each slot's plus marker brings into view, by slot.
constexpr std::array<Pan, kDecoSlots> kSlotPan = {Pan::Left,     Pan::Centre,   Pan::Centre,  Pan::Centre, Pan::LeftEnd,
                                                  Pan::RightEnd, Pan::RightEnd, Pan::LeftEnd, Pan::Left,   Pan::Left};

// The second markers: where each stands, which slot it opens and how the room pans for it.
enum class ExtraAnchor { Twin, Plus2, Plus9 };
struct ExtraMarker {
    ExtraAnchor from;
    eng::Vec2 offset;
    int slot;
    Pan pan;
};
constexpr std::array<ExtraMarker, LivingRoomDecoration::kExtraMarkers> kExtraMarkerTable = {{
    {ExtraAnchor::Twin, {-120.f, -100.f}, kTwinSlot, Pan::RightEnd},
    {ExtraAnchor::Plus2, {400.f, 0.f}, 2, Pan::Centre},
    {ExtraAnchor::Plus9, {920.f, 0.f}, kSideTableSlot, Pan::Right},
}};

bool bought(int slot) { return GameHandler::get()->getDecoUnlockItm(slot); }

float distance(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

eng::Scene* LivingRoomDecoration::createScene() { return sceneWith(new LivingRoomDecoration()); }

// The order matters: the pieces need the background's x, and the side areas, reflection and
// markers read the pieces' positions or sizes.
bool LivingRoomDecoration::init() {
    if (!SceneFrame::init()) return false;
    applyPhoneFit(this);
    createStarDisplay();
    room_ = eng::Layer::create();
    addChild(room_, 0);
    background_ = createSpriteBG(room_, "RoomDeco_BG.png", designCentre(), 0);
    pieces_ = createRoomPieces(room_, background_->getPositionX());
    eng::Sprite* sideTable = item(kSideTableSlot);
    const float third = sideTable->getContentSize().width / 3;
    // Two invisible sprites serve openPiece as touch areas, a third of the table's width to either
    // side of its centre. For a table 900 wide they stand at x 85.14 and 685.14.
    for (size_t i = 0; i < sideAreas_.size(); ++i) {
        const float dx = i == 0 ? -third : third;
        sideAreas_[i] =
            createSprite(room_, roomItemPicture(kTwinSlot, 0), sideTable->getPosition() + eng::Vec2{dx, 0}, 0);
        sideAreas_[i]->setVisible(false);
    }
    eng::Sprite* floor = item(kFloorSlot);
    // Flipped by its y scale of -1, it hangs down from the floor's lower edge. As a child of the
    // floor it is hidden and shown with it.
    reflection_ = createSprite(floor, floor->getFileName(), {floor->getContentSize().width / 2, 0}, 0, 1.f, -1.f);
    reflection_->setAnchorPoint(kBottom);
    createMarkers();
    createRoomDecor(room_, PillarTop::Stretched);
    createButtons();
    scheduleOnce([this](float) { registerTouch(); }, kDeafSec, "registerTouch");
    return true;
}

void LivingRoomDecoration::createStarDisplay() {
    const eng::Vec2 at = phoneLifted(byOrientation(eng::Vec2{924, 713}, eng::Vec2{668, 969}));
    const StarPanel panel = createStarPanel(this, at, kButtonZ, GameHandler::get()->getStar());
    starPanel_ = panel.panel;
    starPanel_->setScale(kStarPanelScale);
    starLabel_ = panel.count;
    // Polling the store ten times a second keeps the count right after a purchase in the panel,
    // which does not notify this label.
    schedule([this](float) { refreshStars(); }, kStarRefreshSec, "refreshStars");
}

void LivingRoomDecoration::refreshStars() { showStarCount(starLabel_, GameHandler::get()->getStar()); }

// Every marker is created, even for a bought slot, where it stays hidden, so plus_ and extra_ hold
// no null for the later loops. Slot 1's marker stands at 362.5 - 150 = 212.5 and 784.38 + 100 =
// 884.38.
void LivingRoomDecoration::createMarkers() {
    for (int slot = 0; slot < kDecoSlots; ++slot) {
        const eng::Vec2 at = item(slot)->getPosition() + kDecoSlotTable[idx(slot)].plusOffset;
        eng::Sprite* marker = createSprite(room_, "RoomDeco_PlusThumb_0.png", at, kMarkerZ);
        marker->setVisible(!bought(slot));
        if (!bought(slot)) marker->setTag(kMarkerAnswersTag);
        plus_[idx(slot)] = marker;
    }
    // Comes after the first loop because two of these stand relative to a plus marker, not to a
    // piece. Slot 2's first marker is at x 169.66, so its second is at 569.66.
    for (size_t n = 0; n < extra_.size(); ++n) {
        const ExtraMarker& row = kExtraMarkerTable[n];
        const eng::Vec2 base = row.from == ExtraAnchor::Twin    ? twin()->getPosition()
                               : row.from == ExtraAnchor::Plus2 ? plusMarker(2)->getPosition()
                                                                : plusMarker(kSideTableSlot)->getPosition();
        eng::Sprite* marker = createSprite(room_, "RoomDeco_PlusThumb_0.png", base + row.offset, kMarkerZ);
        marker->setVisible(!bought(row.slot));
        if (!bought(row.slot)) marker->setTag(kMarkerAnswersTag);
        extra_[n] = marker;
    }
}

void LivingRoomDecoration::createButtons() {
    const float lowY = isPhone ? 20.f : 70.f;
    cooking_ = createSprite(this, "DecoPlayBtn.png", {byOrientation(944.f, 688.f), lowY}, kButtonZ);
    cooking_->setAnchorPoint(kBottom);
    const eng::Size c = cooking_->getContentSize();
    // The button stands at the right edge: the hand points at it from its left.
    hand_ = createSprite(cooking_, "Hand_Hint.png", {c.width / 2, c.height / 2}, 0);
    hand_->setAnchorPoint({1.f, 1.f});
    hand_->runAction(
        eng::repeatForever(eng::sequence(eng::scaleTo(kHandPulseSec, 0.8f), eng::scaleTo(kHandPulseSec, 1.1f))));
    // Runs beside the pulse as a separate action: the hand starts hidden, then shows for five
    // seconds out of every ten.
    hand_->runAction(eng::repeatForever(
        eng::sequence(eng::hide(), eng::delay(kHandBlinkSec), eng::show(), eng::delay(kHandBlinkSec))));
    menu_ = createSprite(this, "setting_Menu.png", phoneLifted(byOrientation(eng::Vec2{55, 713}, eng::Vec2{55, 969})),
                         kButtonZ);
    photo_ = createSprite(this, "seeBtn.png", {80.f, isPhone ? 20.f : 80.f}, kButtonZ);
    photo_->setAnchorPoint(kBottom);
}

bool LivingRoomDecoration::onTouchesBegan(eng::Touch* touch) {
    // The tap distance is measured between raw touch locations, while panning uses touchPoint(),
    // the position in this layer. The two must not be mixed.
    tapStart_ = touch->getLocation();
    lastTouchX_ = touchPoint().x;
    // An ignored touch is not claimed: it neither pans the room nor taps it.
    if (!gateOpen(menu_) || background_->getNumberOfRunningActions() > 0) return false;
    // The menu and photo buttons keep the rest of their touch: it neither pans nor taps the room.
    return !pressButton();
}

// True means the press has used up the touch. The cooking button returns false, so its touch goes
// on, but the busy flag set there keeps the release from tapping the room.
bool LivingRoomDecoration::pressButton() {
    if (touches(menu_)) {
        TapButton();
        // Closed before the press animation starts, so a second touch meanwhile is turned away in
        // onTouchesBegan.
        closeGate(menu_);
        pressThen(menu_, [this] {
            eng::Director::get().replaceScene(LoadingScreen::createScene(SCENE_LEVELS, Advert::Show));
            menu_->runAction(eng::fadeIn(kGateSec));
        });
        return true;
    }
    if (touches(photo_)) {
        TapButton();
        closeGateFor(menu_, kGateSec);
        pressThen(photo_, [this] { addChild(RoomView::create(), kPhotoZ); });
        return true;
    }
    // The check for running actions also keeps the button from being pressed while it grows back
    // after a panel has closed.
    if (touches(cooking_) && cooking_->getNumberOfRunningActions() == 0) {
        TapButton();
        // The delay changes nothing on screen; it only marks the room as busy. Its 1.5 seconds
        // outlast the button's one-second animation, after which the scene is replaced.
        background_->runAction(eng::delay(kCookingBusySec));
        hand_->stopAllActions();
        hand_->setVisible(false);
        cooking_->runAction(eng::sequence(
            eng::easeBackOut(eng::scaleTo(0.5f, 0.7f)), eng::scaleTo(0.5f, 1.f), eng::callFunc([] {
                eng::Director::get().replaceScene(LoadingScreen::createScene(SCENE_COOKING, Advert::Show));
            })));
    }
    return false;
}

void LivingRoomDecoration::onTouchesMoved(eng::Touch* touch) {
    const float x = touchPoint().x;
    // Adds the finger's step since the last move and stops at the room's ends. lastTouchX_ is
    // updated even when the room is held there, so turning back moves it at once.
    room_->setPositionX(std::clamp(room_->getPositionX() + x - lastTouchX_, -panLimitPt(), panLimitPt()));
    lastTouchX_ = x;
    // Once past 20 points the start is forgotten, so a drag that returns to where it began opens
    // nothing. A touch that strayed 18 points and came back within 15 is still a tap.
    if (tapStart_ && distance(*tapStart_, touch->getLocation()) > kDragPt) tapStart_.reset();
}

void LivingRoomDecoration::onTouchesEnded(eng::Touch* touch) {
    if (background_->getNumberOfRunningActions() > 0) return;
    playSFX("");
    const bool tap = tapStart_ && distance(*tapStart_, touch->getLocation()) < kTapPt;
    tapStart_.reset();
    if (tap) tapRoom();
}

// Markers lie above the pieces, so they are tried first and a tap on one does not also open the
// piece behind it.
void LivingRoomDecoration::tapRoom() {
    if (openMarker()) return;
    openPiece();
}

// The first visible marker hit wins, by slot and then among the second markers. Besides opening
// the panel it pans the room to the slot, which openPiece does not do.
bool LivingRoomDecoration::openMarker() {
    for (int slot = 0; slot < kDecoSlots; ++slot) {
        eng::Sprite* marker = plusMarker(slot);
        if (!marker->isVisible() || marker->getTag() != kMarkerAnswersTag || !touches(marker)) continue;
        TapButton();
        decorationPanelOpen(slot);
        moveLayer(at(kSlotPan, slot));
        return true;
    }
    for (size_t n = 0; n < extra_.size(); ++n) {
        if (!extra_[n]->isVisible() || !touches(extra_[n])) continue;
        TapButton();
        decorationPanelOpen(kExtraMarkerTable[n].slot);
        moveLayer(kExtraMarkerTable[n].pan);
        return true;
    }
    return false;
}

bool LivingRoomDecoration::openPiece() {
    // Buying alone is not enough: a piece bought in the open panel stays at 254 until
    // decorationPanelClose raises it to 255.
    const auto answers = [](int slot, const eng::Sprite* shown) {
        return bought(slot) && shown->getOpacity() == kAnswers;
    };
    int slot = -1;
    if (answers(kTwinSlot, twin()) && touches(twin())) {
        slot = kTwinSlot;
    } else if (answers(kSideTableSlot, item(kSideTableSlot)) && (touches(sideAreas_[0]) || touches(sideAreas_[1]))) {
        slot = kSideTableSlot;
    }
    // Starts at 1 and stops before 9, because the floor is tried last and the side table answers
    // only through its two areas. If pieces overlap, the lowest slot wins.
    for (int i = 1; slot < 0 && i < kDecoSlots - 1; ++i) {
        if (answers(i, item(i)) && touches(item(i))) slot = i;
    }
    const float roomY = room_->convertToNodeSpace(convertToWorldSpace(touchPoint())).y;
    // The floor comes after everything that stands on it, and only its height is tested: room y
    // 200 opens it, 240 does not.
    if (slot < 0 && answers(kFloorSlot, item(kFloorSlot)) && roomY < kFloorTouchTopPt) slot = kFloorSlot;
    if (slot < 0) return false;
    TapItem();
    decorationPanelOpen(slot);
    return true;
}

// With a limit of 600 in a landscape window, the 790 of Pan::Left becomes 600. Elsewhere the
// table's value is used as it stands.
void LivingRoomDecoration::moveLayer(Pan pan) {
    // Beside a landscape window's stage the bands show more of the room: its ends must not come in.
    const float x = isLandscapeWindow() ? std::clamp(at(kPanX, pan), -panLimitPt(), panLimitPt()) : at(kPanX, pan);
    room_->runAction(eng::moveTo(kMoveLayerSec, {x, 0.f}));
}

float LivingRoomDecoration::panLimitPt() const {
    // No band may show past the room's ends, where only the background's mirrored copy lies.
    if (!isLandscapeWindow()) return kPanLimitPt;
    const float roomHalfPt = background_->getContentSize().width * 0.5f;
    // What the room can move is its half width less the half screen and the band. With a half
    // width of 1200, a centre at 512 and bands 100 deep the limit is 588; if the bands need more
    // than there is, it is 0 and the room stays put.
    return std::clamp(roomHalfPt - designCentre().x - bandDepthPt(), 0.f, kPanLimitPt);
}

// Keeps the twin and the reflection on the same variant as the piece. Opacity is left alone, so a
// preview of an unbought slot is visible but does not answer taps.
void LivingRoomDecoration::showItemPicture(int slot, int variant) {
    eng::Sprite* piece = item(slot);
    piece->setTexture(roomItemPicture(slot, variant));
    piece->setVisible(true);
    if (slot == kTwinSlot) {
        twin()->setTexture(piece->getFileName());
        twin()->setVisible(true);
    }
    if (slot == kFloorSlot) reflection_->setTexture(piece->getFileName());
}

// Leaves the twin as it is; decorationPanelClose hides that one when its slot is not bought.
void LivingRoomDecoration::hideItem(int slot) { item(slot)->setVisible(false); }

void LivingRoomDecoration::DecorationItemChange(int slot, int variant) {
    if (variant < 0) {
        hideItem(slot);
        return;
    }
    if (slot == kTwinSlot) setParticle(room_, twin()->getPosition(), false);
    showItemPicture(slot, variant);
    burstAround(slot);
}

// The share scales with the current picture's width, so showItemPicture has to run first. Slot 5
// has a share of -0.5: a piece 400 wide gives dx -200 and bursts at x 1033.18 and 1433.18, its two
// edges. Slot 2 uses a fixed offset, for bursts at x 169.66 and 569.66.
void LivingRoomDecoration::burstAround(int slot) {
    const eng::Sprite* piece = item(slot);
    const SlotBurst& b = at(kDecoSlotTable, slot).burst;
    const float dx = b.offset.x + b.widthShare * piece->getContentSize().width;
    setParticle(room_, piece->getPosition() + eng::Vec2{dx, b.offset.y}, false);
    if (b.pair) setParticle(room_, piece->getPosition() + eng::Vec2{-dx, b.offset.y}, false);
    if (slot == kTwinSlot) setParticle(room_, twin()->getPosition(), false);
}

// The markers only fade and stay visible to the code; restoreMarker settles later which of them
// remain. The buttons are shrunk to nothing at once, and decorationPanelClose must grow them back.
void LivingRoomDecoration::decorationPanelOpen(int slot) {
    for (eng::Sprite* marker : plus_) marker->runAction(eng::fadeTo(kMarkerFadeSec, 0));
    for (eng::Sprite* marker : extra_) marker->runAction(eng::fadeTo(kMarkerFadeSec, 0));
    addChild(DecorationPanelClass::create(slot), kPanelZ);
    cooking_->setScale(0.f);
    photo_->setScale(0.f);
}

void LivingRoomDecoration::restoreMarker(eng::Sprite* marker, int slot, float delaySec) {
    // Ends a fade-out or an earlier pop still running, which would otherwise work against the new
    // actions.
    marker->stopAllActions();
    marker->runAction(eng::fadeTo(kMarkerFadeSec, 255));
    // Hidden first and shown again only if the slot is still unbought, so the marker of a slot
    // just bought disappears here.
    marker->setVisible(false);
    if (bought(slot)) return;
    marker->setVisible(true);
    marker->setTag(kMarkerAnswersTag);
    marker->runAction(
        eng::sequence(eng::delay(delaySec), eng::easeElasticOut(eng::scaleTo(kMarkerPopSec, 1.f), kElasticPeriod)));
}

// The panel calls this on both ways of closing, after it has undone an unpaid preview. Ownership
// is read afresh for every slot, so what was just bought loses its markers and starts to answer
// taps.
void LivingRoomDecoration::decorationPanelClose(int slot) {
    for (eng::Sprite* button : {cooking_, photo_}) {
        button->runAction(eng::easeElasticOut(eng::scaleTo(kButtonsBackSec, 1.f), kElasticPeriod));
    }
    playSound("effect_housechange.mp3");
    for (int i = 0; i < kDecoSlots; ++i) {
        // The delay grows with the slot, from 0 for slot 0 to 0.45 seconds for slot 9, so the
        // markers come back one after another.
        restoreMarker(plusMarker(i), i, static_cast<float>(i) * kMarkerStaggerSec);
        if (bought(i)) item(i)->setOpacity(kAnswers);
    }
    for (size_t n = 0; n < extra_.size(); ++n) restoreMarker(extra_[n], kExtraMarkerTable[n].slot, 0.f);
    // A preview of the hanging piece shows the twin too, and hideItem does not take it away again.
    if (!bought(kTwinSlot)) twin()->setVisible(false);
    eng::Sprite* piece = item(slot);
    piece->setScale(0.5f);
    piece->runAction(eng::easeBackOut(eng::scaleTo(kPiecePopSec, 1.f)));
}
