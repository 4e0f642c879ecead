/*
 * Checks in which frame a node's timers, updates and actions run, by stepping the director with
 * frames(n) and comparing call counts, frame numbers or a log of names. The expected values rest
 * on a step of 1/60 s: 0.1 s is 6 frames, and 30 frames add up to 0.5 s. Callbacks write to locals
 * of the test body by reference, so those locals must outlive the stepping. Tests that walk a
 * table of cases reset the director and run a new scene for each case.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/DirectorImpl.h"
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
    // The repeat count is the number of calls after the first: 2 gives three calls, 0 gives one. A
    // delay takes the place of the first interval, so 0.2 s then 0.1 s fires at frames 12, 18 and
    // 24, while an interval of 0.1 s without a delay first fires at frame 6.
    const Case cases[] = {
        {"once after 0.1 s", 0.f, 0.1f, 0, {6}},
        {"every 0.1 s, 3 calls", 0.1f, 0.f, 2, {6, 12, 18}},
        {"after 0.2 s then every 0.1 s", 0.1f, 0.2f, 2, {12, 18, 24}},
        {"every frame, 4 calls", 0.f, 0.f, 3, {1, 2, 3, 4}},
        {"every 0.25 s forever", 0.25f, 0.f, -1, {15, 30}},
    };
    for (const Case& c : cases) {
        // The reset puts the frame count back, so the first step of this case is frame 1; a count
        // left by the case before would shift the numbers compared.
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
    n->schedule(
        [&](float) {
            ++self;
            n->unschedule("self");
        },
        0.f, "self");
    n->schedule([&](float) { ++other; }, 0.f, "other");
    n->scheduleOnce(
        [&](float) {
            ++killer;
            n->unschedule("other");
        },
        0.1f, "killer");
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
    // The function captures itself by reference, so it must live until its last call. It gives its
    // key a new timer while the old one is still in its callback; ending the old one must not take
    // the new one along, or the calls would stop at {6}.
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
    // The timer ran through both stretches of 30 frames: unscheduleUpdate stops update() and
    // leaves the node's timers alone.
    EXPECT_EQ(calls, 60);
    // Removed with cleanup: its timers die with it, and it is freed at the end of the frame.
    bool gone = false;
    Probe* p = Probe::create(&gone);
    scene->addChild(p);
    int probeCalls = 0;
    p->schedule([&](float) { ++probeCalls; }, 0.f, "each");
    frames(2);
    p->removeFromParent();
    // The node may still be read here, as no frame has ended since the removal; after the next
    // frames the checks use the locals alone.
    EXPECT_FALSE(p->isScheduled("each"));
    frames(2);
    EXPECT_EQ(probeCalls, 2);
    EXPECT_TRUE(gone);
}

TEST_F(SchedulerTest, PausedNodeAndDirectorStandStill) {
    Node* n = addNode();
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 0.f, "each");
    // 60 units in 1 s is one unit a frame, so the last 10 frames move the node by 10; the 20
    // paused frames must not show up as a jump.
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

// Within a frame every stepped node's actions run, then every update, then every timer; a node
// paused, resumed or given an update by a callback is seen so by each phase that comes after.
TEST_F(SchedulerTest, PhasesSeeWhatEarlierCallbacksOfTheFrameDid) {
    class Logged : public Node {
    public:
        Logged(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
        void update(float) override { log_->push_back(name_ + ".update"); }

    private:
        std::vector<std::string>* log_;
        std::string name_;
    };
    using Op = void (*)(Node * first, Node * second);
    // The op runs inside an action, the first phase of a frame, so its effect on updates and
    // timers already shows in frame 2; frame 3 shows that it lasts.
    struct Case {
        const char* name;
        bool secondUpdates;  // second has an update from the start
        bool secondPaused;   // second is paused from the start
        bool bySecond;       // the op runs in second's action (else first's)
        Op op;
        std::vector<std::string> frame2, frame3;
    };
    const std::vector<std::string> all = {"first.action",  "second.action", "first.update",
                                          "second.update", "first.timer",   "second.timer"};
    // The order of the nodes within a phase matters too. When first pauses second, second's action
    // has yet to come and is missing from frame 2; when second pauses first, first.action is
    // already logged and first loses just its update and timer of that frame.
    const Case cases[] = {
        {"second pauses first after its actions ran",
         true,
         false,
         true,
         [](Node* f, Node*) { f->pause(); },
         {"first.action", "second.action", "second.update", "second.timer"},
         {"second.action", "second.update", "second.timer"}},
        {"first pauses second before anything of it ran",
         true,
         false,
         false,
         [](Node*, Node* s) { s->pause(); },
         {"first.action", "first.update", "first.timer"},
         {"first.action", "first.update", "first.timer"}},
        {"first resumes a paused second", true, true, false, [](Node*, Node* s) { s->resume(); }, all, all},
        {"first gives second an update", false, false, false, [](Node*, Node* s) { s->scheduleUpdate(); }, all, all},
        {"second drops its own update",
         true,
         false,
         true,
         [](Node*, Node* s) { s->unscheduleUpdate(); },
         {"first.action", "second.action", "first.update", "first.timer", "second.timer"},
         {"first.action", "second.action", "first.update", "first.timer", "second.timer"}},
        {"first stops second's actions: its update and timer go on",
         true,
         false,
         false,
         [](Node*, Node* s) { s->stopAllActions(); },
         {"first.action", "first.update", "second.update", "first.timer", "second.timer"},
         {"first.action", "first.update", "second.update", "first.timer", "second.timer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Director::get().reset();
        scene = Scene::create();
        Director::get().runWithScene(scene);
        std::vector<std::string> log;
        Logged* first = new Logged(&log, "first");
        Logged* second = new Logged(&log, "second");
        scene->addChild(first);
        scene->addChild(second);
        Node* actor = c.bySecond ? static_cast<Node*>(second) : first;
        for (Logged* n : {first, second}) {
            const std::string name = n == first ? "first" : "second";
            // The name is logged before the op runs, so the acting node's own line stands whatever
            // the op does. The loop's name is copied, as it ends before the frames are stepped.
            n->runAction(repeatForever(callFunc([&log, name, n, actor, first, second, &c, this] {
                log.push_back(name + ".action");
                if (n == actor && frame() == 2) c.op(first, second);
            })));
            n->schedule([&log, name](float) { log.push_back(name + ".timer"); }, 0.f, "each");
        }
        first->scheduleUpdate();
        if (c.secondUpdates) second->scheduleUpdate();
        if (c.secondPaused) second->pause();
        // Frame 1 runs without the op and its lines are dropped, so the next log holds frame 2
        // alone.
        frames(1);
        log.clear();
        frames(1);
        EXPECT_EQ(log, c.frame2);
        log.clear();
        frames(1);
        EXPECT_EQ(log, c.frame3);
    }
}

// A node with nothing left to step leaves the director's list and comes back when given work;
// one whose timer ends keeps running its actions.
TEST_F(SchedulerTest, NodesLeaveTheStepListWhenIdleAndReturnWithWork) {
    auto listed = [](Node* n) {
        const auto& active = Director::get().impl().active;
        return std::find(active.begin(), active.end(), n) != active.end();
    };
    Node* n = addNode();
    n->runAction(moveBy(0.1f, {60, 0}));
    frames(6);
    EXPECT_FLOAT_EQ(n->getPositionX(), 60.f);
    EXPECT_FALSE(listed(n));
    n->runAction(moveBy(0.1f, {0, 30}));
    int calls = 0;
    // The timer is used up after 3 frames but the move lasts 6, so the node must still be listed
    // halfway and gone after the sixth.
    n->schedule([&](float) { ++calls; }, 0.f, "each", 2);
    EXPECT_TRUE(listed(n));
    frames(3);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(listed(n));
    frames(3);
    EXPECT_FLOAT_EQ(n->getPositionY(), 30.f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(listed(n));
    n->scheduleUpdate();
    EXPECT_TRUE(listed(n));
    n->unscheduleUpdate();
    // Joining the list shows at once, but leaving it is checked after a step.
    frames(1);
    EXPECT_FALSE(listed(n));
}

}  // namespace
