// The script commands of the automation interface: each line is checked whole before anything
// of it is carried out, and carried out as soon as it is read.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "host/PlayRecorder.h"

namespace host {

class AppRunner;

enum class Op {
    None,  // blank line or comment
    Tap,
    Down,
    Move,
    Up,
    Drag,
    Wait,
    Back,
    HostBack,
    VideoComplete,
    VideoClose,
    Online,
    Background,
    Foreground,
    Seed,
    Set,
    Echo,
    Dump,
    Screenshot,
    Settings,
    Log,
    Resources,
    Kill,
    Stats,
    Expect,
    Frame,
    TouchCancel,
    Resize,
    Recording,
    Sound,
};

enum class ValueType { Bool, Int, Float, Double, String };

// One checked script line.
struct Command {
    Op op = Op::None;
    std::vector<float> numbers;  // coordinates and seconds
    bool on = false;             // online on/off
    uint64_t seed = 0;           // seed N
    std::string key;             // set: the key; expect: what is checked (running, setting, node, no-node)
    ValueType type = ValueType::Int;
    bool boolValue = false;
    int intValue = 0;
    double realValue = 0.0;  // float and double values
    std::string text;        // echo text, string values, file names; expect: class, key or field
    std::string expected;    // expect: the wanted value as JSON text (empty for running)
    RecordingLaunch launch;  // recording: the launch the play was recorded under
};

// Parses one line; false with a message (without the line number) when it is bad.
bool parseCommand(const std::string& line, Command& cmd, std::string& error);

class ScriptRunner {
public:
    // Makes n frames pass; headless that is n frames of exactly 1/60 s.
    using Advance = std::function<void(int frames)>;
    // Delivers one touch phase (Op::Down, Move or Up) at a point in view coordinates (window
    // pixels, y down); headless straight to the game's touch dispatcher.
    using Touch = std::function<void(Op phase, float viewX, float viewY)>;

    ScriptRunner(AppRunner& app, std::ostream& out);
    // The desktop passes time on the real clock instead (n/60 s of its own frames) and delivers
    // touches as a finger on the window would (a host card on top hears them first).
    ScriptRunner(AppRunner& app, std::ostream& out, Advance advance, Touch touch);
    // Carries the command out; false with a message when it failed (not a bad line).
    bool execute(const Command& cmd, std::string& error);
    // Parses and carries out one line: 0 done, 2 bad line, 1 failure (message in error).
    int runLine(const std::string& line, std::string& error);
    // Runs the stream's lines until its end, a bad or failed line, or the game's end: the status of
    // the last line run, `number` that line's number (0 when none ran), `error` its message.
    int runLines(std::istream& in, int& number, std::string& error);
    // Runs every line of the stream until its end or the game's; the exit status, messages on err.
    int runStream(std::istream& in, std::ostream& err);
    // Advances n frames of 1/60 s (stops early when the game ends).
    void frames(int n);
    // n virtual frames of exactly 1/60 s, each counted in the run's frame-time figures.
    void virtualFrames(int n);
    // One virtual frame of exactly sec seconds, counted the same way.
    void virtualFrame(float sec);

private:
    void touch(Op phase, float x, float y);
    void drag(const Command& cmd);
    void setValue(const Command& cmd);
    // The sound line: an effect or looped music played as the game plays them, or everything stopped.
    void playSound(const Command& cmd);
    bool screenshot(const std::string& path, std::string& error);
    // A recording's launch line holds when this run was launched the same way.
    bool sameLaunch(const RecordingLaunch& launch, std::string& error) const;

    AppRunner& app_;
    std::ostream& out_;  // where echo writes
    Advance advance_;    // how frames pass
    Touch touch_;        // where touches go
    // One frame of the given seconds: exactly that long headless, one of its own in a window.
    std::function<void(float sec)> frameOf_;
};

// One virtual frame, in seconds.
inline constexpr float kFrameSec = 1.f / 60.f;
// The longest wait or drag a line may ask for, in seconds.
inline constexpr float kMaxScriptSec = 24.f * 3600.f;
// The longest single frame a line may ask for, in seconds.
inline constexpr float kMaxFrameLineSec = 1.f;

}  // namespace host
