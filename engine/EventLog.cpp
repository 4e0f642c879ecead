/*
 * Keeps one process-wide list of events, each stamped with the director's virtual time.
 */
#include "engine/EventLog.h"

#include "engine/Director.h"

namespace eng {

EventLog& EventLog::get() {
    static EventLog log;
    return log;
}

void EventLog::record(const std::string& kind, nlohmann::json fields) {
    nlohmann::json e = {{"t", Director::get().getTotalTime()}, {"kind", kind}};
    // A field named t or kind overwrites the stamped one.
    if (fields.is_object()) e.update(fields);
    events_.push_back(std::move(e));
}

}  // namespace eng
