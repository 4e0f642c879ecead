// The director of a drawing benchmark: the design area the size of the picture, drawn by the
// headless software renderer.
#pragma once

#include <memory>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/Util.h"

namespace bench {

// A clean director drawing `w` × `h` pixels (design points alike); the renderer it draws with.
inline std::unique_ptr<eng::Renderer> startHeadlessDirector(int w, int h) {
    eng::setLogQuiet(true);
    eng::Director& d = eng::Director::get();
    d.reset();
    d.setFrameSize(w, h);
    d.setDesignResolutionSize(w, h);
    std::unique_ptr<eng::Renderer> renderer = eng::Renderer::createHeadless(w, h);
    d.setRenderer(renderer.get());
    return renderer;
}

// Undoes startHeadlessDirector, pictures included.
inline void stopHeadlessDirector() {
    eng::Director::get().setRenderer(nullptr);
    eng::Director::get().reset();
    eng::TextureCache::get().clear();
}

}  // namespace bench
