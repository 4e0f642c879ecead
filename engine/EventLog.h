// The event log of the script runner and the tests: every event since launch (log lines, scene
// changes, sounds, store flushes, host calls), one JSON object each.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace eng {

// Every event since launch, one JSON object each with "t" (virtual seconds) and "kind".
class EventLog {
public:
    static EventLog& get();
    // Appends {"t": now, "kind": kind, ...fields}.
    void record(const std::string& kind, nlohmann::json fields);
    // Every event so far, oldest first.
    const std::vector<nlohmann::json>& events() const { return events_; }
    // Forgets every event (a new launch, a new test).
    void clear() { events_.clear(); }

private:
    std::vector<nlohmann::json> events_;  // oldest first
};

}  // namespace eng
