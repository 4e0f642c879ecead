/*
 * Checks how the Director changes scenes: replacing, pushing, popping, fading, and freeing nodes
 * that nothing holds. A request made by a test or a closure takes effect at the end of the frame,
 * so the tests run one frame after it before they look. Watched gives a scene three counters,
 * which show whether its actions, timers and touches go on or stand still, and Probe tells when a
 * node's memory goes.
 */
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Input.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;
using enginetest::EngineTest;
using enginetest::Probe;

namespace {

// A scene with a node that counts frames by an action, a timer and a touch listener.
struct Watched {
    Scene* scene = Scene::create();
    Node* node = Node::create();
    int actionTicks = 0, timerTicks = 0, touches = 0;

    // The closures below capture this, so a Watched must stay at one address and outlive the last
    // frame that runs its scene. The tests therefore create it with new and delete it when they
    // have no more frames to run.
    Watched() {
        scene->addChild(node);
        // The loop takes no time but runs one round a frame, so actionTicks counts frames just as
        // timerTicks does.
        node->runAction(repeatForever(sequence(delay(0.f), callFunc([this] { ++actionTicks; }))));
        node->schedule([this](float) { ++timerTicks; }, 0.f, "tick");
        auto l = TouchListener::create();
        l->onTouchBegan = [this](Touch*) {
            ++touches;
            return true;
        };
        Director::get().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, node);
    }
};

// Began and ended share id 0, so the touch is complete and the next tap starts a new one. A tap
// adds at most one to a Watched's touches, since only began is counted.
void tap() {
    auto& d = Director::get().getEventDispatcher();
    d.touchBegan(0, {10, 10});
    d.touchEnded(0, {10, 10});
}

std::vector<std::string> sceneOps() {
    std::vector<std::string> ops;
    for (const auto& e : EventLog::get().events())
        if (e["kind"] == "scene")
            ops.push_back(e["op"].get<std::string>() + ":" + std::to_string(e["fade"].get<float>()));
    return ops;
}

class DirectorTest : public EngineTest {};

TEST_F(DirectorTest, PushedOverSceneStandsStillAndResumesWhenPopped) {
    Director& d = Director::get();
    auto* a = new Watched;
    d.replaceScene(a->scene);
    // The scene takes over at the end of this frame, too late for its own counters, so the next 10
    // frames give exactly 10.
    frames(1);
    frames(10);
    EXPECT_EQ(a->actionTicks, 10);
    EXPECT_EQ(a->timerTicks, 10);
    auto* b = new Watched;
    d.pushScene(b->scene);
    frames(1);  // the push takes effect at the end of this frame
    EXPECT_EQ(d.getSceneStackDepth(), 2);
    frames(20);
    tap();
    // The frame that carried out the push still ran the old scene, which makes 11; the 20 frames
    // after it must add nothing.
    EXPECT_EQ(a->actionTicks, 11);
    EXPECT_EQ(a->timerTicks, 11);
    EXPECT_EQ(a->touches, 0);
    EXPECT_EQ(b->timerTicks, 20);
    EXPECT_EQ(b->touches, 1);
    d.popScene();
    // The popped scene has this frame, so the one below stays at 11 and reaches 16 after the 5
    // that follow.
    frames(1);
    EXPECT_EQ(d.getRunningScene(), a->scene);
    frames(5);
    tap();
    EXPECT_EQ(a->actionTicks, 16);
    EXPECT_EQ(a->timerTicks, 16);
    EXPECT_EQ(a->touches, 1);
    delete a;
    delete b;
}

TEST_F(DirectorTest, FadeShowsOldThenNewAndBlocksTouches) {
    Director& d = Director::get();
    auto* a = new Watched;
    d.replaceScene(a->scene);
    frames(1);
    auto* b = new Watched;
    d.replaceScene(b->scene, 1.f);
    frames(1);
    EXPECT_TRUE(d.isTransitioning());
    EXPECT_EQ(d.getRunningScene(), b->scene);
    EXPECT_EQ(d.getOutgoingScene(), a->scene);
    std::vector<int> veil;
    for (int f = 0; f < 60; ++f) {
        tap();
        Director::get().getEventDispatcher().keyReleased(6);
        // Entry f is the veil after f frames of the 60-frame fade, so the middle lies at 30: entry
        // 29 is almost black, 5 and 25 lie on the rise, 35 and 55 on the fall.
        veil.push_back(d.getTransitionVeil());
        if (f == 20) {
            EXPECT_EQ(d.getOutgoingScene(), a->scene);
        }
        if (f == 40) {
            EXPECT_EQ(d.getOutgoingScene(), nullptr);  // the old scene left at the middle
        }
        frames(1);
    }
    EXPECT_FALSE(d.isTransitioning());
    EXPECT_EQ(a->touches, 0);
    EXPECT_EQ(b->touches, 0);
    // The veil rises to black at the middle and falls again.
    EXPECT_LT(veil[5], veil[25]);
    EXPECT_GE(veil[29], 240);
    EXPECT_LT(veil[55], veil[35]);
    EXPECT_GT(b->timerTicks, 55);  // the incoming scene runs under the fade
    tap();
    EXPECT_EQ(b->touches, 1);
    // The first entry comes from SetUp, which clears the log before it runs the fixture's own
    // scene.
    EXPECT_EQ(sceneOps(), (std::vector<std::string>{"run:0.000000", "replace:0.000000", "replace:1.000000"}));
    delete a;
    delete b;
}

TEST_F(DirectorTest, ClosureMayReplaceTheRunningSceneSafely) {
    Director& d = Director::get();
    bool oldGone = false;
    Probe* p = Probe::create(&oldGone);
    scene->addChild(p);
    Scene* next = Scene::create();
    bool after = false;
    // The request has to wait for the frame's end: a swap made at once would free the node whose
    // sequence is still running this closure.
    p->runAction(sequence(callFunc([&] { d.replaceScene(next); }), callFunc([&] { after = true; })));
    frames(1);
    EXPECT_TRUE(after);  // the rest of the frame runs against the old scene
    EXPECT_TRUE(oldGone);
    EXPECT_EQ(d.getRunningScene(), next);
}

TEST_F(DirectorTest, OrphansAreFreedAtTheEndOfTheFrame) {
    bool loose = false, kept = false, readded = false;
    Probe::create(&loose);
    scene->addChild(Probe::create(&kept));
    Probe* moved = Probe::create(&readded);
    scene->addChild(moved);
    moved->removeFromParent();
    // With the moved node taken out, child 0 is the kept probe, so the moved one hangs below it
    // and goes with it at the reset.
    scene->getChildren()[0]->addChild(moved);  // re-added before the frame ends: kept
    frames(1);
    EXPECT_TRUE(loose);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(readded);
    Director::get().reset();
    EXPECT_TRUE(kept);
    EXPECT_TRUE(readded);
}

TEST_F(DirectorTest, ShowingTheShownSceneAgainIsRefused) {
    Director& d = Director::get();
    Node* n = Node::create();
    scene->addChild(n);
    d.replaceScene(scene, 0.5f);
    d.pushScene(scene);
    frames(1);
    EXPECT_EQ(d.getRunningScene(), scene);
    EXPECT_EQ(d.getSceneStackDepth(), 1);
    EXPECT_FALSE(d.isTransitioning());
    EXPECT_EQ(scene->getChildren().size(), 1u);  // still alive and whole
    // No frame follows this request, so the reset meets it still waiting.
    d.replaceScene(scene);
    d.reset();  // a scene both running and asked for is deleted once
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsTheGame) {
    Director::get().popScene();
    frames(1);
    EXPECT_TRUE(Director::get().hasEnded());
}

}  // namespace
