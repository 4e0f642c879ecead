// The game in a web page: the same application, host activity and frame as the desktop, driven
// by the browser's animation frames. The page (web/page.js) letterboxes the canvas to the shape chosen at launch,
// mounts the save folder on IndexedDB, passes the query string's flags, and calls the entry points below when the page
// is resized, hidden or shown, or goes on- or offline.
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/ResourceArrival.h"
#include "engine/SettingsStore.h"
#include "engine/Util.h"
#include "host/AppRunner.h"
#include "host/Options.h"
#include "host/PageAutomation.h"
#include "host/PointerRouter.h"

namespace host {

namespace {

constexpr const char* kTitle = "Vernolia";
// The page mounts this folder on IndexedDB before the program starts.
constexpr const char* kSaveDir = "/save/";
// The page's flag for the headless host's behaviour (advertisements close at once, videos wait
// for the automation's word), taken out before the program's own flags are read.
constexpr const char* kAutomationFlag = "--automation";
// The page's flag for recording the play (?record), and where it goes: outside the save folder, so
// that the recording is not carried to IndexedDB with every flush; reports are saved inside it.
constexpr const char* kRecordFlag = "--record";
constexpr const char* kPageRecordingDir = "/recording/";
// What the player is told when the browser does not store the progress.
constexpr const char* kSaveTroubleTitle = "Progress not saved";
constexpr const char* kPageSaveTroubleText =
    "The browser did not store your progress, so it cannot be saved just now. Play on: the game keeps trying and "
    "saves as soon as it can.";
// A frame longer than this (a tab that was in the background) is counted as this long.
constexpr double kMaxFrameSec = 0.1;

struct WebGame {
    SDL_Window* window = nullptr;
    std::unique_ptr<AppRunner> app;
    std::unique_ptr<PointerRouter> pointer;
    PageInput input;      // the automation's touches, waiting for their frames
    double lastMs = 0.0;  // when the previous frame began, page milliseconds
};

WebGame* game = nullptr;  // lives as long as the page

void frame() {
    for (SDL_Event e; SDL_PollEvent(&e);) game->pointer->handle(e);
    int w = 0, h = 0;
    SDL_GetWindowSize(game->window, &w, &h);
    game->app->placeGameView({float(w), float(h)});
    game->input.deliverFrame([](Op phase, float x, float y) {
        PointerRouter& p = *game->pointer;
        const eng::Vec2 at = p.inWindow({x, y});
        if (phase == Op::Down) p.down(at);
        if (phase == Op::Move) p.move(at);
        if (phase == Op::Up) p.up(at);
    });
    const double now = emscripten_get_now();
    const double dt = std::clamp((now - game->lastMs) / 1000.0, 0.0, kMaxFrameSec);
    game->lastMs = now;
    game->app->frame(static_cast<float>(dt));
    game->app->renderer()->renderFrame();
    if (game->app->hasEnded()) {
        emscripten_cancel_main_loop();
        EM_ASM(Module.vernoliaEnded && Module.vernoliaEnded());
    }
}

// Every flush is carried to IndexedDB with an empty log beside the file, so that what is copied
// stays the size of the progress.
void syncStore() {
    eng::SettingsStore::get().truncateLog();
    EM_ASM(Module.vernoliaSync && Module.vernoliaSync());
}

void offerDownload(const std::string& path) {
    EM_ASM({ Module.vernoliaDownload&& Module.vernoliaDownload(UTF8ToString($0)); }, path.c_str());
}

// The program's flags, less the page's own; false with a message for a flag a page cannot use.
bool pageOptions(int argc, char** argv, Options& opts, bool& automation, std::string& error) {
    std::vector<std::string> args;
    automation = false;
    bool record = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == kAutomationFlag) {
            automation = true;
        } else if (std::string(argv[i]) == kRecordFlag) {
            record = true;
        } else {
            args.emplace_back(argv[i]);
        }
    }
    if (!parseOptions(args, opts, error)) return false;
    if (opts.headless || !opts.scriptPath.empty() || opts.killAtFlush) {
        error = "a page cannot run headless, read a script file or kill itself; use window.vernolia.run";
        return false;
    }
    if (opts.saveDir.empty()) opts.saveDir = kSaveDir;
    if (record) opts.recordDir = kPageRecordingDir, opts.ownRecording = true;
    opts.page = true;
    return true;
}

void failed(const std::string& why) {
    std::fprintf(stderr, "vernolia: %s\n", why.c_str());
    EM_ASM({ Module.vernoliaFailed&& Module.vernoliaFailed(UTF8ToString($0)); }, why.c_str());
}

int start(int argc, char** argv) {
    Options opts;
    bool automation = false;
    std::string error;
    if (!pageOptions(argc, argv, opts, automation, error)) {
        failed(error);
        return 2;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        failed(std::string("cannot use the canvas: ") + SDL_GetError());
        return 1;
    }
    if (!automation && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        std::fprintf(stderr, "vernolia: no audio (%s)\n", SDL_GetError());
    if (opts.windowWidthPx <= 0)
        opts.windowWidthPx = kDefaultWindowWidthPx, opts.windowHeightPx = kDefaultWindowHeightPx;
    game = new WebGame;
    // Drawn at the device's pixels: the window is in CSS pixels, the canvas behind it in device ones.
    game->window = SDL_CreateWindow(kTitle, 0, 0, opts.windowWidthPx, opts.windowHeightPx,
                                    SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    game->app = std::make_unique<AppRunner>(opts, !automation);
    if (!game->window || !game->app->launch(eng::Renderer::createForWindow(game->window), error)) {
        failed(game->window ? error : std::string(SDL_GetError()));
        return 1;
    }
    game->pointer = std::make_unique<PointerRouter>(*game->app, game->window);
    game->app->hostActivity().setPictureListener(offerDownload);
    eng::SettingsStore::get().setFlushListener(syncStore);
    syncStore();  // what the launch wrote (a visit, a damaged file set aside)
    game->lastMs = emscripten_get_now();
    emscripten_set_main_loop(frame, 0, 0);
    EM_ASM(Module.vernoliaStarted && Module.vernoliaStarted());
    return 0;
}

}  // namespace

}  // namespace host

extern "C" {

// window.vernolia.run: the lines' outputs as JSON ({"outputs": [...], "error": "..."}).
EMSCRIPTEN_KEEPALIVE const char* vernolia_run(const char* text) {
    static std::string answer;  // read by the page before the next call
    if (!host::game) return R"({"outputs":[],"error":"the game is not running"})";
    answer = host::pageRunJson(host::runPageLines(*host::game->app, host::game->input, text));
    return answer.c_str();
}

// The page's letterbox changed: the canvas takes the new size, the frame the game sees follows.
EMSCRIPTEN_KEEPALIVE void vernolia_resize(int widthPt, int heightPt) {
    if (!host::game || widthPt <= 0 || heightPt <= 0) return;
    // The next frame fits the game's view to it (and records the frame size it gives).
    SDL_SetWindowSize(host::game->window, widthPt, heightPt);
}

// window.vernolia.report: the recording so far saved as a report folder under the save folder,
// as {"folder": PATH} or {"error": WHY}; the page offers its files.
EMSCRIPTEN_KEEPALIVE const char* vernolia_report() {
    static std::string answer;  // read by the page before the next call
    std::string error;
    const std::string folder = host::game ? host::game->app->saveReport(error) : std::string();
    if (!host::game) error = "the game is not running";
    answer = folder.empty() ? nlohmann::json{{"error", error}}.dump() : nlohmann::json{{"folder", folder}}.dump();
    return answer.c_str();
}

// The page was hidden (another tab, a minimised window) or shown again.
EMSCRIPTEN_KEEPALIVE void vernolia_visible(int visible) {
    if (!host::game) return;
    host::AppRunner& app = *host::game->app;
    if (!visible) {
        app.userBackground();
    } else if (!app.hostActivity().holdsBackground()) {
        app.userForeground();
    }
}

// The browser refused to store the progress (1; the page tries again, later and later) or took it
// again (0). The player is told once, as of the desktop's passing failures.
EMSCRIPTEN_KEEPALIVE void vernolia_save_trouble(int failing) {
    static bool told = false;
    if (!failing) {
        eng::log("host: the browser stores the progress again; what waited is saved");
        return;
    }
    eng::logError("host: the browser did not store the progress; the page tries again");
    if (told) return;
    told = true;
    eng::messageBox(host::kPageSaveTroubleText, host::kSaveTroubleTitle);
}

// Where the page's download of the game's remaining files stands (the title's own came first):
// 0 more is on its way, 1 `fraction` of it has come, 2 the last try failed and the page tries
// again, 3 everything is there.
EMSCRIPTEN_KEEPALIVE void vernolia_resources(int state, double fraction) {
    eng::ResourceArrival& arrival = eng::ResourceArrival::get();
    switch (state) {
        case 0:
            return arrival.expectMore();
        case 1:
            return arrival.setFraction(fraction);
        case 2:
            eng::logWarning("host: the page could not fetch the game's files; it tries again");
            return arrival.setFailing();
        case 3:
            eng::log("host: the game's remaining files have arrived");
            return arrival.setArrived();
        default:
            eng::logWarning("host: the page sent an unknown resource state %d", state);
    }
}

// navigator.onLine changed.
EMSCRIPTEN_KEEPALIVE void vernolia_online(int online) {
    if (host::game) host::game->app->hostActivity().setOnline(online != 0);
}

}  // extern "C"

int main(int argc, char** argv) { return host::start(argc, argv); }
