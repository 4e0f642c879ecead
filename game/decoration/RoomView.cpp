#include "game/decoration/RoomView.h"

#include <cmath>
#include <string>

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Util.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/SharedFunctions.h"
#include "game/bridge/BridgeClass.h"

namespace {

// The rotate button's tag says how the picture stands.
constexpr int kUprightTag = 0, kTurnedTag = 1;
constexpr int kButtonZ = 100;
constexpr float kBackdropScale = 3.f;
constexpr eng::Color4B kBackdrop{128, 128, 128, 255};
constexpr float kCloseScale = 1.3f;
constexpr float kCloseTapScale = 1.2f;
constexpr float kPressSec = 0.2f;
constexpr float kGateSec = 1.f;
constexpr float kTurnDeg = 90.f;
// Turned, the buttons stand in a column at the left edge and the close button at the far end.
constexpr float kTurnedColumnX = 55.f;
// Upright again, the close button comes back at the column's x, not where it started.
constexpr float kUprightCloseX = 55.f;

// Where each button stands upright (before the phone lift) and, turned, at the left edge.
struct ButtonRow {
    const char* picture;
    eng::Vec2 landscape, portrait;            // upright
    float turnedLandscapeY, turnedPortraitY;  // turned, at kTurnedColumnX (the close button keeps its y)
};
constexpr std::array<ButtonRow, RoomView::kButtons> kButtonTable = {{
    {"CloseBtn.png", {65, 0}, {65, 0}, 0, 0},  // its y: at the top edge (closeEdgeInset)
    {"rotateBtn.png", {382, 100}, {254, 100}, 514, 642},
    {"shareBtn.png", {512, 100}, {384, 100}, 384, 512},
    {"saveBtn.png", {642, 100}, {514, 100}, 254, 382},
}};

// The close button keeps its whole (scaled) box inside the screen: its centre stands this far
// from the top edge, and from the far edge once turned.
float closeEdgeInset() {
    return eng::TextureCache::get().load(kButtonTable[RoomView::Close].picture)->width() * kCloseScale / 2;
}

eng::Vec2 uprightAt(RoomView::Button b) {
    const ButtonRow& row = kButtonTable[b];
    const eng::Vec2 at = byOrientation(row.landscape, row.portrait);
    return phoneLifted({at.x, b == RoomView::Close ? designSize().height - closeEdgeInset() : at.y});
}

// The press of a button that acts at once: the bounce is only seen.
void bounce(eng::Node* button) {
    pressThen(button, [] {});
}

// What the player is told when the picture for a share or a save could not be written.
constexpr const char* kNotWrittenTitle = "Picture not saved";
void tellNotWritten(const char* forWhat) {
    eng::messageBox(std::string("The picture of your room could not be written, so it cannot be ") + forWhat +
                        " just now. Check that the device has free space and try again.",
                    kNotWrittenTitle);
}

}  // namespace

RoomView* RoomView::create() {
    auto* view = new RoomView();
    view->init();
    return view;
}

eng::Scene* RoomView::createScene() { return wrapInScene(create()); }

bool RoomView::init() {
    if (!SceneFrame::init()) return false;
    BridgeClass::hideBannerAd();
    eng::LayerColor* backdrop = eng::LayerColor::create(kBackdrop);
    addChild(backdrop);
    backdrop->setScale(kBackdropScale);
    picture_ = eng::Layer::create();
    addChild(picture_);
    background_ = createSprite(picture_, "RoomDeco_BG.png", designCentre(), 0);
    pieces_ = createRoomPieces(picture_, background_->getPositionX());
    createRoomDecor(picture_, PillarTop::None);
    picture_->setScale(uprightScale());
    createButtons();
    registerTouch();
    return true;
}

float RoomView::uprightScale() const { return designSize().width / background_->getContentSize().width; }

void RoomView::createButtons() {
    for (int b = 0; b < kButtons; ++b) {
        const auto which = static_cast<Button>(b);
        buttons_[b] = createSprite(this, kButtonTable[b].picture, uprightAt(which), kButtonZ);
    }
    button(Close)->setScale(kCloseScale);
    button(Rotate)->setTag(kUprightTag);
}

bool RoomView::turned() const { return button(Rotate)->getTag() == kTurnedTag; }

bool RoomView::onTouchesBegan(eng::Touch*) {
    if (!gateOpen(button(Close)) || background_->getNumberOfRunningActions() > 0) return true;
    if (touches(button(Close))) {
        pressClose();
    } else if (touches(button(Rotate))) {
        pressRotate();
    } else if (touches(button(Share))) {
        pressShare();
    } else if (touches(button(Save)) && button(Save)->getNumberOfRunningActions() == 0) {
        pressSave();
    }
    return true;
}

void RoomView::onTouchesEnded(eng::Touch*) {
    if (background_->getNumberOfRunningActions() == 0) playSFX("");
}

void RoomView::pressClose() {
    TapButton();
    eng::Sprite* close = button(Close);
    closeGate(close);
    BridgeClass::showBannerAd();
    close->runAction(eng::sequence(eng::scaleTo(kPressSec, kCloseTapScale), eng::scaleTo(kPressSec, kCloseScale),
                                   eng::callFunc([this] { removeFromParent(); })));
}

void RoomView::pressRotate() {
    TapButton();
    closeGateFor(button(Close), kGateSec);
    bounce(button(Rotate));
    turn(!turned());
}

void RoomView::turn(bool sideways) {
    button(Rotate)->setTag(sideways ? kTurnedTag : kUprightTag);
    const float s = byOrientation(kDesignShortSide, kDesignLongSide);
    picture_->setScale(sideways ? (s + 2 * phonePosChange) / background_->getContentSize().width : uprightScale());
    picture_->setRotation(sideways ? kTurnDeg : 0.f);
    for (int b = Rotate; b < kButtons; ++b) {
        const ButtonRow& row = kButtonTable[b];
        const eng::Vec2 at = sideways
                                 ? eng::Vec2{kTurnedColumnX, byOrientation(row.turnedLandscapeY, row.turnedPortraitY)}
                                 : uprightAt(static_cast<Button>(b));
        button(static_cast<Button>(b))->setPosition(at);
        button(static_cast<Button>(b))->setRotation(sideways ? kTurnDeg : 0.f);
    }
    eng::Sprite* close = button(Close);
    close->setPositionX(sideways ? designSize().width - closeEdgeInset() : kUprightCloseX);
    close->setRotation(sideways ? kTurnDeg : 0.f);
}

void RoomView::pressShare() {
    TapButton();
    closeGateFor(button(Close), kGateSec);
    bounce(button(Share));
    // A picture that could not be written is not offered: the host would share a stale or missing file.
    if (!capturePhoto()) {
        tellNotWritten("shared");
        return;
    }
    BridgeClass::openShare();
}

void RoomView::pressSave() {
    TapButton();
    closeGateFor(button(Close), kGateSec);
    bounce(button(Save));
    // The shutter sounds only for a picture that was taken.
    if (!capturePhoto()) {
        tellNotWritten("saved to the gallery");
        return;
    }
    playSound("camera.mp3");
    BridgeClass::saveToGallery(kSharedImageName);
}

void RoomView::setButtonsVisible(bool shown) {
    for (eng::Sprite* b : buttons_) b->setVisible(shown);
}

bool RoomView::capturePhoto() {
    const eng::Size bg = background_->getContentSize();
    const eng::Size design = designSize();
    eng::RenderTexture target(static_cast<int>(std::lround(bg.width)), static_cast<int>(std::lround(bg.height)));
    setButtonsVisible(false);
    const float rotation = picture_->getRotation();
    const eng::Vec2 position = picture_->getPosition();
    const float sx = picture_->getScaleX(), sy = picture_->getScaleY();
    // Upright, the room fills the design area exactly; the design area is then stretched over
    // the picture, so the room keeps its own proportions in the file.
    picture_->setRotation(0.f);
    picture_->setPosition(0.f, 0.f);
    picture_->setScale(design.width / bg.width, design.height / bg.height);
    const eng::Affine stretch{bg.width / design.width, 0.f, 0.f, bg.height / design.height, 0.f, 0.f};
    // Drawn in the design area's own space: the phone fit of the screens above is left out.
    const eng::Affine unfit = getNodeToWorldTransform().inverse();
    const bool captured = target.capture(picture_, stretch.concat(unfit));
    picture_->setRotation(rotation);
    picture_->setPosition(position);
    picture_->setScale(sx, sy);
    setButtonsVisible(true);
    const std::string path = eng::getWritablePath() + kSharedImageName;
    if (!captured || !target.saveToFile(path)) {
        eng::logWarning("abcd: the room picture could not be written to %s", path.c_str());
        return false;
    }
    eng::log("abcd: SS= %s", path.c_str());
    return true;
}
