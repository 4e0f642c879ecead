// The game launched headless inside the test process, on a save folder of its own, driven by
// script lines on the virtual clock.
#pragma once

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "game/app/Globals.h"
#include "game/app/Router.h"
#include "game/app/SceneId.h"
#include "game/styling/LookState.h"
#include "host/Headless.h"
#include "tests/host/HostFixture.h"

namespace gametest {

namespace fs = std::filesystem;
using nlohmann::json;

using hosttest::findNode;
using hosttest::freshDir;
using hosttest::readFile;

// Every node of a dump whose field has the value, in drawing order.
inline void findAll(const json& node, const std::string& field, const json& value, std::vector<const json*>& out) {
    if (node.contains(field) && node[field] == value) out.push_back(&node);
    if (!node.contains("children")) return;
    for (const json& child : node["children"]) findAll(child, field, value, out);
}

// The width and height in a PNG file's header; (0, 0) when it is too short to have one.
inline std::pair<int, int> pngSize(const fs::path& p) {
    const std::string b = readFile(p);
    if (b.size() < 24) return {0, 0};
    const auto be = [&](size_t at) {
        return (static_cast<uint8_t>(b[at]) << 24) | (static_cast<uint8_t>(b[at + 1]) << 16) |
               (static_cast<uint8_t>(b[at + 2]) << 8) | static_cast<uint8_t>(b[at + 3]);
    };
    return {be(16), be(20)};
}

// The readable name of a type, as in the source ("MakeupView").
template <typename T>
std::string typeName() {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    const std::string out = status == 0 ? name : typeid(T).name();
    std::free(name);
    return out;
}

// The screen of the running scene: its first child with a class name, the one the dump calls
// "running"; null when no scene runs or none of its children has a class name.
inline eng::Node* runningScreen() {
    const eng::Scene* scene = eng::Director::get().getRunningScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren()) {
        if (!child->getClassName().empty()) return child;
    }
    return nullptr;
}

// Every look-state entry back to 0, as at process start.
inline void clearLookState() {
    for (int* e :
         {&WhichDressTouch, &WhichHairTouch, &WhichBlushTouch, &WhichEyeShadowTouch, &WhichEyeLashTouch,
          &WhichLipstickTouch, &WhichEyeBallTouch, &WhichEarringTouch, &WhichNecklaceTouch, &WhichLongNecklaceTouch,
          &WhichNoseRingTouch, &WhichBindiTouch, &WhichBajuBandhTouch, &WhichKamarBandhTouch}) {
        *e = 0;
    }
    std::fill(std::begin(WhichMenDressTouch), std::end(WhichMenDressTouch), 0);
    std::fill(std::begin(WhichHandOrnamentTouch), std::end(WhichHandOrnamentTouch), 0);
}

// Every launch is a process start: the application's globals and the look state take their first
// values again, so that nothing one session left behind (a muted sound, the last effect's id, a
// chosen necklace) reaches the next.
inline void resetAppGlobals() {
    phoneScale = 1.0f;
    phonePosChange = 0.0f;
    isPhone = false;
    Music = 1;
    SFX = 0;
    keyBackPopupAction = -1;
    whichLevel = 1;
    clearLookState();
}

class GameSession : public testing::Test {
protected:
    void SetUp() override { saveDir = freshDir("save"); }
    void TearDown() override { session.reset(); }

    // Launches (again) on the same save folder: a second call is the next launch of the install.
    void launch(host::Options opts = {}) {
        session.reset();
        resetAppGlobals();
        opts.saveDir = saveDir.string();
        if (!opts.seed) opts.seed = 1;
        session = std::make_unique<host::HeadlessSession>(opts);
        ASSERT_EQ(session->launchError(), "");
    }
    // Launches a new install: a save folder of its own.
    void launchFresh(host::Options opts = {}) {
        saveDir = freshDir("save" + std::to_string(++installs_));
        launch(opts);
    }
    // Shows the screen of the SceneId at once (an arrival, as after a loading screen).
    void enter(SceneId sceneId) {
        const char* className = sceneClassForId(sceneId);
        ASSERT_NE(className, nullptr) << "no scene has the id " << sceneId;
        enter(createSceneForId(sceneId), className);
    }
    // Shows a scene at once, one a test built too; its screen must be the className one.
    void enter(eng::Scene* scene, const std::string& className) {
        ASSERT_NE(scene, nullptr);
        eng::Director::get().replaceScene(scene);
        session->frames(1);  // the replacement takes effect at the end of a frame
        ASSERT_EQ(running(), className);
        session->frames(1);  // later events are the screen's own
    }
    // The running screen as a T. When another screen runs, the test fails naming it and stops
    // here (gtest ends a test on an exception), never reaching a null pointer.
    template <typename T>
    T* screen() const {
        eng::Node* shown = runningScreen();
        if (auto* t = dynamic_cast<T*>(shown)) return t;
        const std::string message =
            "the running screen is " + (shown ? shown->getClassName() : "none") + ", not " + typeName<T>();
        ADD_FAILURE() << message;
        throw std::logic_error(message);
    }
    // Runs script lines that must all succeed.
    void ok(const std::string& lines) { ASSERT_EQ(session->runScript(lines), "") << lines; }
    void waitSec(double s) { ok("wait " + std::to_string(s)); }
    // Every cooking tutorial marked as seen: the kitchen then opens on a level at once.
    void skipCookingTutorials() {
        ok("set isDemoPlay_0 bool true\nset isDemoPlay_1 bool true\nset isDemoPlay_2 bool true\nset isDemoPlay_3 bool "
           "true");
    }
    std::string running() const { return session->dump()["running"].get<std::string>(); }
    json root() const { return session->dump()["root"]; }
    json globals() const { return session->dump()["globals"]; }
    double now() const { return eng::Director::get().getTotalTime(); }
    // A copy of the first node of the running scene whose field has the value; null when none.
    json find(const std::string& field, const json& value) const {
        const json r = root();
        const json* n = findNode(r, field, value);
        return n ? *n : json();
    }
    // Copies of every node of the running scene whose field has the value.
    std::vector<json> findEvery(const std::string& field, const json& value) const {
        const json r = root();
        std::vector<const json*> hits;
        findAll(r, field, value, hits);
        std::vector<json> out;
        for (const json* h : hits) out.push_back(*h);
        return out;
    }
    // The node showing the picture, asserted present.
    json node(const std::string& picture) const {
        json n = find("picture", picture);
        EXPECT_FALSE(n.is_null()) << "no node shows " << picture;
        return n;
    }
    // Taps the centre of the node showing the picture.
    void tapPicture(const std::string& picture) {
        const json n = node(picture);
        if (n.is_null()) return;
        tapAt(n["wx"].get<float>(), n["wy"].get<float>());
    }
    void tapAt(float x, float y) { ok("tap " + std::to_string(x) + " " + std::to_string(y)); }
    // Waits until the named screen runs with no transition, at most maxSec.
    bool waitFor(const std::string& className, double maxSec = 6.0) {
        for (int i = 0; i < static_cast<int>(maxSec * 60); ++i) {
            const json d = session->dump();
            if (d["running"] == className && !d["transition"].get<bool>()) return true;
            session->frames(1);
        }
        return false;
    }
    // Events of one kind (and, for host events, one method) since `since` seconds.
    std::vector<json> events(const std::string& kind, const std::string& method = "", double since = -1) const {
        std::vector<json> out;
        for (const json& e : session->events()) {
            if (e["kind"] != kind || e["t"].get<double>() < since) continue;
            if (!method.empty() && e.value("method", e.value("op", "")) != method) continue;
            out.push_back(e);
        }
        return out;
    }
    // The effects of the file started since `since` seconds.
    std::vector<json> effectsPlayed(const std::string& file, double since = -1) const {
        std::vector<json> out;
        for (const json& e : events("effect", "play", since)) {
            if (e["file"] == file) out.push_back(e);
        }
        return out;
    }
    std::vector<json> hostCalls(const std::string& method, double since = -1) const {
        return events("host", method, since);
    }
    json settings() const { return session->settings(); }

    fs::path saveDir;
    std::unique_ptr<host::HeadlessSession> session;

private:
    int installs_ = 0;  // installs made by launchFresh
};

}  // namespace gametest
