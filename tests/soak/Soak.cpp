#include "tests/soak/Soak.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "host/Headless.h"
#include "host/HostActivity.h"
#include "tests/soak/StoreCheck.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define SOAK_SANITIZED 1
#endif

namespace soak {

namespace {

// ---- what a crash prints: kept in plain globals, written with async-signal-safe calls only

uint64_t crashSeed = 0;  // the running soak's seed
long crashEvent = -1;    // the event being carried out, -1 outside a soak

void writeNumber(uint64_t v) {
    char buf[24];
    int n = 0;
    do buf[n++] = static_cast<char>('0' + v % 10);
    while ((v /= 10) != 0);
    for (int i = n - 1; i >= 0; --i) (void)!write(2, &buf[i], 1);
}

void writeText(const char* s) { (void)!write(2, s, std::strlen(s)); }

void tellWhereItDied() {
    if (crashEvent < 0) return;
    writeText("\nsoak: died at event ");
    writeNumber(static_cast<uint64_t>(crashEvent));
    writeText(" of seed ");
    writeNumber(crashSeed);
    writeText(" (replay: SOAK_SEED=");
    writeNumber(crashSeed);
    writeText(" SOAK_EVENTS=");
    writeNumber(static_cast<uint64_t>(crashEvent) + 1);
    writeText(")\n");
}

void onFatalSignal(int sig) {
    tellWhereItDied();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// The sanitizers report a fault themselves and then call the death callback; signals they do
// not catch (an abort from a failed assertion) get a handler of ours.
void armCrashReport() {
    static bool armed = false;
    if (armed) return;
    armed = true;
#ifdef SOAK_SANITIZED
    __sanitizer_set_death_callback(tellWhereItDied);
    std::signal(SIGABRT, onFatalSignal);
#else
    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, onFatalSignal);
#endif
}

// ---- where to aim

// The window shapes a launch picks from: tablet and phone, portrait and landscape. The phone
// windows come up less often: a shared screenshot costs three times the pixels there.
constexpr struct {
    int w, h;
} kWindows[] = {{768, 1024}, {1024, 768}, {768, 1024}, {1024, 768}, {1080, 1920}, {1920, 1080}};

// A drawn element smaller than this share of the screen counts as a control to aim at; larger
// ones are backgrounds and panels, which the taps anywhere cover.
constexpr float kControlShareOfScreen = 0.3f;
constexpr float kLeastControlArea = 16.f;  // square points

bool isDrawnElement(const eng::Node& n) {
    const char* t = n.typeName();
    return std::strcmp(t, "Sprite") == 0 || std::strcmp(t, "Label") == 0 || std::strcmp(t, "ProgressTimer") == 0;
}

// A drawn element to aim at: where it is on the screen, and what it shows.
struct Target {
    eng::Rect box;     // clipped to the screen, design points
    std::string name;  // its picture's file name, or a label's text
};

std::string shownName(const eng::Node& n) {
    if (auto* s = dynamic_cast<const eng::Sprite*>(&n)) return s->getFileName();
    if (auto* l = dynamic_cast<const eng::Label*>(&n)) return "label:" + l->getString();
    return n.typeName();
}

// Every visible drawn element of the node's tree that is control-sized, clipped to the screen.
void collectTargets(const eng::Node& n, const eng::Rect& screen, std::vector<Target>& out) {
    if (!n.isVisible()) return;
    if (isDrawnElement(n) && n.getOpacity() > 0) {
        const eng::Size s = n.getContentSize();
        const eng::Rect box = n.getNodeToWorldTransform().applyRect(eng::Rect(0, 0, s.width, s.height));
        const float x0 = std::max(box.origin.x, screen.origin.x);
        const float y0 = std::max(box.origin.y, screen.origin.y);
        const float x1 = std::min(box.origin.x + box.size.width, screen.origin.x + screen.size.width);
        const float y1 = std::min(box.origin.y + box.size.height, screen.origin.y + screen.size.height);
        const float area = (x1 - x0) * (y1 - y0);
        const float screenArea = screen.size.width * screen.size.height;
        if (x1 > x0 && y1 > y0 && area >= kLeastControlArea && area <= kControlShareOfScreen * screenArea) {
            out.push_back({eng::Rect(x0, y0, x1 - x0, y1 - y0), shownName(n)});
        }
    }
    for (const eng::Node* child : n.getChildren()) collectTargets(*child, screen, out);
}

// ---- the run

// What the next event is, by weight.
enum class Act {
    TapControl,
    TapAnywhere,
    Drag,
    Wait,
    Back,
    HostBack,
    VideoComplete,
    VideoClose,
    Background,
    Foreground,
    Online
};

struct Weighted {
    Act act;
    int weight;
};

// In the foreground: mostly taps and drags on controls.
constexpr Weighted kForeground[] = {
    {Act::TapControl, 500}, {Act::TapAnywhere, 80},   {Act::Drag, 120},      {Act::Wait, 140},      {Act::Back, 40},
    {Act::HostBack, 4},     {Act::VideoComplete, 15}, {Act::VideoClose, 15}, {Act::Background, 20}, {Act::Online, 20},
};
// A rewarded video shows: it ends one way or another, soon.
constexpr Weighted kVideo[] = {
    {Act::VideoComplete, 45}, {Act::VideoClose, 30}, {Act::HostBack, 10},
    {Act::Back, 5},           {Act::Wait, 5},        {Act::Foreground, 5},
};
// The player left the game for a while.
constexpr Weighted kAway[] = {
    {Act::Foreground, 60}, {Act::Wait, 15}, {Act::VideoComplete, 10}, {Act::HostBack, 5}, {Act::TapAnywhere, 10},
};

// How often, per event, the game is closed and started again on the same save directory.
constexpr double kRelaunchChance = 1.0 / 20000;
// Stars topped up at a launch when fewer are left, so the paid screens stay in reach.
constexpr int kTopUpBelowStars = 6;
// How often, in events, every key's type is checked (the balance and the level after each event).
constexpr long kFullCheckEvery = 1000;
// The event log is emptied once it holds this many events (it keeps everything since launch).
constexpr size_t kEventLogCap = 20000;
// How many of the last script lines a failure shows.
constexpr int kRecentKept = 40;
// A purchase may wait this long for its stars to be taken, in virtual seconds.
constexpr double kPaymentGraceSec = 2.0;

class Soak {
public:
    explicit Soak(const SoakConfig& c) : config_(c), rng_(c.seed), ledger_(kPaymentGraceSec) {}

    SoakReport run() {
        const auto start = std::chrono::steady_clock::now();
        crashSeed = config_.seed;
        armCrashReport();
        launch();
        for (long e = 0; e < config_.events && report_.failure.empty(); ++e) {
            crashEvent = e;
            event_ = e;
            step();
            report_.events = e + 1;
            if (config_.onEvent) config_.onEvent(e);
        }
        if (report_.failure.empty()) fullCheck();
        report_.stored = canonical(eng::SettingsStore::get().all());
        report_.virtualSec += eng::Director::get().getTotalTime();
        session_.reset();
        eng::SettingsStore::get().setFlushListener(nullptr);
        crashEvent = -1;
        report_.wallSec = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return report_;
    }

private:
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    bool chance(double p) { return uniform(0, 1) < p; }

    template <size_t N>
    Act pick(const Weighted (&table)[N]) {
        int total = 0;
        for (const Weighted& w : table) total += w.weight;
        int r = std::uniform_int_distribution<int>(0, total - 1)(rng_);
        for (const Weighted& w : table) {
            if ((r -= w.weight) < 0) return w.act;
        }
        return table[0].act;
    }

    void fail(const std::string& what) {
        if (!report_.failure.empty()) return;
        report_.failure = "seed " + std::to_string(config_.seed) + ", event " + std::to_string(event_) + " (" +
                          screen_ + ", " + std::to_string(eng::Director::get().getTotalTime()) +
                          " s virtual): " + what + "\n  replay: " + replayHint(config_.seed, event_ + 1) +
                          "\n  the last events:";
        for (const std::string& line : recent_) report_.failure += "\n    " + line;
        report_.failure += "\n  the last scene changes and host calls:";
        const auto& events = eng::EventLog::get().events();
        int shown = 0;
        for (size_t i = events.size(); i-- > 0 && shown < kRecentKept / 2;) {
            if (events[i]["kind"] != "scene" && events[i]["kind"] != "host") continue;
            report_.failure += "\n    " + events[i].dump();
            ++shown;
        }
    }

    void launch() {
        if (session_) report_.virtualSec += eng::Director::get().getTotalTime();
        session_.reset();
        eng::SettingsStore& store = eng::SettingsStore::get();
        store.setFlushListener(config_.onFlush);  // the launch's own flushes count too
        host::Options opts;
        opts.saveDir = config_.saveDir.string();
        opts.seed = config_.seed * 1000003u + static_cast<uint64_t>(report_.launches);
        const auto& window = kWindows[std::uniform_int_distribution<size_t>(0, std::size(kWindows) - 1)(rng_)];
        opts.windowWidthPx = window.w;
        opts.windowHeightPx = window.h;
        opts.offline = chance(0.2);
        online_ = !opts.offline;
        away_ = false;
        session_ = std::make_unique<host::HeadlessSession>(opts);
        ++report_.launches;
        if (!session_->launchError().empty()) return fail("the launch failed: " + session_->launchError());
        if (store.getIntegerForKey("collectStar") < kTopUpBelowStars && config_.startStars > 0) {
            run("set collectStar int " + std::to_string(config_.startStars));
        }
        ledger_.reset(store.all());
        logSeen_ = 0;
        loadingSec_ = unansweredSec_ = 0;
        wasLoading_ = false;
        lastTime_ = eng::Director::get().getTotalTime();
        screen_ = runningScreen();
        for (const std::string& f : checkStoredKeys(store.all(), true)) fail("after a launch: " + f);
    }

    void run(const std::string& line) {
        if (recent_.size() == static_cast<size_t>(kRecentKept)) recent_.pop_front();
        recent_.push_back(std::to_string(event_) + " @" + std::to_string(eng::Director::get().getTotalTime()) + " " +
                          runningScreen() + ": " + line);
        const std::string error = session_->run(line);
        if (!error.empty()) fail("'" + line + "' failed: " + error);
    }

    bool inBackground() { return session_->hostActivity().isVideoShowing() || away_; }

    std::string pointIn(const eng::Rect& r, float margin) {
        const float x = static_cast<float>(
            uniform(r.origin.x + r.size.width * margin, r.origin.x + r.size.width * (1 - margin) + 1e-3));
        const float y = static_cast<float>(
            uniform(r.origin.y + r.size.height * margin, r.origin.y + r.size.height * (1 - margin) + 1e-3));
        return std::to_string(x) + " " + std::to_string(y);
    }

    // A point on a control (or anywhere when none is drawn). What this visit of the screen has
    // tapped least is the likeliest, so that every control of a screen gets its turn, new popups at once.
    std::string aim(bool anywhere) {
        const eng::Size win = eng::Director::get().getWinSize();
        const eng::Rect screen(0, 0, win.width, win.height);
        targets_.clear();
        if (!anywhere) {
            if (const eng::Scene* scene = eng::Director::get().getRunningScene())
                collectTargets(*scene, screen, targets_);
        }
        if (targets_.empty()) return pointIn(screen, 0.f);
        weights_.clear();
        for (const Target& t : targets_) weights_.push_back(1.0 / (1.0 + aimed_[screen_ + "|" + t.name]));
        const Target& t = targets_[std::discrete_distribution<size_t>(weights_.begin(), weights_.end())(rng_)];
        ++aimed_[screen_ + "|" + t.name];
        return pointIn(t.box, 0.2f);
    }

    void touchEvent(Act act) {
        const size_t before = eng::EventLog::get().events().size();
        if (act == Act::Drag) {
            const std::string from = aim(false), to = aim(chance(0.5));
            run("drag " + from + " " + to + " " + std::to_string(uniform(0.1, 1.0)));
        } else {
            run("tap " + aim(act == Act::TapAnywhere));
        }
        if (answered(before)) unansweredSec_ = 0;
    }

    // Something happened in answer: a sound, a scene change, a host call, a store write.
    static bool answered(size_t since) {
        const auto& events = eng::EventLog::get().events();
        for (size_t i = since; i < events.size(); ++i) {
            if (events[i]["kind"] != "log") return true;
        }
        return false;
    }

    double waitSec() {
        const double r = uniform(0, 1);
        if (r < 0.7) return uniform(0.05, 0.5);
        return r < 0.95 ? uniform(0.5, 3) : uniform(3, 8);
    }

    void carryOut(Act act) {
        switch (act) {
            case Act::TapControl:
            case Act::TapAnywhere:
            case Act::Drag:
                touchEvent(act);
                break;
            case Act::Wait:
                run("wait " + std::to_string(waitSec()));
                break;
            case Act::Back:
                run("back");
                break;
            case Act::HostBack:
                run("host-back");
                break;
            case Act::VideoComplete:
                run("video-complete");
                break;
            case Act::VideoClose:
                run("video-close");
                break;
            case Act::Background:
                away_ = true;
                run("background");
                break;
            case Act::Foreground:
                away_ = false;
                run("foreground");
                break;
            case Act::Online:
                online_ = !online_;
                run(online_ ? "online on" : "online off");
                break;
        }
    }

    void step() {
        if (config_.relaunches && chance(kRelaunchChance)) launch();
        const bool video = session_->hostActivity().isVideoShowing();
        const bool background = inBackground();
        carryOut(video ? pick(kVideo) : away_ ? pick(kAway) : pick(kForeground));
        if (!session_->hostActivity().isVideoShowing() && video) away_ = false;
        if (session_->ended()) return launch();  // the player left the game: it starts again
        watch(background);
    }

    // The checks after each event.
    void watch(bool wasInBackground) {
        const double now = eng::Director::get().getTotalTime();
        const double dt = now - lastTime_;
        lastTime_ = now;
        const std::string screen = runningScreen();
        ++report_.screens[screen];
        const bool foreground = !wasInBackground && !inBackground();
        if (screen != screen_) {
            unansweredSec_ = 0;  // a new screen answered something
            // Each visit gives every control its turn again: counts kept over the whole run let a
            // screen seen often (its way out tapped many times before) starve that way out for
            // new pictures such as the numbers of a later page, and the screen then looks deaf.
            aimed_.clear();
        }
        screen_ = screen;
        if (foreground) unansweredSec_ += dt;
        // Loading time counts from the first event that ends on a loading screen, in the foreground.
        const bool loading = screen.rfind("Loading", 0) == 0;
        if (!loading)
            loadingSec_ = 0;
        else if (foreground && wasLoading_)
            loadingSec_ += dt;
        wasLoading_ = loading;
        if (loadingSec_ > kLoadingLimitSec) fail("the loading screen stayed for " + std::to_string(loadingSec_) + " s");
        if (unansweredSec_ > kUnansweredLimitSec) {
            fail("no touch was answered for " + std::to_string(unansweredSec_) + " s");
        }
        const auto& stored = eng::SettingsStore::get().all();
        for (const std::string& f : checkRanges(stored)) fail(f);
        for (const std::string& f : ledger_.observe(stored, now)) fail(f);
        if (event_ % kFullCheckEvery == 0) fullCheck();
        readLog();
    }

    void fullCheck() {
        for (const std::string& f : checkStoredKeys(eng::SettingsStore::get().all(), true)) fail(f);
    }

    // Counts the warning and error lines, and keeps the log short.
    void readLog() {
        eng::EventLog& log = eng::EventLog::get();
        const auto& events = log.events();
        for (size_t i = logSeen_; i < events.size(); ++i) {
            const auto& e = events[i];
            if (e["kind"] == "log" && e.value("level", "") != "info") ++report_.warnings[e.value("text", "")];
        }
        logSeen_ = events.size();
        if (logSeen_ > kEventLogCap) {
            log.clear();
            logSeen_ = 0;
        }
    }

    SoakConfig config_;
    std::mt19937_64 rng_;                             // every choice of the run
    DecorationLedger ledger_;                         // purchases and their payments
    std::unique_ptr<host::HeadlessSession> session_;  // the running game
    SoakReport report_;
    std::deque<std::string> recent_;               // the last lines carried out, for a failure
    std::vector<Target> targets_;                  // the controls drawn now
    std::vector<double> weights_;                  // how likely each is aimed at
    std::unordered_map<std::string, long> aimed_;  // "screen|picture" -> times aimed at this visit
    std::string screen_;                           // the screen after the last event
    long event_ = 0;                               // the event being carried out
    size_t logSeen_ = 0;                           // events of the log already read
    double lastTime_ = 0;                          // virtual seconds after the last event
    double loadingSec_ = 0;                        // a loading screen has shown this long
    bool wasLoading_ = false;                      // the last event ended on a loading screen
    double unansweredSec_ = 0;                     // no touch was answered for this long
    bool away_ = false;                            // sent to the background by the soak
    bool online_ = true;                           // what connectivity answers
};

}  // namespace

SoakReport runSoak(const SoakConfig& config) { return Soak(config).run(); }

std::string runningScreen() {
    const eng::Scene* scene = eng::Director::get().getRunningScene();
    if (!scene) return "";
    for (const eng::Node* child : scene->getChildren()) {
        if (!child->getClassName().empty()) return child->getClassName();
    }
    return "";
}

std::string replayHint(uint64_t seed, long events) {
    return "SOAK_SEED=" + std::to_string(seed) + " SOAK_EVENTS=" + std::to_string(events) +
           " build-asan/tests/soak_tests --gtest_filter='Soak.RandomInputBreaksNothing/*'";
}

}  // namespace soak
