/*
 * Drives actions through the fixture's virtual clock and checks what a node shows after a counted
 * number of frames. A test gives a node an action tree, advances it with frames(n) at 1/60 s a
 * frame, and compares position, opacity, visibility or the number of running actions with values
 * worked out by hand. Many durations are whole frames (0.1 s is 6, 0.5 s is 30), so an action that
 * ends a frame early or late shows up. The last test leaves that rhythm: it feeds uneven steps
 * straight to the Director and compares four nodes with one another.
 */
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/Action.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;
using enginetest::EngineTest;
using enginetest::Probe;

namespace {

class ActionTest : public EngineTest {
protected:
    // The frame number (from 1) at which fn first returns true, or -1 within maxFrames.
    int firstFrameWhen(const std::function<bool()>& fn, int maxFrames = 1000) {
        // A frame is run before fn is asked, so a condition that already holds at the call is
        // still reported as frame 1, not 0.
        for (int f = 1; f <= maxFrames; ++f) {
            frames(1);
            if (fn()) return f;
        }
        // No real frame number equals -1, so an action that never finishes fails the caller's
        // comparison instead of hanging the test.
        return -1;
    }
};

// Between 254 and 255 a truncated opacity has no step to show, so it must read 254 up to the last
// frame and 255 exactly on it. For d 0.5 that means frames 1 to 29 read 254 and frame 30 reads
// 255.
TEST_F(ActionTest, FadeInFrom254KeepsTheGateClosedUntilItsEnd) {
    for (float d : {0.1f, 0.5f, 1.f, 2.5f}) {
        Node* n = addNode();
        n->setOpacity(254);
        n->runAction(fadeIn(d));
        // The added half rounds to the nearest frame, so a product a hair below a whole number
        // does not lose one: 0.1 s gives 6.5, cut to 6, and 2.5 s gives 150.
        const int endFrame = static_cast<int>(d * 60.f + 0.5f);
        for (int f = 1; f < endFrame; ++f) {
            frames(1);
            ASSERT_EQ(n->getOpacity(), 254) << "d " << d << " frame " << f;
        }
        frames(1);
        EXPECT_EQ(n->getOpacity(), 255) << "d " << d;
        EXPECT_EQ(n->getNumberOfRunningActions(), 0);
    }
}

// The half-way value tells truncation from rounding: 255 × 30/60 is 127.5, which rounding up would
// show as 128. The second fade is read one frame before its end, at 100 × 59/60.
TEST_F(ActionTest, InterpolatedOpacityTruncates) {
    Node* n = addNode();
    n->runAction(fadeOut(1.f));
    frames(30);  // half way: 127.5 shows as 127
    EXPECT_EQ(n->getOpacity(), 127);
    Node* m = addNode();
    m->setOpacity(0);
    m->runAction(fadeTo(1.f, 100));
    frames(59);  // 98.33
    EXPECT_EQ(m->getOpacity(), 98);
}

TEST_F(ActionTest, SequenceHandsLeftoverTimeToTheNextStep) {
    struct Case {
        std::vector<float> stepsSec;
        int doneFrame;  // frames of 1/60 s until the last step has finished
    };
    // The expected frame comes from the sum of the steps, not from rounding each one up. Two steps
    // of 0.025 s are 1.5 frames each and 3 together; six of 0.01 s make 0.06 s, or 3.6 frames, so
    // the end falls in frame 4. There a single frame has to finish more than one step.
    const Case cases[] = {
        {{0.15f, 0.15f, 0.15f, 0.15f}, 36},
        {{0.025f, 0.025f}, 3},  // a frame lost between steps would make it 4
        {{0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f}, 4},
        {{0.f, 0.f, 0.5f}, 30},
    };
    for (const Case& c : cases) {
        Node* n = addNode();
        bool done = false;
        std::vector<ActionPtr> steps;
        for (float s : c.stepsSec) steps.push_back(delay(s));
        // The closure takes no time, so it runs in the very frame in which the last delay ends,
        // and doneFrame needs no extra frame for it.
        steps.push_back(callFunc([&] { done = true; }));
        n->runAction(sequence(std::move(steps)));
        EXPECT_EQ(firstFrameWhen([&] { return done; }), c.doneFrame) << c.stepsSec.size() << " steps";
    }
}

// Each move lasts 9 frames. At frame 18 the second has just ended, so y must still be 0; 9 more
// frames bring the third to its end, and the finished sequence must have left the node.
TEST_F(ActionTest, ChainOfMovesLandsExactlyOnItsTotal) {
    Node* n = addNode();
    n->runAction(sequence(moveBy(0.15f, {10, 0}), moveBy(0.15f, {10, 0}), moveBy(0.15f, {0, 10})));
    frames(18);  // 0.3 s: two moves done, the third not begun
    EXPECT_NEAR(n->getPositionX(), 20.f, 1e-3f);
    EXPECT_NEAR(n->getPositionY(), 0.f, 1e-3f);
    frames(9);
    EXPECT_NEAR(n->getPositionY(), 10.f, 1e-3f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

// The move is done at frame 30 while the fade is only half way, at 127. The closure behind the
// spawn must wait for the longer part, so it is still unset there and runs at frame 60.
TEST_F(ActionTest, SpawnRunsPartsTogetherAsLongAsTheLongest) {
    Node* n = addNode();
    bool after = false;
    n->runAction(sequence(spawn(moveTo(0.5f, {100, 0}), fadeOut(1.f)), callFunc([&] { after = true; })));
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 100.f, 1e-3f);
    EXPECT_EQ(n->getOpacity(), 127);
    EXPECT_FALSE(after);
    frames(30);
    EXPECT_EQ(n->getOpacity(), 0);
    EXPECT_TRUE(after);
}

TEST_F(ActionTest, RepeatCountsRoundsAndForeverNeverEnds) {
    Node* n = addNode();
    int rounds = 0, forever = 0;
    n->runAction(repeat(sequence(delay(0.1f), callFunc([&] { ++rounds; })), 3));
    n->runAction(repeatForever(sequence(delay(0.1f), callFunc([&] { ++forever; }))));
    frames(6);
    EXPECT_EQ(rounds, 1);
    // Together with the first 6 this makes 606 frames, or 10.1 s. At 0.1 s a round the endless
    // loop has then run 101 times, a count that would fall short if time were lost between rounds.
    // The counted repeat stopped at 3 and was taken off the node, which leaves one running action.
    frames(600);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(forever, 101);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    // A forever loop of instants runs once a frame, not endlessly.
    int instants = 0;
    n->runAction(repeatForever(callFunc([&] { ++instants; })));
    frames(5);
    EXPECT_EQ(instants, 5);
}

// The delay ends in frame 6, and all three outcomes belong to that same frame: the closure still
// finds its node alive, the second closure is skipped because removal ends the sequence, and the
// memory is released before the frame is over.
TEST_F(ActionTest, ClosureRemovingItsOwnNodeEndsTheSequenceAndFreesAtFrameEnd) {
    bool gone = false, later = false, seenAlive = false;
    Probe* p = Probe::create(&gone);
    scene->addChild(p);
    p->runAction(sequence(delay(0.1f), callFunc([&] {
                              p->removeFromParent();
                              seenAlive = !gone;  // still valid inside the frame
                              p->setPosition(1, 1);
                          }),
                          callFunc([&] { later = true; })));
    frames(6);
    EXPECT_TRUE(seenAlive);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(later);
}

TEST_F(ActionTest, RemoveSelfEndsAFadeSequence) {
    bool gone = false;
    Probe* p = Probe::create(&gone);
    scene->addChild(p);
    p->runAction(sequence(fadeOut(0.2f), removeSelf()));
    // The fade takes 12 frames. After 11 the node must still exist; in the twelfth the fade ends,
    // removeSelf runs with no frame between, and the node is freed at that frame's end.
    frames(11);
    EXPECT_FALSE(gone);
    frames(1);
    EXPECT_TRUE(gone);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(ActionTest, EasedMovesFollowTheirCurvesOnTheVirtualClock) {
    // The references are the curves' closed forms, worked out here in double precision.
    constexpr double kBack = 1.70158, kPi = std::numbers::pi;
    using Wrap = ActionPtr (*)(ActionPtr);
    // A Wrap is a plain function pointer. An ease such as easeElasticOut that also accepts a
    // period does not have that type, so it is called through a lambda, which converts because it
    // captures nothing.
    const struct {
        const char* name;
        Wrap wrap;
        double (*expected)(double t);
    } curves[] = {
        {"elasticIn, usual period", [](ActionPtr a) { return easeElasticIn(std::move(a)); },
         [](double t) { return std::exp2(10 * (t - 1)) * std::cos(2 * kPi * (t - 1) / 0.3); }},
        {"elasticOut, usual period", [](ActionPtr a) { return easeElasticOut(std::move(a)); },
         [](double t) { return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / 0.3); }},
        {"elasticOut, half-length swing", [](ActionPtr a) { return easeElasticOut(std::move(a), 0.5f); },
         [](double t) { return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / 0.5); }},
        {"backIn", easeBackIn, [](double t) { return t * t * ((kBack + 1) * t - kBack); }},
        {"backOut", easeBackOut,
         [](double t) { return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * (t - 1) * (t - 1); }},
        {"exponentialIn", easeExponentialIn, [](double t) { return std::exp2(10 * (t - 1)); }},
        {"exponentialOut", easeExponentialOut, [](double t) { return 1 - std::exp2(-10 * t); }},
        {"sineInOut", easeSineInOut, [](double t) { return (1 - std::cos(kPi * t)) / 2; }},
    };
    // The tolerance of 1e-4 below therefore allows a tenth of a point. The back curves leave the
    // range 0 to 1: backIn at frame 15 (t 0.25) is 0.0625 × (0.675 - 1.702), about -0.064, so the
    // node stands near -64 points.
    constexpr float kDistancePt = 1000.f;  // one point of the move is a thousandth of the curve
    for (const auto& c : curves) {
        Node* n = addNode();
        n->runAction(c.wrap(moveBy(1.f, {kDistancePt, 0})));  // one second: frame k is t = k / 60
        int frame = 0;
        for (int at : {3, 15, 24, 30, 36, 45, 57}) {
            // The listed numbers are absolute frames, so only the difference is advanced: 3, then
            // 12, 9, 6, 6, 9 and 12. Sampling stops at 57, before the end, because some closed
            // forms do not reach 1 there: exponentialOut gives 1 - 1/1024.
            frames(at - frame);
            frame = at;
            const double t = at / 60.0;
            EXPECT_NEAR(n->getPositionX() / kDistancePt, c.expected(t), 1e-4) << c.name << " at t " << t;
        }
    }
}

// An eased action has to finish on its target even where the curve's formula does not. Taken
// literally, exponentialOut would leave x at about 99.902 instead of 100, far outside the
// tolerance of 0.001.
TEST_F(ActionTest, EasedActionsLandOnTheirTargets) {
    using Wrap = ActionPtr (*)(ActionPtr);
    const Wrap wraps[] = {
        [](ActionPtr a) { return easeElasticIn(std::move(a)); },
        [](ActionPtr a) { return easeElasticOut(std::move(a), 0.5f); },
        easeBackIn,
        easeBackOut,
        easeExponentialIn,
        easeExponentialOut,
        easeSineInOut,
        // Easing a sequence eases the whole chain.
        [](ActionPtr a) { return easeBackOut(sequence(delay(0.2f), std::move(a))); },
    };
    for (Wrap w : wraps) {
        Node* n = addNode();
        n->runAction(w(moveTo(0.5f, {100, 40})));
        // The eased sequence needs 0.2 + 0.5 s, which is 42 frames. The other actions are over at
        // frame 30 and must hold their target for the 12 frames that follow.
        frames(42);
        EXPECT_NEAR(n->getPositionX(), 100.f, 1e-3f);
        EXPECT_NEAR(n->getPositionY(), 40.f, 1e-3f);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0);
    }
}

TEST_F(ActionTest, CardinalSplinePassesThroughItsControlPoints) {
    const std::vector<Vec2> pts{{0, 0}, {100, 50}, {200, -30}, {260, 90}, {300, 300}};
    for (float tension : {0.f, 0.5f, 1.f}) {
        Node* n = addNode();
        n->runAction(cardinalSplineTo(2.f, pts, tension));  // half a second per segment
        // Starts at 1 because point 0 is where the node already stands. Tension may bend the path
        // between the points but must not move the points, so all three values are held to the
        // same positions.
        for (size_t k = 1; k < pts.size(); ++k) {
            frames(30);
            EXPECT_NEAR(n->getPositionX(), pts[k].x, 0.05f) << "tension " << tension << " point " << k;
            EXPECT_NEAR(n->getPositionY(), pts[k].y, 0.05f) << "tension " << tension << " point " << k;
        }
    }
}

TEST_F(ActionTest, PropertyActionsReachTheirEnds) {
    Node* n = addNode();
    n->setRotation(350);
    n->runAction(
        spawn(rotateTo(0.5f, 10), scaleTo(0.5f, 2, 3), tintTo(0.5f, {10, 20, 30}), jumpBy(0.5f, {50, 0}, 40, 2)));
    // At 8 of 30 frames the short turn of 20 degrees has covered 5.33, giving 355.33; the long way
    // would be far below 350. Two jumps in 30 frames make arcs of 15, so the first peaks between
    // frames 7 and 8.
    frames(8);
    EXPECT_GT(n->getRotation(), 355.f);  // the short way round, through 360
    EXPECT_GT(n->getPositionY(), 39.f);  // in the air near the top of the first arc
    frames(22);
    // The end is the target as it was given, 10, and not 370, which the turn through 360 would add
    // up to.
    EXPECT_FLOAT_EQ(n->getRotation(), 10.f);
    EXPECT_FLOAT_EQ(n->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(n->getScaleY(), 3.f);
    EXPECT_EQ(n->getColor(), (Color3B{10, 20, 30}));
    EXPECT_NEAR(n->getPositionX(), 50.f, 1e-3f);
    EXPECT_NEAR(n->getPositionY(), 0.f, 1e-3f);
}

// Both moves change one position, so each has to add its own step to what it finds. A move that
// wrote its start plus its progress would wipe out the other's share.
TEST_F(ActionTest, ConcurrentMovesAddUp) {
    Node* n = addNode();
    n->runAction(moveBy(0.5f, {100, 0}));
    n->runAction(moveBy(0.5f, {0, 60}));
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 100.f, 1e-3f);
    EXPECT_NEAR(n->getPositionY(), 60.f, 1e-3f);
}

TEST_F(ActionTest, ActionsWaitForTheRunningSceneAndStopOnRequest) {
    Node* loose = Node::create();
    loose->runAction(moveBy(0.5f, {100, 0}));
    Node* holder = addNode();
    holder->setVisible(false);
    holder->addChild(loose);  // invisible nodes still run their actions
    frames(30);
    EXPECT_NEAR(loose->getPositionX(), 100.f, 1e-3f);

    Node* n = addNode();
    Action* a = n->runAction(moveBy(1.f, {60, 0}));
    a->setTag(7);
    n->runAction(fadeOut(1.f));
    EXPECT_EQ(n->getNumberOfRunningActions(), 2);
    EXPECT_EQ(n->getActionByTag(7), a);
    // Stopping the move half way must leave the node at 30 of its 60 points and let the fade go
    // on. The fade then ends in the next 30 frames, so the node has no action left when the last
    // move is added.
    frames(30);
    n->stopActionByTag(7);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 30.f, 1e-3f);
    n->runAction(moveBy(1.f, {60, 0}));
    // No frame has run since the move was added, so stopping it must leave x at 30 as well.
    n->stopAllActions();
    frames(10);
    EXPECT_NEAR(n->getPositionX(), 30.f, 1e-3f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

// The closure fires in frame 6. The other node comes later in the scene, so its new move could
// still be stepped in that frame, which must not happen: x stays 0, and frame 7 brings the first
// 60/60 = 1 point.
TEST_F(ActionTest, ActionStartedByAClosureStepsFromTheNextFrame) {
    Node* n = addNode();
    Node* other = addNode();
    n->runAction(sequence(delay(0.1f), callFunc([&] { other->runAction(moveBy(1.f, {60, 0})); })));
    frames(6);
    EXPECT_FLOAT_EQ(other->getPositionX(), 0.f);
    frames(1);
    EXPECT_NEAR(other->getPositionX(), 1.f, 1e-3f);
}

TEST_F(ActionTest, InstantsShowHideAndBlinkRestoresVisibility) {
    Node* n = addNode();
    n->runAction(sequence(hide(), delay(0.1f), show()));
    frames(1);
    EXPECT_FALSE(n->isVisible());
    // The hide took no time, so the delay of 6 frames counts from the first one and show runs at
    // frame 6.
    frames(5);
    EXPECT_TRUE(n->isVisible());
    n->runAction(blink(1.f, 4));
    std::vector<bool> seen;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        seen.push_back(n->isVisible());
    }
    EXPECT_NE(std::count(seen.begin(), seen.end(), false), 0);
    EXPECT_TRUE(n->isVisible());
}

// A node's first action is stepped through its running leaf on the frames where that leaf does
// not end; any other slot goes through every level. The two must never differ, also when the
// first slot is stopped or finishes and another action moves into it.
TEST_F(ActionTest, FirstActionSteppedThroughItsLeafMatchesTheFullStep) {
    using Make = std::function<ActionPtr(int* calls)>;
    // The first tree loops for good, with a round of 0.21 + 0.13 + 0.3 + 0.05 = 0.69 s. The second
    // takes 0.3 + 0.25 + 0.4 = 0.95 s a round and ends after four, so the frames after its end are
    // compared too. Each closure counts into the int it is given, one per node.
    const Make trees[] = {
        [](int* calls) {
            return repeatForever(sequence(easeBackOut(moveBy(0.21f, {30, 10})), easeExponentialIn(scaleTo(0.13f, 1.2f)),
                                          easeElasticOut(fadeTo(0.3f, 100)), delay(0.05f),
                                          callFunc([calls] { ++*calls; })));
        },
        [](int* calls) {
            return repeat(sequence(easeSineInOut(sequence(moveBy(0.1f, {5, 0}), rotateBy(0.2f, 40))),
                                   spawn(moveBy(0.15f, {0, 7}), fadeOut(0.25f)), callFunc([calls] { ++*calls; }),
                                   easeBackIn(easeBackOut(moveTo(0.4f, {3, 4})))),
                          4);
        },
    };
    // The steps are uneven on purpose: 0.25 s is longer than some of the leaves, so one frame
    // crosses from leaf to leaf, and 0 s is a frame in which no time passes. One pass through the
    // list is about 0.374 s, so 400 frames cover some 21 s.
    const float dts[] = {1.f / 60.f, 1.f / 30.f, 0.0071f, 0.25f, 1.f / 60.f, 0.f, 0.05f};
    for (size_t t = 0; t < std::size(trees); ++t) {
        // alone: its first slot; behind: always its second; freed: moves into the first slot
        // when the action before it is stopped; after: when the one before it ends.
        int calls[4] = {};
        Node* alone = addNode();
        Node* behind = addNode();
        Node* freed = addNode();
        Node* after = addNode();
        alone->runAction(trees[t](&calls[0]));
        behind->runAction(delay(1000.f));
        behind->runAction(trees[t](&calls[1]));
        freed->runAction(delay(1000.f))->setTag(7);
        freed->runAction(trees[t](&calls[2]));
        after->runAction(delay(0.3f));
        after->runAction(trees[t](&calls[3]));
        for (int f = 0; f < 400; ++f) {
            // About 2.2 s have passed by then, so the second tree is in its third round and
            // changes slot in the middle of its work. The delay on the after node ends much
            // earlier, in the fourth frame, when the steps add up to 0.307 s.
            if (f == 40) freed->stopActionByTag(7);
            eng::Director::get().mainLoop(dts[f % std::size(dts)]);
            for (int i = 1; i < 4; ++i) {
                Node* other = std::array<Node*, 4>{alone, behind, freed, after}[static_cast<size_t>(i)];
                // Compared for equality, without a tolerance: both ways of stepping must do the
                // same arithmetic, and a small difference would already mean that they have
                // parted.
                ASSERT_EQ(other->getPosition(), alone->getPosition())
                    << "tree " << t << " node " << i << " frame " << f;
                ASSERT_EQ(other->getScaleX(), alone->getScaleX()) << "tree " << t << " node " << i << " frame " << f;
                ASSERT_EQ(other->getOpacity(), alone->getOpacity()) << "tree " << t << " node " << i << " frame " << f;
                ASSERT_EQ(other->getRotation(), alone->getRotation())
                    << "tree " << t << " node " << i << " frame " << f;
                ASSERT_EQ(calls[i], calls[0]) << "tree " << t << " node " << i << " frame " << f;
            }
        }
        // Guards against a comparison that passes because nothing moved: at least two rounds must
        // have finished.
        EXPECT_GT(calls[0], 1) << "tree " << t;
        // The 1000 s delay still holds the first slot of the behind node, hence one action more,
        // whether the tree is still running (2 against 1) or has ended (1 against 0).
        EXPECT_EQ(behind->getNumberOfRunningActions(), alone->getNumberOfRunningActions() + 1) << "tree " << t;
    }
}

}  // namespace
