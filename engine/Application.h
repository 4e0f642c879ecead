// The application object the host creates: the game derives from it. The host calls
// initGLContextAttrs, then applicationDidFinishLaunching once, then the background/foreground
// pair any number of times, and deletes it at the end.
#pragma once

namespace eng {

// Drawing-surface attributes the application asks for.
struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 24, stencilBits = 8;
    int multisamplingCount = 0;
};

class Application {
public:
    Application();
    virtual ~Application();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void initGLContextAttrs() {}

    static void setGLContextAttrs(const GLContextAttrs& a);
    static const GLContextAttrs& getGLContextAttrs();
};

}  // namespace eng
