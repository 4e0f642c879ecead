#include <string>
#include <vector>

#include "engine/Action.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;
using enginetest::EngineTest;
using enginetest::Probe;

namespace {

class SchedulerTest : public EngineTest {
protected:
    // Frame numbers (from 1) at which calls were made, over n frames.
    int frame() const { return static_cast<int>(Director::get().getFrameCount()); }
};

TEST_F(SchedulerTest, OnceIntervalAndRepeatFireOnTheirFrames) {
    struct Case {
        const char* name;
        float intervalSec, delaySec;
        int repeat;
        std::vector<int> expect;  // frames of the calls within 40 frames
    };
    const Case cases[] = {
        {"once after 0.1 s", 0.f, 0.1f, 0, {6}},
        {"every 0.1 s, 3 calls", 0.1f, 0.f, 2, {6, 12, 18}},
        {"after 0.2 s then every 0.1 s", 0.1f, 0.2f, 2, {12, 18, 24}},
        {"every frame, 4 calls", 0.f, 0.f, 3, {1, 2, 3, 4}},
        {"every 0.25 s forever", 0.25f, 0.f, -1, {15, 30}},
    };
    for (const Case& c : cases) {
        Director::get().reset();
        scene = Scene::create();
        Director::get().runWithScene(scene);
        Node* n = addNode();
        std::vector<int> calls;
        n->schedule([&](float) { calls.push_back(frame()); }, c.intervalSec, "k", c.repeat, c.delaySec);
        frames(40);
        EXPECT_EQ(calls, c.expect) << c.name;
    }
}

TEST_F(SchedulerTest, TimerMayCancelItselfOrAnotherInsideItsCallback) {
    Node* n = addNode();
    int self = 0, other = 0, killer = 0;
    n->schedule([&](float) {
        ++self;
        n->unschedule("self");
    }, 0.f, "self");
    n->schedule([&](float) { ++other; }, 0.f, "other");
    n->scheduleOnce([&](float) {
        ++killer;
        n->unschedule("other");
    }, 0.1f, "killer");
    frames(20);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(killer, 1);
    EXPECT_EQ(other, 6);  // frames 1-6: "other" runs before "killer" in frame 6
    EXPECT_FALSE(n->isScheduled("other"));
    EXPECT_FALSE(n->isScheduled("killer"));
}

TEST_F(SchedulerTest, TimerReschedulingItsOwnKeyStartsAfresh) {
    Node* n = addNode();
    std::vector<int> calls;
    std::function<void(float)> tick = [&](float) {
        calls.push_back(frame());
        if (calls.size() < 3) n->scheduleOnce(tick, 0.1f, "tick");
    };
    n->scheduleOnce(tick, 0.1f, "tick");
    frames(40);
    EXPECT_EQ(calls, (std::vector<int>{6, 12, 18}));
    // Scheduling a key again replaces the earlier timer.
    int a = 0, b = 0;
    n->scheduleOnce([&](float) { ++a; }, 0.1f, "same");
    n->scheduleOnce([&](float) { ++b; }, 0.2f, "same");
    frames(20);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(SchedulerTest, TimersAndUpdatesBelongToTheirNode) {
    class Ticker : public Node {
    public:
        static Ticker* create() { return new Ticker(); }
        void update(float dt) override { seenSec += dt; }
        float seenSec = 0.f;  // sum of update dts
    };
    Ticker* t = Ticker::create();
    scene->addChild(t);
    t->scheduleUpdate();
    int calls = 0;
    t->schedule([&](float) { ++calls; }, 0.f, "each");
    frames(30);
    EXPECT_NEAR(t->seenSec, 0.5f, 1e-4f);
    t->unscheduleUpdate();
    frames(30);
    EXPECT_NEAR(t->seenSec, 0.5f, 1e-4f);
    EXPECT_EQ(calls, 60);
    // Removed with cleanup: its timers die with it, and it is freed at the end of the frame.
    bool gone = false;
    Probe* p = Probe::create(&gone);
    scene->addChild(p);
    int probeCalls = 0;
    p->schedule([&](float) { ++probeCalls; }, 0.f, "each");
    frames(2);
    p->removeFromParent();
    EXPECT_FALSE(p->isScheduled("each"));
    frames(2);
    EXPECT_EQ(probeCalls, 2);
    EXPECT_TRUE(gone);
}

TEST_F(SchedulerTest, PausedNodeAndDirectorStandStill) {
    Node* n = addNode();
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 0.f, "each");
    n->runAction(moveBy(1.f, {60, 0}));
    n->pause();
    frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(n->getPositionX(), 0.f);
    n->resume();
    Director::get().pause();
    frames(10);
    EXPECT_EQ(calls, 0);
    Director::get().resume();
    frames(10);
    EXPECT_EQ(calls, 10);
    EXPECT_NEAR(n->getPositionX(), 10.f, 1e-3f);
}

}  // namespace
