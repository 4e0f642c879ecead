// The random-input soak: the game headless, driven by a seeded stream of taps, drags, Back keys,
// host Back, video endings, trips to the background and connectivity flips. Taps and drags aim
// mostly at what the running scene draws, so every screen a player can reach gets reached
// without a list of screens or buttons. The run stops at the first fault: a loading screen that
// stays, a scene that stops answering touches, a store rule broken (StoreCheck.h). Crashes and
// sanitizer reports end the process; they print the seed and the event too.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace soak {

struct SoakConfig {
    uint64_t seed = 1;                  // the whole run follows from it
    long events = 50000;                // how many events to carry out
    std::filesystem::path saveDir;      // the save directory (kept across relaunches)
    int startStars = 30;                // stars a new install is given, so the paid screens are in reach
    bool relaunches = true;             // now and then the game is closed and started again
    std::function<void()> onFlush;      // called after each store flush, launches included, or none
    std::function<void(long)> onEvent;  // called after each event with its number, or none
};

struct SoakReport {
    std::string failure;                   // "" when the run was clean
    long events = 0;                       // events carried out
    long launches = 0;                     // launches on the save directory
    double virtualSec = 0;                 // virtual time played, over every launch
    double wallSec = 0;                    // real time the run took
    std::map<std::string, long> screens;   // screen class -> events that ended on it
    std::map<std::string, long> warnings;  // warning and error log lines -> how often
    std::string stored;                    // the store at the end (StoreCheck's canonical text)
};

// The longest a loading screen may stay, and the longest a scene may go without answering a
// touch, in seconds of virtual time in the foreground.
inline constexpr double kLoadingLimitSec = 5.0;
inline constexpr double kUnansweredLimitSec = 60.0;

// Runs the soak. A failure names the seed and the event it happened at.
SoakReport runSoak(const SoakConfig& config);

// The class of the running screen, as the scene dump's "running" names it ("" when none).
std::string runningScreen();

// How to run the same events again (the environment the soak test reads).
std::string replayHint(uint64_t seed, long events);

}  // namespace soak
