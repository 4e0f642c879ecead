// The automation commands as a web page takes them: lines of the script language carried out at
// once on the page's own clock. What a line produces comes back as text instead of a file: `echo`
// its text, `dump`, `settings` and `log` their JSON, `screenshot` a PNG data URL. `wait` and
// `kill` are refused (the page's clock runs by itself; a page cannot kill itself). The touches of
// `tap`, `drag` and the touch phases are delivered over the page's next frames, one frame where a
// script would let one pass: they never move the game's clock.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "host/ScriptRunner.h"

namespace host {

class AppRunner;

// The longest text one call carries out, in bytes; a longer one runs no line.
constexpr std::size_t kMaxPageTextBytes = std::size_t{1} << 20;

// Touches waiting for the page's frames, in order.
class PageInput {
public:
    // Where a touch goes when its frame comes: a phase at a point in view coordinates.
    using Deliver = std::function<void(Op phase, float viewX, float viewY)>;

    // Queues a touch for the frame the queue has reached.
    void touch(Op phase, float viewX, float viewY);
    // The touches queued after this wait n more frames.
    void frames(int n);
    // Delivers the touches due at this frame, then counts the frame.
    void deliverFrame(const Deliver& to);
    bool empty() const { return items_.empty(); }

private:
    struct Item {
        std::int64_t frame;  // the page frame it is due at
        Op phase;
        float x, y;
    };
    std::deque<Item> items_;
    std::int64_t frame_ = 0;  // frames delivered so far
    std::int64_t tail_ = 0;   // the frame the next queued touch is due at
};

// What a run of lines gave: the outputs in order, or the first bad or failed line's message.
struct PageRun {
    std::vector<std::string> outputs;  // one per producing line
    std::string error;                 // "" when every line ran; else "line N: why"
};

// Carries out the lines of `text` in order, stopping at the first bad or failed one (nothing of
// a bad line is done). An output command's file name may be left out.
PageRun runPageLines(AppRunner& app, PageInput& input, const std::string& text);
// The run as the page reads it: {"outputs": [...]} or {"outputs": [...], "error": "..."}.
std::string pageRunJson(const PageRun& run);

}  // namespace host
