/*
 * Wraps an application without a window and a script interpreter into one object for callers in
 * the same process. Script text goes through the interpreter, whose echo output is collected in a
 * string, while state is read from the application or from process-wide engine objects.
 */
#include "host/Headless.h"

#include <cassert>
#include <sstream>

#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Renderer.h"
#include "engine/Util.h"
#include "host/AppRunner.h"
#include "host/SceneDump.h"
#include "host/ScriptRunner.h"

namespace host {

namespace {
bool sessionOpen = false;  // the engine is process-wide: one session at a time
}

HeadlessSession::HeadlessSession(Options opts) {
    assert(!sessionOpen && "one headless session at a time");
    sessionOpen = true;
    opts.headless = true;
    eng::setLogQuiet(true);
    app_ = std::make_unique<AppRunner>(opts, false);
    // A failed launch does not throw: the reason stays in launchError_ and the interpreter is
    // still made, so callers should check launchError() first.
    if (!app_->launch(nullptr, launchError_)) eng::logError("host: headless launch failed: %s", launchError_.c_str());
    script_ = std::make_unique<ScriptRunner>(*app_, echo_);
}

HeadlessSession::~HeadlessSession() {
    // The interpreter was given a reference to the application, so it goes first; the session flag
    // is released last, once the engine is free again.
    script_.reset();
    app_.reset();
    eng::setLogQuiet(false);
    sessionOpen = false;
}

std::string HeadlessSession::run(const std::string& scriptLine) {
    std::string error;
    return script_->runLine(scriptLine, error) == 0 ? std::string() : error;
}

std::string HeadlessSession::runScript(const std::string& text) {
    std::istringstream in(text);
    int number = 0;
    std::string error;
    if (script_->runLines(in, number, error) == 0) return "";
    return "line " + std::to_string(number) + ": " + error;
}

void HeadlessSession::frames(int n) { script_->frames(n); }

eng::Director& HeadlessSession::director() { return eng::Director::get(); }

HostActivity& HeadlessSession::hostActivity() { return app_->hostActivity(); }

nlohmann::json HeadlessSession::dump() const { return dumpScene(); }

nlohmann::json HeadlessSession::settings() const { return dumpSettings(); }

std::vector<nlohmann::json> HeadlessSession::events() const { return eng::EventLog::get().events(); }

std::string HeadlessSession::echoed() const { return echo_.str(); }

bool HeadlessSession::frame(std::vector<uint8_t>& rgba, int& widthPx, int& heightPx) {
    eng::Renderer* r = app_->renderer();
    // Without a renderer this answers false.
    return r && r->readFrame(rgba, widthPx, heightPx);
}

std::string HeadlessSession::saveReport(std::string& error) { return app_->saveReport(error); }

bool HeadlessSession::ended() const { return app_->hasEnded(); }

}  // namespace host
