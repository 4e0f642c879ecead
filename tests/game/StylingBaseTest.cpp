// The styling base alone, configured as a scene of four tools without an item panel (the hair
// garland's shape): each tool is its own item, two of them locked; a tap on a tool runs its trail
// and marks it done; all four done celebrates once and the forward button, shown from the start,
// pulses. Also the start-up check of a scene's tables.
#include <array>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/app/SharedFunctions.h"
#include "game/styling/ItemPanelScene.h"
#include "game/styling/StylingScene.h"
#include "tests/game/StylingFixture.h"

namespace {

using stylingtest::json;
using V = eng::Vec2;

// The four tools share this one two-point path, so nothing in these tests can tell tools apart by
// where a trail runs; they only count trails.
constexpr std::array<V, 2> kPath = {{{400, 700}, {500, 800}}};
constexpr const char* kTool = "G_PanelTool%d.png";
constexpr std::array<ToolRow, 4> kTools = {{
    {{kTool, 1}, {147, 874}, 1.f, kPath},
    {{kTool, 2}, {147, 654}, 1.f, kPath},
    {{kTool, 3}, {147, 434}, 1.f, kPath},
    {{kTool, 4}, {147, 214}, 1.f, kPath},
}};
// Tools 2 and 4 are locked; each tool is its own item, so the rows name item 0.
constexpr std::array<LockRow, 2> kLocks = {{{2, 0, 1}, {4, 0, 2}}};
// The order of the rows matters: the button test fetches buttons by index, so row 0 must stay the
// menu, row 1 the forward button and row 2 the cook icon. Only the cook icon is given a press
// style of its own, which is why it runs two actions after a tap where the others run one.
constexpr std::array<SceneButtonRow, 3> kButtons = {{
    {"setting_Menu.png", {969, 713}, {713, 969}, ButtonRole::Menu, SCENE_LEVELS},
    {"setting_next.png", {969, 583}, {713, 839}, ButtonRole::Forward, SCENE_DRESSUP},
    {"CookIcon.png", {969, 453}, {713, 709}, ButtonRole::Other, SCENE_COOKING, Press::BounceSqueeze},
}};
// A sound configuration that the faulty ones below are copied from. The 0.2 s pulse step is what
// the pulse test waits by, so changing it here means changing the waits there.
constexpr StylingConfig kFourTools = {
    .tools = kTools, .buttons = kButtons, .locks = LockFamily::Gajra, .lockTable = kLocks, .pulseStepSec = 0.2f};

// The whole scene: the base's tables and one touch step of its own.
class FourToolScene : public StylingScene {
public:
    // The configuration points at tables it does not own, so the arrays behind it have to outlive
    // the scene; the ones used here are constants of the file.
    explicit FourToolScene(const StylingConfig& config) : StylingScene(config, "FourToolScene") {}
    // Icons come before badges because a badge is hung on its tool's icon, and touches are
    // registered last, when all that can be tapped exists. If the base fails to start, nothing of
    // the scene is built.
    bool init() override {
        if (!StylingScene::init()) return false;
        createBackground("G_bg.png");
        createToolIcons(this, 8);
        addLockBadges();
        createButtons();
        setTouchRegister();
        return true;
    }

protected:
    // Finds the first tapped tool that is at rest and handles that one alone. The result is false
    // only when the tap went to a locked tool and its video was asked for; a used tool and a tap
    // that hit nothing both give true.
    bool touchTools() override {
        for (int t = 1; t <= toolCount(); ++t) {
            eng::Sprite* icon = toolIcon(t);
            // A tool still bouncing from its last tap is skipped, so quick repeated taps do not
            // start a second trail.
            if (!touches(icon) || icon->getNumberOfRunningActions() > 0) continue;
            TapItem();
            // TapItem has already run here, so a locked tool answers the tap as well, but it gets
            // no trail and is not marked done. The 0 is the item number, since each tool is its
            // own item.
            if (unlockByVideo(getToolNo(t, 0))) return false;
            TapEffect(icon);
            ToolCompletionParticlePos(t);
            markToolDone(t);
            return true;
        }
        return true;
    }
};

// The game is launched before each test but the scene is not entered, which leaves a test room to
// change settings first. The scene pointer may be used only after enter().
class FourToolTest : public stylingtest::StylingSession {
protected:
    void SetUp() override {
        StylingSession::SetUp();
        launch();
    }
    // The pointer is fetched anew on each entry because the scene of the entry before has been
    // replaced by then.
    void enter() {
        StylingSession::enter(sceneWith(new FourToolScene(kFourTools)), "FourToolScene");
        scene = screen<FourToolScene>();
    }
    // Taps the tool and waits out its bounce and the trail's cool-down.
    void useTool(int t) {
        tapNode(scene->toolIcon(t));
        waitSec(1.0);
    }
    FourToolScene* scene = nullptr;  // the running scene
};

TEST_F(FourToolTest, ALockedToolOpensAfterItsVideoAndTheBadgeSitsOnTheTool) {
    enter();
    // Badges are looked up by lock number, not by tool: the lock table gives lock 1 to tool 2 and
    // lock 2 to tool 4.
    EXPECT_EQ(scene->locks().badge(1)->getParent(), scene->toolIcon(2));
    EXPECT_EQ(scene->locks().badge(2)->getParent(), scene->toolIcon(4));
    const double start = now();
    tapNode(scene->toolIcon(2));
    EXPECT_EQ(plays("TapButton63.mp3", start), 1);
    // This has to stop the test on failure, since answerVideo needs a video screen to answer.
    ASSERT_EQ(events("scene", "push", start).size(), 1u);
    answerVideo("video-complete", "FourToolScene");
    EXPECT_EQ(scene->locks().badge(1)->getOpacity(), 0);
    // The stored flag is true while the lock is closed, so false means that the video has opened
    // it.
    EXPECT_FALSE(eng::SettingsStore::get().getBoolForKey("Gajra_1"));
    EXPECT_FALSE(scene->toolDone(2)) << "the unlock does not use the tool";
    useTool(2);
    EXPECT_TRUE(scene->toolDone(2));
    // The argument is again a lock number. Lock 2 belongs to tool 4, whose video was not watched,
    // so it must still be closed although tool 2 is open.
    EXPECT_TRUE(scene->checkIsToolLock(2));
}

TEST_F(FourToolTest, AllFourDoneCelebratesOnceAndPulsesTheForwardButton) {
    // Both locks are opened before the scene is built, so that tools 2 and 4 can be used without a
    // video.
    ok("set Gajra_1 bool false\nset Gajra_2 bool false");
    enter();
    eng::Sprite* forward = scene->forwardButton();
    EXPECT_EQ(forward->getScaleX(), 1.f) << "shown from the start";
    // The tools are used out of order to show that the celebration depends on all four being done.
    // Trails are counted before each tap because an earlier one may still be in the scene.
    for (int t : {1, 3, 2, 4}) {
        const int trails = emitters("ToolCompletion.plist");
        tapNode(scene->toolIcon(t));
        EXPECT_EQ(emitters("ToolCompletion.plist"), trails + 1) << t << ": its own trail";
        waitSec(1.0);
        EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), t == 4 ? 1 : 0) << t;
    }
    EXPECT_EQ(forward->getNumberOfRunningActions(), 1);
    useTool(1);
    EXPECT_EQ(emitters("PhaseCompleteParticle.plist"), 1) << "once a visit";
    // Halves of 0.2 s between 0.9 and 1.0: a half later the scale mirrors about 0.95, a whole
    // pulse later it is back.
    const float s0 = forward->getScaleX();
    // For example, a scale of 0.92 must read 1.9 - 0.92 = 0.98 after 0.2 s and 0.92 again after
    // 0.4 s.
    waitSec(0.2);
    EXPECT_NEAR(forward->getScaleX(), 1.9f - s0, 1e-4);
    waitSec(0.2);
    EXPECT_NEAR(forward->getScaleX(), s0, 1e-4);
}

TEST_F(FourToolTest, EachButtonShutsTheGateAndLeadsThroughTheLoadingScreen) {
    struct Case {
        size_t row;
        const char* target;
        int actions;  // the press, and for the cook icon the tap bounce with it
    };
    for (const Case& c : {Case{0, "LevelScreen", 1}, Case{1, "DressupView", 1}, Case{2, "CookingServing", 2}}) {
        SCOPED_TRACE(c.target);
        // The scene is entered again for each case, as the button before has led away from it. The
        // start time is taken after this, so the entry's own scene change is not counted.
        enter();
        eng::Sprite* button = scene->button(c.row);
        const double start = now();
        tapNode(button);
        EXPECT_FALSE(gateOpen(scene->menuButton()));
        EXPECT_EQ(button->getNumberOfRunningActions(), c.actions);
        // Two more taps, on a tool and on the same button, while the gate is shut. Neither may
        // count: the tool stays unused, and the button's sound and the scene change each happen
        // once.
        tapNode(scene->toolIcon(1));
        tapNode(button);
        waitSec(0.5);
        EXPECT_FALSE(scene->toolDone(1)) << "the shut gate takes every touch";
        EXPECT_EQ(plays("buttonup.mp3", start), 1);
        const std::vector<json> replaced = events("scene", "replace", start);
        ASSERT_EQ(replaced.size(), 1u);
        EXPECT_EQ(replaced[0]["class"], "LoadingScreen");
        EXPECT_TRUE(waitFor(c.target));
    }
}

// A scene's tables, each with one fault.
constexpr std::array<LockRow, 1> kNoSuchTool = {{{5, 0, 1}}};
// Tool 1 exists, but item 3 names something only if tools have items. The same row is sound once
// the configuration has ten items per tool.
constexpr std::array<LockRow, 1> kItemOfAToolThatIsItsItem = {{{1, 3, 1}}};
// Locks 1 and 2 are the ones a launch closes in this family, so 3 is the first number past the
// range.
constexpr std::array<LockRow, 1> kLockNeverClosed = {{{1, 0, 3}}};
constexpr std::array<SceneButtonRow, 1> kNoMenu = {{{"setting_next.png", {969, 583}, {713, 839}, ButtonRole::Forward}}};

// Copies the sound configuration and swaps the lock table alone, so that a reported fault can only
// come from the rows passed in. The rows are not copied and must outlive the result.
StylingConfig withLocks(std::span<const LockRow> rows) {
    StylingConfig c = kFourTools;
    c.lockTable = rows;
    return c;
}

TEST(StylingTables, EachFaultIsOneLineNamingTheSceneAndTheRow) {
    struct Case {
        const char* name;
        StylingConfig config;
        std::vector<std::string> faults;
    };
    StylingConfig noMenu = kFourTools;
    noMenu.buttons = kNoMenu;
    StylingConfig tenItems = withLocks(kItemOfAToolThatIsItsItem);
    tenItems.itemsPerTool = 10;
    const std::vector<Case> cases = {
        {"sound", kFourTools, {}},
        {"no such tool", withLocks(kNoSuchTool), {"S: lock row 1 (tool 5, item 0, lock 1) names no item"}},
        {"an item where tools are items",
         withLocks(kItemOfAToolThatIsItsItem),
         {"S: lock row 1 (tool 1, item 3, lock 1) names no item"}},
        {"an item where tools have items", tenItems, {}},
        {"a lock no launch closes",
         withLocks(kLockNeverClosed),
         {"S: lock row 1 (tool 1, item 0, lock 3) names a lock that no launch closes again"}},
        {"no menu button", noMenu, {"S: no menu button, so no busy gate"}},
    };
    // The whole list is compared, so a missing fault and an extra one both fail. Rows are counted
    // from 1 in the text.
    for (const Case& c : cases) EXPECT_EQ(stylingTableFaults("S", c.config), c.faults) << c.name;
}

TEST(StylingTables, AnItemTableMustHaveARowWithSlotsForEveryTool) {
    static constexpr std::array<V, 1> kSlot = {{{680, 694}}};
    static constexpr std::array<ItemRow, 3> kThree = {{
        {BrideCategory::Hair, {"MV_panelItem_%d_%d.png", 6}, kSlot, 1.f},
        {BrideCategory::Dress, {"DV_panelItem%d_%d.png", 2}, {}, 1.f},
        {BrideCategory::Bindi, {"MV_panelItem_%d_%d.png", 5}, kSlot, 1.f},
    }};
    // Two faults are reported together: three rows for four tools, and the dress row with its
    // empty slots.
    EXPECT_EQ(panelTableFaults("S", kFourTools, {.items = kThree}),
              (std::vector<std::string>{"S: 3 item rows for 4 tools", "S: item row 2 has no slots"}));
    // Only the first row is passed, which has a slot, so the slot fault disappears while the row
    // count is still wrong.
    EXPECT_EQ(panelTableFaults("S", kFourTools, {.items = std::span(kThree).first(1), .toolsPerPage = 0}),
              (std::vector<std::string>{"S: 1 item rows for 4 tools", "S: a tool page of no tools"}));
}

TEST(LockFamilies, ALaunchClosesExactlyTheLocksOfEachFamilysRange) {
    struct Case {
        LockFamily family;
        int k;
        bool relocked;
    };
    using F = LockFamily;
    const auto groom = groomLockNumber;
    // The cases sit on both sides of each range's end. Dress-up has two ranges: its own up to 10,
    // and the makeup studio's locks moved up by 100, so 142 stands for the studio's last lock, 42,
    // and 143 is past it.
    for (const Case& c : {Case{F::Makeup, 42, true}, Case{F::Makeup, 43, false}, Case{F::Makeup, 0, false},
                          Case{F::Dressup, 10, true}, Case{F::Dressup, 11, false}, Case{F::Dressup, 142, true},
                          Case{F::Dressup, 143, false}, Case{F::Gajra, 2, true}, Case{F::Gajra, 3, false},
                          Case{F::HandOrnament, 4, true}, Case{F::HandOrnament, 5, false},
                          Case{F::MenDressup, groom(4, 14), true}, Case{F::MenDressup, groom(4, 15), false},
                          Case{F::MenDressup, groom(5, 1), false}, Case{F::MenDressup, groom(1, 0), false}}) {
        EXPECT_EQ(relockedAtLaunch(c.family, c.k), c.relocked) << lockKey(c.family, c.k);
    }
    for (F f : {F::Makeup, F::Dressup, F::Gajra, F::HandOrnament}) EXPECT_FALSE(flushesUnlock(f));
    EXPECT_TRUE(flushesUnlock(F::MenDressup));
}

using TableCheckTest = stylingtest::StylingSession;

// A debug build stops on the broken table; a release build logs the warning and goes on.
TEST_F(TableCheckTest, ALockRowNamingAMissingItemIsReportedWhenTheSceneIsBuilt) {
    // The threadsafe style starts the test program afresh for the death test instead of only
    // forking, which matters when the process has other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    launch();
    const StylingConfig broken = withLocks(kNoSuchTool);
    const auto build = [&] { eng::Director::get().replaceScene(sceneWith(new FourToolScene(broken))); };
#ifdef NDEBUG
    // Taken after the launch, so that only lines logged while the scene is built are counted.
    const double start = now();
    build();
    const std::vector<json> lines = events("log", "", start);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["text"], "FourToolScene: lock row 1 (tool 5, item 0, lock 1) names no item");
    EXPECT_EQ(lines[0]["level"], "warning");
#else
    // The warning is written before the assertion stops the build; here the log also goes to stderr.
    EXPECT_DEATH(
        {
            eng::setLogQuiet(false);
            build();
        },
        "FourToolScene: lock row 1 \\(tool 5, item 0, lock 1\\) names no item");
#endif
}

}  // namespace
