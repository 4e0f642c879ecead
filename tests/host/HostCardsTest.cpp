// The desktop host's cards and dialogs: timings on the clock the host is given, the buttons, the
// Back key, and what they do to the game (background, foreground, reward, end).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/CardText.h"
#include "host/HostActivity.h"
#include "tests/host/HostFixture.h"

namespace {

using hosttest::callActivity;

// The videoCompleted entry is set to a plain function, which can't capture the fixture, so it
// reaches the running test's list through this pointer. It points at `seen` from SetUp until
// TearDown sets it back to null; noteVideoCompleted dereferences it unchecked, so it may run only
// in between.
std::vector<std::string>* journal = nullptr;  // what the hooks and entry points saw

void noteVideoCompleted(void*, void*) { journal->push_back("reward"); }

class HostCards : public testing::Test {
protected:
    // The table tests call this again for each row, so it must reset everything a row can change:
    // it empties `seen` and replaces the activity, and with it the open cards. The new activity is
    // built before the assignment destroys the old one.
    void SetUp() override {
        seen.clear();
        journal = &seen;
        host::HostConfig config;
        config.interactive = true;
        host::HostHooks hooks;
        // These hooks and noteVideoCompleted write to the same list, so a test can compare the
        // order of reward, background and foreground and not just their number.
        hooks.enterBackground = [this] { seen.push_back("background"); };
        hooks.enterForeground = [this] { seen.push_back("foreground"); };
        hooks.endGame = [this] { seen.push_back("end"); };
        hooks.entries.videoCompleted = noteVideoCompleted;
        activity = std::make_unique<host::HostActivity>(config, hooks);
    }
    void TearDown() override { journal = nullptr; }

    // Presses the top card's button by tapping its centre.
    void tap(host::CardButton id) {
        // The button is found with the same layout function and window size that the touch is sent
        // with, so its centre needs no fixed coordinates here. There must be a card open, as
        // back() on an empty list is undefined.
        const host::CardLayout l = host::layoutCard(activity->cards().back(), kWindow);
        for (const auto& b : l.buttons) {
            if (b.id != id) continue;
            const eng::Vec2 c(b.rect.getMidX(), b.rect.getMidY());
            // A press takes both halves, began and ended, on the button. A failed ASSERT leaves
            // only this helper; the calling test goes on.
            ASSERT_TRUE(activity->touchBegan(c, kWindow));
            activity->touchEnded(c, kWindow);
            return;
        }
        // Reached only when the card's layout has no button with this id. A button that is laid
        // out but does not act yet is no failure here; the caller checks what the tap did.
        FAIL() << "no such button";
    }
    // Time moves in steps of 1/60 s, as in a running game, not in one jump. The added half rounds
    // to the nearest step, so a product just under a whole number loses none: 1.9 s gives 114
    // steps, 0.1 s gives 6, and 0 s gives none.
    void advance(float sec) {
        for (int i = 0; i < static_cast<int>(sec * 60.f + 0.5f); ++i) activity->update(1.f / 60.f);
    }

    static constexpr eng::Size kWindow{768, 1024};
    std::vector<std::string> seen;
    std::unique_ptr<host::HostActivity> activity;
};

// The ad is tried on both sides of its limit: after 114 steps neither the button nor the Back key
// may close it, and 6 steps later, at 120 steps or 2 s, the button must.
TEST_F(HostCards, FullScreenAdClosesOnlyAfterTwoSeconds) {
    activity->registerMethods();
    ASSERT_TRUE(callActivity("ShowFullScreenAd", "()V"));
    ASSERT_EQ(activity->cards().size(), 1u);
    EXPECT_TRUE(activity->holdsBackground());
    advance(1.9f);
    // The Close button has to be in the layout even now, or tap itself would fail; it is the press
    // that must have no effect.
    tap(host::CardButton::Close);
    activity->backKey();
    EXPECT_EQ(activity->cards().size(), 1u);
    advance(0.1f);
    tap(host::CardButton::Close);
    EXPECT_TRUE(activity->cards().empty());
    // Exactly one of each: the refused tap and Back key must not have sent the game to the
    // foreground early.
    EXPECT_EQ(seen, (std::vector<std::string>{"background", "foreground"}));
    // The methods were registered in the shared HostCalls, which outlives this fixture's activity,
    // so they are taken out before another test runs.
    eng::HostCalls::get().clear();
}

// The video lasts 5 s, or 300 steps. Watched through, it closes by itself without a tap; closed at
// 294 steps or at once, it must give no reward but still bring the game back.
TEST_F(HostCards, RewardedVideoEndsWithOrWithoutTheReward) {
    const struct {
        const char* name;
        float watchSec;
        bool closeEarly;
        std::vector<std::string> want;
    } cases[] = {
        {"watched to the end", 5.f, false, {"background", "reward", "foreground"}},
        {"closed at 4.9 s", 4.9f, true, {"background", "foreground"}},
        {"closed at once", 0.f, true, {"background", "foreground"}},
    };
    for (const auto& c : cases) {
        // Gives each row its own activity and an empty journal; without it the second row would
        // still hold the first row's entries.
        SetUp();
        activity->registerMethods();
        callActivity("ShowRewardedVideo", "()V");
        callActivity("ShowRewardedVideo", "()V");  // a second ask while it shows changes nothing
        advance(c.watchSec);
        if (c.closeEarly) tap(host::CardButton::Close);
        // The reward comes before the foreground call, so the game is still in the background when
        // it is told of it.
        EXPECT_EQ(seen, c.want) << c.name;
        advance(1.f);  // nothing more happens afterwards
        // Compared again after 60 more steps, so a late reward, or a second foreground call, would
        // show as an extra entry.
        EXPECT_EQ(seen, c.want) << c.name;
        EXPECT_TRUE(activity->cards().empty()) << c.name;
        EXPECT_FALSE(activity->isVideoShowing()) << c.name;
        eng::HostCalls::get().clear();
    }
}

TEST_F(HostCards, ExitDialogAndMessageBoxAnswers) {
    const struct {
        const char* name;
        bool exitDialog;
        host::CardButton press;  // pressed, or Close = the Back key
        std::vector<std::string> want;
    } cases[] = {
        {"exit, Yes", true, host::CardButton::Yes, {"end"}},   {"exit, No", true, host::CardButton::No, {}},
        {"exit, Back", true, host::CardButton::Close, {}},     {"message, OK", false, host::CardButton::Ok, {}},
        {"message, Back", false, host::CardButton::Close, {}},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.exitDialog) {
            activity->registerMethods();
            callActivity("exitGameAdPopup", "()V");
            // Safe to clear before the answer: the dialog is already open, and the touches and the
            // Back key go straight to the activity, not through HostCalls.
            eng::HostCalls::get().clear();
        } else {
            activity->showMessageBox("SLOW or NO INTERNET", "Whoops!");
            // showMessageBox takes the text first and the title second.
            EXPECT_EQ(activity->cards().back().title, "Whoops!");
        }
        ASSERT_TRUE(activity->isModal()) << c.name;
        EXPECT_FALSE(activity->holdsBackground()) << c.name;  // the game loop goes on
        if (c.press == host::CardButton::Close) {
            EXPECT_TRUE(activity->backKey());
        } else {
            tap(c.press);
        }
        EXPECT_FALSE(activity->isModal()) << c.name;
        // Only Yes leaves an entry. An empty list for the others also shows that opening and
        // closing these cards called neither the background nor the foreground hook.
        EXPECT_EQ(seen, c.want) << c.name;
    }
}

// touchBegan's result tells whether the card layer took the touch. With a card open it is true
// even beside the panel, so the game underneath gets nothing; a press counts only if it both
// begins and ends on the button.
TEST_F(HostCards, TouchesOutsideButtonsAreTakenButDoNothing) {
    EXPECT_FALSE(activity->touchBegan({10, 10}, kWindow));  // no card: the game's touch
    activity->showMessageBox("text", "title");
    const host::CardLayout l = host::layoutCard(activity->cards().back(), kWindow);
    const eng::Vec2 ok(l.buttons[0].rect.getMidX(), l.buttons[0].rect.getMidY());
    EXPECT_TRUE(activity->touchBegan({5, 5}, kWindow));
    activity->touchEnded(ok, kWindow);  // began off the button: no press
    EXPECT_TRUE(activity->isModal());
    EXPECT_TRUE(activity->touchBegan(ok, kWindow));
    activity->touchEnded({5, 5}, kWindow);  // slid off the button: no press
    EXPECT_TRUE(activity->isModal());
    EXPECT_TRUE(activity->backKey());
    EXPECT_FALSE(activity->isModal());
    EXPECT_FALSE(activity->backKey());  // nothing left to close: the game's Back
}

TEST_F(HostCards, NoticesStayThreeSecondsAndTheBannerFollowsShowAndHide) {
    activity->notify("Picture saved");
    // 174 steps, then 12 more, make 2.9 s and 3.1 s. Staying clear of exactly 3 s keeps the test
    // independent of how the small float steps add up.
    advance(2.9f);
    EXPECT_EQ(activity->notices().size(), 1u);
    advance(0.2f);
    EXPECT_TRUE(activity->notices().empty());
    activity->registerMethods();
    for (const auto& [method, shown] : {std::pair{"showBannerAd", true}, {"hideBannerAd", false}}) {
        callActivity(method, "()V");
        EXPECT_EQ(activity->isBannerShown(), shown) << method;
    }
    eng::HostCalls::get().clear();
}

// Tries all four kinds of card in portrait, landscape and a very small window.
TEST_F(HostCards, CardsFitEveryWindowShape) {
    for (const eng::Size w : {eng::Size{768, 1024}, eng::Size{1080, 1920}, eng::Size{1024, 768}, eng::Size{320, 240}}) {
        for (host::CardKind k : {host::CardKind::FullScreenAd, host::CardKind::RewardedVideo,
                                 host::CardKind::ExitDialog, host::CardKind::MessageBox}) {
            const host::CardLayout l = host::layoutCard({k, "t", "x", 3.f}, w);
            EXPECT_GE(l.panel.getMinX(), 0.f);
            EXPECT_LE(l.panel.getMaxX(), w.width);
            EXPECT_GE(l.panel.getMinY(), 0.f);
            EXPECT_LE(l.panel.getMaxY(), w.height);
            for (size_t i = 0; i < l.buttons.size(); ++i) {
                const eng::Rect& b = l.buttons[i].rect;
                // Two opposite corners are enough: both rectangles are upright, so if these lie in
                // the panel the whole button does.
                EXPECT_TRUE(l.panel.containsPoint(b.origin) && l.panel.containsPoint({b.getMaxX(), b.getMaxY()}));
                // Starting at i + 1 compares each pair once and never a button with itself.
                for (size_t j = i + 1; j < l.buttons.size(); ++j) EXPECT_FALSE(b.intersectsRect(l.buttons[j].rect));
            }
        }
    }
}

// The store's message when it can read nothing and write nothing: several lines at the card's
// own size, inside the card, the buttons below it; a text no card can hold is made smaller and
// cut, still inside.
TEST_F(HostCards, ALongMessageWrapsInsideTheCardInEveryWindowShape) {
    std::string message =
        "The save folder cannot be written, so your progress cannot be saved just now. Your earlier progress could "
        "not be read yet; it stays on the disk, and what you change now is saved over it. Play on: the game keeps "
        "trying and saves as soon as it can.";
    std::string endless;  // more than any card holds
    for (int i = 0; i < 6; ++i) endless += message + " ";
    for (const eng::Size w :
         {eng::Size{768, 1024}, eng::Size{1024, 768}, eng::Size{1080, 1920}, eng::Size{1920, 1080}}) {
        for (const std::string* text : {&message, &endless}) {
            SCOPED_TRACE(std::to_string(int(w.width)) + "x" + std::to_string(int(w.height)) + ", " +
                         std::to_string(text->size()) + " characters");
            const host::CardLayout l = host::layoutCard({host::CardKind::MessageBox, "Progress not saved", *text}, w);
            // The height of one line, measured with a single word at the size the layout chose, so
            // it stays the right measure when the text was made smaller.
            const float line = host::wrappedHeight("Progress", l.bodySizePx, l.body.size.width);
            EXPECT_GT(l.body.size.height, 3.f * line) << "more than three lines";
            if (text == &message) {
                EXPECT_GE(l.bodySizePx, 20.f);
                // The normal body size is 0.06 of the card's unit, so a unit of 500 px would give
                // 30 px. The long message must keep it; only the endless one may go below.
                EXPECT_FLOAT_EQ(l.bodySizePx, l.unitPx * 0.06f) << "at the card's own size";
                EXPECT_FLOAT_EQ(l.body.size.height, host::wrappedHeight(*text, l.bodySizePx, l.body.size.width))
                    << "every line shows";
            } else {
                EXPECT_LT(l.bodySizePx, l.unitPx * 0.06f) << "made smaller as the last resort";
            }
            EXPECT_TRUE(l.panel.containsPoint(l.body.origin) &&
                        l.panel.containsPoint({l.body.getMaxX(), l.body.getMaxY()}));
            EXPECT_GE(l.panel.getMinY(), 0.f);
            EXPECT_LE(l.panel.getMaxY(), w.height);
            // The y axis points up, so below means that the button's top edge, its max Y, is under
            // the body's lowest edge, its min Y.
            EXPECT_LT(l.buttons.at(0).rect.getMaxY(), l.body.getMinY());
        }
    }
}

}  // namespace
