#include "engine/Application.h"

#include "engine/Sound.h"

namespace eng {

namespace {
Application* g_instance = nullptr;  // the one application, while it lives
GLContextAttrs g_attrs;             // what it asked for
}  // namespace

Application::Application() { g_instance = this; }

Application::~Application() {
    SoundPlayer::get().end();
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::getInstance() { return g_instance; }

void Application::setGLContextAttrs(const GLContextAttrs& a) { g_attrs = a; }

const GLContextAttrs& Application::getGLContextAttrs() { return g_attrs; }

}  // namespace eng
