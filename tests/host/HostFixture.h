// Shared helpers of the host tests: a fresh save directory per test and a demo session on it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/HostCalls.h"
#include "host/Headless.h"
#include "host/HostActivity.h"
#include "tests/Harness.h"

namespace hosttest {

namespace fs = std::filesystem;

using harness::freshDir;

inline std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Finds the first node of the dump whose field equals the value (depth first).
inline const nlohmann::json* findNode(const nlohmann::json& node, const std::string& field,
                                      const nlohmann::json& value) {
    if (node.contains(field) && node[field] == value) return &node;
    if (!node.contains("children")) return nullptr;
    for (const nlohmann::json& child : node["children"]) {
        if (const nlohmann::json* hit = findNode(child, field, value)) return hit;
    }
    return nullptr;
}

// Host events of one method, in order.
inline std::vector<nlohmann::json> hostEvents(const std::vector<nlohmann::json>& events, const std::string& method) {
    std::vector<nlohmann::json> out;
    for (const nlohmann::json& e : events) {
        if (e.value("kind", "") == "host" && e.value("method", "") == method) out.push_back(e);
    }
    return out;
}

// Calls a void method of the host activity as the game does; false when the lookup fails.
inline bool callActivity(const std::string& name, const std::string& signature, const eng::HostArgs& args = {}) {
    eng::HostMethodInfo info;
    if (!eng::HostCalls::get().getStaticMethodInfo(info, host::kActivityClass, name, signature)) return false;
    eng::HostCalls::get().callStaticVoidMethod(info, args);
    return true;
}

class DemoSession : public testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override { session.reset(); }

    void start(host::Options opts = {}) {
        session.reset();
        saveDir = freshDir("save");
        opts.demo = true;
        opts.saveDir = saveDir.string();
        if (!opts.seed) opts.seed = 1;
        session = std::make_unique<host::HeadlessSession>(opts);
        ASSERT_EQ(session->launchError(), "");
    }
    // Runs lines that must all succeed.
    void ok(const std::string& lines) { ASSERT_EQ(session->runScript(lines), "") << lines; }
    // The centre of the demo node with this tag, in design points.
    std::pair<float, float> centreOfTag(int tag) {
        const nlohmann::json d = session->dump();
        const nlohmann::json* n = findNode(d["root"], "tag", tag);
        EXPECT_NE(n, nullptr) << "no node with tag " << tag;
        if (!n) return {0.f, 0.f};
        return {(*n)["wx"].get<float>(), (*n)["wy"].get<float>()};
    }
    void tapTag(int tag) {
        const auto [x, y] = centreOfTag(tag);
        ok("tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 0.3");
    }
    std::string labelText(int tag) {
        const nlohmann::json d = session->dump();
        const nlohmann::json* n = findNode(d["root"], "tag", tag);
        return n ? (*n)["text"].get<std::string>() : std::string();
    }

    fs::path saveDir;
    std::unique_ptr<host::HeadlessSession> session;
};

}  // namespace hosttest
