// A play kept as a script of the automation language, so that a headless run plays it back to the
// same frame: the progress it started from (a copy of the store's files), its launch, every frame's
// exact length with the input delivered before it, and the scene and store it ended with.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// The script a recording writes, and the files beside it.
inline constexpr const char* kPlayFile = "play.txt";
inline constexpr const char* kEndDumpFile = "end-dump.json";
inline constexpr const char* kEndSettingsFile = "end-settings.json";
inline constexpr const char* kReportShotFile = "screenshot.png";
// The store's files, as the save directory holds them (the database and its write-ahead log).
inline constexpr const char* kStoreFiles[] = {"settings.sqlite", "settings.sqlite-wal"};
// The version of the recording line this build writes and plays.
inline constexpr int kRecordingVersion = 1;

// What a recording's first line says about its launch.
struct RecordingLaunch {
    int version = kRecordingVersion;
    int windowWidthPx = 0;   // the window the game saw at launch
    int windowHeightPx = 0;  // ...
    bool landscape = false;  // the design orientation chosen at launch
    uint64_t seed = 0;       // the random source's seed
    bool offline = false;    // the connectivity answer at launch was false
    bool noHost = false;     // the host activity was missing
};

// "recording 1 window 768x1024 design portrait seed 7 online host".
std::string recordingLine(const RecordingLaunch& launch);
// The arguments after "recording"; false with a message when they are not a launch this build
// plays (another version included).
bool parseRecordingLaunch(const std::string& args, RecordingLaunch& out, std::string& error);
// A design point or a frame length as the recording writes it: the shortest text that reads back
// as the same float.
std::string exactNumber(float v);
// Copies the store's files from one folder (ends with '/') to another, replacing what is there and
// removing a file the source lacks; false with a message.
bool copyStoreFiles(const std::string& fromDir, const std::string& toDir, std::string& error);

class PlayRecorder {
public:
    PlayRecorder() = default;
    ~PlayRecorder();
    PlayRecorder(const PlayRecorder&) = delete;
    PlayRecorder& operator=(const PlayRecorder&) = delete;

    // Starts recording into dir (made when missing; ends with '/'): copies the store found in
    // saveDir and opens play.txt afresh. False with a message.
    bool start(const std::string& dir, const std::string& saveDir, std::string& error);
    bool isRecording() const { return fd_ >= 0; }
    const std::string& dir() const { return dir_; }

    // One script line, as the input it stands for was delivered.
    void line(const std::string& text);
    // A touch phase ("down", "move", "up") at a design point.
    void touch(const char* phase, float x, float y);
    // A frame of dtSec seconds is about to be stepped: the lines so far go to the file.
    void frame(float dtSec);
    // Writes the lines that wait to play.txt.
    void flush();
    // Writes the state the play is in as the end of the recording (the scene dump and store JSON).
    bool writeEnd(const std::string& dumpJson, const std::string& settingsJson, std::string& error);
    // Copies the recording so far into reportDir with the state it reached and a screenshot (PNG
    // bytes; none when empty); the recording goes on.
    bool report(const std::string& reportDir, const std::string& dumpJson, const std::string& settingsJson,
                const std::string& png, std::string& error);

private:
    std::string dir_;      // the recording's folder (ends with '/')
    int fd_ = -1;          // play.txt, open for appending; -1 when not recording
    std::string pending_;  // lines not yet written
    bool failed_ = false;  // a write failed (logged once); the play goes on unrecorded
};

}  // namespace host
