/*
 * Carries one play from launch to teardown. Launch settles the save folder, fills the engine's
 * process-wide singletons, then makes the renderer, the host activity, the recording, the store
 * and the application, in an order where later steps lean on earlier ones; the destructor undoes
 * this largely in reverse. While the play runs, input is written to the recorder and then handed
 * to the event dispatcher. Background changes meet in one pair of methods, whether the player or
 * the host asks for them, and a shared flag drops repeats.
 */
#include "host/AppRunner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/HostCalls.h"
#include "engine/Renderer.h"
#include "engine/SettingsStore.h"
#include "engine/Sound.h"
#include "engine/Texture.h"
#include "engine/Util.h"
#include "game/app/GameApp.h"
#include "game/app/NativeEntry.h"
#include "host/DemoApp.h"
#include "host/HostOverlay.h"
#include "host/SceneDump.h"

namespace fs = std::filesystem;

namespace host {

namespace {

constexpr const char* kStoreFile = "settings.sqlite";
// Under the data folder: the window's own recording, and the reports the player saves from it.
constexpr const char* kWindowRecordingDir = "recording/";
constexpr const char* kReportsDir = "reports/";
constexpr int kBackKey = 6;
// The web page's pictures wait here, in its memory, until the page has offered them as downloads.
constexpr const char* kPageDownloadDir = "/downloads/";

// An empty path would become "/", the root of the file system, so callers deal with an empty
// setting before they come here.
std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string homeDir() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) : std::string();
}

// The cast comes before the shift because shifting a 32-bit value by 32 is undefined. The device
// fills the upper half and the clock is mixed over it, so seeds still differ between runs where
// the device repeats its numbers.
uint64_t seedFromClock() {
    std::random_device device;
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return (static_cast<uint64_t>(device()) << 32) ^ static_cast<uint64_t>(ticks);
}

// The local date and time in the strftime format.
std::string localStamp(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Holds the longest stamp in use, 24 characters and the terminator. If a longer format did not
    // fit, strftime would leave the buffer's contents unspecified.
    char buf[64];
    std::strftime(buf, sizeof buf, format, &local);
    return buf;
}

// "Vernolia_20240131_154500": a new gallery picture's name on the desktop.
std::string timestampStem() { return localStamp("Vernolia_%Y%m%d_%H%M%S"); }

// Invalid UTF-8 is replaced instead of throwing. This matters because finishRecording calls it
// from the destructor, where an escaping exception would end the process.
std::string jsonText(const nlohmann::json& j) {
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

eng::EventDispatcher& input() { return eng::Director::get().getEventDispatcher(); }

NativeEntries gameNativeEntries() {
    return {Java_org_mirvane_cpp_AppActivity_callSetRewardedVideoCompleted,
            Java_org_mirvane_cpp_AppActivity_callBackOnKeyBack};
}

}  // namespace

std::string defaultSaveDir() {
    if (char* pref = SDL_GetPrefPath("mirvane", "Vernolia")) {
        // SDL allocates the path it returns, so it is copied before being freed.
        std::string dir = pref;
        SDL_free(pref);
        return withSlash(dir);
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return withSlash(std::string(xdg) + "/Vernolia");
    if (!homeDir().empty()) return withSlash(homeDir() + "/.local/share/Vernolia");
    return withSlash((fs::temp_directory_path() / "Vernolia").string());
}

// One bad measure replaces both, so a width of 800 with a height of 0 gives the default pair and
// not a mixed shape. After this body the seed holds a value, which the later dereferences of it
// rely on.
AppRunner::AppRunner(Options opts, bool interactive) : opts_(std::move(opts)), interactive_(interactive) {
    if (opts_.windowWidthPx <= 0 || opts_.windowHeightPx <= 0) {
        opts_.windowWidthPx = kDefaultWindowWidthPx;
        opts_.windowHeightPx = kDefaultWindowHeightPx;
    }
    // Picked here, so that a recording can say which it was.
    if (!opts_.seed) opts_.seed = seedFromClock();
}

// The order matters. The closing state is dumped while the application and its scene still exist.
// The overlay refers to the host and was attached to the renderer, so it goes before both. The
// director gives up its plain renderer pointer before the renderer is destroyed, and the message
// box handler, which captures this object, is removed while the host is still there. The directory
// lock is a member, so it outlives this body and the closing of the store.
AppRunner::~AppRunner() {
    finishRecording();
    delete app_;
    app_ = nullptr;
    overlay_.reset();
    eng::Director::get().reset();
    eng::Director::get().setRenderer(nullptr);
    renderer_.reset();
    eng::HostCalls::get().clear();
    eng::setMessageBoxHandler(nullptr);
    eng::SettingsStore::get().close();
    if (opts_.killAtFlush) eng::SettingsStore::get().setFlushListener(nullptr);
    eng::SoundPlayer::get().end();
}

bool AppRunner::prepareWritableDir(std::string& error) {
    writableDir_ = withSlash(opts_.saveDir.empty() ? defaultSaveDir() : opts_.saveDir);
    std::error_code ec;
    fs::create_directories(writableDir_, ec);
    // Creating a folder that already exists is no error, so a folder from an earlier run passes.
    // The system's message is added only when there is one.
    if (ec || !fs::is_directory(writableDir_)) {
        error =
            "cannot use '" + eng::printable(writableDir_) + "' as the save directory" + (ec ? ": " + ec.message() : "");
        return false;
    }
    return lock_.acquire(writableDir_, error);
}

void AppRunner::openStore() {
    eng::SettingsStore& store = eng::SettingsStore::get();
    if (opts_.killAtFlush) {
        // The count lives inside the listener. With a limit of 3, flushes one and two return and
        // the third kills the process. SIGKILL runs no exit handlers, so buffered output is
        // written out first. The listener is set before the store opens, so flushes made while
        // opening count too.
        store.setFlushListener([last = *opts_.killAtFlush, flushes = 0]() mutable {
            if (++flushes < last) return;
            std::fflush(nullptr);
            std::raise(SIGKILL);
        });
    }
    store.open(writableDir_ + kStoreFile);
}

HostConfig AppRunner::hostConfig() const {
    HostConfig c;
    c.interactive = interactive_;
    c.online = !opts_.offline;
    c.writableDir = writableDir_;
    // Without a home folder even the desktop falls back to folders inside the save directory, and
    // keeps the default picture naming.
    if (interactive_ && !homeDir().empty()) {
        c.shareDir = homeDir() + "/Pictures/Vernolia/Shared";
        c.galleryDir = homeDir() + "/Pictures/Vernolia";
        c.galleryStem = timestampStem;
    } else {
        c.shareDir = writableDir_ + "share";
        c.galleryDir = writableDir_ + "gallery";
    }
    // Comes last because it overrides whichever folders were chosen above.
    if (opts_.page) {
        // Outside the save folder, so that no copy ever reaches the browser's storage.
        c.shareDir = std::string(kPageDownloadDir) + "share";
        c.galleryDir = std::string(kPageDownloadDir) + "gallery";
        c.galleryStem = timestampStem;
        c.page = true;
    }
    return c;
}

void AppRunner::prepareEngine() {
    eng::Director& d = eng::Director::get();
    // The director, log, host calls and texture cache are singletons that outlive a runner, so
    // whatever an earlier run in this process left is cleared first.
    d.reset();
    eng::EventLog::get().clear();
    eng::HostCalls::get().clear();
    d.setFrameSize(static_cast<float>(opts_.windowWidthPx), static_cast<float>(opts_.windowHeightPx));
    eng::setWritablePath(writableDir_);
    eng::seedRandom(*opts_.seed);
    const char* override = std::getenv("VERNOLIA_RESOURCES");
    eng::TextureCache::get().clear();
    // A variable that is set but empty counts as unset, and the directory fixed at build time is
    // used.
    eng::TextureCache::get().setSearchPaths({override && *override ? override : VERNOLIA_RESOURCE_DIR});
    eng::SoundPlayer::get().setBackend(interactive_ ? eng::createMixerSoundBackend() : eng::createNullSoundBackend());
}

bool AppRunner::launch(std::unique_ptr<eng::Renderer> renderer, std::string& error) {
    if (!prepareWritableDir(error)) return false;
    prepareEngine();
    renderer_ =
        renderer ? std::move(renderer) : eng::Renderer::createHeadless(opts_.windowWidthPx, opts_.windowHeightPx);
    if (!renderer_) {
        error = "cannot make a renderer";
        return false;
    }
    eng::Director::get().setRenderer(renderer_.get());

    HostHooks hooks;
    hooks.enterBackground = [this] { enterBackground(); };
    hooks.enterForeground = [this] { enterForeground(); };
    hooks.endGame = [] { eng::Director::get().end(); };
    hooks.record = [this](const std::string& line) { record(line); };
    hooks.entries = opts_.demo ? demoNativeEntries() : gameNativeEntries();
    // Made even when the host is switched off, because frames and message boxes still go through
    // it; then just its methods stay unregistered.
    host_ = std::make_unique<HostActivity>(hostConfig(), hooks);
    if (!opts_.noHost) host_->registerMethods();
    eng::setMessageBoxHandler(
        [this](const std::string& text, const std::string& title) { host_->showMessageBox(text, title); });
    if (!startRecording(error)) return false;
    // After the message box handler: a store that cannot be written tells the player so.
    openStore();
    if (interactive_) {
        overlay_ = std::make_unique<HostOverlay>(*host_);
        overlay_->attach(*renderer_);
    }

    // Stored in the member before it is started, so the destructor also deletes an application
    // whose start failed.
    app_ = opts_.demo ? createDemoApplication() : createGameApplication();
    app_->initGLContextAttrs();
    if (!app_->applicationDidFinishLaunching()) {
        error = "the application did not start";
        return false;
    }
    recordLaunch();
    return true;
}

// With neither a folder nor the window's own recording asked for, nothing is recorded and that is
// a success. An asked-for recording stops the launch when its folder already holds a play or
// cannot be started. The own recording skips the first check, and a failure to start is logged and
// cleared so that the game still runs.
bool AppRunner::startRecording(std::string& error) {
    const bool own = opts_.ownRecording;
    if (opts_.recordDir.empty() && !own) return true;
    const std::string dir = opts_.recordDir.empty() ? writableDir_ + kWindowRecordingDir : withSlash(opts_.recordDir);
    std::error_code ec;
    if (!own && fs::exists(fs::path(dir) / kPlayFile, ec)) {
        error = "'" + eng::printable(dir) + "' already holds a recording: record into a new or empty folder";
        return false;
    }
    if (recorder_.start(dir, writableDir_, error)) return true;
    if (!own) return false;
    eng::logError("host: the play is not recorded: %s", error.c_str());
    error.clear();
    return true;
}

void AppRunner::recordLaunch() {
    RecordingLaunch l;
    l.windowWidthPx = opts_.windowWidthPx;
    l.windowHeightPx = opts_.windowHeightPx;
    const eng::Size design = eng::Director::get().getWinSize();
    // A design of 1024 by 768 is landscape; a square one counts as portrait.
    l.landscape = design.width > design.height;
    l.seed = *opts_.seed;
    l.offline = opts_.offline;
    l.noHost = opts_.noHost;
    recorder_.line(recordingLine(l));
    recorder_.flush();
}

void AppRunner::finishRecording() {
    // A launch that failed before the application was made has no end state to write.
    if (!recorder_.isRecording() || !app_) return;
    std::string error;
    if (!recorder_.writeEnd(jsonText(dumpScene()), jsonText(dumpSettings()), error))
        eng::logError("host: %s", error.c_str());
}

std::string AppRunner::saveReport(std::string& error) {
    if (!recorder_.isRecording()) {
        error = "no recording runs";
        return "";
    }
    const std::string base = writableDir_ + kReportsDir + localStamp("%Y-%m-%d_%H-%M-%S");
    std::string dir = base;
    std::error_code ec;
    // Two reports in the same second get different folders: the second ends in "_2", the next in
    // "_3". A failing lookup counts as not existing, which ends the loop.
    for (int i = 2; fs::exists(dir, ec); ++i) dir = base + "_" + std::to_string(i);
    std::vector<uint8_t> rgba;
    std::string png;
    int w = 0, h = 0;
    // The screenshot is optional: if any step fails, the picture is left empty and the report is
    // still written.
    if (!renderer_ || !renderer_->readFrame(rgba, w, h) || !eng::encodePng(rgba, w, h, png)) png.clear();
    if (!recorder_.report(dir, jsonText(dumpScene()), jsonText(dumpSettings()), png, error)) return "";
    return dir;
}

// The host goes first, so lines it records during its update stand ahead of this frame in the
// recording, and the game then steps with the host's changes already made.
void AppRunner::frame(float dtSec) {
    host_->update(dtSec);
    recorder_.frame(dtSec);
    eng::Director::get().mainLoop(dtSec);
}

void AppRunner::placeGameView(eng::Size windowPt) {
    if (!renderer_ || windowPt.width <= 0.f || windowPt.height <= 0.f) return;
    const eng::Size px = renderer_->targetSizePx();
    // Taken from the launch size, not the current window, so resizing the window never changes the
    // game's shape.
    const float aspect = float(opts_.windowWidthPx) / float(std::max(1, opts_.windowHeightPx));
    const eng::Rect view = gameViewRect(px, aspect, host_->isBannerShown());
    renderer_->setGameView(view);
    const float ptPerPxX = windowPt.width / px.width, ptPerPxY = windowPt.height / px.height;
    // The renderer's view has y going up in pixels, the window has y going down in points, so the
    // top is measured from the view's upper edge. With a target 1200 pixels high in a window of
    // 600 points, a view from y 100 to 1100 starts at (1200 - 1100) * 0.5 = 50 points and is 500
    // high.
    gameViewPt_ = {view.getMinX() * ptPerPxX, (px.height - view.getMaxY()) * ptPerPxY, view.size.width * ptPerPxX,
                   view.size.height * ptPerPxY};
    resizeFrame(gameViewPt_.size);
}

// The recorder gets the converted point, the dispatcher the view point as it came. Recording first
// keeps the touch ahead of any line that the game's reaction to it adds; the move and end methods
// do the same.
void AppRunner::gameTouchBegan(eng::Vec2 viewPt) {
    const eng::Vec2 at = eng::Director::get().convertToGL(viewPt);
    recorder_.touch("down", at.x, at.y);
    input().touchBegan(0, viewPt);
}

void AppRunner::gameTouchMoved(eng::Vec2 viewPt) {
    const eng::Vec2 at = eng::Director::get().convertToGL(viewPt);
    recorder_.touch("move", at.x, at.y);
    input().touchMoved(0, viewPt);
}

void AppRunner::gameTouchEnded(eng::Vec2 viewPt) {
    const eng::Vec2 at = eng::Director::get().convertToGL(viewPt);
    recorder_.touch("up", at.x, at.y);
    input().touchEnded(0, viewPt);
}

void AppRunner::gameCancelTouches() {
    recorder_.line("touch-cancel");
    input().cancelAllTouches();
}

void AppRunner::gameBack() {
    recorder_.line("back");
    input().keyReleased(kBackKey);
}

// The flag is tested here as well, so a repeated request leaves no second line. The host's own
// hook calls enterBackground directly and writes no such line.
void AppRunner::userBackground() {
    if (background_) return;
    recorder_.line("background");
    enterBackground();
}

void AppRunner::userForeground() {
    if (!background_) return;
    recorder_.line("foreground");
    enterForeground();
}

void AppRunner::resizeFrame(eng::Size framePt) {
    // placeGameView comes through here each time it places the view, so an unchanged size must
    // neither add a line nor set the frame again.
    if (eng::Director::get().getFrameSize() == framePt) return;
    recorder_.line("resize " + exactNumber(framePt.width) + " " + exactNumber(framePt.height));
    eng::Director::get().setFrameSize(framePt.width, framePt.height);
}

void AppRunner::enterBackground() {
    if (background_ || !app_) return;
    // Set before the application is told, so a nested request during its callback returns at once.
    // Held touches are cancelled first, so the game does not go to the background with a touch
    // still open.
    background_ = true;
    eng::Director::get().getEventDispatcher().cancelAllTouches();
    app_->applicationDidEnterBackground();
}

void AppRunner::enterForeground() {
    if (!background_ || !app_) return;
    background_ = false;
    app_->applicationWillEnterForeground();
}

bool AppRunner::hasEnded() const { return eng::Director::get().hasEnded(); }

}  // namespace host
