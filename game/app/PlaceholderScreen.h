// Stands in for a screen that is not built yet: it carries that screen's class name (so scene
// dumps show it), says "<ClassName> — coming soon" and offers a home button back to the map.
#pragma once

#include <string>

#include "game/app/SceneFrame.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class PlaceholderScreen : public SceneFrame {
public:
    // kind: the real screen's frame kind, which decides what its Back key does.
    static eng::Scene* createScene(const char* className, FrameKind kind);
    bool init() override;
    bool onTouchesBegan(eng::Touch* touch) override;

protected:
    PlaceholderScreen(const char* className, FrameKind kind) : SceneFrame(kind, Swallow::No, className) {}
    void onBackKey() override;

private:
    eng::Sprite* homeButton_ = nullptr;  // back to the map; also the busy gate
};
