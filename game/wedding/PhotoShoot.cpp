#include "game/wedding/PhotoShoot.h"

#include <array>

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/CompetitionStarPopup.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/SceneId.h"
#include "game/app/SharedFunctions.h"

namespace {

using V = eng::Vec2;

constexpr int kBackdrops = 5;
constexpr const char* kBackdropPicture = "PhotoShoot_Bkg%d.png";

// The couple: the bride's body layer to the right, the groom's to the left. In portrait both stand
// at one scale with the bride's hem and the groom's feet on one floor line 30 points up (her hem
// would run off the bottom at full size); landscape keeps the layers as built.
struct CoupleLayout {
    V bride;      // the bride's body layer
    V groom;      // the groom's layer
    float scale;  // of both layers, about their middles
};
constexpr CoupleLayout kCoupleLandscape{{120, -80}, {-100, 0}, 1.f};
constexpr CoupleLayout kCouplePortrait{{120, -30}, {-100, -120}, 0.92f};
constexpr float kBrideHandsX = 368.f;

// The competition of the couple costs three stars.
constexpr int kCompetitionPrice = 3;
void openCompetition(SceneFrame* scene) { openCompetitionPopup(scene, kCompetitionPrice); }
// The competition button's and the camera's press keep the scene deaf this long.
constexpr float kGateSec = 1.f;
// The competition button's pulse once it shows: 0.9 and back, 0.5 s each way.
constexpr float kPulseStepSec = 0.5f;

constexpr std::array<SceneButtonRow, 2> kButtons = {{
    {"setting_Menu.png", {55, 713}, {55, 969}, ButtonRole::Menu, SCENE_LEVELS},
    {"CompetitionBtn.png",
     {969, 718},
     {713, 974},
     ButtonRole::Forward,
     SCENE_COMPETITION,
     Press::BounceSqueeze,
     Shown::WhenDone,
     Advert::Show,
     kGateSec,
     &TapButton,
     &openCompetition},
}};

// The camera stands under the menu button and keeps to the top edge with it.
constexpr V kCameraLandscape{55, 613}, kCameraPortrait{55, 869};
constexpr int kCameraZ = 100;
// The backdrop button sits halfway up the right edge and stays there.
constexpr V kBackdropLandscape{969, 384}, kBackdropPortrait{713, 512};

// The flash: a white layer over everything, blinking out and in, then gone.
constexpr int kFlashZ = 1000;
constexpr float kFlashScale = 5.f;
struct FlashStep {
    bool in;    // fade in (else out)
    float sec;  // its duration
};
constexpr std::array<FlashStep, 6> kFlash = {{
    {false, 0.1f},
    {true, 0.05f},
    {false, 0.09f},
    {true, 0.11f},
    {false, 0.07f},
    {true, 0.1f},
}};

// A figure's touch area: an invisible node in its layer, above and to the right of half the
// size of the sprite it is measured from, so it lies on the figure's upper body.
constexpr eng::Size kFigureArea{150, 600};
// A figure's layer tag: facing as built, or mirrored.
constexpr int kFacing = -1, kMirrored = 1;

eng::Sprite* addTouchArea(eng::Layer* layer, const eng::Sprite* measuredFrom) {
    const eng::Size s = measuredFrom->getContentSize();
    eng::Sprite* area = createSprite(layer, "", {s.width / 2, s.height / 2}, 0);
    area->setAnchorPoint({0, 0});
    area->setContentSize(kFigureArea);
    return area;
}

// Turns a figure's layer about the screen's middle, and back on the next touch.
void mirror(eng::Layer* layer) {
    const bool facing = layer->getTag() == kFacing;
    layer->setTag(facing ? kMirrored : kFacing);
    layer->setScaleX(-layer->getScaleX());
}

}  // namespace

PhotoShoot::PhotoShoot() : SceneFrame(FrameKind::A2, Swallow::No, "PhotoShoot") {}

eng::Scene* PhotoShoot::createScene() { return sceneWith(new PhotoShoot()); }

bool PhotoShoot::init() {
    if (!Layer::init()) return false;
    eng::SoundPlayer::get().stopAllEffects();
    backdrop_ = 1;
    applyPhoneFit(this);
    whichLevel = SCENE_PHOTO_SHOOT;
    background_ = createSpriteBG(this, eng::format(kBackdropPicture, backdrop_), designCentre(), 0);
    CreateCharacter();
    createBoyCharacter();
    InitMaintain();
    setTouchRegister();
    buttons_.create(this, kButtons);
    camera_ = createSprite(this, "Setting_Camera.png", phoneLifted(byOrientation(kCameraLandscape, kCameraPortrait)),
                           kCameraZ);
    backdropButton_ =
        createSprite(this, "Photoshoot Next.png", byOrientation(kBackdropLandscape, kBackdropPortrait), 0);
    return true;
}

void PhotoShoot::CreateCharacter() {
    const CoupleLayout couple = byOrientation(kCoupleLandscape, kCouplePortrait);
    bride_ = BrideFigure::full(this, {couple.bride, kBrideHandsX});
    bride_.layer()->setScale(couple.scale);
    bride_.layer()->setTag(kFacing);
    brideArea_ = addTouchArea(bride_.layer(), bride_.part(BridePart::Dress));
}

void PhotoShoot::createBoyCharacter() {
    const CoupleLayout couple = byOrientation(kCoupleLandscape, kCouplePortrait);
    groom_ = GroomFigure::create(this, couple.groom);
    groom_.layer()->setScale(couple.scale);
    groom_.layer()->setTag(kFacing);
    groomArea_ = addTouchArea(groom_.layer(), groom_.part(GroomPart::FirstItem));
    groom_.applyLookState();
}

bool PhotoShoot::onTouchesBegan(eng::Touch*) {
    if (!gateOpen(menuButton())) return true;
    // A button's tap does only what the button does, even where a figure stands behind it.
    if (buttons_.press(this) || touchCamera() || touchBackdropButton()) return true;
    touchFigures();
    return true;
}

bool PhotoShoot::touchCamera() {
    if (!touches(camera_) || camera_->getNumberOfRunningActions() > 0) return false;
    TapButton();
    playSound("camera.mp3");
    closeGateFor(menuButton(), kGateSec);
    pressThen(camera_, [] {});
    showCompetition();
    flash();
    return true;
}

bool PhotoShoot::touchBackdropButton() {
    if (!touches(backdropButton_) || backdropButton_->getNumberOfRunningActions() > 0) return false;
    backdrop_ = backdrop_ % kBackdrops + 1;
    TapItem();
    TapEffect(backdropButton_);
    setSpriteBGPicture(background_, eng::format(kBackdropPicture, backdrop_));
    setParticle(this, designCentre(), true);
    showCompetition();
    return true;
}

void PhotoShoot::touchFigures() {
    const std::array<std::pair<eng::Layer*, eng::Sprite*>, 2> figures = {{
        {bride_.layer(), brideArea_},
        {groom_.layer(), groomArea_},
    }};
    for (const auto& [layer, area] : figures) {
        if (!touches(area)) continue;
        TapItem();
        mirror(layer);
        return;
    }
}

void PhotoShoot::flash() {
    eng::LayerColor* white = eng::LayerColor::create({255, 255, 255, 255});
    addChild(white, kFlashZ);
    white->setScale(kFlashScale);
    std::vector<eng::ActionPtr> steps;
    for (const FlashStep& step : kFlash) steps.push_back(step.in ? eng::fadeIn(step.sec) : eng::fadeOut(step.sec));
    steps.push_back(eng::removeSelf());
    white->runAction(eng::sequence(std::move(steps)));
}

void PhotoShoot::showCompetition() {
    eng::Sprite* button = competitionButton();
    if (button->getScaleX() != 0.f) return;
    pulseForever(button, kPulseStepSec);
}

void PhotoShoot::onBackKey() { backToActivityMap(menuButton()); }
