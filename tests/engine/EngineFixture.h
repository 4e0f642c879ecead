// A clean director for every test: design 768 × 1024, one running scene, a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Node.h"
#include "engine/Util.h"
#include "tests/Harness.h"

namespace enginetest {

constexpr float kFrameSec = 1.f / 60.f;

// A node that tells when its memory is released.
class Probe : public eng::Node {
public:
    static Probe* create(bool* gone) {
        auto* p = new Probe();
        p->gone_ = gone;
        return p;
    }
    ~Probe() override { *gone_ = true; }

private:
    bool* gone_ = nullptr;  // set on destruction
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::get().reset();
        eng::EventLog::get().clear();
        eng::setLogQuiet(true);
        scene = eng::Scene::create();
        eng::Director::get().runWithScene(scene);
    }
    void TearDown() override { eng::Director::get().reset(); }
    // Advances n frames of 1/60 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::get().mainLoop(kFrameSec);
    }
    // A plain node added to the running scene.
    eng::Node* addNode(eng::Node* parent = nullptr) {
        eng::Node* n = eng::Node::create();
        (parent ? parent : scene)->addChild(n);
        return n;
    }
    eng::Scene* scene = nullptr;  // the running scene
};

}  // namespace enginetest
