// One frame's update of 10,000 nodes, each running a repeat-forever sequence of three eased steps.
#include <benchmark/benchmark.h>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Util.h"

namespace {

constexpr int kNodes = 10000;
constexpr float kFrameSec = 1.f / 60.f;

void BM_ActionsFrame(benchmark::State& state) {
    eng::Director& d = eng::Director::get();
    d.reset();
    eng::setLogQuiet(true);
    eng::Scene* scene = eng::Scene::create();
    d.runWithScene(scene);
    eng::Node* layer = eng::Node::create();
    scene->addChild(layer);
    for (int i = 0; i < kNodes; ++i) {
        eng::Node* n = eng::Node::create();
        layer->addChild(n);
        // Different lengths so the steps of different nodes end on different frames.
        const float len = 0.2f + 0.001f * static_cast<float>(i % 300);
        n->runAction(eng::repeatForever(eng::sequence(eng::easeBackOut(eng::moveBy(len, {30, 10})),
                                                      eng::easeExponentialIn(eng::scaleTo(len, 1.2f)),
                                                      eng::easeElasticOut(eng::fadeTo(len, 100)))));
    }
    d.mainLoop(kFrameSec);  // the adds and the orphan pool settle
    for (auto _ : state) d.mainLoop(kFrameSec);
    state.counters["actions"] = kNodes;
    state.counters["ns_per_action"] =
        benchmark::Counter(kNodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    d.reset();
}
BENCHMARK(BM_ActionsFrame)->Unit(benchmark::kMillisecond);

// The same frame when only a tenth of the nodes run actions: idle nodes cost nothing.
void BM_ActionsFrameMostlyIdle(benchmark::State& state) {
    eng::Director& d = eng::Director::get();
    d.reset();
    eng::Scene* scene = eng::Scene::create();
    d.runWithScene(scene);
    for (int i = 0; i < kNodes; ++i) {
        eng::Node* n = eng::Node::create();
        scene->addChild(n);
        if (i % 10 == 0)
            n->runAction(eng::repeatForever(eng::sequence(eng::easeBackOut(eng::moveBy(0.3f, {30, 10})),
                                                          eng::easeBackIn(eng::moveBy(0.3f, {-30, -10})))));
    }
    d.mainLoop(kFrameSec);
    for (auto _ : state) d.mainLoop(kFrameSec);
    d.reset();
}
BENCHMARK(BM_ActionsFrameMostlyIdle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
