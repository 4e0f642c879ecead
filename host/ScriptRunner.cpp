/*
 * Turns script text into game actions one line at a time, parsing a whole line into a Command
 * before acting on it. runStream calls runLines, which hands the lines it reads to runLine, and
 * that goes through parseCommand and then execute. The kCommands table picks the argument parser,
 * and the parsers settle the number counts and ranges that execute relies on without checking
 * again. Time and touches leave through advance_, touch_ and frameOf_, so the same commands can
 * drive virtual frames or a caller's own. Once app_ reports that the game has ended, frames stop
 * and no further lines are read.
 */
#include "host/ScriptRunner.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/SettingsStore.h"
#include "engine/Sound.h"
#include "engine/Util.h"
#include "host/AppRunner.h"
#include "host/Options.h"
#include "host/OutputFile.h"
#include "host/SceneDump.h"
#include "host/ScriptExpect.h"

namespace fs = std::filesystem;

namespace host {

namespace {

// How a command's arguments look.
enum class Args { None, Numbers, OnOff, Seed, Set, Text, File, Expect, Launch, Sound };

struct CommandRow {
    const char* name;
    Op op;
    Args args;
    // Checked for Args::Numbers rows; the other kinds leave it 0 and do their own counting.
    int count;          // how many numbers
    const char* usage;  // shown when the arguments are wrong
};

// A row's count must cover the indexes execute and drag read from Command::numbers, because they
// do not test the size: drag reads numbers[0] to numbers[4], hence 5. A new command needs a row
// here and a case in execute.
constexpr CommandRow kCommands[] = {
    {"tap", Op::Tap, Args::Numbers, 2, "tap X Y"},
    {"down", Op::Down, Args::Numbers, 2, "down X Y"},
    {"move", Op::Move, Args::Numbers, 2, "move X Y"},
    {"up", Op::Up, Args::Numbers, 2, "up X Y"},
    {"drag", Op::Drag, Args::Numbers, 5, "drag X1 Y1 X2 Y2 S"},
    {"wait", Op::Wait, Args::Numbers, 1, "wait S"},
    {"back", Op::Back, Args::None, 0, "back"},
    {"host-back", Op::HostBack, Args::None, 0, "host-back"},
    {"video-complete", Op::VideoComplete, Args::None, 0, "video-complete"},
    {"video-close", Op::VideoClose, Args::None, 0, "video-close"},
    {"online", Op::Online, Args::OnOff, 0, "online on|off"},
    {"background", Op::Background, Args::None, 0, "background"},
    {"foreground", Op::Foreground, Args::None, 0, "foreground"},
    {"seed", Op::Seed, Args::Seed, 0, "seed N"},
    {"set", Op::Set, Args::Set, 0, "set KEY bool|int|float|double|string VALUE"},
    {"echo", Op::Echo, Args::Text, 0, "echo TEXT"},
    {"dump", Op::Dump, Args::File, 0, "dump FILE"},
    {"screenshot", Op::Screenshot, Args::File, 0, "screenshot FILE"},
    {"settings", Op::Settings, Args::File, 0, "settings FILE"},
    {"log", Op::Log, Args::File, 0, "log FILE"},
    {"resources", Op::Resources, Args::File, 0, "resources FILE"},
    {"kill", Op::Kill, Args::None, 0, "kill"},
    {"stats", Op::Stats, Args::File, 0, "stats FILE"},
    {"expect", Op::Expect, Args::Expect, 0, "expect running|setting|node|no-node ..."},
    {"frame", Op::Frame, Args::Numbers, 1, "frame S"},
    {"touch-cancel", Op::TouchCancel, Args::None, 0, "touch-cancel"},
    {"resize", Op::Resize, Args::Numbers, 2, "resize W H"},
    {"recording", Op::Recording, Args::Launch, 0, "recording VERSION window WxH design ORIENTATION seed N ..."},
    {"sound", Op::Sound, Args::Sound, 0, "sound effect FILE | sound music FILE | sound stop"},
};

// Read in both directions: parseSet goes from name to type, setLine from type back to name, so a
// recorded line uses a word the parser knows.
struct TypeRow {
    const char* name;
    ValueType type;
};
constexpr TypeRow kTypes[] = {{"bool", ValueType::Bool},
                              {"int", ValueType::Int},
                              {"float", ValueType::Float},
                              {"double", ValueType::Double},
                              {"string", ValueType::String}};

// A fixed set of characters, so the result does not vary with the locale, and a char with a
// negative value is harmless, which it would not be for std::isspace.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Splits off the first word; `rest` is what follows after the whitespace behind it.
std::string firstWord(const std::string& s, std::string& rest) {
    size_t b = 0;
    while (b < s.size() && isSpace(s[b])) ++b;
    size_t e = b;
    while (e < s.size() && !isSpace(s[e])) ++e;
    // Skipping one separator and no more means that "echo", two spaces and "hi" leave " hi" in
    // rest. A line that ends with the word leaves rest empty.
    size_t r = e;
    if (r < s.size()) ++r;  // one separator: echo keeps the text's own spacing
    // The rest is assigned before the word is cut out of s, so callers must not pass the same
    // string for both.
    rest = s.substr(r);
    return s.substr(b, e - b);
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Text of nothing but whitespace gives an empty string, as both ends meet.
std::string trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// The end pointer must reach the end of the word, which refuses "12px", and the finite test
// refuses "inf", "nan" and an overflow such as "1e999". On failure out keeps its old value.
bool parseReal(const std::string& w, double& out) {
    if (w.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(w.c_str(), &end);
    if (end != w.c_str() + w.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Any value of T, the whole word and nothing else.
template <typename T>
bool parseAnyWhole(const std::string& w, T& out) {
    // The limits come from the type of out, so an int gets the signed range of int and the
    // uint64_t seed starts at 0.
    return parseWhole(w, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), out);
}

// Checks the count first, then the numbers one by one, then the ranges particular to a command. A
// failure can leave some numbers already appended; parseCommand clears the Command in that case.
bool parseNumbers(const CommandRow& row, const std::vector<std::string>& ws, Command& cmd, std::string& error) {
    if (static_cast<int>(ws.size()) != row.count) {
        error = std::string(row.name) + " wants " + std::to_string(row.count) + " number(s): " + row.usage;
        return false;
    }
    for (const std::string& w : ws) {
        double v = 0;
        // Within ten million, whole numbers survive the cast to float below exactly, as float
        // holds whole numbers without gaps up to 16777216.
        if (!parseReal(w, v) || std::fabs(v) > 1e7) {
            error = "'" + eng::printable(w) + "' is not a usable number: " + row.usage;
            return false;
        }
        cmd.numbers.push_back(static_cast<float>(v));
    }
    // Seconds are the last number in both commands: the only one of wait, the fifth of drag. The
    // upper limit also keeps the later frame count small enough for an int: 86400 s at 60 frames a
    // second is 5184000.
    if (row.op == Op::Wait || row.op == Op::Drag) {
        const float sec = cmd.numbers.back();
        if (sec < 0.f || sec > kMaxScriptSec) {
            error = std::string(row.name) + ": seconds must be from 0 to " + std::to_string(int(kMaxScriptSec));
            return false;
        }
    }
    if (row.op == Op::Frame && (cmd.numbers[0] < 0.f || cmd.numbers[0] > kMaxFrameLineSec)) {
        error = "frame: seconds must be from 0 to " + std::to_string(int(kMaxFrameLineSec));
        return false;
    }
    if (row.op == Op::Resize) {
        for (const float side : cmd.numbers) {
            if (side < 1.f || side > float(kMaxWindowSidePx)) {
                error = "resize wants sizes from 1 to " + std::to_string(kMaxWindowSidePx) + " points";
                return false;
            }
        }
    }
    return true;
}

// The window point whose view-to-design conversion gives the design point exactly, where the
// window's size allows one: a replayed touch then lands on the very point the recorded one did.
float exactViewAxis(float view, float design, const std::function<float(float)>& toDesign) {
    // Rounding in the conversion can put the result a hair off the design value, so neighbouring
    // floats are tried, nearest first, one up and one down per round. That is at most 32
    // neighbours.
    constexpr int kMostSteps = 16;  // float steps tried each way
    if (toDesign(view) == design) return view;
    float up = view, down = view;
    for (int i = 0; i < kMostSteps; ++i) {
        up = std::nextafter(up, HUGE_VALF);
        if (toDesign(up) == design) return up;
        down = std::nextafter(down, -HUGE_VALF);
        if (toDesign(down) == design) return down;
    }
    // No neighbour hit the value exactly, so the plain conversion has to do.
    return view;
}

// Expects cmd.type to be set already, since it decides how the text is read and which value field
// is filled.
bool parseValue(const std::string& valueText, Command& cmd, std::string& error) {
    const std::string v = trimmed(valueText);
    switch (cmd.type) {
        case ValueType::String:
            // A string keeps its outer spaces, unlike the other types, which read the trimmed
            // text. An empty string is accepted too.
            cmd.text = valueText;
            return true;
        case ValueType::Bool:
            // The comma expression stores the value and then yields true as the return value.
            if (v == "true" || v == "1") return cmd.boolValue = true, true;
            if (v == "false" || v == "0") return cmd.boolValue = false, true;
            error = "a bool is true, false, 1 or 0, not '" + eng::printable(v) + "'";
            return false;
        case ValueType::Int:
            if (parseAnyWhole(v, cmd.intValue)) return true;
            error = "'" + eng::printable(v) + "' is not a 32-bit whole number";
            return false;
        case ValueType::Float:
        case ValueType::Double:
            // A float must also be finite after narrowing: 1e39 is a good double but lies beyond
            // the float range, which ends near 3.4e38.
            if (parseReal(v, cmd.realValue) &&
                (cmd.type == ValueType::Double || std::isfinite(static_cast<float>(cmd.realValue)))) {
                return true;
            }
            error = "'" + eng::printable(v) + "' is not a finite number";
            return false;
    }
    return false;
}

// Peels off the key and the type and leaves the remainder to parseValue. "set name string a b"
// gives the key "name", the type string and the value "a b".
bool parseSet(const std::string& rest, Command& cmd, std::string& error) {
    std::string afterKey, afterType;
    cmd.key = firstWord(rest, afterKey);
    const std::string type = firstWord(afterKey, afterType);
    // A missing value is not caught here, because for a string it means the empty string;
    // parseValue decides for the other types.
    if (cmd.key.empty() || type.empty()) {
        error = "set wants a key, a type and a value: set KEY bool|int|float|double|string VALUE";
        return false;
    }
    const TypeRow* found = nullptr;
    for (const TypeRow& t : kTypes) {
        if (type == t.name) found = &t;
    }
    if (!found) {
        error = "unknown type '" + eng::printable(type) + "' (bool, int, float, double or string)";
        return false;
    }
    cmd.type = found->type;
    return parseValue(afterType, cmd, error);
}

// sound effect FILE, sound music FILE (looped) or sound stop: `key` says which, `text` the file.
bool parseSound(const CommandRow& row, const std::string& rest, Command& cmd, std::string& error) {
    std::string afterWhat;
    cmd.key = firstWord(rest, afterWhat);
    // Trims the outside alone, so a file name may contain spaces.
    cmd.text = trimmed(afterWhat);
    const bool playing = cmd.key == "effect" || cmd.key == "music";
    // The stop form must have nothing after it, while the two playing forms need a file. Any other
    // word fails both halves.
    if ((playing && !cmd.text.empty()) || (cmd.key == "stop" && cmd.text.empty())) return true;
    error = std::string("usage: ") + row.usage;
    return false;
}

// Kinds that count words use ws; those whose text may contain spaces work from the unsplit rest,
// as splitting would lose the spacing.
bool parseArgs(const CommandRow& row, const std::string& rest, Command& cmd, std::string& error) {
    const std::vector<std::string> ws = words(rest);
    switch (row.args) {
        case Args::None:
            if (ws.empty()) return true;
            error = std::string(row.name) + " takes no arguments";
            return false;
        case Args::Numbers:
            return parseNumbers(row, ws, cmd, error);
        case Args::OnOff:
            if (ws.size() == 1 && (ws[0] == "on" || ws[0] == "off")) return cmd.on = ws[0] == "on", true;
            error = std::string("usage: ") + row.usage;
            return false;
        case Args::Seed:
            if (ws.size() == 1 && parseAnyWhole(ws[0], cmd.seed)) return true;
            error = "seed wants one non-negative whole number: seed N";
            return false;
        case Args::Set:
            return parseSet(rest, cmd, error);
        case Args::Text:
            // Taken as it stands, so an echo may be empty or have spaces at its ends.
            cmd.text = rest;
            return true;
        case Args::File:
            cmd.text = trimmed(rest);
            if (!cmd.text.empty()) return true;
            error = std::string(row.name) + " wants a file name: " + row.usage;
            return false;
        case Args::Expect:
            return parseExpect(rest, cmd, error);
        case Args::Launch:
            return parseRecordingLaunch(rest, cmd.launch, error);
        case Args::Sound:
            return parseSound(row, rest, cmd, error);
    }
    return false;
}

// No command needs more than this in a line; anything longer is not a script.
constexpr size_t kMostLineBytes = 1 << 20;
// How much of a line too long to run the message quotes.
constexpr size_t kQuotedBytes = 80;

// An empty line in the middle of a stream is Line with empty text; End means there was nothing
// left to read.
enum class LineRead { Line, End, TooLong };

// The next line of the stream, without its "\n"; TooLong once it passes kMostLineBytes (the line
// then holds its first kMostLineBytes bytes, and the rest of the stream is not read).
LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    // Reads the buffer directly so that the length can be checked byte by byte, which means the
    // stream's eof flag must be set by hand below.
    std::streambuf* buf = in.rdbuf();
    for (;;) {
        // Kept as an int: bytes arrive as non-negative values, so a byte of 0xFF is not mistaken
        // for eof. A stream without a buffer counts as ended.
        const int c = buf ? buf->sbumpc() : std::char_traits<char>::eof();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // A last line without "\n" is still delivered as a line, and the call after it reports
            // End.
            return line.empty() ? LineRead::End : LineRead::Line;
        }
        if (c == '\n') return LineRead::Line;
        // Tested after the newline check, so a line of exactly kMostLineBytes bytes still passes;
        // one byte more makes it too long.
        if (line.size() == kMostLineBytes) return LineRead::TooLong;
        line += static_cast<char>(c);
    }
}

// A line without its line ending: scripts written on another system end lines with "\r\n", and the
// "\r" must not become part of an echo text or a stored string.
std::string withoutLineEnd(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

// The set command's line as a recording writes it: the value reads back the same.
std::string setLine(const Command& c) {
    std::string value;
    switch (c.type) {
        case ValueType::Bool:
            value = c.boolValue ? "true" : "false";
            break;
        case ValueType::Int:
            value = std::to_string(c.intValue);
            break;
        case ValueType::Float:
            // Narrowed first, because setValue stores the float and not the double it was parsed
            // into.
            value = exactNumber(static_cast<float>(c.realValue));
            break;
        case ValueType::Double: {
            char buf[32];
            // Seventeen significant digits are enough for a double to read back as the same value.
            // The longest such text has 24 characters, which fits the buffer.
            std::snprintf(buf, sizeof buf, "%.17g", c.realValue);
            value = buf;
            break;
        }
        case ValueType::String:
            value = c.text;
            break;
    }
    for (const TypeRow& t : kTypes) {
        if (t.type == c.type) return "set " + c.key + " " + t.name + " " + value;
    }
    return "";
}

}  // namespace

// The first word is matched exactly, case included, against the table, and its row then settles
// how the rest is read.
bool parseCommand(const std::string& line, Command& cmd, std::string& error) {
    // Starts from defaults so that a Command used again carries nothing over, above all no old
    // numbers, which parseNumbers appends to.
    cmd = Command{};
    std::string rest;
    const std::string name = firstWord(withoutLineEnd(line), rest);
    // Leaves Op::None, which execute accepts and does nothing with. The "#" counts at the start of
    // the first word, so "echo #1" still prints "#1".
    if (name.empty() || name[0] == '#') return true;
    for (const CommandRow& row : kCommands) {
        if (name != row.name) continue;
        cmd.op = row.op;
        if (parseArgs(row, rest, cmd, error)) return true;
        // Drops whatever the parser had filled in before it failed, so a bad line never leaves a
        // half-made command.
        cmd = Command{};
        return false;
    }
    error = "unknown command '" + eng::printable(name) + "'";
    return false;
}

// The headless form: it delegates to the other constructor with virtual frames and direct touches.
// The lambdas hold this and app, so the runner must stay at its address and app must outlive it.
ScriptRunner::ScriptRunner(AppRunner& app, std::ostream& out)
    : ScriptRunner(
          app, out, [this](int n) { virtualFrames(n); },
          [&app](Op phase, float x, float y) {
              if (phase == Op::Down) app.gameTouchBegan({x, y});
              if (phase == Op::Move) app.gameTouchMoved({x, y});
              if (phase == Op::Up) app.gameTouchEnded({x, y});
          }) {
    // Runs after the delegated constructor's body and replaces the frameOf_ set there, so that the
    // seconds of a frame line count.
    frameOf_ = [this](float sec) { virtualFrame(sec); };
}

ScriptRunner::ScriptRunner(AppRunner& app, std::ostream& out, Advance advance, Touch touch)
    : app_(app), out_(out), advance_(std::move(advance)), touch_(std::move(touch)) {
    // The seconds are ignored here: a frame line passes one frame through advance_, at whatever
    // length the caller's frames have.
    frameOf_ = [this](float) { frames(1); };
}

void ScriptRunner::frames(int n) { advance_(n); }

void ScriptRunner::virtualFrames(int n) {
    // The end is asked before every frame, so a long wait stops soon after the game does. A count
    // of zero does nothing.
    for (int i = 0; i < n && !app_.hasEnded(); ++i) virtualFrame(kFrameSec);
}

// Checks for the end itself because a frame line reaches it through frameOf_, without the loop in
// virtualFrames.
void ScriptRunner::virtualFrame(float sec) {
    if (app_.hasEnded()) return;
    // Two different times are at work: sec is how far the game advances, while the steady clock
    // measures how long computing the frame really took, and that is what countFrame gets.
    const auto start = std::chrono::steady_clock::now();
    app_.frame(sec);
    app_.countFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// Scripts give design coordinates but touch_ takes view coordinates, so the point is converted and
// then nudged until converting it back gives the script's numbers, where that is possible.
void ScriptRunner::touch(Op phase, float x, float y) {
    const eng::Director& d = eng::Director::get();
    const eng::Vec2 view = d.convertToUI({x, y});
    // The axes are searched separately with the other set to 0, which relies on neither axis
    // affecting the other in the conversion.
    const float vx = exactViewAxis(view.x, x, [&d](float v) { return d.convertToGL({v, 0.f}).x; });
    const float vy = exactViewAxis(view.y, y, [&d](float v) { return d.convertToGL({0.f, v}).y; });
    touch_(phase, vx, vy);
}

// Builds the launch this run had and compares the two as recordingLine text, so a difference
// counts when it shows in that line. The same text goes into the message.
bool ScriptRunner::sameLaunch(const RecordingLaunch& rec, std::string& error) const {
    RecordingLaunch now;
    const Options& o = app_.options();
    now.windowWidthPx = o.windowWidthPx;
    now.windowHeightPx = o.windowHeightPx;
    const eng::Size design = eng::Director::get().getWinSize();
    // A square design counts as not landscape.
    now.landscape = design.width > design.height;
    now.seed = app_.launchSeed();
    now.offline = o.offline;
    now.noHost = o.noHost;
    if (recordingLine(now) == recordingLine(rec)) return true;
    error = "this run was launched as '" + recordingLine(now) + "', the play as '" + recordingLine(rec) +
            "': play it back with --replay, or launch with the same --window, --seed, --offline and --no-host";
    return false;
}

// Sends a down, one move after each frame, and an up. "drag 0 0 100 0 0.05" makes 3 steps, with
// moves near 33.3, 66.7 and 100.
void ScriptRunner::drag(const Command& c) {
    const float x1 = c.numbers[0], y1 = c.numbers[1], x2 = c.numbers[2], y2 = c.numbers[3];
    // With 0 seconds, or too few to round up to a frame, steps is 0: the loop and its division are
    // skipped, and down and up follow each other with no frame between.
    const int steps = static_cast<int>(std::lround(c.numbers[4] * 60.f));
    touch(Op::Down, x1, y1);
    for (int i = 1; i <= steps && !app_.hasEnded(); ++i) {
        frames(1);
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touch(Op::Move, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    }
    // Sent even when the game ended during the drag, so the down is still paired with an up.
    touch(Op::Up, x2, y2);
}

void ScriptRunner::setValue(const Command& c) {
    eng::SettingsStore& s = eng::SettingsStore::get();
    switch (c.type) {
        case ValueType::Bool:
            s.setBoolForKey(c.key, c.boolValue);
            break;
        case ValueType::Int:
            s.setIntegerForKey(c.key, c.intValue);
            break;
        case ValueType::Float:
            s.setFloatForKey(c.key, static_cast<float>(c.realValue));
            break;
        case ValueType::Double:
            s.setDoubleForKey(c.key, c.realValue);
            break;
        case ValueType::String:
            s.setStringForKey(c.key, c.text);
            break;
    }
    // Flushed after every set line rather than left for a shutdown that a kill line would never
    // let happen.
    s.flush();
}

void ScriptRunner::playSound(const Command& c) {
    eng::SoundPlayer& sound = eng::SoundPlayer::get();
    if (c.key == "effect") {
        sound.playEffect(c.text);
    } else if (c.key == "music") {
        sound.playBackgroundMusic(c.text, true);
    } else {
        // parseSound lets through just three words, so what remains here is stop, which ends both
        // music and effects.
        sound.stopBackgroundMusic();
        sound.stopAllEffects();
    }
}

bool ScriptRunner::screenshot(const std::string& path, std::string& error) {
    eng::Renderer* r = app_.renderer();
    std::vector<uint8_t> rgba;
    std::string png;
    int w = 0, h = 0;
    // The order matters: a missing renderer is caught before it is used, and the PNG is encoded
    // only from a frame that was read. On failure no file is written.
    if (!r || !r->readFrame(rgba, w, h) || !eng::encodePng(rgba, w, h, png)) {
        error = "cannot draw the frame for '" + eng::printable(path) + "'";
        return false;
    }
    return writeOutputFile(path, png, error);
}

// Returns false for failures of output files, screenshots, checks and a launch that differs; the
// other commands report success once they have been passed on.
bool ScriptRunner::execute(const Command& c, std::string& error) {
    const auto json = [](const nlohmann::json& j) {
        // The replace handler substitutes invalid UTF-8 bytes in strings; the library's default
        // would throw on them and break off the script.
        return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    };
    switch (c.op) {
        case Op::None:
            return true;
        case Op::Tap:
            touch(Op::Down, c.numbers[0], c.numbers[1]);
            // A frame passes between the two phases, so the game gets to run with the finger down.
            frames(1);
            touch(Op::Up, c.numbers[0], c.numbers[1]);
            return true;
        case Op::Down:
        case Op::Move:
        case Op::Up:
            touch(c.op, c.numbers[0], c.numbers[1]);
            return true;
        case Op::Drag:
            drag(c);
            return true;
        case Op::Wait:
            // Rounded to the nearest frame: 0.5 s is 30 frames, while 0.008 s is 0.48 of a frame
            // and passes none.
            frames(static_cast<int>(std::lround(c.numbers[0] * 60.f)));
            return true;
        case Op::Back:
            app_.gameBack();
            return true;
        case Op::HostBack:
            app_.hostActivity().hostBack();
            return true;
        case Op::VideoComplete:
            app_.hostActivity().videoComplete();
            return true;
        case Op::VideoClose:
            app_.hostActivity().videoClose();
            return true;
        case Op::Online:
            app_.hostActivity().setOnline(c.on);
            return true;
        case Op::Background:
            app_.userBackground();
            return true;
        case Op::Foreground:
            app_.userForeground();
            return true;
        case Op::Frame:
            frameOf_(c.numbers[0]);
            return true;
        case Op::TouchCancel:
            app_.gameCancelTouches();
            return true;
        case Op::Resize:
            app_.resizeFrame({c.numbers[0], c.numbers[1]});
            return true;
        case Op::Recording:
            return sameLaunch(c.launch, error);
        case Op::Seed:
            app_.record("seed " + std::to_string(c.seed));
            eng::seedRandom(c.seed);
            return true;
        case Op::Set:
            // The line is written anew from the parsed values, so "set k bool 1" is recorded as
            // "set k bool true".
            app_.record(setLine(c));
            setValue(c);
            return true;
        case Op::Echo:
            // Flushed at once so that a program reading the output sees the echo before the next
            // command runs.
            out_ << c.text << '\n' << std::flush;
            return true;
        case Op::Dump:
            return writeOutputFile(c.text, json(dumpScene()), error);
        case Op::Screenshot:
            return screenshot(c.text, error);
        case Op::Settings:
            return writeOutputFile(c.text, json(dumpSettings()), error);
        case Op::Log:
            return writeOutputFile(c.text, eventLines(), error);
        case Op::Resources:
            return writeOutputFile(c.text, resourceLines(), error);
        case Op::Stats: {
            // Copied before the clear, so the figures written cover the time since the previous
            // stats line. They are cleared even if writing the file then fails.
            const nlohmann::json figures = app_.scriptStats().json();
            app_.scriptStats().clear();
            return writeOutputFile(c.text, json(figures), error);
        }
        case Op::Expect:
            return checkExpect(c, error);
        case Op::Sound:
            playSound(c);
            return true;
        case Op::Kill:
            // SIGKILL cannot be caught and runs no cleanup, so buffered echo text would be lost
            // without this flush.
            out_ << std::flush;
            std::raise(SIGKILL);
            return true;
    }
    return true;
}

// Status 2 means nothing was carried out, while after a 1 the command may already have had some
// effect.
int ScriptRunner::runLine(const std::string& line, std::string& error) {
    Command cmd;
    if (!parseCommand(line, cmd, error)) return 2;
    return execute(cmd, error) ? 0 : 1;
}

int ScriptRunner::runLines(std::istream& in, int& number, std::string& error) {
    number = 0;
    std::string line;
    for (LineRead got; (got = readLine(in, line)) != LineRead::End;) {
        // Counted before anything can fail, so number names the line at fault; blank lines and
        // comments count too.
        ++number;
        if (got == LineRead::TooLong) {
            // Quotes just the beginning, made printable, as the whole line would put a megabyte
            // into the message.
            error = "the line is longer than " + std::to_string(kMostLineBytes) + " bytes; it begins \"" +
                    eng::printable(line.substr(0, kQuotedBytes)) + "\"";
            return 2;
        }
        const int status = runLine(line, error);
        // Leaves with status 0 when the game ended on a line that succeeded, so runStream has to
        // ask hasEnded to tell this from the end of the stream.
        if (status != 0 || app_.hasEnded()) return status;
    }
    return 0;
}

int ScriptRunner::runStream(std::istream& in, std::ostream& err) {
    int number = 0;
    std::string error;
    const int status = runLines(in, number, error);
    if (status != 0) {
        err << "vernolia: script line " << number << ": " << error << '\n';
    } else if (number > 0 && app_.hasEnded()) {
        err << "vernolia: the game ended at script line " << number << "; the rest was not run\n";
    }
    return status;
}

}  // namespace host
