// The JSON views of the running game that scripts write: the scene dump, the settings store and
// the event log.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace eng {
class Node;
}

namespace host {

// {"time", "running", "transition", "globals", "root"} of the running scene.
nlohmann::json dumpScene();
// One node and its subtree.
nlohmann::json dumpNode(const eng::Node& node);
// The game's globals and look state.
nlohmann::json dumpGlobals();
// Every stored key with its stored type.
nlohmann::json dumpSettings();
// Every event since launch, one JSON object a line.
std::string eventLines();
// Every resource name the game has looked up since launch, sorted, one a line.
std::string resourceLines();

}  // namespace host
