/*
 * Matches each argument against a table of flags, whose entries carry the code that checks a value
 * and stores it. parseOptions fills a local Options this way, then tests the combinations of
 * flags, and hands the result over once everything has passed. The number and window-size parsers
 * also write their outputs on success alone, so a refused command line leaves the caller's values
 * as they were. The desktop's default window size is worked out here too, apart from the parsing.
 */
#include "host/Options.h"

#include <algorithm>
#include <functional>

#include "engine/Util.h"

namespace host {

namespace {

// One row of the flag table. For a flag without a value, apply is called with an empty string and
// ignores it.
struct Flag {
    const char* name;  // as typed
    bool takesValue;   // the next argument is its value
    // Applies the flag; false with error set when the value is bad.
    std::function<bool(Options&, const std::string& value, std::string& error)> apply;
};

// Takes the field as a member pointer, so one helper serves the plain switches. It returns true
// because a switch cannot fail, which lets each lambda be a single return.
bool setTrue(bool Options::*field, Options& o) {
    o.*field = true;
    return true;
}

// The table is built on the first call and lives until the program ends, so parseOptions may keep
// a pointer to an entry.
const std::vector<Flag>& flags() {
    static const std::vector<Flag> table = {
        {"--headless", false, [](Options& o, auto&, auto&) { return setTrue(&Options::headless, o); }},
        {"--offline", false, [](Options& o, auto&, auto&) { return setTrue(&Options::offline, o); }},
        {"--no-host", false, [](Options& o, auto&, auto&) { return setTrue(&Options::noHost, o); }},
        {"--demo", false, [](Options& o, auto&, auto&) { return setTrue(&Options::demo, o); }},
        {"--help", false, [](Options& o, auto&, auto&) { return setTrue(&Options::help, o); }},
        {"--stats", false, [](Options& o, auto&, auto&) { return setTrue(&Options::stats, o); }},
        {"--script", true,
         [](Options& o, const std::string& v, std::string& e) {
             // The comma expression stores the message first and then returns false.
             if (v.empty()) return e = "--script needs a file name (or - for standard input)", false;
             o.scriptPath = v;
             return true;
         }},
        {"--record", true,
         [](Options& o, const std::string& v, std::string& e) {
             if (v.empty()) return e = "--record needs a folder", false;
             o.recordDir = v;
             return true;
         }},
        {"--replay", true,
         [](Options& o, const std::string& v, std::string& e) {
             if (v.empty()) return e = "--replay needs the folder of a recording", false;
             o.replayDir = v;
             // A replay runs headless even without --headless. The later check that headless runs
             // have a script lets it through because replayDir is set.
             o.headless = true;
             return true;
         }},
        {"--save-dir", true,
         [](Options& o, const std::string& v, std::string& e) {
             if (v.empty()) return e = "--save-dir needs a directory", false;
             o.saveDir = v;
             return true;
         }},
        {"--window", true,
         [](Options& o, const std::string& v, std::string& e) {
             // On failure both sizes keep their earlier values, since parseWindowSize assigns them
             // together at its end.
             if (parseWindowSize(v, o.windowWidthPx, o.windowHeightPx)) return true;
             e = "--window wants WxH with whole numbers from 1 to " + std::to_string(kMaxWindowSidePx) + ", not '" +
                 eng::printable(v) + "'";
             return false;
         }},
        {"--kill-at-flush", true,
         [](Options& o, const std::string& v, std::string& e) {
             int n = 0;
             if (!parseWhole(v, 1, kMaxKillAtFlush, n)) {
                 e = "--kill-at-flush wants a whole number from 1, not '" + eng::printable(v) + "'";
                 return false;
             }
             o.killAtFlush = n;
             return true;
         }},
        {"--seed", true,
         [](Options& o, const std::string& v, std::string& e) {
             uint64_t s = 0;
             // The full 64-bit range is allowed, so zero is a valid seed. A minus sign or a number
             // too large for 64 bits already fails inside from_chars.
             if (!parseWhole<uint64_t>(v, 0, UINT64_MAX, s)) {
                 e = "--seed wants a non-negative whole number, not '" + eng::printable(v) + "'";
                 return false;
             }
             o.seed = s;
             return true;
         }},
    };
    return table;
}

// A replay takes its launch from the recording: flags that would set it otherwise are refused.
bool replayAlone(const Options& o, std::string& error) {
    // Each flag counts as given when its field has left its default. A width above 0 can stand for
    // --window because the parser accepts no side below 1. With several clashes, the message names
    // the first in this list, whatever the order typed.
    const std::pair<bool, const char*> clashes[] = {{!o.scriptPath.empty(), "--script"},
                                                    {!o.recordDir.empty(), "--record"},
                                                    {o.demo, "--demo"},
                                                    {o.windowWidthPx > 0, "--window"},
                                                    {o.seed.has_value(), "--seed"},
                                                    {o.offline, "--offline"},
                                                    {o.noHost, "--no-host"},
                                                    {o.killAtFlush.has_value(), "--kill-at-flush"}};
    for (const auto& [given, flag] : clashes) {
        if (!given) continue;
        error = std::string("--replay takes the launch from the recording: leave out ") + flag;
        return false;
    }
    return true;
}

}  // namespace

// Takes the smaller number of steps that fits either side. For a usable 1920 × 1080 and a share of
// 0.5, the height allows 540 / 4 = 135 steps and the width 960 / 3 = 320, so 135 steps give 405 ×
// 540.
void defaultDesktopWindow(int usableWidthPx, int usableHeightPx, float share, int& widthPx, int& heightPx) {
    // Whole steps of 3 × 4 pixels keep the ratio exact.
    const int byHeight = static_cast<int>(static_cast<float>(usableHeightPx) * share) / 4;
    const int byWidth = static_cast<int>(static_cast<float>(usableWidthPx) * share) / 3;
    // At least one step keeps the window at 3 × 4 or more on a tiny display. The upper bound of
    // 2048 steps keeps the height, the longer side, within kMaxWindowSidePx.
    const int steps = std::clamp(std::min(byHeight, byWidth), 1, kMaxWindowSidePx / 4);
    widthPx = steps * 3;
    heightPx = steps * 4;
}

bool parseWindowSize(const std::string& text, int& widthPx, int& heightPx) {
    // Splits at the first x of either case. A second one, as in "800x600x2", stays in the height's
    // text and fails there, and an empty side as in "x600" fails too.
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!parseWhole(text.substr(0, x), 1, kMaxWindowSidePx, w)) return false;
    if (!parseWhole(text.substr(x + 1), 1, kMaxWindowSidePx, h)) return false;
    widthPx = w;
    heightPx = h;
    return true;
}

bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
    // Flags are applied to this copy, so an error halfway through leaves out untouched. A value
    // flag given twice keeps its last value.
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const Flag* flag = nullptr;
        for (const Flag& f : flags()) {
            if (args[i] == f.name) flag = &f;
        }
        if (!flag) {
            error = "unknown argument '" + eng::printable(args[i]) + "'";
            return false;
        }
        std::string value;
        if (flag->takesValue) {
            if (i + 1 >= args.size()) {
                error = std::string(flag->name) + " needs a value";
                return false;
            }
            // Steps past the value so that the loop does not read it as a flag. The value is taken
            // as it stands, even if it begins with dashes.
            value = args[++i];
        }
        if (!flag->apply(o, value, error)) return false;
    }
    // Combinations are checked after the loop, when the flags have all been applied, so their
    // order on the command line does not matter.
    if (!o.replayDir.empty() && !replayAlone(o, error)) return false;
    if (!o.recordDir.empty() && o.demo) {
        error = "--record records the game, not the demo";
        return false;
    }
    // --help is let through without a script, so the usage can still be asked for alongside
    // --headless.
    if (o.headless && o.scriptPath.empty() && o.replayDir.empty() && !o.help) {
        error = "--headless needs --script FILE (or --script - for standard input)";
        return false;
    }
    out = o;
    return true;
}

std::string usageText() {
    return "usage: vernolia [--window WxH] [--save-dir DIR] [--seed N] [--offline] [--no-host] [--demo]\n"
           "                [--script FILE|-] [--stats] [--record DIR]\n"
           "       vernolia --headless --script FILE|- [--save-dir DIR] [--window WxH] [--seed N]\n"
           "                [--offline] [--no-host] [--demo] [--kill-at-flush N] [--stats] [--record DIR]\n"
           "       vernolia --headless --replay DIR [--save-dir EMPTY-DIR] [--stats]\n";
}

}  // namespace host
