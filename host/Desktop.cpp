#include "host/Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/Util.h"
#include "host/AppRunner.h"
#include "host/PointerRouter.h"
#include "host/ScriptRunner.h"

namespace host {

namespace {

constexpr const char* kTitle = "Vernolia";
// A frame longer than this (a stall, a drag of the window) is counted as this long.
constexpr double kMaxFrameSec = 0.1;
// The share of the display a default window takes.
constexpr float kDisplayShare = 0.9f;

// The default window: portrait 3:4 (the tablet design), as large as the display allows.
void fitToDisplay(int& w, int& h) {
    SDL_Rect usable{0, 0, kDefaultWindowWidthPx, kDefaultWindowHeightPx};
    SDL_GetDisplayUsableBounds(0, &usable);
    defaultDesktopWindow(usable.w, usable.h, kDisplayShare, w, h);
}

class DesktopLoop {
public:
    DesktopLoop(AppRunner& app, SDL_Window* window) : app_(app), window_(window) {}

    // True while there are frames to make: the window is open and the game has not ended.
    bool running() const { return !quit_ && !app_.hasEnded(); }

    // One frame on the real clock: the window's events, the game's step by the time since the
    // last frame, a few pictures decoded ahead of their first draw, drawing and presenting, then
    // the wait that keeps to 60 fps.
    void frame() {
        const auto start = std::chrono::steady_clock::now();
        for (SDL_Event e; SDL_PollEvent(&e);) handle(e);
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        app_.placeGameView({float(w), float(h)});
        const double dt = std::min(kMaxFrameSec, std::chrono::duration<double>(start - last_).count());
        last_ = start;
        app_.frame(static_cast<float>(dt));
        // Before drawing: a picture decoded now is ready for this frame. After drawing the
        // present may wait for the display, and the idle time would be spent there.
        eng::TextureCache::get().decodePending(eng::kPreloadBudgetSec, app_.renderer());
        app_.renderer()->renderFrame();
        app_.countFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        pace(start);
    }

    void run() {
        while (running()) frame();
    }

    // A script's touch phase at a point of the game's view, as the mouse would give it there.
    void scriptTouch(Op phase, float x, float y) {
        const eng::Vec2 at = pointer_.inWindow({x, y});
        if (phase == Op::Down) pointer_.down(at);
        if (phase == Op::Move) pointer_.move(at);
        if (phase == Op::Up) pointer_.up(at);
    }

    // A script's frames on the real clock: n/60 s of the window's own frames, and at least one.
    void runFor(int frames) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(frames / 60.0);
        if (frames > 0 && running()) frame();
        while (running() && std::chrono::steady_clock::now() < end) frame();
    }

private:
    // Saves the play so far as a report folder and tells the player where it is.
    void report() {
        std::string error;
        const std::string dir = app_.saveReport(error);
        HostActivity& host = app_.hostActivity();
        if (dir.empty()) return host.notify("No report saved: " + error, eng::LogLevel::Error);
        host.notify("Report saved to " + dir);
    }

    // Vsync paces a real display; without it (software drawing) the loop still keeps to the
    // game's animation interval (60 fps).
    static void pace(std::chrono::steady_clock::time_point frameStart) {
        const double frameSec = eng::Director::get().getAnimationInterval();
        const double used = std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count();
        if (used < frameSec) SDL_Delay(static_cast<Uint32>((frameSec - used) * 1000.0));
    }

    void handle(const SDL_Event& e) {
        pointer_.handle(e);
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                window(e.window);
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat) keyDown(e.key.keysym.sym);
                break;
            default:
                break;
        }
    }

    void window(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                app_.userBackground();
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                if (!app_.hostActivity().holdsBackground()) app_.userForeground();
                break;
            default:
                break;
        }
    }

    // The window's own keys: F11 full screen, F9 the connectivity answer, F12 a report of the play.
    void keyDown(SDL_Keycode key) {
        if (key == SDLK_F12) {
            report();
        } else if (key == SDLK_F11) {
            const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else if (key == SDLK_F9) {
            HostActivity& host = app_.hostActivity();
            host.setOnline(!host.isOnline());
            host.notify(host.isOnline() ? "Connectivity: online" : "Connectivity: offline");
        }
    }

    AppRunner& app_;
    SDL_Window* window_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();  // the last frame's start
    bool quit_ = false;                                                              // the window was closed
    PointerRouter pointer_{app_, window_};  // the mouse, the first finger and the Back key
};

// Plays until the window closes, or carries out the script on the real clock and then ends.
int play(AppRunner& app, SDL_Window* window, std::istream* script) {
    DesktopLoop loop(app, window);
    if (!script) {
        loop.run();
        return 0;
    }
    ScriptRunner runner(
        app, std::cout, [&loop](int n) { loop.runFor(n); },
        [&loop](Op phase, float x, float y) { loop.scriptTouch(phase, x, y); });
    return runner.runStream(*script, std::cerr);
}

}  // namespace

int runDesktop(Options opts, std::istream* script) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "vernolia: cannot open a window (%s). Without a display, try `make tour`.\n",
                     SDL_GetError());
        return 1;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) eng::log("host: no audio (%s); playing silently", SDL_GetError());
    if (opts.windowWidthPx <= 0) fitToDisplay(opts.windowWidthPx, opts.windowHeightPx);
    SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opts.windowWidthPx,
                                          opts.windowHeightPx, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window) {
        std::fprintf(stderr, "vernolia: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_GetWindowSize(window, &opts.windowWidthPx, &opts.windowHeightPx);
    // The window always keeps its play (of the game), so that a player who meets a fault can save
    // a report.
    opts.ownRecording = opts.recordDir.empty() && !opts.demo;
    int status = 0;
    {
        AppRunner app(opts, true);
        std::string error;
        if (app.launch(eng::Renderer::createForWindow(window), error)) {
            status = play(app, window, script);
            if (opts.stats) std::cout << "vernolia: " << app.runStats().line() << '\n' << std::flush;
        } else {
            std::fprintf(stderr, "vernolia: %s\n", error.c_str());
            status = 1;
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

}  // namespace host
