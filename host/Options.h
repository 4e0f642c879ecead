// The command line of the desktop program and of headless runs.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct Options {
    bool headless = false;   // no window, no audio device, virtual clock
    std::string scriptPath;  // commands to run ("-" = standard input), "" = none
    std::string saveDir;     // writable directory, "" = the per-user data directory
    int windowWidthPx = 0;   // window size the game sees at launch; 0 = default
    int windowHeightPx = 0;
    std::optional<uint64_t> seed;  // random seed; none = one from the clock
    bool offline = false;          // the connectivity query answers false
    bool noHost = false;           // the host activity classes are missing
    bool demo = false;             // the engine-only demo instead of the game
    bool help = false;             // print the usage and exit 0
    bool stats = false;            // print the frame-time figures when the program ends
    std::string recordDir;         // record the play into this folder, "" = none (or the own folder)
    // The program keeps its own recording (the window, the page with ?record): in recordDir, or the
    // data folder's "recording/" when that is empty; replaced at each launch, and a folder that
    // cannot be written leaves the play unrecorded instead of stopping it.
    bool ownRecording = false;
    std::string replayDir;  // play this recording back headless, "" = none
    // Durability tests: the process kills itself (SIGKILL) right after this store flush returns,
    // counting from 1 at launch; none = never.
    std::optional<int> killAtFlush;
    // The web page's program (set by it, not a flag): pictures are offered as downloads.
    bool page = false;
};

// The default headless window (portrait tablet).
constexpr int kDefaultWindowWidthPx = 768;
constexpr int kDefaultWindowHeightPx = 1024;
// The largest window side accepted on the command line.
constexpr int kMaxWindowSidePx = 8192;
// The latest flush --kill-at-flush may name.
constexpr int kMaxKillAtFlush = 1 << 30;

// The desktop's window when none is asked for: portrait 3:4 (the tablet design) inside the given
// share of the usable display. Exactly 3:4, so rounding cannot make it narrower and turn it into a
// phone-shaped window.
void defaultDesktopWindow(int usableWidthPx, int usableHeightPx, float share, int& widthPx, int& heightPx);

// A whole number in [lo, hi], the whole text and nothing else (the command line and script lines).
template <typename T>
bool parseWhole(const std::string& text, T lo, T hi, T& out) {
    T v{};
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || text.empty() || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Parses argv (without the program name). False with a message on a bad command line.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
// Parses "WxH"; false unless both are whole numbers in 1..kMaxWindowSidePx.
bool parseWindowSize(const std::string& text, int& widthPx, int& heightPx);
// The usage text printed by --help and after a bad command line.
std::string usageText();

}  // namespace host
