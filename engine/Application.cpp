/*
 * Stores the requested surface attributes in one process-wide copy and ends sound with the
 * application.
 */
#include "engine/Application.h"

#include "engine/Sound.h"

namespace eng {

namespace {
GLContextAttrs g_attrs;  // what it asked for
}  // namespace

Application::Application() = default;

// Runs after the derived game's own members are destroyed.
Application::~Application() { SoundPlayer::get().end(); }

void Application::setGLContextAttrs(const GLContextAttrs& a) { g_attrs = a; }

const GLContextAttrs& Application::getGLContextAttrs() { return g_attrs; }

}  // namespace eng
