// The window's input as the desktop and the page route it: the mouse and a touch screen's first
// finger are one finger, a touch that begins on a host card is the card's, a card that opens
// during a game touch ends it, and the Back key goes to the top card first. Driven with SDL's
// events on the interactive demo in a window of the dummy video driver, half the size of the
// drawing (as on a display of two pixels a point).
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/HostCalls.h"
#include "engine/Node.h"
#include "host/AppRunner.h"
#include "host/HostActivity.h"
#include "host/PointerRouter.h"
#include "tests/Harness.h"

namespace {

constexpr int kWindowW = 150, kWindowH = 200;  // points
constexpr int kBackKey = 6;

class PointerRouterTest : public testing::Test {
protected:
    void SetUp() override { start(true); }
    // The demo (or the game) in the window, drawn at twice its size.
    void start(bool demo) {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, kWindowW, kWindowH, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        host::Options opts;
        opts.demo = demo;
        opts.seed = 1;
        opts.windowWidthPx = 2 * kWindowW;
        opts.windowHeightPx = 2 * kWindowH;
        opts.saveDir = harness::freshDir("save").string();
        app = std::make_unique<host::AppRunner>(opts, true);
        std::string error;
        ASSERT_TRUE(app->launch(nullptr, error)) << error;
        app->frame(1.f / 60.f);
        router = std::make_unique<host::PointerRouter>(*app, window);
        if (demo) listen();
    }
    void TearDown() override {
        router.reset();
        app.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // Records what the game hears: "began x,y" (window points), "moved", "ended", "cancelled",
    // "back pressed", "back released".
    void listen() {
        eng::Scene* scene = eng::Director::get().getRunningScene();
        ASSERT_NE(scene, nullptr);
        auto touches = eng::TouchListener::create();
        touches->onTouchBegan = [this](eng::Touch* t) {
            const eng::Vec2 p = t->getLocationInView();
            heard.push_back("began " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
            return true;
        };
        touches->onTouchMoved = [this](eng::Touch*) { heard.push_back("moved"); };
        touches->onTouchEnded = [this](eng::Touch*) { heard.push_back("ended"); };
        touches->onTouchCancelled = [this](eng::Touch*) { heard.push_back("cancelled"); };
        auto keys = eng::KeyboardListener::create();
        keys->onKeyPressed = [this](int k) {
            if (k == kBackKey) heard.push_back("back pressed");
        };
        keys->onKeyReleased = [this](int k) {
            if (k == kBackKey) heard.push_back("back released");
        };
        eng::EventDispatcher& d = eng::Director::get().getEventDispatcher();
        d.addEventListenerWithSceneGraphPriority(touches, scene);
        d.addEventListenerWithSceneGraphPriority(keys, scene);
    }

    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion = {type, 0, 0, which, SDL_BUTTON_LMASK, x, y, 0, 0};
        } else {
            e.button = {type, 0, 0, which, SDL_BUTTON_LEFT, 0, 1, 0, x, y};
        }
        router->handle(e);
    }
    // A finger at its share of the window.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.tfinger = {type, 0, 1, id, x, y, 0, 0, 1.f, 0};
        router->handle(e);
    }
    void key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.key.type = type;
        e.key.repeat = repeat;
        e.key.keysym.sym = sym;
        router->handle(e);
    }
    // The centre of the top card's button (by default its first, a message box's OK), in window points.
    SDL_Point cardButton(size_t index = 0) {
        const eng::Size px = app->renderer()->targetSizePx();
        const host::CardLayout l = host::layoutCard(app->hostActivity().cards().back(), px);
        const eng::Rect& r = l.buttons.at(index).rect;
        return {int(r.getMidX() / 2), int((px.height - r.getMidY()) / 2)};
    }
    void click(SDL_Point p) {
        mouse(SDL_MOUSEBUTTONDOWN, p.x, p.y);
        mouse(SDL_MOUSEBUTTONUP, p.x, p.y);
    }
    void escape() {
        key(SDL_KEYDOWN, SDLK_ESCAPE);
        key(SDL_KEYUP, SDLK_ESCAPE);
    }
    void advance(float sec) {
        for (int i = 0; i < static_cast<int>(sec * 60.f + 0.5f); ++i) app->frame(1.f / 60.f);
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<host::AppRunner> app;
    std::unique_ptr<host::PointerRouter> router;
    std::vector<std::string> heard;
};

TEST_F(PointerRouterTest, TheMouseAndTheFirstFingerAreOneFinger) {
    mouse(SDL_MOUSEBUTTONDOWN, 30, 40);
    mouse(SDL_MOUSEMOTION, 35, 45);
    mouse(SDL_MOUSEBUTTONUP, 35, 45);
    // A touch screen's own copy of a finger as a mouse is not a second touch.
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);
    // The first finger is followed; a second one, down while it is, is not heard at all.
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);
    finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f);
    finger(SDL_FINGERMOTION, 7, 0.5f, 0.3f);
    finger(SDL_FINGERUP, 8, 0.2f, 0.2f);
    finger(SDL_FINGERUP, 7, 0.5f, 0.3f);
    EXPECT_EQ(heard, (std::vector<std::string>{"began 30,40", "moved", "ended", "began 75,50", "moved", "ended"}));
}

TEST_F(PointerRouterTest, ACardTakesItsTouchesAndTheBackKeyFirst) {
    app->hostActivity().showMessageBox("A message", "Test");
    ASSERT_EQ(app->hostActivity().cards().size(), 1u);
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_TRUE(app->hostActivity().cards().empty()) << "Back closes the card";
    app->hostActivity().showMessageBox("A message", "Test");
    const SDL_Point b = cardButton();
    mouse(SDL_MOUSEBUTTONDOWN, b.x, b.y);
    mouse(SDL_MOUSEMOTION, b.x + 1, b.y);
    mouse(SDL_MOUSEBUTTONUP, b.x + 1, b.y);
    EXPECT_TRUE(app->hostActivity().cards().empty()) << "a tap on the card's OK closes it";
    EXPECT_TRUE(heard.empty()) << heard.front();
    // Without a card the game hears Back (a held key's repeats are not presses); the demo answers
    // with the exit dialog, whose No the next Back (Backspace here) is, unheard by the game.
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_ESCAPE, 1);
    key(SDL_KEYUP, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_a);
    EXPECT_EQ(heard, (std::vector<std::string>{"back pressed", "back released"}));
    ASSERT_EQ(app->hostActivity().cards().size(), 1u);
    EXPECT_EQ(app->hostActivity().cards().back().kind, host::CardKind::ExitDialog);
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    key(SDL_KEYUP, SDLK_BACKSPACE);
    EXPECT_TRUE(app->hostActivity().cards().empty());
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FALSE(app->hasEnded());
}

TEST_F(PointerRouterTest, ACardOpeningDuringAGameTouchEndsIt) {
    mouse(SDL_MOUSEBUTTONDOWN, 30, 40);
    app->hostActivity().showMessageBox("A message", "Test");
    mouse(SDL_MOUSEMOTION, 35, 45);
    mouse(SDL_MOUSEBUTTONUP, 35, 45);
    EXPECT_EQ(heard, (std::vector<std::string>{"began 30,40", "cancelled"}));
    EXPECT_EQ(app->hostActivity().cards().size(), 1u) << "the rest of the touch did not press the card";
}

TEST_F(PointerRouterTest, TheBannerHasAStripOfItsOwnThatTheGameNeverHears) {
    eng::HostMethodInfo show;
    ASSERT_TRUE(eng::HostCalls::get().getStaticMethodInfo(show, "org/mirvane/cpp/AppActivity", "showBannerAd", "()V"));
    eng::HostCalls::get().callStaticVoidMethod(show, {});
    app->placeGameView({kWindowW, kWindowH});
    // 400 pixels tall, the strip takes the lowest 50; the 3:4 view fits the 350 above it, centred:
    // 262.5 × 350 pixels from x 18.75, that is 131.25 × 175 points from (9.375, 0).
    const eng::Rect view = app->gameViewPt();
    EXPECT_FLOAT_EQ(view.getMinX(), 9.375f);
    EXPECT_FLOAT_EQ(view.getMinY(), 0.f);
    EXPECT_FLOAT_EQ(view.size.width, 131.25f);
    EXPECT_FLOAT_EQ(view.size.height, 175.f);
    EXPECT_EQ(eng::Director::get().getFrameSize(), eng::Size(131.25f, 175.f));
    // A click on the banner, one on the bar beside the view, then one in the view.
    for (SDL_Point p : {SDL_Point{75, 190}, SDL_Point{4, 100}, SDL_Point{30, 40}}) {
        mouse(SDL_MOUSEBUTTONDOWN, p.x, p.y);
        mouse(SDL_MOUSEMOTION, p.x, p.y - 1);
        mouse(SDL_MOUSEBUTTONUP, p.x, p.y - 1);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"began 20,40", "moved", "ended"})) << "the view's own points";
}

// The game in the window: the class name of the running scene's screen, "" while none shows.
std::string runningScreen() {
    const eng::Scene* scene = eng::Director::get().getRunningScene();
    if (!scene || eng::Director::get().getOutgoingScene()) return "";
    for (const eng::Node* child : scene->getChildren()) {
        if (!child->getClassName().empty()) return child->getClassName();
    }
    return "";
}

class GameRouterTest : public PointerRouterTest {
protected:
    void SetUp() override {
        start(false);
        app->placeGameView({kWindowW, kWindowH});  // the game's points are the window's
    }
};

// Escape on the title shows the exit dialog, which takes every touch while it shows; right after
// its No the title's Play answers the next click.
TEST_F(GameRouterTest, TheTitleAnswersTheClickAfterTheExitDialogsNo) {
    for (int i = 0; i < 6 * 60 && runningScreen() != "MainScreen"; ++i) app->frame(1.f / 60.f);
    ASSERT_EQ(runningScreen(), "MainScreen");
    advance(1.1f);  // the Play button has landed at (613, 533) of the 768 × 1024 design
    const SDL_Point play{int(613.f * kWindowW / 768.f), int((1024.f - 533.f) * kWindowH / 1024.f)};
    escape();
    ASSERT_EQ(app->hostActivity().cards().size(), 1u);
    ASSERT_EQ(app->hostActivity().cards().back().kind, host::CardKind::ExitDialog);
    advance(0.3f);
    click(play);  // the dialog's: the title hears nothing
    ASSERT_EQ(app->hostActivity().cards().size(), 1u);
    click(cardButton(1));  // No
    ASSERT_TRUE(app->hostActivity().cards().empty());
    click(play);
    advance(2.f);
    EXPECT_EQ(runningScreen(), "LoadingScreen") << "Play leads on to the activity map";
    EXPECT_FALSE(app->hasEnded());
}

TEST(GameViewTest, TheViewFitsAboveTheBannerInTheGamesShape) {
    struct Case {
        const char* name;
        eng::Size windowPx;
        float aspect;
        bool banner;
        eng::Rect view;
    };
    const Case cases[] = {
        {"no banner: the whole window", {768, 1024}, 0.75f, false, {0, 0, 768, 1024}},
        {"a tall window: bars beside the view", {768, 1024}, 0.75f, true, {26.88f, 71.68f, 714.24f, 952.32f}},
        {"a wide window: the view narrows", {1920, 1080}, 16.f / 9.f, true, {67.2f, 75.6f, 1785.6f, 1004.4f}},
        {"a window of another shape: letterboxed", {1000, 1000}, 0.75f, false, {125, 0, 750, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::Rect v = host::gameViewRect(c.windowPx, c.aspect, c.banner);
        EXPECT_NEAR(v.getMinX(), c.view.getMinX(), 0.01f);
        EXPECT_NEAR(v.getMinY(), c.view.getMinY(), 0.01f);
        EXPECT_NEAR(v.size.width, c.view.size.width, 0.01f);
        EXPECT_NEAR(v.size.height, c.view.size.height, 0.01f);
        if (c.banner) {
            EXPECT_GE(v.getMinY(), host::bannerRect(c.windowPx).getMaxY()) << "the banner covers the view";
        }
    }
}

}  // namespace
