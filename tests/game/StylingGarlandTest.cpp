// The hair garland and the hand and leg ornaments: each tap on a tool cycles its piece through
// ten designs with a small burst at the piece; all four pieces changed celebrate once; the hand's
// designs continue from visit to visit while the leg starts over; the locks of each variant; the
// forward chains and the other ways out; every control inside the screen in every window shape and
// answering a tap on its middle.
#include <array>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/SceneFrame.h"
#include "game/styling/Gajra.h"
#include "game/styling/HandOrnament.h"
#include "tests/game/DrawnPictures.h"
#include "tests/game/StylingFixture.h"

namespace {

using gametest::boxOf;
using gametest::designArea;
using gametest::inside;
using gametest::kAllWindows;
using gametest::str;
using gametest::Window;
using stylingtest::json;

// Long enough for a tool's tap bounce to end, so the tool answers again.
constexpr double kBounceSec = 0.5;
// Long enough for every burst to have died away.
constexpr double kBurstsGoneSec = 8.0;

// Both suite names below are aliases of this one fixture, so the garland and ornament tests are
// reported apart but share the same launch and helpers.
class OrnamentSession : public stylingtest::StylingSession {
protected:
    void SetUp() override {
        StylingSession::SetUp();
        launch();
    }
    // Every lock of both scenes open.
    void openLocks() {
        // A lock setting of false means open. The tests call this before entering a scene, and a
        // fresh launch needs the call again.
        ok("set Gajra_1 bool false\nset Gajra_2 bool false\nset HandOrnament_1 bool false\n"
           "set HandOrnament_2 bool false\nset HandOrnament_3 bool false\nset HandOrnament_4 bool false");
    }
    // The ornament scene entered with whichLevel at `level`.
    HandOrnament* enterOrnaments(int level) {
        // Set before entering because the ornament scene picks hand or leg from this value while
        // it is being built.
        whichLevel = level;
        // Any level other than the leg's enters through the hand's scene id, so odd values such as
        // 0 or 1 can be tried as well.
        enter(level == SCENE_HAND_ORNAMENT_2 ? SCENE_HAND_ORNAMENT_2 : SCENE_HAND_ORNAMENT);
        return screen<HandOrnament>();
    }
    // Looks up the running scene through the base shared by the garland and the ornaments. It asks
    // anew on each call, so it stays right after a scene is entered again.
    DesignCycleScene* cycling() const { return screen<DesignCycleScene>(); }
    // Taps tool t and lets its bounce end.
    void useTool(int t) {
        tapNode(cycling()->toolIcon(t));
        waitSec(kBounceSec);
    }
    // After a forward press: the loading screen, then the target.
    void expectLeadsTo(const std::string& target, int level) {
        // A failed ASSERT returns from this helper alone; the calling test still goes on to its
        // next step.
        ASSERT_TRUE(waitFor("LoadingScreen"));
        ASSERT_TRUE(waitFor(target, 10.0)) << target;
        EXPECT_EQ(globals()["whichLevel"], level);
    }
};

using GarlandTest = OrnamentSession;

TEST_F(GarlandTest, EachTapShowsThePiecesNextDesignAndOnlyAllFourCelebrateOnce) {
    openLocks();
    enter(SCENE_GAJRA);
    Gajra* g = screen<Gajra>();
    EXPECT_EQ(globals()["whichLevel"], SCENE_GAJRA);
    for (int k = 1; k <= 4; ++k) {
        // The pieces start out showing picture 2 while their design counter is 0, meaning not
        // tapped yet. The first tap therefore moves to design 1, not 3.
        EXPECT_EQ(g->piece(k)->getFileName(), "G_Panel" + std::to_string(k) + "_UI2.png");
        EXPECT_EQ(g->design(k), 0);
    }
    // Design 2 first, then 1, 2, ... 10 and 1 again: eleven taps.
    for (int tap = 1; tap <= 11; ++tap) {
        useTool(1);
        // The designs wrap after ten: tap 10 shows picture 10 and tap 11 shows picture 1 again.
        const int shown = tap == 11 ? 1 : tap;
        EXPECT_EQ(g->piece(1)->getFileName(), "G_Panel1_UI" + std::to_string(shown) + ".png") << tap;
        // Tag 2 marks a piece as changed by its tool; the locked tool's test below relies on its
        // absence.
        EXPECT_EQ(g->piece(1)->getTag(), 2);
    }
    EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), 0) << "one piece many times is not all four";
    const json burst = find("file", "ToolCompleteParticle.plist");
    // Stops the test here if no burst is left, before the position is read out of a null value.
    ASSERT_FALSE(burst.is_null());
    EXPECT_FLOAT_EQ(burst["wx"].get<float>(), 506.f) << "the burst is at the piece";
    EXPECT_FLOAT_EQ(burst["wy"].get<float>(), 813.f);
    // Piece 1 is already done from the eleven taps, so tools 3 and 2 still leave one piece missing
    // and tool 4 completes the set.
    for (int t : {3, 2, 4}) {
        useTool(t);
        EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), t == 4 ? 1 : 0) << t;
    }
    EXPECT_EQ(g->forwardButton()->getNumberOfRunningActions(), 1) << "the pulse";
    // The first celebration is still on the screen at this point, so a second one would raise the
    // count to 2.
    useTool(2);
    EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), 1) << "once a visit";
    // Nothing is tapped during this wait, so a count of zero afterwards shows that the emitters
    // remove themselves once they have died away.
    waitSec(kBurstsGoneSec);
    EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), 0);
    EXPECT_EQ(emitters("ToolCompleteParticle.plist"), 0);
    // A new visit starts again with design 2 and no counter.
    enter(SCENE_GAJRA);
    // The scene is fetched again because g points to the one from the visit before.
    EXPECT_EQ(screen<Gajra>()->piece(1)->getFileName(), "G_Panel1_UI2.png");
    useTool(1);
    EXPECT_EQ(screen<Gajra>()->piece(1)->getFileName(), "G_Panel1_UI1.png");
}

TEST_F(GarlandTest, ALockedToolLeavesItsPieceUntilTheVideoIsWatched) {
    enter(SCENE_GAJRA);
    Gajra* g = screen<Gajra>();
    // Badges are numbered by lock, not by tool: lock 1 sits on tool 2 and lock 2 on tool 4.
    EXPECT_EQ(g->locks().badge(1)->getParent(), g->toolIcon(2));
    EXPECT_EQ(g->locks().badge(2)->getParent(), g->toolIcon(4));
    const double start = now();
    tapNode(g->toolIcon(4));
    EXPECT_EQ(plays("TapButton63.mp3", start), 1);
    // The video is pushed over the garland instead of replacing it, which is why g can still be
    // used after the answer.
    ASSERT_EQ(events("scene", "push", start).size(), 1u);
    answerVideo("video-complete", "Gajra");
    // Watching the video opens the lock but does not count as a tap: the piece keeps its first
    // picture and its tag until the tool is tapped again.
    EXPECT_EQ(g->piece(4)->getFileName(), "G_Panel4_UI2.png");
    EXPECT_NE(g->piece(4)->getTag(), 2);
    EXPECT_EQ(g->locks().badge(2)->getOpacity(), 0);
    useTool(4);
    EXPECT_EQ(g->piece(4)->getFileName(), "G_Panel4_UI1.png");
}

// The tool tapped last is framed, in the garland and in both ornament variants: no frame before
// the first tap, then the frame on each tapped tool in turn; a tap on the framed tool still
// reaches the tool underneath.
TEST_F(GarlandTest, TheToolTappedLastIsFramed) {
    openLocks();
    struct Case {
        SceneId scene;
        int level;
    };
    for (const Case& c : {Case{SCENE_GAJRA, SCENE_GAJRA}, Case{SCENE_HAND_ORNAMENT, SCENE_HAND_ORNAMENT},
                          Case{SCENE_HAND_ORNAMENT_2, SCENE_HAND_ORNAMENT_2}}) {
        SCOPED_TRACE(c.scene);
        whichLevel = c.level;
        enter(c.scene);
        DesignCycleScene* s = cycling();
        const eng::Sprite* mark = s->toolMark();
        ASSERT_NE(mark, nullptr);
        waitSec(kBounceSec);
        EXPECT_FALSE(mark->isVisible()) << "nothing tapped yet";
        // The second tap on tool 3 lands on a tool that already wears the frame, so it would fail
        // if the frame swallowed the touch.
        for (int t : {1, 3, 3}) {
            // Read before the tap, so the check holds whatever counter the piece brings along,
            // also where the hand's designs carry over from an earlier visit.
            const int before = s->design(t);
            useTool(t);
            EXPECT_EQ(s->design(t), DesignCycleScene::nextDesign(before)) << "tool " << t << " answers";
            EXPECT_TRUE(mark->isVisible());
            // Positions are relative to the parent, so comparing them in the next check means
            // something only when frame and tool share one.
            EXPECT_EQ(mark->getParent(), s->toolIcon(t)->getParent());
            EXPECT_EQ(mark->getPosition(), s->toolIcon(t)->getPosition()) << "tool " << t;
        }
    }
}

using OrnamentTest = OrnamentSession;

TEST_F(OrnamentTest, WhichLevelSixBuildsTheLegAndAnyOtherTheHand) {
    struct Case {
        int levelIn;
        bool leg;
        int levelAfter;
    };
    // Levels 1 and 0 stand for values that belong to neither variant: they build the hand, and the
    // scene corrects whichLevel to 5.
    for (const Case& c : {Case{6, true, 6}, Case{5, false, 5}, Case{1, false, 5}, Case{0, false, 5}}) {
        SCOPED_TRACE(c.levelIn);
        HandOrnament* h = enterOrnaments(c.levelIn);
        EXPECT_EQ(h->isLeg(), c.leg);
        EXPECT_EQ(globals()["whichLevel"], c.levelAfter);
        EXPECT_EQ(findEvery("picture", "LO_leg.png").size(), c.leg ? 1u : 0u);
        EXPECT_EQ(findEvery("picture", "HO_hand.png").size(), c.leg ? 0u : 1u);
        // The tool panel and its mirror, and on the leg the band at the top.
        EXPECT_EQ(findEvery("picture", "HO_panel.png").size(), c.leg ? 3u : 2u);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(h->piece(k)->getOpacity(), 0) << "hidden until tapped: " << k;
    }
}

TEST_F(OrnamentTest, TheHandsDesignsContinueAcrossVisitsAndTheLegStartsOver) {
    openLocks();
    struct Case {
        int level;
        const char* prefix;
        int firstTapNextVisit;
    };
    // Four taps end on design 4. On the next visit the hand goes on with 5, while the leg begins
    // at 1 again.
    for (const Case& c :
         {Case{SCENE_HAND_ORNAMENT, "HO_Panel2_UI", 5}, Case{SCENE_HAND_ORNAMENT_2, "LO_Panel2_UI", 1}}) {
        SCOPED_TRACE(c.prefix);
        enterOrnaments(c.level);
        for (int tap = 1; tap <= 4; ++tap) useTool(2);
        EXPECT_EQ(cycling()->piece(2)->getFileName(), std::string(c.prefix) + "4.png");
        EXPECT_EQ(cycling()->piece(2)->getOpacity(), 255);
        HandOrnament* again = enterOrnaments(c.level);
        EXPECT_EQ(again->piece(2)->getOpacity(), 0) << "every visit starts with the pieces hidden";
        useTool(2);
        EXPECT_EQ(again->piece(2)->getFileName(), std::string(c.prefix) + std::to_string(c.firstTapNextVisit) + ".png");
    }
    // The hand was tapped 4 + 1 times, and the leg case then added five taps of its own. A counter
    // still at 5 shows that the leg leaves the hand's count alone. The index is the piece number,
    // counted from 1.
    EXPECT_EQ(WhichHandOrnamentTouch[2], 5);
}

TEST_F(OrnamentTest, HandToolOneWaitsForAVideoWhileLegToolOneNeverAsks) {
    struct Case {
        int level;
        std::array<bool, 4> locked;  // by tool
    };
    // Both cases run in one launch. The hand's tool 4 is unlocked in the first, yet the leg's tool
    // 4 must still ask, so the variants keep separate locks.
    for (const Case& c : {Case{SCENE_HAND_ORNAMENT, {true, false, false, true}},
                          Case{SCENE_HAND_ORNAMENT_2, {false, true, false, true}}}) {
        SCOPED_TRACE(c.level);
        for (int t = 1; t <= 4; ++t) {
            // Each tool gets a new visit, so its piece is hidden again before the opacity is
            // checked.
            HandOrnament* h = enterOrnaments(c.level);
            const double start = now();
            useTool(t);
            const bool locked = c.locked[static_cast<size_t>(t - 1)];
            EXPECT_EQ(events("scene", "push", start).size(), locked ? 1u : 0u) << "tool " << t;
            EXPECT_EQ(h->piece(t)->getOpacity(), locked ? 0 : 255) << "tool " << t;
            if (!locked) continue;
            answerVideo("video-complete", "HandOrnament");
            // The video only opens the lock, so a second tap is needed to show the piece.
            useTool(t);
            EXPECT_EQ(h->piece(t)->getOpacity(), 255) << "tool " << t << " after its video";
        }
    }
}

TEST_F(OrnamentTest, AllFourPiecesCelebrateOnceAndTheBurstsLeave) {
    openLocks();
    HandOrnament* h = enterOrnaments(SCENE_HAND_ORNAMENT);
    // Tool 1 comes twice, so the fourth tap brings no fourth piece. Counting taps instead of
    // different pieces would celebrate one tap too early, before tool 2.
    for (int t : {4, 1, 3, 1, 2}) {
        useTool(t);
        EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), t == 2 ? 1 : 0) << t;
    }
    EXPECT_EQ(h->forwardButton()->getNumberOfRunningActions(), 1) << "the pulse";
    useTool(3);
    EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), 1) << "once a visit";
    waitSec(kBurstsGoneSec);
    EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), 0);
    EXPECT_EQ(emitters("ToolCompleteParticle.plist"), 0);
}

TEST_F(OrnamentTest, ForwardChainsRunGarlandToDressupAndHandToLegToGroom) {
    enterMakeup();
    EXPECT_EQ(globals()["whichLevel"], SCENE_MAKEUP);
    enter(SCENE_GAJRA);
    EXPECT_EQ(globals()["whichLevel"], SCENE_GAJRA);
    tapNode(screen<Gajra>()->forwardButton());
    expectLeadsTo("DressupView", SCENE_DRESSUP);

    tapNode(enterOrnaments(SCENE_HAND_ORNAMENT)->forwardButton());
    expectLeadsTo("HandOrnament", SCENE_HAND_ORNAMENT_2);
    // Hand and leg are the same class, so waiting for the scene's name cannot tell them apart;
    // this check does.
    ASSERT_TRUE(screen<HandOrnament>()->isLeg());
    tapNode(screen<HandOrnament>()->forwardButton());
    expectLeadsTo("MenDressup", SCENE_MEN_DRESSUP);
}

TEST_F(OrnamentTest, TheWaysOutLeadToTheMapAndTheGarlandsCookIconToTheKitchenTheOrnamentsToTheCookingMap) {
    enum class Way { Menu, Back, Cook };
    struct Case {
        int level;
        Way way;
        const char* target;
    };
    for (const Case& c :
         {Case{SCENE_GAJRA, Way::Cook, "CookingServing"}, Case{SCENE_GAJRA, Way::Menu, "LevelScreen"},
          Case{SCENE_GAJRA, Way::Back, "LevelScreen"}, Case{SCENE_HAND_ORNAMENT, Way::Cook, "LevelScreen_Cooking"},
          Case{SCENE_HAND_ORNAMENT_2, Way::Cook, "LevelScreen_Cooking"},
          Case{SCENE_HAND_ORNAMENT, Way::Menu, "LevelScreen"}, Case{SCENE_HAND_ORNAMENT_2, Way::Back, "LevelScreen"}}) {
        SCOPED_TRACE(std::to_string(c.level) + " to " + c.target);
        whichLevel = c.level;
        // The levels in the table are scene ids too, so one number serves for both.
        enter(static_cast<SceneId>(c.level));
        DesignCycleScene* s = cycling();
        if (c.way == Way::Back) {
            ok("back");
        } else if (c.way == Way::Menu) {
            tapNode(s->menuButton());
        } else {
            auto* g = dynamic_cast<Gajra*>(s);
            // The cast gives null for the ornaments, and the icon is then taken from the
            // HandOrnament on the screen.
            tapNode(g ? g->cookIcon() : screen<HandOrnament>()->cookIcon());
        }
        ASSERT_TRUE(waitFor("LoadingScreen"));
        EXPECT_TRUE(waitFor(c.target, 10.0));
    }
}

// Also the wide window: there the garland's column closes up so that tool 4 stays on the screen.
TEST_F(OrnamentTest, EveryControlLiesInsideTheScreenAndAnswersATapOnItsMiddle) {
    struct SceneCase {
        int level;
        const char* tool;  // the tools' picture pattern
    };
    // The order must match the scene's button(i) indices, because the loop below uses the same i
    // for the picture and for the button.
    constexpr std::array<const char*, 3> kButtons = {"setting_Menu.png", "setting_next.png", "CookIcon.png"};
    for (const Window& win : kAllWindows) {
        launchFresh(windowed(win));
        // Locks must be opened again for each window because the launch above starts fresh; a tool
        // still locked would ask for a video instead of changing its piece.
        openLocks();
        for (const SceneCase& sc :
             {SceneCase{SCENE_GAJRA, "G_PanelTool"}, SceneCase{SCENE_HAND_ORNAMENT, "HO_PanelTool"},
              SceneCase{SCENE_HAND_ORNAMENT_2, "LO_PanelTool"}}) {
            std::vector<std::string> controls(kButtons.begin(), kButtons.end());
            for (int t = 1; t <= 4; ++t) controls.push_back(sc.tool + std::to_string(t) + ".png");
            for (size_t i = 0; i < controls.size(); ++i) {
                SCOPED_TRACE(std::string(win.name) + " scene " + std::to_string(sc.level) + " " + controls[i]);
                whichLevel = sc.level;
                // Entered anew for each control, since a pressed button closes the gate and starts
                // leaving the scene, which would spoil the next tap.
                enter(static_cast<SceneId>(sc.level));
                const eng::Rect box = boxOf(node(controls[i]));
                EXPECT_TRUE(inside(box, designArea(win))) << str(box);
                tapAt(box.getMidX(), box.getMidY());
                // Long enough for the press to show, yet short enough that the button is still
                // shrunk and the scene has not been left.
                waitSec(0.1);
                DesignCycleScene* s = cycling();
                if (i < kButtons.size()) {
                    EXPECT_FALSE(gateOpen(s->menuButton()));
                    EXPECT_LT(s->button(i)->getScaleX(), 1.f) << "the button presses";
                } else {
                    // The tools follow the three buttons in the list, so i = 3 is tool 1 and i = 6
                    // is tool 4.
                    const int t = static_cast<int>(i - kButtons.size()) + 1;
                    EXPECT_EQ(s->piece(t)->getTag(), 2) << "the tool changes its piece";
                    EXPECT_TRUE(gateOpen(s->menuButton()));
                }
            }
        }
    }
}

}  // namespace
