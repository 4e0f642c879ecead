// The competition: the player's bride, groom or couple (by the styling step the player came
// from) faces a randomly dressed opponent on a stage. After the curtains and the "VS" the figures
// walk in, each side steps forward in turn while its points count up on its panel, and the side
// with more points steps forward again to the trophy and the winner banner. Nothing is stored:
// the stars were spent on the way in. The next button goes on with the wedding, the menu button
// back to the activity map, from anywhere in the run.
#pragma once

#include <array>
#include <vector>

#include "game/app/Indexing.h"
#include "game/app/SceneButtons.h"
#include "game/app/SceneFrame.h"
#include "game/styling/BrideFigure.h"
#include "game/styling/GroomFigure.h"

namespace eng {
class Label;
class LayerColor;
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace eng

// The two sides of the contest.
enum class CompetitionSide { Player, Opponent };
struct ContestRow;

class CompetitionScreen : public SceneFrame {
public:
    static eng::Scene* createScene();
    bool init() override;
    bool onTouchesBegan(eng::Touch* touch) override;

    // Builds the contest's figures, counts their points and settles the two totals.
    void generateCharacters();
    void myGirlGenerate();
    void OppGirlGenerate();
    void myBoyGenerate();
    void oppBoyGenerate();
    // The figures walk in and the score panels open; a figure then hands over to the run.
    void charEnter();
    // The next step of the run: the player's count, the opponent's count, then the result.
    void competitionStart();
    // 0: the player's count has ended; 1: the opponent's; 2: decide and present the result.
    void checkScore(int step);

    int myScore() const { return sides_[0].points; }
    int oppScore() const { return sides_[1].points; }
    // For benchmarks: the totals a count will run up to (the look bounds them at 325).
    void setScores(int mine, int opponent);
    // For benchmarks: counts the side's total up on its panel at once, as the run does.
    void countScore(CompetitionSide side);
    // 0 while the figures enter, 1 during the player's turn, 2 from the opponent's turn on.
    int runStep() const { return step_; }

    // A side's bride or groom; an empty figure (null layer) when the contest has none.
    const BrideFigure& bride(CompetitionSide side) const { return sideOf(side).bride; }
    const GroomFigure& groom(CompetitionSide side) const { return sideOf(side).groom; }
    eng::Sprite* scorePanel(CompetitionSide side) const { return sideOf(side).panel; }
    eng::Label* scoreLabel(CompetitionSide side) const { return sideOf(side).score; }
    eng::Label* nameLabel(CompetitionSide side) const { return sideOf(side).name; }
    // Carries the intro timeline and the run's waits and counts.
    eng::Sprite* background() const { return bg_; }
    eng::Sprite* trophy() const { return trophy_; }
    eng::Sprite* banner() const { return banner_; }
    eng::ParticleSystem* bannerSparks(int i) const { return bannerSparks_.at(static_cast<size_t>(i)); }
    eng::Sprite* menuButton() const { return buttons_.gate(); }
    eng::Sprite* nextButton() const { return buttons_.byRole(ButtonRole::Forward); }

protected:
    // The dump and the scripts know the scene by the name the design gave it.
    CompetitionScreen() : SceneFrame(FrameKind::B, Swallow::No, "CompititionScreen") {}

private:
    // One side of the stage.
    struct SideState {
        BrideFigure bride;             // when the contest has brides
        GroomFigure groom;             // when the contest has grooms
        eng::Sprite* panel = nullptr;  // the score panel, child of the screen
        eng::Label* score = nullptr;   // the count on the panel
        eng::Label* name = nullptr;    // "You" or the opponent's name, above the panel
        int points = 0;                // the side's total
    };

    SideState& sideOf(CompetitionSide side) { return at(sides_, side); }
    const SideState& sideOf(CompetitionSide side) const { return at(sides_, side); }
    // The side's figure layers, groom before bride.
    std::vector<eng::Layer*> figures(CompetitionSide side) const;
    // The figure whose move ends a side's step and starts the next one.
    eng::Layer* carrier(CompetitionSide side) const;

    void playMusic();
    void createStage();
    // Where curtain half 0 or 1 waits off the stage.
    float curtainAwayX(size_t half) const;
    void playIntro();
    void curtainsIn();
    void curtainsOut();
    void lettersOut();
    void createPanels();
    void createNames();
    void createTrophyAndBanner();
    void createGirl(CompetitionSide side);
    void createBoy(CompetitionSide side);
    void createButtons();
    // The side's figures step in front of the dimming, to the front of the stage, and grow.
    void stepForward(CompetitionSide side);
    // The count's end: emitters and sound stop, the side steps back a second later.
    void finishCount(CompetitionSide side);
    // The winner to the front, the next button, and the trophy that brings the presentation.
    void decideResult();
    // Rays, sounds, confetti, banner, panels away and the dimming.
    void presentResult();
    // The run stops for good once a button is pressed.
    bool leaving() const;

    eng::Sprite* bg_ = nullptr;                           // the stage
    std::array<eng::Sprite*, 2> curtains_{};              // halves 0 and 1
    eng::Sprite* vsBar_ = nullptr;                        // the "VS" bar
    std::array<eng::Sprite*, 2> vsLetters_{};             // "V" and "S"
    std::array<SideState, 2> sides_;                      // player, opponent
    eng::ParticleSystem* scoreSparks_ = nullptr;          // over the counting side's panel
    eng::ParticleSystem* scan_ = nullptr;                 // sweeps the stage during a count
    eng::Sprite* trophy_ = nullptr;                       // grows in with the result
    eng::Sprite* rays_ = nullptr;                         // turn behind the trophy
    eng::Sprite* banner_ = nullptr;                       // "WINNER", or the loss on a plum ribbon
    bool playerWon_ = false;                              // set when the result is decided
    std::array<eng::ParticleSystem*, 2> bannerSparks_{};  // the banner's emitters
    eng::LayerColor* dim_ = nullptr;                      // darkens the loser and the stage
    SceneButtons buttons_;                                // menu (the busy gate) and next
    const ContestRow* contest_ = nullptr;                 // by whichLevel; null: no figures, no run
    int step_ = 0;                                        // the run's step counter
};
