// The automation commands as a web page takes them: lines of the script language carried out at
// once on the page's own clock. What a line produces comes back as text instead of a file: `echo`
// its text, `dump`, `settings` and `log` their JSON, `screenshot` a PNG data URL. `wait` and
// `kill` are refused (the page's clock runs by itself; a page cannot kill itself).
#pragma once

#include <string>
#include <vector>

namespace host {

class AppRunner;

// What a run of lines gave: the outputs in order, or the first bad or failed line's message.
struct PageRun {
    std::vector<std::string> outputs;  // one per producing line
    std::string error;                 // "" when every line ran; else "line N: why"
};

// Carries out the lines of `text` in order, stopping at the first bad or failed one (nothing of
// a bad line is done). An output command's file name may be left out.
PageRun runPageLines(AppRunner& app, const std::string& text);
// The run as the page reads it: {"outputs": [...]} or {"outputs": [...], "error": "..."}.
std::string pageRunJson(const PageRun& run);

}  // namespace host
