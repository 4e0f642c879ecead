// Utilities: printf-style formatting, the engine log, the message box, vibration, the uniform
// 32-bit random source and the writable directory. The event log is in EventLog.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// printf-style formatting into a std::string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The text as a message may echo it: control characters, backslashes and bytes that are not
// UTF-8 become escapes ("\n", "\x1b", "\\", "\u0085"); valid UTF-8 text stays as it is.
std::string printable(std::string_view text);

// How serious a log line is: information for the game's own diagnostics, a warning for what
// should not happen (an unknown scene, a missing picture, a table row that names nothing), an
// error for a failure the player is told about. The event log carries it as "level".
enum class LogLevel { Info, Warning, Error };

// Writes one line to the engine log (stderr unless quiet, and the event log as kind "log").
// log() writes information.
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logAt(LogLevel level, const std::string& line);
// The name a level carries in the event log: "info", "warning" or "error".
const char* logLevelName(LogLevel level);
void setLogQuiet(bool quiet);

// The platform's message box: the host shows it over the game without stopping the loop.
void messageBox(const std::string& text, const std::string& title);
using MessageBoxHandler = std::function<void(const std::string& text, const std::string& title)>;
void setMessageBoxHandler(MessageBoxHandler handler);

// Asks the host to vibrate; the host installs what that means on its platform (a desktop host
// may flash or log it).
void vibrate(float seconds);
using VibrateHandler = std::function<void(float seconds)>;
void setVibrateHandler(VibrateHandler handler);

// The uniform 32-bit random source (seeded by `--seed`, or from the clock at launch).
uint32_t random32();
void seedRandom(uint64_t seed);

// The folder for the settings store and "imageNameToSave.png" (ends with '/').
const std::string& getWritablePath();
void setWritablePath(const std::string& dir);

}  // namespace eng
