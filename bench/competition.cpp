// The competition's heaviest count: 325 points, one delayed sequence each, all made at once on the
// stage's background, with a couple of sixteen items each on the stage. Goal: every headless frame
// of the count well under a millisecond (the count's frames are what the run adds to the stage).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/Router.h"
#include "game/styling/LookState.h"
#include "game/wedding/CompetitionScreen.h"
#include "host/Headless.h"

namespace {

// A couple, 325 against 320: every item of both sides even (320 each), then the tie's 5.
constexpr int kHeaviest = 325;
constexpr int kOpponent = 320;

host::Options options() {
    host::Options o;
    o.seed = 1;
    o.saveDir = (std::filesystem::temp_directory_path() / "vernolia_bench_competition").string();
    return o;
}

// The couple contest on the stage, the intro cut short, a player in every even item.
CompetitionScreen* openCouple(host::HeadlessSession& s) {
    s.frames(4 * 60);  // the loading screen and the title
    for (const LookEntry& e : brideLook()) *e.value = 2;
    WhichMenDressTouch[1] = WhichMenDressTouch[2] = 2;
    whichLevel = SCENE_PHOTO_SHOOT;
    eng::Director::get().replaceScene(createSceneForId(SCENE_COMPETITION));
    s.frames(2);
    for (eng::Node* child : eng::Director::get().getRunningScene()->getChildren()) {
        if (auto* c = dynamic_cast<CompetitionScreen*>(child)) return c;
    }
    return nullptr;
}

// Restarts the player's count of the heaviest total, with nothing else pending on the background.
void restartCount(CompetitionScreen* c) {
    c->background()->stopAllActions();
    c->setScores(kHeaviest, kOpponent);
    c->countScore(CompetitionSide::Player);
}

bool countDone(const CompetitionScreen* c) {
    return c->scoreLabel(CompetitionSide::Player)->getString() == std::to_string(kHeaviest);
}

// One frame of the count, from its first (325 sequences pending) to its last; the count restarts
// whenever it has ended, outside the timing.
void BM_HeaviestCountFrame(benchmark::State& state) {
    host::HeadlessSession s(options());
    CompetitionScreen* c = openCouple(s);
    if (!c) {
        state.SkipWithError("the competition did not open");
        return;
    }
    restartCount(c);
    double slowestMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        s.frames(1);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        slowestMs = std::max(slowestMs, took.count());
        if (countDone(c)) {
            state.PauseTiming();
            restartCount(c);
            state.ResumeTiming();
        }
    }
    state.counters["slowest_ms"] = slowestMs;
}
BENCHMARK(BM_HeaviestCountFrame)->Unit(benchmark::kMicrosecond)->Iterations(3 * (kHeaviest * 3 + 60));

// Starting the count: 325 sequences made at once, and the first frame that steps them all.
void BM_HeaviestCountStart(benchmark::State& state) {
    host::HeadlessSession s(options());
    CompetitionScreen* c = openCouple(s);
    if (!c) {
        state.SkipWithError("the competition did not open");
        return;
    }
    for (auto _ : state) {
        restartCount(c);
        s.frames(1);
    }
}
BENCHMARK(BM_HeaviestCountStart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
