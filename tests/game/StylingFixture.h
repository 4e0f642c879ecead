// The styling scenes launched headless in the test process (each launch starts with the look
// state cleared): a scene entered directly, and taps aimed at the scene's own nodes.
#pragma once

#include <functional>
#include <string>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "game/app/SceneId.h"
#include "game/styling/ItemPanelScene.h"
#include "game/styling/LookState.h"
#include "game/styling/MakeupView.h"
#include "tests/game/GameFixture.h"

namespace stylingtest {

using gametest::json;

// Seconds for a tapped button's bounce and a page's icons to settle.
constexpr double kSettleSec = 0.9;

class StylingSession : public gametest::GameSession {
protected:
    // A fresh visit of the makeup studio; with listen, also past its deaf first second.
    void enterMakeup(bool listen = true) {
        enter(SCENE_MAKEUP);
        if (listen) waitSec(1.05);
    }
    MakeupView* studio() const { return screen<MakeupView>(); }
    // The running scene with tool and item pages (the studio, the dress-up).
    ItemPanelScene* panels() const { return screen<ItemPanelScene>(); }
    // Where the node's anchor lands in design points.
    static eng::Vec2 worldOf(const eng::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    void tapNode(const eng::Node* n) {
        const eng::Vec2 p = worldOf(n);
        tapAt(p.x, p.y);
    }
    // Brings the tool's page up and chooses the tool, letting the item panel settle.
    void chooseTool(int tool) {
        ItemPanelScene* m = panels();
        while (m->toolPage() < (tool - 1) / 2) {
            tapNode(m->toolPageButton(true));
            waitSec(0.45);
        }
        while (m->toolPage() > (tool - 1) / 2) {
            tapNode(m->toolPageButton(false));
            waitSec(0.45);
        }
        tapNode(m->toolIcon(tool));
        waitSec(1.05);
    }
    // Pages to the item of the current tool and taps it.
    void tapItem(int item) {
        ItemPanelScene* m = panels();
        while (item > m->lastItem()) {
            tapNode(m->itemPageButton(true));
            waitSec(kSettleSec);
        }
        while (item < m->firstItem()) {
            tapNode(m->itemPageButton(false));
            waitSec(kSettleSec);
        }
        tapNode(m->itemIcon(m->currentTool(), item));
    }
    // Once the video screen is up, answers it ("video-complete", "video-close", or "" to let an
    // offline screen pass) and lets the asking scene come back; returns when the answer came.
    double answerVideo(const std::string& answer, const std::string& scene) {
        waitSec(1.2);
        if (!answer.empty()) ok(answer);
        const double answered = now();
        waitSec(2.0);
        EXPECT_TRUE(waitFor(scene));
        return answered;
    }
    // Effects of the file played since `since` virtual seconds.
    int plays(const std::string& file, double since = -1) const {
        return static_cast<int>(effectsPlayed(file, since).size());
    }
    // Particle emitters of the file in the running scene.
    int emitters(const std::string& file) const { return static_cast<int>(findEvery("file", file).size()); }
    // Enters the scene twice and asks twice in a row to leave, first by its menu button, then by
    // the Back key: each time the scene changes once and the activity map comes up.
    void expectMenuAndBackLeaveOnce(const std::function<void()>& enterScene,
                                    const std::function<const eng::Node*()>& menuButton) {
        for (bool viaBack : {false, true}) {
            SCOPED_TRACE(viaBack ? "back key" : "menu");
            enterScene();
            const double start = now();
            for (int i = 0; i < 2; ++i) {
                if (viaBack) {
                    ok("back");
                } else {
                    tapNode(menuButton());
                }
            }
            waitSec(0.5);
            EXPECT_EQ(events("scene", "replace", start).size(), 1u);
            ASSERT_TRUE(waitFor("LevelScreen", 6.0));
        }
    }
};

// A launched game with a plain node in the running scene, standing in for a scene that builds a
// figure (the bride's or the groom's) on it.
class FigureHostSession : public StylingSession {
protected:
    void SetUp() override {
        StylingSession::SetUp();
        launch();
        host = eng::Node::create();
        eng::Director::get().getRunningScene()->addChild(host);
    }
    eng::Node* host = nullptr;  // the figure's parent, owned by the running scene
};

}  // namespace stylingtest
