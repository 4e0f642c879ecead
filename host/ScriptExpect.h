// The script's checks: `expect running CLASS`, `expect setting KEY VALUE`, `expect node FIELD
// VALUE` and `expect no-node FIELD VALUE` (a node shown, or none shown, whose dump field has the
// value; hidden nodes and their children do not count). A check that does not hold fails its
// line with what was found instead, so a long script stops where the game first went another way.
#pragma once

#include <string>

namespace host {

struct Command;

// Parses the arguments after "expect" into the command; false with a message when they are bad.
bool parseExpect(const std::string& rest, Command& cmd, std::string& error);
// True when the check holds in the running game; otherwise false with what was found.
bool checkExpect(const Command& cmd, std::string& error);

}  // namespace host
