// The application object: start-up, going to the background and coming back.
#pragma once

#include "engine/Application.h"

class GameApp : public eng::Application {
public:
    GameApp();
    ~GameApp() override;
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The host creates the game's application through this.
eng::Application* createGameApplication();
