// A headless renderer, a clean director and small pictures made in memory, for pixel tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/Types.h"
#include "engine/Util.h"
#include "tests/Harness.h"

namespace rt {

constexpr eng::Color4B kRed{255, 0, 0, 255};
constexpr eng::Color4B kBlue{0, 0, 255, 255};
constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kClear{0, 0, 0, 0};

// A w × h picture filled by fn(x, y) (x right, y down from the top row).
template <typename Fn>
std::vector<uint8_t> makePixels(int w, int h, Fn fn) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const eng::Color4B c = fn(x, y);
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return px;
}

inline eng::Color4B pixelAt(const std::vector<uint8_t>& rgba, int w, int x, int y) {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// True when each channel is within tol of the expected one.
inline bool near(eng::Color4B got, eng::Color4B want, int tol = 3) {
    const auto d = [tol](int a, int b) { return a - b <= tol && b - a <= tol; };
    return d(got.r, want.r) && d(got.g, want.g) && d(got.b, want.b) && d(got.a, want.a);
}

inline std::string str(eng::Color4B c) { return eng::format("(%d, %d, %d, %d)", c.r, c.g, c.b, c.a); }

// How many engine log lines mention `needle`.
inline int logLinesMentioning(const std::string& needle) {
    int n = 0;
    for (const auto& e : eng::EventLog::get().events()) {
        if (e.value("kind", "") == "log" && e.value("text", "").find(needle) != std::string::npos) ++n;
    }
    return n;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogQuiet(true);
        eng::Director::get().reset();
        eng::Director::get().setDesignResolutionSize(768, 1024);
        eng::TextureCache::get().clear();
        eng::EventLog::get().clear();
        renderer_ = eng::Renderer::createHeadless(768, 1024);
        ASSERT_TRUE(renderer_);
        eng::Director::get().setRenderer(renderer_.get());
    }
    void TearDown() override {
        eng::Director::get().setRenderer(nullptr);
        eng::Director::get().reset();
        eng::TextureCache::get().clear();
    }
    // Captures `node` into a w × h picture with its own world transform.
    std::vector<uint8_t> capture(eng::Node* node, int w, int h) {
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(renderer_->captureNode(node, w, h, eng::Affine::identity(), rgba));
        EXPECT_EQ(rgba.size(), static_cast<size_t>(w) * h * 4);
        return rgba;
    }

    std::unique_ptr<eng::Renderer> renderer_;  // the headless target
};

}  // namespace rt
