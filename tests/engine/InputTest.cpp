/*
 * Checks who hears a touch or key, in what order, and what happens when listeners, nodes or scenes
 * go away in between. The fixture's listeners write each phase they hear to one journal, so a test
 * compares a whole conversation at once. A touch is tied together by its id: began asks the
 * listeners from the topmost down, and moved, ended or cancelled then go to those that claimed it.
 * Touches are handed straight to the dispatcher, so frames are run only where a node must be freed
 * or a scene changed.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

class InputTest : public EngineTest {
protected:
    EventDispatcher& dispatcher() { return Director::get().getEventDispatcher(); }
    // A listener on node that writes "<name>:<phase>" to the journal and claims when asked to.
    std::shared_ptr<TouchListener> listen(Node* node, const std::string& name, bool claim, bool swallow) {
        auto l = TouchListener::create();
        l->setSwallowTouches(swallow);
        // Name and claim are captured by copy because the closures live on after listen has
        // returned; the journal is reached through this.
        l->onTouchBegan = [=, this](Touch*) {
            journal.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [=, this](Touch*) { journal.push_back(name + ":moved"); };
        l->onTouchEnded = [=, this](Touch*) { journal.push_back(name + ":ended"); };
        l->onTouchCancelled = [=, this](Touch*) { journal.push_back(name + ":cancelled"); };
        dispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    // Sends one whole touch under id 1. A listener that did not claim at began leaves one entry, a
    // claiming one leaves three.
    void touch() {
        dispatcher().touchBegan(1, {100, 100});
        dispatcher().touchMoved(1, {110, 100});
        dispatcher().touchEnded(1, {110, 100});
    }
    Node* nodeAtZ(int z, Node* parent = nullptr) {
        Node* n = Node::create();
        (parent ? parent : scene)->addChild(n, z);
        return n;
    }
    std::vector<std::string> journal;  // what the listeners heard, in order
};

TEST_F(InputTest, TopmostHearsFirstAndClaimsDecideWhoFollows) {
    struct Case {
        const char* name;
        bool claimLow, swallowLow, claimHigh, swallowHigh;
        std::vector<std::string> expect;
    };
    // Swallowing counts only together with a claim: in the third case the low listener is not even
    // asked, in the fourth the high one lets go and the low one gets the whole touch.
    const Case cases[] = {
        {"nobody claims", false, false, false, false, {"high:began", "low:began"}},
        {"top claims without swallowing",
         true,
         false,
         true,
         false,
         {"high:began", "low:began", "high:moved", "low:moved", "high:ended", "low:ended"}},
        {"top claims and swallows", true, false, true, true, {"high:began", "high:moved", "high:ended"}},
        {"swallowing without a claim hides nothing",
         true,
         false,
         false,
         true,
         {"high:began", "low:began", "low:moved", "low:ended"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        Node* low = nodeAtZ(0);
        Node* high = nodeAtZ(0);  // same z, added later: drawn on top
        auto l1 = listen(low, "low", c.claimLow, c.swallowLow);
        auto l2 = listen(high, "high", c.claimHigh, c.swallowHigh);
        touch();
        EXPECT_EQ(journal, c.expect) << c.name;
        // The nodes take their listeners with them; left in place, they would write into the
        // journal of the next case.
        low->removeFromParent();
        high->removeFromParent();
    }
}

TEST_F(InputTest, PriorityFollowsTheDrawingOrderOfTheWholeGraph) {
    Node* back = nodeAtZ(-1);
    Node* front = nodeAtZ(5);
    Node* mid = nodeAtZ(1);
    Node* frontChildBelow = nodeAtZ(-1, front);  // drawn before front itself
    // Its z of 3 counts only among the children of back. The whole subtree lies at -1, so mid with
    // z 1 is still drawn above it and hears first.
    Node* backChild = nodeAtZ(3, back);
    Node* midChildAtZero = nodeAtZ(0, mid);  // z 0 is drawn after its parent, so it hears first
    // Listeners are added in an order unlike the expected one, so arrival cannot explain the
    // result, and none claims, so each is asked.
    for (auto [n, name] : {std::pair{back, "back"},
                           {front, "front"},
                           {mid, "mid"},
                           {frontChildBelow, "frontBelow"},
                           {backChild, "backChild"},
                           {midChildAtZero, "midChild"}})
        listen(n, name, false, false);
    touch();
    EXPECT_EQ(journal, (std::vector<std::string>{"front:began", "frontBelow:began", "midChild:began", "mid:began",
                                                 "backChild:began", "back:began"}));
}

TEST_F(InputTest, OnlyListenersThatCanHearAreAsked) {
    Node* on = nodeAtZ(0);
    listen(on, "on", false, false);
    // The listeners that must stay silent would claim and swallow, so one asked by mistake would
    // leave its own entry, and one above "on" would silence it as well.
    listen(Node::create(), "detached", true, true);
    Scene* other = Scene::create();
    Node* elsewhere = Node::create();
    other->addChild(elsewhere);
    listen(elsewhere, "otherScene", true, true);
    listen(nodeAtZ(1), "disabled", true, true)->setEnabled(false);
    Node* paused = nodeAtZ(2);
    listen(paused, "paused", true, true);
    paused->pause();
    touch();
    EXPECT_EQ(journal, (std::vector<std::string>{"on:began"}));
    journal.clear();
    dispatcher().setEnabled(false);
    touch();
    EXPECT_TRUE(journal.empty());
    dispatcher().setEnabled(true);
    other->removeAllChildren();
}

TEST_F(InputTest, RemovingListenersDuringDispatchIsSafe) {
    // Three claiming listeners a (top), b, c; during one listener's began some are removed.
    struct Case {
        const char* name;
        int remover;              // whose began removes: 0 = a, 1 = b
        std::vector<int> remove;  // 0 = a, 1 = b, 2 = c
        std::vector<std::string> expect;
    };
    // A listener removed during began hears nothing more, even if it claimed: a removes itself,
    // returns true and still gets no ended. One removed before its turn does not hear began
    // either, as c in the last case.
    const Case cases[] = {
        {"itself", 0, {0}, {"a:began", "b:began", "c:began", "b:ended", "c:ended"}},
        {"an earlier one", 1, {0}, {"a:began", "b:began", "c:began", "b:ended", "c:ended"}},
        {"a later one", 0, {2}, {"a:began", "b:began", "a:ended", "b:ended"}},
        {"two at once", 0, {1, 2}, {"a:began", "a:ended"}},
        {"every one", 1, {0, 1, 2}, {"a:began", "b:began"}},
    };
    const char* names[3] = {"a", "b", "c"};
    for (const Case& c : cases) {
        journal.clear();
        Node* nodes[3] = {nodeAtZ(3), nodeAtZ(2), nodeAtZ(1)};
        std::shared_ptr<TouchListener> ls[3];
        for (int i = 0; i < 3; ++i) ls[i] = listen(nodes[i], names[i], true, false);
        // The closure gets plain pointers because the shared ones are emptied before the touch. A
        // listener that removes itself therefore gives up its last outside reference while its own
        // closure is running, and the dispatcher has to keep it alive until that returns.
        EventListener* raw[3] = {ls[0].get(), ls[1].get(), ls[2].get()};
        ls[c.remover]->onTouchBegan = [&, raw](Touch*) {
            journal.push_back(std::string(names[c.remover]) + ":began");
            for (int i : c.remove) dispatcher().removeEventListener(raw[i]);
            return true;
        };
        for (auto& l : ls) l.reset();  // the nodes hold the only references
        dispatcher().touchBegan(1, {0, 0});
        dispatcher().touchEnded(1, {0, 0});
        EXPECT_EQ(journal, c.expect) << c.name;
        for (Node* n : nodes) n->removeFromParent();
    }
}

TEST_F(InputTest, RemovedNodeStopsHearingItsClaimedTouch) {
    Node* n = nodeAtZ(0);
    listen(n, "n", true, true);
    dispatcher().touchBegan(1, {0, 0});
    n->removeFromParent();
    // The touch was claimed and is still down, but the claim must not outlive the node, so neither
    // moved nor ended may add an entry.
    dispatcher().touchMoved(1, {0, 0});
    dispatcher().touchEnded(1, {0, 0});
    frames(1);  // the node is freed; a later touch must not reach it
    touch();
    EXPECT_EQ(journal, (std::vector<std::string>{"n:began"}));
}

TEST_F(InputTest, KeysReachEveryEnabledKeyboardListener) {
    std::vector<std::string> heard;
    for (const char* name : {"one", "two"}) {
        auto k = KeyboardListener::create();
        // The name is copied because the loop variable is gone by the time a key arrives; heard
        // outlives the call and is shared.
        k->onKeyReleased = [&heard, name](int code) { heard.push_back(name + std::to_string(code)); };
        dispatcher().addEventListenerWithSceneGraphPriority(k, nodeAtZ(0));
    }
    dispatcher().keyReleased(static_cast<int>(KeyCode::Back));
    // A key has no claim, so both hear it. The second listener's node was added later at the same
    // z and lies on top, so it comes first.
    EXPECT_EQ(heard, (std::vector<std::string>{"two6", "one6"}));
}

TEST_F(InputTest, TouchLocationIsInDesignPoints) {
    Director::get().setFrameSize(384, 512);
    Vec2 seen;
    auto l = TouchListener::create();
    l->onTouchBegan = [&](Touch* t) {
        seen = t->getLocation();
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(l, nodeAtZ(0));
    // The frame is half the design size both ways, so x is 100 × 2 = 200 and y, turned to point
    // up, is (512 - 12) × 2 = 1000.
    dispatcher().touchBegan(1, {100, 12});
    EXPECT_EQ(seen, Vec2(200, 1000));
}

}  // namespace

namespace {

TEST_F(InputTest, SceneChangeCancelsClaimedTouchesWhereTheyLastWere) {
    Node* n = nodeAtZ(0);
    auto l = listen(n, "old", true, true);
    Vec2 cancelledAt;
    // Takes the place of the closure that listen set, so it has to write the journal entry itself.
    l->onTouchCancelled = [&](Touch* t) {
        journal.push_back("old:cancelled");
        cancelledAt = t->getLocationInView();
    };
    dispatcher().touchBegan(1, {10, 10});
    dispatcher().touchMoved(1, {30, 40});
    Scene* next = Scene::create();
    Node* m = Node::create();
    next->addChild(m);
    listen(m, "new", true, true);
    // The change comes at the end of the next frame, with the touch still down, and that is when
    // the old scene's listener is cancelled.
    Director::get().replaceScene(next);
    frames(1);
    // The new scene's listener would claim and swallow, but it never heard this touch begin, so
    // the rest must not reach it.
    dispatcher().touchMoved(1, {50, 50});
    dispatcher().touchEnded(1, {50, 50});
    EXPECT_EQ(journal, (std::vector<std::string>{"old:began", "old:moved", "old:cancelled"}));
    // The touch must report its last move, (30, 40), and not (10, 10), where it began.
    EXPECT_EQ(cancelledAt, Vec2(30, 40));
}

}  // namespace
