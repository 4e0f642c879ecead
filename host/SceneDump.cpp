/*
 * Builds JSON and text views of the running game from the engine's shared objects and the exported
 * globals. dumpScene() collects the clock, the globals and the state of the resources, and
 * dumpNode() calls itself down the node tree. Node measures are rounded to four decimals, while
 * floats among settings and globals go through jsonOf() and keep their exact value in its shortest
 * form. The replay and the script expectations compare these views, so a changed key or rounding
 * changes what they find equal.
 */
#include "host/SceneDump.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <variant>

#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Particles.h"
#include "engine/ProgressTimer.h"
#include "engine/ResourceArrival.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "game/app/Globals.h"

namespace host {

namespace {

// Design points and seconds to four decimals, so dumps read cleanly and compare stably.
double rounded(double v) { return std::round(v * 10000.0) / 10000.0; }

// A float as the shortest decimal that reads back as the same float (0.1f is 0.1, not 0.100000001).
double shortest(float v) {
    char buf[32];
    // Without a precision argument to_chars() picks the shortest text that reads back as v. It
    // writes no terminator, which strtod() needs, hence the one added below.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) return v;
    *end = '\0';
    return std::strtod(buf, nullptr);
}

// A stored or exported value as JSON; a float as its shortest decimal.
template <class V>
nlohmann::json jsonOf(const V& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            // JSON numbers are doubles, and a float widened directly would show its binary tail.
            // The other alternatives convert as they are.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                return shortest(v);
            } else {
                return v;
            }
        },
        value);
}

void addKindFields(const eng::Node& node, nlohmann::json& j) {
    // The first cast that succeeds decides the fields, so a type derived from an earlier one in
    // the chain is written as that one. A node of no listed kind gets no extra fields.
    if (auto* s = dynamic_cast<const eng::Sprite*>(&node)) {
        j["picture"] = s->getFileName();
    } else if (auto* p = dynamic_cast<const eng::ProgressTimer*>(&node)) {
        // A timer without a sprite still writes the key, with an empty name.
        j["picture"] = p->getSprite() ? p->getSprite()->getFileName() : std::string();
        j["percent"] = rounded(p->getPercentage());
    } else if (auto* l = dynamic_cast<const eng::Label*>(&node)) {
        j["text"] = l->getString();
        j["font"] = l->getFontName();
        j["size"] = rounded(l->getFontSize());
    } else if (auto* ps = dynamic_cast<const eng::ParticleSystem*>(&node)) {
        j["file"] = ps->getFile();
        j["active"] = ps->isActive();
    }
}

}  // namespace

nlohmann::json dumpNode(const eng::Node& node) {
    nlohmann::json j;
    j["type"] = node.typeName();
    // The key is left out when there is no class name, so readers must not count on it.
    if (!node.getClassName().empty()) j["class"] = node.getClassName();
    addKindFields(node, j);
    const eng::Size size = node.getContentSize();
    const eng::Affine world = node.getNodeToWorldTransform();
    // wx and wy are the anchor point, and box the content rectangle, both carried through the
    // node's world transform; x and y below are the node's own position.
    const eng::Vec2 anchorWorld = world.apply(node.getAnchorPointInPoints());
    const eng::Rect box = world.applyRect(eng::Rect(0, 0, size.width, size.height));
    j["x"] = rounded(node.getPositionX());
    j["y"] = rounded(node.getPositionY());
    j["wx"] = rounded(anchorWorld.x);
    j["wy"] = rounded(anchorWorld.y);
    j["box"] = {rounded(box.origin.x), rounded(box.origin.y), rounded(box.size.width), rounded(box.size.height)};
    j["ax"] = rounded(node.getAnchorPoint().x);
    j["ay"] = rounded(node.getAnchorPoint().y);
    j["w"] = rounded(size.width);
    j["h"] = rounded(size.height);
    j["sx"] = rounded(node.getScaleX());
    j["sy"] = rounded(node.getScaleY());
    j["rot"] = rounded(node.getRotation());
    j["opacity"] = static_cast<int>(node.getOpacity());
    j["visible"] = node.isVisible();
    j["tag"] = node.getTag();
    j["z"] = node.getLocalZOrder();
    j["color"] = {node.getColor().r, node.getColor().g, node.getColor().b};
    j["actions"] = node.getNumberOfRunningActions();
    // Starting from an array gives a leaf node [] where a default JSON value would be null.
    nlohmann::json children = nlohmann::json::array();
    auto* timer = dynamic_cast<const eng::ProgressTimer*>(&node);
    for (const eng::Node* child : node.getChildren()) {
        // A progress timer's own picture is its "picture", not a child the game added.
        if (timer && child == timer->getSprite()) continue;
        children.push_back(dumpNode(*child));
    }
    j["children"] = std::move(children);
    return j;
}

nlohmann::json dumpGlobals() {
    nlohmann::json out = nlohmann::json::object();
    for (const GlobalValue& g : exportGlobals()) {
        // An empty group name puts the value at the top level, any other nests it: group "a" with
        // name "b" lands in out["a"]["b"]. The group is dereferenced, so it must not be null.
        nlohmann::json& slot = *g.group ? out[g.group][g.name] : out[g.name];
        slot = jsonOf(g.value);
    }
    return out;
}

// Whether the game's files are all there yet (a web page fetches most of them while the title shows).
nlohmann::json dumpArrival() {
    const eng::ResourceArrival& a = eng::ResourceArrival::get();
    return {{"arrived", a.arrived()}, {"fraction", rounded(a.fraction())}, {"failing", a.failing()}};
}

nlohmann::json dumpScene() {
    const eng::Director& d = eng::Director::get();
    const eng::Scene* scene = d.getRunningScene();
    // The running name is the class of the first direct child that has one; the scene's own class
    // is not consulted. It stays empty when there is no scene, and the root is then null.
    std::string running;
    if (scene) {
        for (const eng::Node* child : scene->getChildren()) {
            if (!child->getClassName().empty()) {
                running = child->getClassName();
                break;
            }
        }
    }
    // A braced list of pairs that each begin with a string becomes a JSON object, not an array.
    return {{"time", rounded(d.getTotalTime())}, {"running", running},
            {"transition", d.isTransitioning()}, {"globals", dumpGlobals()},
            {"resources", dumpArrival()},        {"root", scene ? dumpNode(*scene) : nlohmann::json()}};
}

nlohmann::json dumpSettings() {
    // An empty store must give {} and not null, because firstDifference() tells the two types
    // apart.
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, value] : eng::SettingsStore::get().all()) j[key] = jsonOf(value);
    return j;
}

std::string resourceLines() {
    std::string out;
    for (const std::string& name : eng::TextureCache::get().lookedUp()) out += name + '\n';
    return out;
}

std::string eventLines() {
    std::string out;
    for (const nlohmann::json& e : eng::EventLog::get().events()) {
        // Indent -1 keeps an event on one line, and line breaks inside strings are escaped.
        // Invalid UTF-8 is replaced, where the default would throw.
        out += e.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        out += '\n';
    }
    return out;
}

}  // namespace host
