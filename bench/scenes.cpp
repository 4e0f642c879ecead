// One scene at its busiest moment, frame by frame: the logic's cost (update, actions, timers,
// touches; no drawing), the engine's drawing of each frame, and the same picture sent to SDL by a
// plain loop, one call per quad, on the same SDL renderer. The scene is a file of bench/scenes/:
// an automation script whose lines up to its first `stats` bring the scene to the moment and
// whose lines up to the second are the moment itself.
//
//   bench_scenes logic|software|window SCENE_FILE
//
// prints one JSON object. `software` draws 768 × 1024 with SDL's software renderer as headless
// runs do; `window` opens a 768 × 1024 window with the desktop program's accelerated renderer
// (run it under a display, e.g. xvfb-run) and presents every frame without waiting for vsync.
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/Util.h"
#include "engine/render/SdlRenderer.h"
#include "host/AppRunner.h"
#include "host/FrameStats.h"
#include "host/ScriptRunner.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kW = 768, kH = 1024;

double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

struct SceneScript {
    std::vector<std::string> setup;  // to the moment
    std::vector<std::string> busy;   // the moment
};

bool readScene(const std::string& path, const std::string& dir, SceneScript& out) {
    std::ifstream in(path);
    if (!in) return false;
    int statsSeen = 0;
    for (std::string line; std::getline(in, line);) {
        for (size_t p; (p = line.find("{dir}")) != std::string::npos;) line.replace(p, 5, dir);
        if (line.rfind("stats ", 0) == 0) {
            ++statsSeen;
            continue;
        }
        if (statsSeen == 0) out.setup.push_back(line);
        if (statsSeen == 1) out.busy.push_back(line);
    }
    return statsSeen >= 2 && !out.busy.empty();
}

// The recorded picture drawn the plain way: clear, then one SDL call per quad or triangle with its
// blending set each time, then present (a window) or flush (off screen).
void drawPlain(SDL_Renderer* r, const std::vector<eng::RecordedBatch>& batches, eng::Color4B clear, bool present) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(r);
    for (const eng::RecordedBatch& b : batches) {
        const std::vector<int>& ix = b.indices;
        for (size_t i = 0; i + 2 < ix.size();) {
            const bool quad =
                i + 5 < ix.size() && ix[i + 3] == ix[i] && ix[i + 4] == ix[i + 2] && ix[i + 5] == ix[i] + 3;
            const int first = ix[i], count = quad ? 4 : 3;
            const int local[6] = {0, 1, 2, 0, 2, 3};
            if (b.texture) {
                SDL_SetTextureBlendMode(b.texture, b.blend);
            } else {
                SDL_SetRenderDrawBlendMode(r, b.blend);
            }
            SDL_RenderGeometry(r, b.texture, &b.corners[static_cast<size_t>(first)], count, local, quad ? 6 : 3);
            i += quad ? 6 : 3;
        }
    }
    if (present) {
        SDL_RenderPresent(r);
    } else {
        SDL_RenderFlush(r);
    }
}

struct Figures {
    host::FrameStats logic, draw, plain, frame;
};

class Bench {
public:
    // drawing: each frame is drawn too; presents: the renderer is a window's.
    Bench(host::AppRunner& app, bool drawing, bool presents)
        : app_(app), drawing_(drawing), presents_(presents), runner_(app, echo_) {}

    // The moment's lines with every frame measured; false with a message on a bad line.
    bool run(const std::vector<std::string>& lines, std::string& error) {
        for (const std::string& line : lines) {
            host::Command c;
            if (!host::parseCommand(line, c, error)) return false;
            if (c.op == host::Op::Wait) {
                for (long n = std::lround(c.numbers[0] * 60.f); n > 0; --n) step();
            } else if (c.op == host::Op::Tap) {
                const std::string at = std::to_string(c.numbers[0]) + " " + std::to_string(c.numbers[1]);
                runner_.runLine("down " + at, error);
                step();
                runner_.runLine("up " + at, error);
            } else if (!runner_.execute(c, error)) {
                return false;
            }
        }
        return true;
    }

    host::ScriptRunner& runner() { return runner_; }
    const Figures& figures() const { return figures_; }

private:
    void step() {
        const auto t0 = Clock::now();
        app_.frame(host::kFrameSec);
        const double logic = since(t0);
        figures_.logic.add(logic);
        if (!drawing_) return;
        auto* r = static_cast<eng::SdlRenderer*>(app_.renderer());
        // As the desktop's frame does: a few pictures named but not drawn yet are decoded first.
        const auto tp = Clock::now();
        if (presents_) eng::TextureCache::get().decodePending(eng::kPreloadBudgetSec, r);
        const double preload = since(tp);
        batches_.clear();
        r->recordBatches(&batches_);
        const auto t1 = Clock::now();
        r->renderFrame();
        const double draw = since(t1);
        r->recordBatches(nullptr);
        figures_.draw.add(draw);
        figures_.frame.add(logic + preload + draw);
        const auto t2 = Clock::now();
        drawPlain(r->sdl(), batches_, eng::Director::get().getClearColor(), presents_);
        figures_.plain.add(since(t2));
    }

    host::AppRunner& app_;
    bool drawing_;
    bool presents_;
    std::ostringstream echo_;
    host::ScriptRunner runner_;
    std::vector<eng::RecordedBatch> batches_;
    Figures figures_;
};

int fail(const std::string& why) {
    std::cerr << "bench_scenes: " << why << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: bench_scenes logic|software|window SCENE_FILE");
    const std::string mode = argv[1], path = argv[2];
    if (mode != "logic" && mode != "software" && mode != "window") return fail("unknown mode " + mode);
    const fs::path dir = fs::temp_directory_path() / ("vernolia-bench-scene-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    SceneScript scene;
    if (!readScene(path, dir.string(), scene)) return fail("cannot read two stats lines from " + path);

    eng::setLogQuiet(true);
    SDL_Window* window = nullptr;
    std::unique_ptr<eng::Renderer> renderer;
    std::string rendererName = mode == "logic" ? "none" : "software";
    if (mode == "window") {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail(std::string("no display: ") + SDL_GetError());
        window = SDL_CreateWindow("Vernolia bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kW, kH,
                                  SDL_WINDOW_SHOWN);
        if (!window) return fail(std::string("no window: ") + SDL_GetError());
        renderer = eng::Renderer::createForWindow(window);
        SDL_RendererInfo info{};
        if (!renderer) return fail("no renderer for the window");
        SDL_Renderer* sdl = static_cast<eng::SdlRenderer*>(renderer.get())->sdl();
        // The cost of a frame, not the wait for the display: both loops present without vsync.
        SDL_RenderSetVSync(sdl, 0);
        SDL_GetRendererInfo(sdl, &info);
        rendererName = info.name ? info.name : "?";
    }
    host::Options opts;
    opts.headless = mode != "window";
    opts.seed = 1;
    opts.saveDir = (dir / "save").string();
    opts.windowWidthPx = kW;
    opts.windowHeightPx = kH;
    nlohmann::json out;
    {
        host::AppRunner app(opts, false);
        std::string error;
        if (!app.launch(std::move(renderer), error)) return fail(error);
        Bench bench(app, mode != "logic", mode == "window");
        for (const std::string& line : scene.setup) {
            if (bench.runner().runLine(line, error) != 0) return fail(path + ": " + error);
        }
        // The way there ran without drawing; on screen its frames would have drawn the scene and
        // decoded its pictures. One frame shown and every picture decoded stand for those.
        if (mode != "logic") {
            eng::TextureCache::get().decodePending(1e9, app.renderer());
            app.renderer()->renderFrame();
        }
        if (!bench.run(scene.busy, error)) return fail(path + ": " + error);
        const Figures& f = bench.figures();
        out = {{"scene", fs::path(path).stem().string()},
               {"mode", mode},
               {"renderer", rendererName},
               {"logic", f.logic.json()}};
        if (mode != "logic") {
            out["draw"] = f.draw.json();
            out["plain"] = f.plain.json();
            out["frame"] = f.frame.json();
        }
    }
    if (window) {
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
    fs::remove_all(dir);
    std::cout << out.dump() << '\n';
    return 0;
}
