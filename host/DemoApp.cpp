/*
 * Runs a one-layer scene from pictures painted in memory, so it needs no image files. The app
 * fixes the design area, fills the texture cache and only then creates the layer, which places its
 * children by the window size and finds the pictures by name. A touch is matched to a tagged
 * button, whose action changes a setting, opens a message box or calls a static host method. The
 * native entry points come back the other way: a finished video reaches the layer only through the
 * settings store, which it polls, while Back is passed to the layer of the running scene.
 */
#include "host/DemoApp.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/HostCalls.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/ProgressTimer.h"
#include "engine/Renderer.h"
#include "engine/SettingsStore.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Util.h"

namespace host {

namespace {

constexpr const char* kFont = "arial";
// Shared by askForVideo, which clears it, demoVideoCompleted, which sets it, and refreshReward,
// which shows it; all three must use the same key.
constexpr const char* kVideoKey = "isVideoCompleted";

// A generated picture: a filled disc or rounded box of one colour.
struct DemoPicture {
    const char* name;
    int w, h;
    eng::Color4B color;
    bool disc;
};
constexpr DemoPicture kPictures[] = {
    {"demo_square.png", 96, 96, {230, 80, 120, 255}, false},
    {"demo_disc.png", 110, 110, {250, 190, 50, 255}, true},
    {"demo_button.png", 300, 90, {176, 38, 72, 255}, false},
    {"demo_bar.png", 500, 30, {60, 170, 110, 255}, false},
};

struct DemoButton {
    int tag;
    const char* label;
    float x, y;  // fractions of the design area
};
// Fractions let one table serve both design areas: Share at (0.28, 0.32) lands at about (215, 328)
// on 768 x 1024 and (287, 246) on 1024 x 768.
constexpr DemoButton kButtons[] = {
    {kDemoTapButton, "Tap me", 0.5f, 0.52f},      {kDemoVideoButton, "Watch video", 0.5f, 0.42f},
    {kDemoShareButton, "Share", 0.28f, 0.32f},    {kDemoGalleryButton, "Gallery", 0.72f, 0.32f},
    {kDemoMessageButton, "Message", 0.5f, 0.22f},
};

void makePictures() {
    for (const DemoPicture& p : kPictures) {
        std::vector<uint8_t> rgba(static_cast<size_t>(p.w) * p.h * 4, 0);
        for (int y = 0; y < p.h; ++y) {
            for (int x = 0; x < p.w; ++x) {
                // The pixel's centre, scaled so that the picture spans -0.5 to 0.5 each way; a
                // disc is then the points within radius 0.5, hence the squared limit 0.25. The
                // corner pixel of the 110 px disc gives about 0.49 and falls outside.
                const float dx = (x + 0.5f) / p.w - 0.5f, dy = (y + 0.5f) / p.h - 0.5f;
                const bool inside = !p.disc || dx * dx + dy * dy <= 0.25f;
                uint8_t* px = &rgba[(static_cast<size_t>(y) * p.w + x) * 4];
                const bool edge = x < 3 || y < 3 || x >= p.w - 3 || y >= p.h - 3;
                // Boxes get a 3 px border at 70 % brightness, cut to whole numbers: the button's
                // red 176 becomes 123. Discs have no border, as theirs would follow the square and
                // not the circle.
                const float shade = (p.disc || !edge) ? 1.f : 0.7f;
                px[0] = static_cast<uint8_t>(p.color.r * shade);
                px[1] = static_cast<uint8_t>(p.color.g * shade);
                px[2] = static_cast<uint8_t>(p.color.b * shade);
                px[3] = inside ? p.color.a : 0;
            }
        }
        eng::TextureCache::get().addImage(p.name, rgba, p.w, p.h);
    }
}

// The signature is in JNI form and must agree with the arguments given. When the lookup fails the
// call is skipped silently, so a caller cannot tell whether the host acted.
void callHost(const char* name, const char* signature, const eng::HostArgs& args = {}) {
    eng::HostMethodInfo info;
    if (eng::HostCalls::get().getStaticMethodInfo(info, kActivityClass, name, signature)) {
        eng::HostCalls::get().callStaticVoidMethod(info, args);
    }
}

bool isOnline() {
    eng::HostMethodInfo info;
    // A host without this method counts as offline, so askForVideo shows its message instead of
    // asking for a video.
    if (!eng::HostCalls::get().getStaticMethodInfo(info, kConnectivityClass, "isConnectedToInternet", "()Z")) {
        return false;
    }
    return eng::HostCalls::get().callStaticBooleanMethod(info);
}

// Children are kept by tag rather than by pointer: labels and buttons are looked up again at each
// use, and a missing one is skipped.
class DemoScreen : public eng::Layer {
public:
    static DemoScreen* create() {
        auto* layer = new DemoScreen();
        layer->init();
        return layer;
    }

    bool init() override {
        Layer::init();
        setClassName("DemoScreen");
        const eng::Size win = eng::Director::get().getWinSize();
        // Depth -1 puts the background behind everything; pictures and buttons are at 1 and the
        // layer's own labels at 2.
        addChild(eng::LayerColor::create({255, 236, 214, 255}), -1);
        addLabel("Vernolia engine demo", 44, win.width * 0.5f, win.height * 0.9f, 0);
        addPictures(win);
        for (const DemoButton& b : kButtons) addButton(b, win);
        addLabel("Taps: 0", 30, win.width * 0.5f, win.height * 0.12f, kDemoTapLabel);
        addLabel("Reward: no", 30, win.width * 0.25f, win.height * 0.06f, kDemoRewardLabel);
        addLabel("Back: 0", 30, win.width * 0.75f, win.height * 0.06f, kDemoBackLabel);
        listen();
        // Polls ten times a second because demoVideoCompleted only writes the setting and never
        // calls the layer.
        schedule([this](float) { refreshReward(); }, 0.1f, "reward");
        return true;
    }

    // The Back key, from the keyboard or from the host's entry point.
    void onBack() {
        ++backs_;
        setText(kDemoBackLabel, "Back: " + std::to_string(backs_));
        callHost("exitGameAdPopup", "()V");
    }

private:
    void addLabel(const std::string& text, float size, float x, float y, int tag) {
        eng::Label* l = eng::Label::createWithSystemFont(text, kFont, size);
        l->setAnchorPoint({0.5f, 0.5f});
        l->setTextColor({60, 30, 40, 255});
        l->setPosition(x, y);
        addChild(l, 2, tag);
    }

    void addPictures(eng::Size win) {
        eng::Sprite* square = eng::Sprite::create("demo_square.png");
        square->setPosition(win.width * 0.15f, win.height * 0.75f);
        square->setRotation(15.f);
        addChild(square, 1);
        eng::Sprite* disc = eng::Sprite::create("demo_disc.png");
        disc->setPosition(win.width * 0.85f, win.height * 0.75f);
        disc->setColor({255, 220, 220});
        addChild(disc, 1);
        eng::Sprite* mover = eng::Sprite::create("demo_disc.png");
        mover->setScale(0.5f);
        mover->setPosition(win.width * 0.2f, win.height * 0.65f);
        addChild(mover, 1, kDemoMover);
        const eng::Vec2 span(win.width * 0.6f, 0.f);
        // The two moves cancel out, so each round starts where the last one did: on a 768 wide
        // area the sprite goes from 153.6 to 614.4 in 2 s and back in 2 s.
        mover->runAction(eng::repeatForever(eng::sequence(eng::moveBy(2.f, span), eng::moveBy(2.f, span * -1.f))));
        eng::ProgressTimer* bar = eng::ProgressTimer::create(eng::Sprite::create("demo_bar.png"));
        bar->setType(eng::ProgressTimer::Type::Bar);
        // With the midpoint at the left edge and change along x only, the bar grows from left to
        // right at full height.
        bar->setMidpoint({0.f, 0.5f});
        bar->setBarChangeRate({1.f, 0.f});
        bar->setPosition(win.width * 0.5f, win.height * 0.82f);
        bar->runAction(eng::repeatForever(eng::progressFromTo(3.f, 0.f, 100.f)));
        addChild(bar, 1);
    }

    void addButton(const DemoButton& b, eng::Size win) {
        eng::Sprite* s = eng::Sprite::create("demo_button.png");
        s->setPosition(win.width * b.x, win.height * b.y);
        addChild(s, 1, b.tag);
        eng::Label* l = eng::Label::createWithSystemFont(b.label, kFont, 34);
        l->setAnchorPoint({0.5f, 0.5f});
        // The label is a child of the sprite, so its position is in the sprite's own space, (150,
        // 45) for a 300 x 90 picture, and it shrinks along with the button when pressed.
        l->setPosition(s->getContentSize().width * 0.5f, s->getContentSize().height * 0.5f);
        s->addChild(l);
    }

    void listen() {
        auto touch = eng::TouchListener::create();
        touch->setSwallowTouches(true);
        // The returned value says whether the touch is claimed; as the listener swallows touches,
        // a claimed one goes no further, while one that misses the buttons is left to other
        // listeners.
        touch->onTouchBegan = [this](eng::Touch* t) { return onTouch(t->getLocation()); };
        eng::Director::get().getEventDispatcher().addEventListenerWithSceneGraphPriority(touch, this);
        auto keys = eng::KeyboardListener::create();
        keys->onKeyReleased = [this](int code) {
            if (code == static_cast<int>(eng::KeyCode::Back)) onBack();
        };
        eng::Director::get().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
    }

    bool onTouch(eng::Vec2 world) {
        // Bounding boxes are in the parent's space, so the point is brought into the layer's space
        // before the test. The first button in table order that holds it wins.
        const eng::Vec2 local = convertToNodeSpace(world);
        for (const DemoButton& b : kButtons) {
            eng::Node* button = getChildByTag(b.tag);
            if (!button || !button->getBoundingBox().containsPoint(local)) continue;
            // Pressing takes 0.1 s down and 0.1 s up. A touch in that time is claimed but ignored,
            // so the action does not run twice and two scalings never overlap.
            if (button->getNumberOfRunningActions() > 0) return true;  // still pressed
            button->runAction(eng::sequence(eng::scaleTo(0.1f, 0.9f), eng::scaleTo(0.1f, 1.f)));
            act(b.tag);
            return true;
        }
        return false;
    }

    void act(int tag) {
        eng::SoundPlayer::get().playEffect("demo_tap.wav");
        switch (tag) {
            case kDemoTapButton:
                countTap();
                break;
            case kDemoVideoButton:
                askForVideo();
                break;
            case kDemoShareButton:
                // The share method is given the bare file name, the gallery method below the full
                // path. Neither is called unless the picture was written.
                if (writePicture()) callHost("shareImage", "(Ljava/lang/String;)V", {kSharedPictureName});
                break;
            case kDemoGalleryButton:
                if (writePicture()) {
                    callHost("saveToGallery", "(Ljava/lang/String;)V", {eng::getWritablePath() + kSharedPictureName});
                }
                break;
            case kDemoMessageButton:
                eng::messageBox("Hello from the demo", "Demo");
                break;
            default:
                break;
        }
    }

    void countTap() {
        eng::SettingsStore& store = eng::SettingsStore::get();
        // The count lives in the store and not in the layer: with 7 stored, this tap writes 8 and
        // shows "Taps: 8".
        const int taps = store.getIntegerForKey("demoTaps") + 1;
        store.setIntegerForKey("demoTaps", taps);
        store.flush();
        setText(kDemoTapLabel, "Taps: " + std::to_string(taps));
    }

    void askForVideo() {
        if (!isOnline()) {
            eng::messageBox("No internet: the video cannot play", "Whoops!");
            return;
        }
        // Cleared before the host is asked, so that a later "yes" comes from a completion after
        // this request. An offline attempt returns earlier and leaves the old answer standing.
        eng::SettingsStore::get().setBoolForKey(kVideoKey, false);
        eng::SettingsStore::get().flush();
        callHost("ShowRewardedVideo", "()V");
    }

    // Draws the running scene into "imageNameToSave.png" of the writable directory.
    bool writePicture() {
        const eng::Size win = eng::Director::get().getWinSize();
        eng::RenderTexture target(static_cast<int>(win.width), static_cast<int>(win.height));
        eng::Scene* scene = eng::Director::get().getRunningScene();
        if (!scene || !target.capture(scene)) return false;
        return target.saveToFile(eng::getWritablePath() + kSharedPictureName);
    }

    void refreshReward() {
        const bool yes = eng::SettingsStore::get().getBoolForKey(kVideoKey);
        setText(kDemoRewardLabel, yes ? "Reward: yes" : "Reward: no");
    }

    void setText(int tag, const std::string& text) {
        // refreshReward comes here every 0.1 s, so the label is touched only when its words
        // change.
        if (auto* l = dynamic_cast<eng::Label*>(getChildByTag(tag)); l && l->getString() != text) l->setString(text);
    }

    int backs_ = 0;  // Back presses seen
};

// Looks the layer up afresh at each call, among the scene's direct children, so no pointer to it
// is kept; null before a scene runs, and Back then does nothing.
DemoScreen* runningDemo() {
    eng::Scene* scene = eng::Director::get().getRunningScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren()) {
        if (auto* demo = dynamic_cast<DemoScreen*>(child)) return demo;
    }
    return nullptr;
}

class DemoApp : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        eng::Director& d = eng::Director::get();
        const eng::Size frame = d.getFrameSize();
        // A square frame takes the portrait area. The design size must be set before the layer is
        // created, since init places everything by it.
        if (frame.width > frame.height) {
            d.setDesignResolutionSize(1024, 768);
        } else {
            d.setDesignResolutionSize(768, 1024);
        }
        d.setAnimationInterval(1.0 / 60.0);
        // Must come before DemoScreen::create, whose sprites ask for these pictures by name.
        makePictures();
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(DemoScreen::create());
        d.runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        eng::Director::get().pause();
        eng::SoundPlayer::get().pauseAllEffects();
    }
    void applicationWillEnterForeground() override {
        eng::Director::get().resume();
        eng::SoundPlayer::get().resumeAllEffects();
    }
};

// Needs no running scene, as it writes only the store; a repeated call changes nothing more.
void demoVideoCompleted(void*, void*) {
    eng::SettingsStore::get().setBoolForKey(kVideoKey, true);
    eng::SettingsStore::get().flush();
}

void demoBackKey(void*, void*) {
    if (DemoScreen* demo = runningDemo()) demo->onBack();
}

}  // namespace

eng::Application* createDemoApplication() { return new DemoApp(); }

// Filled by position: the video entry first, then Back.
NativeEntries demoNativeEntries() { return {demoVideoCompleted, demoBackKey}; }

}  // namespace host
