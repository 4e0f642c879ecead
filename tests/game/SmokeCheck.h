// The smoke runs' check on the log: a run is clean when none of its log lines is a warning or an
// error. Information lines (the game's own diagnostics) never make a run unclean.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace gametest {

// The log events among `events` that are warnings or errors (or carry no level), oldest first.
inline std::vector<nlohmann::json> warningsAndErrors(const std::vector<nlohmann::json>& events) {
    std::vector<nlohmann::json> out;
    for (const nlohmann::json& e : events) {
        if (e.value("kind", "") == "log" && e.value("level", "") != "info") out.push_back(e);
    }
    return out;
}

}  // namespace gametest
