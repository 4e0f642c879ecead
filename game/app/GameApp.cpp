#include "game/app/GameApp.h"

GameApp::GameApp() = default;

GameApp::~GameApp() = default;

void GameApp::initGLContextAttrs() {
    eng::Application::setGLContextAttrs(eng::GLContextAttrs{});
}

bool GameApp::applicationDidFinishLaunching() {
    return true;
}

void GameApp::applicationDidEnterBackground() {}

void GameApp::applicationWillEnterForeground() {}

eng::Application* createGameApplication() {
    return new GameApp();
}
