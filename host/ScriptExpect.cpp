/*
 * Parses a script's expect command and checks it against the game. parseExpect() puts the kind in
 * key, the class, setting or field name in text and the value as JSON text in expected;
 * checkExpect() later picks the check by that kind. A check takes a fresh dump, so it judges the
 * state at the moment it runs, and it writes its message only on failure.
 */
#include "host/ScriptExpect.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Util.h"
#include "host/SceneDump.h"
#include "host/ScriptRunner.h"

namespace host {

namespace {

using json = nlohmann::json;

constexpr const char* kUsage =
    "expect running CLASS | expect setting KEY VALUE | expect node FIELD VALUE | expect no-node FIELD VALUE";

// A value as a script writes it: a JSON literal (true, 3, 0.5, "two words"), else the bare word as
// a string; `none` for a setting means the key is not stored.
json valueOf(const std::string& text) {
    json v = json::parse(text, nullptr, false);
    // 3 becomes a number and "3" in quotes a string; a bare Title does not parse and is kept as
    // text, as are objects and arrays.
    if (v.is_discarded() || v.is_object() || v.is_array()) return json(text);
    return v;
}

std::string shown(const json& v) { return v.dump(-1, ' ', false, json::error_handler_t::replace); }

// Only what is shown counts: a hidden node and everything under it is passed over.
bool hasNode(const json& node, const std::string& field, const json& value) {
    if (!node.value("visible", true)) return false;
    // The types count: the number 3 equals 3.0 but not the string "3".
    if (node.contains(field) && node[field] == value) return true;
    if (!node.contains("children")) return false;
    for (const json& child : node["children"]) {
        if (hasNode(child, field, value)) return true;
    }
    return false;
}

bool checkRunning(const std::string& wanted, std::string& error) {
    const json scene = dumpScene();
    const std::string running = scene.value("running", "");
    const bool moving = scene.value("transition", false);
    // A matching scene still fails while a transition runs.
    if (running == wanted && !moving) return true;
    error = "expect running " + wanted + ": " + (running.empty() ? "no scene" : running) + " is running" +
            (moving ? " (in a transition)" : "");
    return false;
}

bool checkSetting(const std::string& key, const json& wanted, std::string& error) {
    const json all = dumpSettings();
    const bool stored = all.contains(key);
    // The conditional binds last: `none` asks for absence, anything else for a stored and equal
    // value.
    if (wanted == json("none") ? !stored : stored && all[key] == wanted) return true;
    error = "expect setting " + key + " " + shown(wanted) + ": it is " + (stored ? shown(all[key]) : "not stored");
    return false;
}

bool checkNode(const std::string& field, const json& wanted, bool present, std::string& error) {
    const json scene = dumpScene();
    // With present false, one visible match is enough to fail.
    if (hasNode(scene["root"], field, wanted) == present) return true;
    error = std::string(present ? "expect node " : "expect no-node ") + field + " " + shown(wanted) + ": " +
            (present ? "no node of " : "a node of ") + scene.value("running", "the scene") + " has it";
    return false;
}

}  // namespace

bool parseExpect(const std::string& rest, Command& cmd, std::string& error) {
    std::istringstream in(rest);
    std::string what, name;
    in >> what >> name;
    std::string value;
    // Takes the rest of the line, so a value may contain spaces.
    std::getline(in >> std::ws, value);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
    const bool wantsValue = what == "setting" || what == "node" || what == "no-node";
    // The last test catches both mistakes: "setting volume" lacks its value, and "running Title x"
    // has one too many.
    if ((what != "running" && !wantsValue) || name.empty() || wantsValue == value.empty()) {
        error = std::string("usage: ") + kUsage;
        return false;
    }
    cmd.key = what;
    cmd.text = name;
    cmd.expected = wantsValue ? shown(valueOf(value)) : "";
    return true;
}

bool checkExpect(const Command& cmd, std::string& error) {
    // Handled before the parse, which throws on text that is not JSON, because this kind carries
    // no value.
    if (cmd.key == "running") return checkRunning(cmd.text, error);
    const json wanted = json::parse(cmd.expected);
    if (cmd.key == "setting") return checkSetting(cmd.text, wanted, error);
    return checkNode(cmd.text, wanted, cmd.key == "node", error);
}

}  // namespace host
