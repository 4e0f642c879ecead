/*
 * Runs script lines for a web page and gathers their results as strings. runPageLines parses and
 * executes one line at a time; commands that produce output are answered here, and the rest go to
 * a ScriptRunner. That runner's touches and frame waits go into PageInput, which outlives the call
 * and hands them out as deliverFrame is called once per page frame. So a call can return while its
 * touches are still queued.
 */
#include "host/PageAutomation.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Renderer.h"
#include "host/AppRunner.h"
#include "host/SceneDump.h"
#include "host/ScriptRunner.h"

namespace host {

namespace {

// Output commands whose file name the page does not need.
constexpr const char* kOutputWords[] = {"dump", "settings", "log", "resources", "screenshot"};
// Stands in for a file name the page left out; nothing is written under it.
constexpr const char* kNoFile = "page";

// Bytes that are not valid UTF-8 become replacement characters; the default handler would throw
// instead.
std::string jsonText(const nlohmann::json& j) {
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string base64(const std::string& bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        // The cast to uint8_t comes first because char may be signed, and a byte of 128 or more
        // would otherwise set the bits above it.
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (left > 1) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        if (left > 2) n |= uint8_t(bytes[i + 2]);
        // A group with `left` bytes gives left + 1 digits and is padded to four with '='. The
        // single byte 77 makes n = 77 << 16, whose first two digits are 19 and 16, so the result
        // is "TQ==".
        for (size_t k = 0; k < 4; ++k) out += k <= left ? kDigits[(n >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

bool screenshotUrl(AppRunner& app, std::string& url, std::string& error) {
    std::vector<uint8_t> rgba;
    std::string png;
    int w = 0, h = 0;
    eng::Renderer* r = app.renderer();
    if (!r || !r->readFrame(rgba, w, h) || !eng::encodePng(rgba, w, h, png)) {
        error = "cannot draw the frame";
        return false;
    }
    url = "data:image/png;base64," + base64(png);
    return true;
}

// "dump" alone reads as "dump page": the page needs no file name.
std::string withFileName(const std::string& line) {
    std::istringstream in(line);
    std::string word, extra;
    in >> word;
    // The second word is read only once the first has matched. A line that already names a file is
    // returned unchanged.
    for (const char* w : kOutputWords) {
        if (word == w && !(in >> extra)) return word + " " + kNoFile;
    }
    return line;
}

// Carries out one checked command; an output command adds its text to `outputs`.
bool execute(AppRunner& app, ScriptRunner& script, const Command& c, std::vector<std::string>& outputs,
             std::string& error) {
    std::string out;
    switch (c.op) {
        case Op::Wait:
            error = "wait is refused in the page: its own clock runs, so wait for it from outside";
            return false;
        case Op::Kill:
            error = "kill is refused in the page";
            return false;
        case Op::Echo:
            outputs.push_back(c.text);
            return true;
        case Op::Dump:
            outputs.push_back(jsonText(dumpScene()));
            return true;
        case Op::Settings:
            outputs.push_back(jsonText(dumpSettings()));
            return true;
        case Op::Log:
            outputs.push_back(eventLines());
            return true;
        case Op::Resources:
            outputs.push_back(resourceLines());
            return true;
        case Op::Screenshot:
            if (!screenshotUrl(app, out, error)) return false;
            outputs.push_back(out);
            return true;
        default:
            return script.execute(c, error);
    }
}

}  // namespace

// After an idle spell tail_ lies behind frame_, so it is raised to the current frame first.
// Touches queued without frames() between them share a frame and keep their order.
void PageInput::touch(Op phase, float viewX, float viewY) {
    tail_ = std::max(tail_, frame_);
    items_.push_back({tail_, phase, viewX, viewY});
}

// With frame_ at 10 and tail_ at 4, frames(2) sets tail_ to 12, so the wait counts from now and
// not from the old tail.
void PageInput::frames(int n) { tail_ = std::max(tail_, frame_) + n; }

void PageInput::deliverFrame(const Deliver& to) {
    // tail_ does not go down while n is not negative, so the items are sorted by frame and looking
    // at the front is enough.
    while (!items_.empty() && items_.front().frame <= frame_) {
        // The item is copied and removed before the callback runs, so the callback may queue
        // touches itself.
        const Item item = items_.front();
        items_.pop_front();
        to(item.phase, item.x, item.y);
    }
    ++frame_;
}

PageRun runPageLines(AppRunner& app, PageInput& input, const std::string& text) {
    PageRun run;
    if (text.size() > kMaxPageTextBytes) {
        run.error = "the lines are too long: " + std::to_string(text.size()) + " bytes, at most " +
                    std::to_string(kMaxPageTextBytes);
        return run;
    }
    std::ostringstream ignored;  // echo is answered above, never through the stream
    ScriptRunner script(
        app, ignored, [&input](int n) { input.frames(n); },
        [&input](Op phase, float x, float y) { input.touch(phase, x, y); });
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        Command cmd;
        std::string error;
        // Parsing comes first and stops the line on failure, before anything is executed. Outputs
        // of earlier lines stay in the run beside the error.
        if (!parseCommand(withFileName(line), cmd, error) || !execute(app, script, cmd, run.outputs, error)) {
            run.error = "line " + std::to_string(number) + ": " + error;
            break;
        }
    }
    return run;
}

std::string pageRunJson(const PageRun& run) {
    nlohmann::json j = {{"outputs", run.outputs}};
    if (!run.error.empty()) j["error"] = run.error;
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace host
