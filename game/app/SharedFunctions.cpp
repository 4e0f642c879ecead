#include "game/app/SharedFunctions.h"

#include <array>
#include <string_view>

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Particles.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"

namespace {

// The sparkle sound by random number, for a big and a small burst.
struct SparkleSound {
    const char* big;
    const char* small;
};
// sparkleSoundFor picks a row by the two lowest bits of its number, so the table must keep exactly
// four rows; 6, for example, gives row 2.
constexpr std::array<SparkleSound, 4> kSparkleSounds = {{
    {"Sparkle93.mp3", "sparkle.mp3"},
    {"Sparkle73.mp3", "Sparkle68.mp3"},
    {"Sparkle95.mp3", "Sparkle72.mp3"},
    {"Sparkle73.mp3", "Sparkle77.mp3"},
}};

constexpr std::array<const char*, 11> kGirlNames = {"Aadarshini", "Aadhya",  "Adhira", "Babita",
                                                    "Bhagyashri", "Chandni", "Himani", "Indira",
                                                    "Jayshree",   "Madhavi", "Minaxi"};
constexpr std::array<const char*, 11> kBoyNames = {"Aadesh",   "Aaditya", "Aamir",    "Balbir",  "Chandran", "Chirag",
                                                   "Dharmesh", "Dipesh",  "Jayanand", "Karthik", "Nalin"};

constexpr const char* kTrailFile = "ToolCompletion.plist";
constexpr int kTrailParticles = 150;

// How far above the design area's top edge the big burst is centred, in points.
constexpr float kBigBurstAboveTopPt = 120.f;

constexpr float kPressSec = 0.2f;
constexpr float kPressScale = 0.9f;

// What a random 32-bit number is divided by: one more than its largest value, or exactly that.
constexpr double kTwoTo32 = 4294967296.0;
constexpr double kLargestRandom = 4294967295.0;

unsigned playOnce(const std::string& file) { return eng::SoundPlayer::get().playEffect(file, false, 1.f, 0.f, 1.f); }

// The backgrounds whose bands show pictures of their own: the same scenery without what stands in
// the scene's middle (a figure, an arch, pillars), so that a band reads as the room going on
// rather than as a second scene. Where a shape has none, its bands copy the background itself.
struct OwnBands {
    std::string_view background;  // the background's picture
    std::string_view tall;        // the picture of a tall window's bands above and below it, or ""
    std::string_view wide;        // the picture of a wide window's bands beside it, or ""
};
constexpr std::array<OwnBands, 17> kOwnBandPictures = {{
    {"MS_background.png", "MS_background_TallBand.png", "MS_background_WideBand.png"},
    {"Levelbg.png", "Levelbg_TallBand.png", "Levelbg_WideBand.png"},
    {"LoadingScreen.png", "LoadingScreen_TallBand.png", "LoadingScreen_WideBand.png"},
    {"Makeup Bg.png", "Makeup Bg_TallBand.png", "Makeup Bg_WideBand.png"},
    {"DV_Bg.png", "DV_Bg_TallBand.png", "DV_Bg_WideBand.png"},
    {"G_bg.png", "G_bg_TallBand.png", "G_bg_WideBand.png"},
    {"HO_bg.png", "HO_bg_TallBand.png", ""},
    {"MD_Bg.jpg", "MD_Bg_TallBand.jpg", "MD_Bg_WideBand.jpg"},
    {"Compitition_BG.png", "Compitition_BG_TallBand.png", "Compitition_BG_WideBand.png"},
    {"CookingLS_BG.png", "CookingLS_BG_TallBand.png", "CookingLS_BG_WideBand.png"},
    {"Cook_BG.png", "Cook_BG_TallBand.png", "Cook_BG_WideBand.png"},
    {"RoomDeco_BG.png", "RoomDeco_BG_TallBand.png", ""},
    {"PhotoShoot_Bkg1.png", "PhotoShoot_Bkg1_TallBand.png", "PhotoShoot_Bkg1_WideBand.png"},
    {"PhotoShoot_Bkg2.png", "PhotoShoot_Bkg2_TallBand.png", ""},
    {"PhotoShoot_Bkg3.png", "PhotoShoot_Bkg3_TallBand.png", "PhotoShoot_Bkg3_WideBand.png"},
    {"PhotoShoot_Bkg4.png", "PhotoShoot_Bkg4_TallBand.png", "PhotoShoot_Bkg4_WideBand.png"},
    {"PhotoShoot_Bkg5.png", "PhotoShoot_Bkg5_TallBand.png", ""},
}};

// The picture the background's band copies show in this window's shape; where no band shows (a
// window of the design's own shape) the background's own, so no second picture is loaded.
std::string bandPicture(const std::string& fileName) {
    if (bandDepthPt() <= 0.f) return fileName;
    for (const OwnBands& own : kOwnBandPictures) {
        const std::string_view band = isLandscapeWindow() ? own.wide : own.tall;
        if (own.background == fileName && !band.empty()) return std::string(band);
    }
    return fileName;
}

// A mirrored copy of the background's picture, moved into one of the bands.
void addBandCopy(eng::Sprite* main, const std::string& fileName, eng::Vec2 at, bool mirrorX) {
    eng::Sprite* copy = createSprite(main, bandPicture(fileName), designCentre(), 0, 1.f, 1.f);
    copy->setPosition(at);
    if (mirrorX) {
        copy->setFlippedX(true);
    } else {
        copy->setFlippedY(true);
    }
}

}  // namespace

eng::Sprite* createSprite(eng::Node* parent, const std::string& fileName, eng::Vec2 position, unsigned int zOrder,
                          float scaleX, float scaleY) {
    eng::Sprite* sprite = fileName.empty() ? eng::Sprite::create() : eng::Sprite::create(fileName);
    parent->addChild(sprite, static_cast<int>(zOrder));
    sprite->setPosition(position);
    sprite->setScale(scaleX, scaleY);
    return sprite;
}

eng::Sprite* createSpriteBG(eng::Node* parent, const std::string& fileName, eng::Vec2 position, unsigned int zOrder,
                            float scaleX, float scaleY) {
    eng::Sprite* main = createSprite(parent, fileName, position, zOrder, scaleX, scaleY);
    const eng::Size s = main->getContentSize();
    const float w = s.width, h = s.height;
    // The copies fill the bands at the window's long ends, also beside the portrait stage.
    if (isLandscapeWindow()) {
        addBandCopy(main, fileName, {-w / 2, h / 2}, true);
        addBandCopy(main, fileName, {w + w / 2, h / 2}, true);
    } else {
        addBandCopy(main, fileName, {w / 2, -h / 2}, false);
        addBandCopy(main, fileName, {w / 2, h + h / 2}, false);
    }
    return main;
}

void setSpriteBGPicture(eng::Sprite* background, const std::string& fileName) {
    background->setTexture(fileName);
    // The band copies are the background's only children.
    for (eng::Node* child : background->getChildren()) {
        if (auto* copy = dynamic_cast<eng::Sprite*>(child)) copy->setTexture(bandPicture(fileName));
    }
}

eng::LayerColor* createDimming(eng::Node* parent, int z, float scale) {
    eng::LayerColor* dim = eng::LayerColor::create({0, 0, 0, 255});
    parent->addChild(dim, z);
    dim->setScale(scale);
    dim->setOpacity(0);
    return dim;
}

eng::Vec2 phoneLifted(eng::Vec2 at, float share) {
    // Only a portrait window's fit compresses y; beside the portrait stage the bands lie left and right.
    if (isLandscapeWindow()) return at;
    return {at.x, at.y + phonePosChange * share};
}

void TapItem() { playOnce("TapButton63.mp3"); }
void TapButton() { playOnce("buttonup.mp3"); }
void serveTapButton() { playOnce("common tap.mp3"); }
void playSound(const std::string& name) { playOnce(name); }

void playSFX(const std::string& name) {
    // The stop has to come first, since the next line overwrites the id of the effect it ends.
    eng::SoundPlayer::get().stopEffect(SFX);
    SFX = playOnce(name);
}

void setVolumes(float volume) {
    eng::SoundPlayer& sound = eng::SoundPlayer::get();
    sound.setBackgroundMusicVolume(volume);
    sound.setEffectsVolume(volume);
}

void TapEffect(eng::Node* node) {
    // The x scale at the moment of the call becomes the resting scale, so this suits a node scaled
    // alike in x and y that is not in the middle of another bounce.
    const float s = node->getScaleX();
    node->runAction(eng::sequence(eng::scaleTo(0.2f, s + 0.1f), eng::scaleTo(0.2f, s)));
}

void jellyEffect(eng::Node* node) {
    const float sx = node->getScaleX(), sy = node->getScaleY();
    node->runAction(eng::sequence(eng::scaleTo(0.15f, sx - 0.1f, sy + 0.1f), eng::scaleTo(0.15f, sx + 0.1f, sy - 0.1f),
                                  eng::scaleTo(0.15f, sx, sy)));
}

// Ends at scale 1 whatever the button's scale was before. The callback is the last step of the
// button's own action, after 0.4 s, so calling pulseForever on the same button earlier drops it.
void pressThen(eng::Node* button, std::function<void()> then) {
    button->runAction(eng::sequence(eng::scaleTo(kPressSec, kPressScale), eng::scaleTo(kPressSec, 1.f),
                                    eng::callFunc(std::move(then))));
}

void pulseForever(eng::Node* button, float stepSec) {
    button->stopAllActions();
    button->runAction(
        eng::repeatForever(eng::sequence(eng::scaleTo(stepSec, kPressScale), eng::scaleTo(stepSec, 1.f))));
}

void coinParticleEffect(eng::Node* parent, eng::Vec2 from, eng::Vec2 to) {
    eng::ParticleSystem* coins = eng::ParticleSystem::create("CoinMoveParticle.plist");
    parent->addChild(coins, kParticleZ);
    coins->setPosition(from);
    coins->resetSystem();
    coins->runAction(
        eng::sequence(eng::moveTo(0.5f, to), eng::callFunc([] { playOnce("Coin.mp3"); }), eng::removeSelf()));
}

eng::ParticleSystem* createSparkleTrail(eng::Node* parent, eng::Vec2 at, int z, float durationSec, float scale) {
    eng::ParticleSystem* trail = eng::ParticleSystem::create(kTrailFile);
    trail->setPosition(at);
    parent->addChild(trail, z);
    trail->setDuration(durationSec);
    trail->setScale(scale);
    // Set after loading, so these colours and the particle count replace the file's own. Nothing
    // here removes the trail; that is left to the caller.
    const eng::Color4F white{1, 1, 1, 1};
    trail->setStartColor(white);
    trail->setStartColorVar(white);
    trail->setEndColor(white);
    trail->setEndColorVar(white);
    trail->setTotalParticles(kTrailParticles);
    return trail;
}

const char* sparkleSoundFor(unsigned r, bool big) {
    const SparkleSound& row = kSparkleSounds[r & 3u];
    return big ? row.big : row.small;
}

void setParticle(eng::Node* parent, eng::Vec2 position, bool big) {
    playOnce(sparkleSoundFor(eng::random32() & 3u, big));
    eng::ParticleSystem* burst =
        eng::ParticleSystem::create(big ? "PhaseCompleteParticle.plist" : "ToolCompleteParticle.plist");
    parent->addChild(burst, kParticleZ);
    // The particle file decides how long a burst emits; once its last particle is gone it leaves.
    burst->setAutoRemoveOnFinish(true);
    if (!big) {
        burst->setPosition(position);
        return;
    }
    // A big burst ignores position. It is flipped vertically to pour down, and on a 1000 by 600
    // design area it is centred at 500, 720.
    burst->setScaleY(-1.f);
    const eng::Size s = designSize();
    burst->setPosition(s.width * 0.5f, s.height + kBigBurstAboveTopPt);
}

std::string girlName() { return kGirlNames[eng::random32() % kGirlNames.size()]; }
std::string boyName() { return kBoyNames[eng::random32() % kBoyNames.size()]; }

float randomSpan(float from, float span, SpanEnd end) {
    // Worked out in double because a float cannot hold every 32-bit number exactly. With from 2
    // and span 3, a random 2147483648 gives 3.5 when Open, and the largest random gives 5 when
    // Closed.
    const double divisor = end == SpanEnd::Open ? kTwoTo32 : kLargestRandom;
    return from + static_cast<float>(static_cast<double>(eng::random32()) * span / divisor);
}
