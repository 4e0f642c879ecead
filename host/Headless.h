// Running the game (or the engine-only demo) headless inside this process: the same start-up as
// `vernolia --headless`, the same script commands and the same scene dump, so end-to-end tests can
// drive the game without starting the binary. Only one session may exist at a time (the engine's
// director, store and logs are process-wide).
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "host/Options.h"

namespace eng {
class Director;
}

namespace host {

class AppRunner;
class HostActivity;
class ScriptRunner;

class HeadlessSession {
public:
    // Launches headless (opts.headless is forced on). An empty saveDir uses the per-user folder,
    // so tests should always give one.
    explicit HeadlessSession(Options opts);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // Runs one script line; "" on success, else the error (nothing of a bad line is carried out).
    std::string run(const std::string& scriptLine);
    // Runs several lines; stops at the first error and returns it prefixed with its line number.
    std::string runScript(const std::string& text);
    // Advances n frames of exactly 1/60 s.
    void frames(int n);

    eng::Director& director();
    HostActivity& hostActivity();
    // The running scene as the `dump` command writes it.
    nlohmann::json dump() const;
    // Every stored key, as the `settings` command writes it.
    nlohmann::json settings() const;
    // Every event since launch, as the `log` command writes it (one object per line there).
    std::vector<nlohmann::json> events() const;
    // Everything `echo` printed so far.
    std::string echoed() const;
    // The current frame as RGBA8, top row first; false when it cannot be drawn.
    bool frame(std::vector<uint8_t>& rgba, int& widthPx, int& heightPx);
    // Saves the recording so far as a report folder (as the window's F12 does); its path, or ""
    // with the reason in error.
    std::string saveReport(std::string& error);
    // True once the application ended itself (e.g. the exit dialog's Yes).
    bool ended() const;
    // Why the launch failed, "" when it did not.
    const std::string& launchError() const { return launchError_; }

private:
    std::ostringstream echo_;               // where `echo` writes
    std::string launchError_;               // "" after a good launch
    std::unique_ptr<AppRunner> app_;        // engine, host and application
    std::unique_ptr<ScriptRunner> script_;  // command interpreter
};

}  // namespace host
