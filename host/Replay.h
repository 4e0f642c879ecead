// Playing a recorded play back headless: the progress it started from is copied into a save
// directory, the game is launched as the recording says, its script runs frame by frame, and the
// scene and store it reaches are compared with those the live play ended with.
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>

#include "host/Options.h"

namespace host {

// Where two JSON values first differ ("root.children[2].x: 12.5 against 12.75"), "" when they are
// equal; numbers count as equal within `tolerance`.
std::string firstDifference(const nlohmann::json& live, const nlohmann::json& replayed, double tolerance = 0.0,
                            const std::string& path = "");

// Replays the recording in opts.replayDir (into opts.saveDir, which must hold no store, or a
// temporary folder): 0 when it ran and reached the recorded end (or the recording has none), 1
// when it did not reach it or could not run, 2 for a line that cannot be replayed. Messages on err.
int replayRecording(const Options& opts, std::ostream& out, std::ostream& err);

}  // namespace host
