// The stage, the figures with their points, and the intro up to the start of the run.
#include "game/wedding/CompetitionScreen.h"

#include <algorithm>
#include <string>

#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/Indexing.h"
#include "game/app/SharedFunctions.h"
#include "game/wedding/CompetitionContest.h"
#include "game/wedding/CompetitionScores.h"

namespace {

using V = eng::Vec2;
using CS = CompetitionSide;

// The x values are starting points outside the final stand, because charEnter moves every figure
// 500 points towards the centre. Brides placed at -680 and 680 end at -180 and 180, so changing
// kEntryPt shifts all the rows. The side named in a row is the one whose carrier starts the run
// after the entry.
constexpr std::array<ContestRow, 3> kContests = {{
    {SCENE_DRESSUP, true, false, {V{-680, 30}, V{680, 30}}, {}, CS::Opponent, 0.95f, 0, 1},
    {SCENE_MEN_DRESSUP, false, true, {}, {V{-680, 60}, V{700, 60}}, CS::Opponent, 0.85f, 1, 2},
    {SCENE_PHOTO_SHOOT, true, true, {V{-740, -30}, V{740, -30}}, {V{-600, 45}, V{600, 45}}, CS::Player, 0.85f, 2, 3},
}};

constexpr const char* kFont = "ARLRDBD.ttf";
constexpr const char* kPopSound = "window pop up close.mp3";
constexpr float kMusicVolume = 0.5f;

// The figures stand on the stage at three quarters of their size, their hands where the photo
// shoot has them.
constexpr float kFigureScale = 0.75f;
constexpr float kBrideHandsX = 368.f;

// The stage's top layer: curtains, the "VS", panels, trophy, banner and buttons.
constexpr int kStageZ = 100;
constexpr int kScanZ = 10;
// The dimming lies over the background at 0 but below the scan at 10 and the stage layer at 100,
// so panels, trophy and banner are not darkened.
constexpr int kDimZ = 4;
// The least distance a curtain waits away; curtainAwayX goes further when the picture needs it.
constexpr float kCurtainAwayX = 1500.f;
constexpr float kVsStartScale = 2.f;
constexpr std::array<V, 2> kLettersLandscape = {{{477, 449}, {547, 319}}};
constexpr std::array<V, 2> kLettersPortrait = {{{349, 577}, {419, 447}}};
constexpr float kVsFadeSec = 0.3f;
constexpr float kSecondLetterSec = 0.2f;
constexpr float kCurtainSec = 0.5f;
constexpr float kVsBarOutSec = 0.6f;

// The intro: curtains in at 0.7 s, out at 2.7 s, figures in at 3.7 s, letters out at 5.2 s.
constexpr float kCurtainsInSec = 0.7f;
// This delay and the next two each count from the start of the phase before, so lengthening one
// moves all later phases.
constexpr float kCurtainsOutAfterSec = 2.f;
constexpr float kEntryAfterSec = 1.f;
constexpr float kLettersOutAfterSec = 1.5f;
constexpr float kTouchesFromSec = 2.f;

// The entry: each figure walks 500 points towards the centre; the panels open after it starts.
constexpr float kEntryPt = 500.f;
constexpr float kEntrySec = 0.5f;
// The pause after the walk. The run starts 0.5 + 1 = 1.5 s after the entry begins, by when the
// panels, done after 0.5 + 0.5 = 1 s, are fully open.
constexpr float kHandOverSec = 1.f;
constexpr float kPanelWaitSec = 0.5f;
constexpr float kPanelOpenSec = 0.5f;
constexpr float kElasticPeriod = 0.3f;

// Panels and emitters are made out of sight and then placed.
constexpr V kOffStage{100000, 100000};
// Both layouts keep the panels 250 points either side of the centre line, at x 512 here and 384 in
// portrait.
constexpr std::array<V, 2> kPanelsLandscape = {{{262, 100}, {762, 100}}};
constexpr std::array<V, 2> kPanelsPortrait = {{{134, 100}, {634, 100}}};
constexpr float kScoreSizePt = 50.f;
constexpr float kNameAbovePt = 20.f;
// A longer name ("Aadarshini+Jayanand") is shrunk to this width.
constexpr float kNameMaxWidthPt = 235.f;
constexpr eng::Color4B kNameColour{255, 224, 130, 255};
constexpr eng::Color4B kNameHalo{45, 10, 30, 255};
constexpr V kNameHaloOffset{2, -3};
constexpr float kNameHaloBlurPt = 3.f;

constexpr V kScanAt{385.74f, 215.f};
constexpr float kScanScaleX = 1.7f;
constexpr float kTrophyY = 411.62f;
constexpr V kTrophyAnchor{0.37f, 0.1f};
constexpr V kRaysAt{95, 265};
constexpr float kRaysScale = 0.6f;
constexpr V kBannerLandscape{512, -11};
constexpr V kBannerPortrait{384, 117};
constexpr float kDimScale = 3.f;

// The opponent wears an item of a category when its first draw is odd, item (r2 mod 10) + 1.
bool drawsItem() { return (eng::random32() & 1u) != 0; }
int drawnItem() { return static_cast<int>(eng::random32() % kItemsPerCategory) + 1; }

}  // namespace

// Returns a pointer into the constant table, so it stays valid and nobody frees it. A level
// without a row gives null, and callers have to check for that.
const ContestRow* contestFor(int level) {
    for (const ContestRow& row : kContests) {
        if (row.level == level) return &row;
    }
    return nullptr;
}

eng::Scene* CompetitionScreen::createScene() { return sceneWith(new CompetitionScreen()); }

// The order matters: contest_ comes before the figures and names that read it, bg_ before the
// intro that runs on it, and the panels before the names that are attached to them.
bool CompetitionScreen::init() {
    if (!SceneFrame::init()) return false;
    applyPhoneFit(this);
    playMusic();
    // whichLevel still holds the styling scene the player came from (MenDressup::init sets it, for
    // one), so it must not be overwritten before this line.
    contest_ = contestFor(whichLevel);
    bg_ = createSpriteBG(this, "Compitition_BG.png", designCentre(), 0);
    generateCharacters();
    createStage();
    playIntro();
    createPanels();
    createNames();
    scan_ = eng::ParticleSystem::create("GirlScaneParticle.plist");
    addChild(scan_, kScanZ);
    // Stopped at once, so the sweep does not run during the intro.
    scan_->stopSystem();
    scan_->setScaleX(kScanScaleX);
    scan_->setPosition(kScanAt);
    createTrophyAndBanner();
    dim_ = createDimming(this, kDimZ, kDimScale);
    createButtons();
    step_ = 0;
    scheduleOnce([this](float) { registerTouch(); }, kTouchesFromSec, "registerTouch");
    return true;
}

void CompetitionScreen::playMusic() {
    eng::SoundPlayer& sound = eng::SoundPlayer::get();
    sound.stopBackgroundMusic();
    sound.playBackgroundMusic("CompetitionBGMusic.mp3", true);
    // The track is started whatever the setting is; Music decides only the volume, so anything but
    // 1 plays it at kSilentVolume.
    sound.setBackgroundMusicVolume(Music == 1 ? kMusicVolume : kSilentVolume);
    sound.setEffectsVolume(Music == 1 ? 1.f : kSilentVolume);
}

float CompetitionScreen::curtainAwayX(size_t half) const {
    // Off the stage means the picture and, in a landscape window, its mirrored copies one picture
    // width to either side, past the bands too: at 1500 half 1's left copy would hang over the stage.
    const float w = curtains_[half]->getContentSize().width;
    // Measured from the picture's centre: half its own width, plus one whole width for a mirrored
    // copy in landscape. With w = 1024, no band and a design 1024 wide, reach is 1536, so half 0
    // waits at -1536 and half 1 at 1024 + 1536 = 2560.
    const float reach = isLandscapeWindow() ? 1.5f * w + bandDepthPt() : 0.5f * w;
    return half == 0 ? -std::max(kCurtainAwayX, reach) : std::max(kCurtainAwayX, designSize().width + reach);
}

void CompetitionScreen::createStage() {
    for (int i = 0; i < 2; ++i) {
        eng::Sprite* half = createSpriteBG(this, eng::format("Compete_Screen_%d.png", i), designCentre(), kStageZ);
        at(curtains_, i) = half;
        // This has to follow the assignment to curtains_, because curtainAwayX reads the width
        // from the stored sprite.
        half->setPositionX(curtainAwayX(idx(i)));
    }
    vsBar_ = createSprite(this, "VS_Line.png", designCentre(), kStageZ, kVsStartScale, kVsStartScale);
    vsBar_->setOpacity(0);
    const std::array<V, 2>& letters = byOrientation(kLettersLandscape, kLettersPortrait);
    for (size_t i = 0; i < 2; ++i) {
        vsLetters_[i] = createSprite(this, eng::format("VS_%d.png", static_cast<int>(i)), letters[i], kStageZ,
                                     kVsStartScale, kVsStartScale);
        vsLetters_[i]->setOpacity(0);
    }
}

void CompetitionScreen::playIntro() {
    // The called functions just start actions on other nodes and return at once, so the sequence
    // never waits for a phase's animations to finish. Each phase has to fit into the delay that
    // follows it, or it overlaps the next.
    bg_->runAction(eng::sequence(eng::delay(kCurtainsInSec), eng::callFunc([this] { curtainsIn(); }),
                                 eng::delay(kCurtainsOutAfterSec), eng::callFunc([this] { curtainsOut(); }),
                                 eng::delay(kEntryAfterSec), eng::callFunc([this] { charEnter(); }),
                                 eng::delay(kLettersOutAfterSec), eng::callFunc([this] { lettersOut(); })));
}

namespace {

// A piece of the "VS" scales to 1 and fades in together.
eng::ActionPtr comeIn() { return eng::spawn(eng::scaleTo(kVsFadeSec, 1.f), eng::fadeTo(kVsFadeSec, 255)); }
eng::ActionPtr pop() {
    return eng::callFunc([] { playSound(kPopSound); });
}

}  // namespace

void CompetitionScreen::curtainsIn() {
    // Half 1 needs no follow-up: both halves take the same time, and the end of half 0's move
    // brings in the bar. Counted from the start of the intro, the curtains meet at 1.2 s, the bar
    // is in at 1.5 s, the first letter at 1.8 s and the second at 2.0 s, ahead of the opening at
    // 2.7 s.
    curtains_[1]->runAction(eng::moveTo(kCurtainSec, designCentre()));
    auto letters = [this] {
        vsLetters_[0]->runAction(eng::sequence(comeIn(), pop()));
        vsLetters_[1]->runAction(eng::sequence(eng::delay(kSecondLetterSec), comeIn(), pop()));
    };
    // letters is captured by value because this lambda runs from an action long after curtainsIn
    // has returned; a reference to the local would dangle by then.
    auto bar = [this, letters] {
        playSound(kPopSound);
        vsBar_->runAction(eng::sequence(comeIn(), eng::callFunc(letters)));
    };
    curtains_[0]->runAction(eng::sequence(eng::moveTo(kCurtainSec, designCentre()), eng::callFunc(bar)));
}

void CompetitionScreen::curtainsOut() {
    // The curtains wait for the bar to fade, so they move from 3.3 s to 3.8 s of the intro. The
    // figures start walking at 3.7 s, while the last of the curtains is still leaving, and the
    // letters stay up until lettersOut.
    vsBar_->runAction(eng::sequence(eng::fadeTo(kVsBarOutSec, 0), eng::callFunc([this] {
                                        playSound(kPopSound);
                                        for (size_t i = 0; i < 2; ++i) {
                                            const V to{curtainAwayX(i), curtains_[i]->getPositionY()};
                                            curtains_[i]->runAction(eng::moveTo(kCurtainSec, to));
                                        }
                                    })));
}

void CompetitionScreen::lettersOut() {
    vsLetters_[0]->runAction(eng::fadeTo(kVsFadeSec, 0));
    vsLetters_[1]->runAction(eng::sequence(eng::delay(kSecondLetterSec), eng::fadeTo(kVsFadeSec, 0)));
}

void CompetitionScreen::createPanels() {
    // This local hides the helper at() for the rest of the function, so sides_ is indexed directly
    // below.
    const std::array<V, 2>& at = byOrientation(kPanelsLandscape, kPanelsPortrait);
    for (size_t i = 0; i < 2; ++i) {
        eng::Sprite* panel = createSprite(this, "Bettle_ScorePnl.png", kOffStage, kStageZ);
        panel->setPosition(at[i]);
        // Zero width keeps the panel closed, along with the score and name attached to it, until
        // charEnter scales it to 1.
        panel->setScale(0.f, 1.f);
        const eng::Size s = panel->getContentSize();
        eng::Label* score = eng::Label::createWithTTF("0", kFont, kScoreSizePt);
        score->enableBold();
        panel->addChild(score);
        score->setPosition(s.width / 2, s.height / 2);
        sides_[i].panel = panel;
        sides_[i].score = score;
    }
    scoreSparks_ = eng::ParticleSystem::create("CompitScorePart.plist");
    addChild(scoreSparks_, kStageZ);
    scoreSparks_->setPosition(kOffStage);
    // It emits only over a counting panel: parked out of sight it would emit for nobody.
    scoreSparks_->stopSystem();
}

void CompetitionScreen::createNames() {
    // Drawn one after the other: the two names of a couple come in a fixed order.
    std::string opponent;
    // The groom's name comes first, so a couple reads "groom+bride" and a bride alone has no plus
    // sign. Without a contest the opponent's name stays empty, though its label is still made.
    if (contest_ && contest_->grooms) opponent = boyName();
    if (contest_ && contest_->brides) {
        const std::string girl = girlName();
        opponent = opponent.empty() ? girl : opponent + "+" + girl;
    }
    const std::array<std::string, 2> names = {"You", opponent};
    for (size_t i = 0; i < 2; ++i) {
        eng::Label* name = eng::Label::createWithTTF(names[i], kFont, kScoreSizePt);
        name->enableBold();
        // On its dark plate the name reads over any skirt's hem and over the stage floor.
        name->setTextColor(kNameColour);
        name->enableShadow(kNameHalo, kNameHaloOffset, kNameHaloBlurPt);
        eng::Sprite* panel = sides_[i].panel;
        const eng::Size s = panel->getContentSize();
        createSprite(panel, "Bettle_NamePnl.png", {s.width / 2, s.height + kNameAbovePt}, 0);
        // Order 1 puts the name in front of its plate, which is added at 0.
        panel->addChild(name, 1);
        name->setPosition(s.width / 2, s.height + kNameAbovePt);
        const float width = name->getContentSize().width;
        // Only shrinks: a name 470 points wide gets scale 0.5, while one of 200 keeps its full
        // size.
        if (width > kNameMaxWidthPt) name->setScale(kNameMaxWidthPt / width);
        sides_[i].name = name;
    }
}

void CompetitionScreen::createTrophyAndBanner() {
    trophy_ = createSprite(this, "Trophy_0.png", {designCentre().x, kTrophyY}, kStageZ, 0.f, 0.f);
    // The trophy grows from scale 0 about this point, near its foot, so it rises from its place
    // rather than swelling from the middle.
    trophy_->setAnchorPoint(kTrophyAnchor);
    // As a child of the trophy the rays grow and move with it; the negative order set next draws
    // them behind it.
    rays_ = createSprite(trophy_, "Gift_Rays.png", kRaysAt, 0, kRaysScale, kRaysScale);
    rays_->setLocalZOrder(-1);
    rays_->setOpacity(0);
    banner_ = createSprite(this, "Winner.png", byOrientation(kBannerLandscape, kBannerPortrait), kStageZ, 0.f, 0.f);
    const eng::Size s = banner_->getContentSize();
    for (size_t i = 0; i < 2; ++i) {
        bannerSparks_[i] = eng::ParticleSystem::create(eng::format("WinParticle_%d.plist", static_cast<int>(i)));
        // Behind the ribbon: the sparks burst around it and never over its words.
        banner_->addChild(bannerSparks_[i], -1);
        bannerSparks_[i]->setPosition(s.width / 2, s.height / 2);
        bannerSparks_[i]->stopSystem();
    }
}

// The builders add to the sides' points and never reset them, so this counts correctly only when
// run once, with both totals at 0.
void CompetitionScreen::generateCharacters() {
    if (contest_) {
        if (contest_->grooms) myBoyGenerate();
        if (contest_->brides) myGirlGenerate();
        if (contest_->grooms) oppBoyGenerate();
        if (contest_->brides) OppGirlGenerate();
    }
    // Settling comes after both sides are dressed, since each rule compares the two totals. An
    // undressed player against 60 gets 10 to 40, and 60 against 60 becomes 65 to 60. Without a
    // contest both start at 0 and each side draws 20 to 50.
    const CompetitionScores settled = settleScores({myScore(), oppScore()}, &eng::random32);
    sides_[0].points = settled.mine;
    sides_[1].points = settled.opponent;
}

// Reads contest_ unchecked, so a contest with brides has to be set; generateCharacters tests for
// that before it calls. In a row without brides the positions are just zeros.
void CompetitionScreen::createGirl(CompetitionSide side) {
    const V at = contest_->brideAt[idx(side)];
    BrideFigure& bride = sideOf(side).bride;
    bride = BrideFigure::full(this, {at, kBrideHandsX});
    bride.layer()->setScale(kFigureScale);
}

void CompetitionScreen::createBoy(CompetitionSide side) {
    const V at = contest_->groomAt[idx(side)];
    GroomFigure& groom = sideOf(side).groom;
    groom = GroomFigure::create(this, at, kCompetitionGroomOffsetX);
    groom.layer()->setScale(kFigureScale);
}

void CompetitionScreen::myGirlGenerate() {
    createGirl(CS::Player);
    int& points = sideOf(CS::Player).points;
    // The callback adds to the side's total through a reference, item by item: items 3 and 4 bring
    // 10 + 20 = 30.
    sideOf(CS::Player).bride.applyLookState([&points](BrideCategory, int n) { points += itemPoints(n); });
    eng::log("abcd : = Girl MyScore = %d", points);
}

void CompetitionScreen::OppGirlGenerate() {
    createGirl(CS::Opponent);
    SideState& opp = sideOf(CS::Opponent);
    for (BrideCategory category : opp.bride.lookOrder()) {
        // A skipped category uses one random number and a worn one uses two. If every category is
        // skipped the total stays 0, and settleScores replaces it.
        if (!drawsItem()) continue;
        const int n = drawnItem();
        opp.bride.wear(category, n, DressTopPicture::Chosen);
        opp.points += itemPoints(n);
    }
    eng::log("abcd : = Girl OppScore = %d", opp.points);
}

void CompetitionScreen::myBoyGenerate() {
    createBoy(CS::Player);
    SideState& me = sideOf(CS::Player);
    for (int tool = 1; tool <= kGroomTools; ++tool) {
        const int n = WhichMenDressTouch[tool];
        // Tools and items count from 1. A value outside the range means nothing was chosen for
        // this tool, so it adds neither clothes nor points; the values come from
        // MenDressup::applyItem.
        if (n < 1 || n > kGroomItems) continue;
        me.groom.wear(tool, n);
        me.points += itemPoints(n);
    }
}

void CompetitionScreen::oppBoyGenerate() {
    createBoy(CS::Opponent);
    SideState& opp = sideOf(CS::Opponent);
    for (int tool = 1; tool <= kGroomTools; ++tool) {
        if (!drawsItem()) continue;
        // The draw runs up to kItemsPerCategory, for grooms as for brides, so that number must not
        // exceed kGroomItems.
        const int n = drawnItem();
        opp.groom.wear(tool, n);
        opp.points += itemPoints(n);
    }
}

std::vector<eng::Layer*> CompetitionScreen::figures(CompetitionSide side) const {
    std::vector<eng::Layer*> out;
    const SideState& s = sideOf(side);
    // Figures the contest lacks have a null layer and are left out, so callers can use every entry
    // unchecked; the list may be empty.
    if (s.groom.layer()) out.push_back(s.groom.layer());
    if (s.bride.layer()) out.push_back(s.bride.layer());
    return out;
}

eng::Layer* CompetitionScreen::carrier(CompetitionSide side) const {
    const SideState& s = sideOf(side);
    // One figure per side is picked, the groom in a couple, so that a couple's two moves do not
    // trigger the next step twice. The result is null when the side has no figure.
    return s.groom.layer() ? s.groom.layer() : s.bride.layer();
}

void CompetitionScreen::charEnter() {
    // Without a contest the panels stay closed and competitionStart is not called from here.
    if (!contest_) return;
    for (CS side : {CS::Player, CS::Opponent}) {
        const float toward = side == CS::Player ? kEntryPt : -kEntryPt;
        const bool hands = side == contest_->entryCarrier;
        for (eng::Layer* figure : figures(side)) {
            eng::ActionPtr walk = eng::moveBy(kEntrySec, {toward, 0});
            if (hands && figure == carrier(side)) {
                // Just one figure of one side gets this longer action, so the run starts once.
                // With the entry at 3.7 s the walk ends at 4.2 s and the run begins at 5.2 s, as
                // the letters start to fade.
                walk = eng::sequence(std::move(walk), eng::delay(kHandOverSec),
                                     eng::callFunc([this] { competitionStart(); }));
            }
            figure->runAction(std::move(walk));
        }
        // Outside the figure loop, so a couple's panel opens once and not once per figure.
        sideOf(side).panel->runAction(eng::sequence(
            eng::delay(kPanelWaitSec), eng::easeElasticOut(eng::scaleTo(kPanelOpenSec, 1.f), kElasticPeriod)));
    }
}
