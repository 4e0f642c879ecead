// Sets up the engine for one run (frame size, writable directory, store, random seed, resources,
// sound, host activity), creates the game or the demo, launches it, steps frames and tears it all
// down again. The desktop loop and the headless session both run the application through this.
#pragma once

#include <memory>
#include <string>

#include "engine/Renderer.h"
#include "host/FrameStats.h"
#include "host/HostActivity.h"
#include "host/Options.h"
#include "host/PlayRecorder.h"
#include "host/SaveDirLock.h"

namespace eng {
class Application;
}

namespace host {

class HostOverlay;

class AppRunner {
public:
    // interactive: the desktop (cards and dialogs, the SDL_mixer sound); else headless.
    AppRunner(Options opts, bool interactive);
    ~AppRunner();
    AppRunner(const AppRunner&) = delete;
    AppRunner& operator=(const AppRunner&) = delete;

    // Prepares the engine and launches the application. A null renderer means headless: a
    // software one of the window's size is made. False with a message on failure.
    bool launch(std::unique_ptr<eng::Renderer> renderer, std::string& error);
    // One frame of dtSec seconds: host cards, then the director.
    void frame(float dtSec);
    // Places the game's view in a window of windowPt points for the coming frames: the launch
    // window's shape, fitted above the banner while it shows (gameViewRect). The renderer draws
    // the game there and the director's frame is the view, so touches are the view's points.
    void placeGameView(eng::Size windowPt);
    // The game's view in window points (y down, from the top left); empty until placed: the whole window.
    const eng::Rect& gameViewPt() const { return gameViewPt_; }

    // Input for the game, recorded when a recording runs. Touch phases at window points (y down).
    void gameTouchBegan(eng::Vec2 viewPt);
    void gameTouchMoved(eng::Vec2 viewPt);
    void gameTouchEnded(eng::Vec2 viewPt);
    // Every claimed touch ends as cancelled (a host card came up during it).
    void gameCancelTouches();
    // The Back key released, as the engine's keyboard delivers it.
    void gameBack();
    // The player sends the application to the background / brings it back (the window's
    // minimise and focus, the page's visibility, a script).
    void userBackground();
    void userForeground();
    // The game's frame takes a new size in points (the view a window or page fits it to),
    // recorded when it changes.
    void resizeFrame(eng::Size framePt);
    // The recording: a line of what was delivered (no-op when none runs).
    void record(const std::string& line) { recorder_.line(line); }
    const PlayRecorder& recorder() const { return recorder_; }
    // Copies the recording so far, the state it reached and a screenshot into a new folder named
    // by date and time under the data folder's "reports/"; its path, or "" with a message.
    std::string saveReport(std::string& error);
    // The launch seed (given, or picked from the clock).
    uint64_t launchSeed() const { return *opts_.seed; }

    // The application goes to the background / comes back (each only once in a row).
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return background_; }

    // Counts one frame's time (seconds) into the whole run's figures and the script's since its
    // last `stats` command.
    void countFrame(double sec) {
        runStats_.add(sec);
        scriptStats_.add(sec);
    }
    const FrameStats& runStats() const { return runStats_; }
    FrameStats& scriptStats() { return scriptStats_; }

    bool hasEnded() const;
    HostActivity& hostActivity() { return *host_; }
    eng::Renderer* renderer() const { return renderer_.get(); }
    const Options& options() const { return opts_; }
    const std::string& writableDir() const { return writableDir_; }

private:
    bool prepareWritableDir(std::string& error);
    void prepareEngine();
    // Opens the settings store of the save directory (and arms --kill-at-flush).
    void openStore();
    HostConfig hostConfig() const;
    // Starts the recording (before the store opens, so it copies the progress the play starts
    // from); false with a message when an asked-for recording cannot start.
    bool startRecording(std::string& error);
    // The recording's first line, once the design orientation is chosen.
    void recordLaunch();
    // Writes the state the play ended in beside the recording.
    void finishRecording();

    Options opts_;
    bool interactive_;         // desktop rather than headless
    std::string writableDir_;  // ends with '/'
    SaveDirLock lock_;         // held while the run lasts
    std::unique_ptr<eng::Renderer> renderer_;
    std::unique_ptr<HostActivity> host_;
    std::unique_ptr<HostOverlay> overlay_;  // desktop only
    eng::Rect gameViewPt_;                  // the game's view in the window, points, y down
    eng::Application* app_ = nullptr;       // owned; deleted before the engine is reset
    bool background_ = false;               // the application is in the background
    FrameStats runStats_;                   // every frame since launch
    FrameStats scriptStats_;                // the frames since the script's last `stats`
    PlayRecorder recorder_;                 // the play as a script, when one is recorded
};

// The per-user data directory (ends with '/'): SDL's preference path, else XDG_DATA_HOME or
// ~/.local/share, under "Vernolia".
std::string defaultSaveDir();

}  // namespace host
