// Writes the kitchen levels of the wedding-day play-through (tests/playthrough/wedding-day.txt).
// It runs the script up to the levels, then plays level after level as a good player does (reads
// each waiting order, cooks its fried item, adds the sambhar and sweet, serves the plate, flies
// the chutney when asked) until the balance pays for every competition and piece of furniture,
// and writes every tap and wait it made, with the checks of each level, between the script's two
// markers. Each level starts from a `seed` line, so the same lines play the same level again;
// the checks stop the play-through loudly where a level comes out otherwise. As a test it fails
// when the committed levels are no longer what the good player plays; to write them again:
//   VERNOLIA_RECORD=1 build/tests/game_tests --gtest_filter='*KitchenLevels*'
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/cooking/CookingServing.h"
#include "game/cooking/KitchenTables.h"
#include "game/cooking/WellDonePopup.h"
#include "game/decoration/DecorationSlots.h"
#include "tests/game/DrawnPictures.h"
#include "tests/game/GameFixture.h"
#include "tests/game/KitchenPlayer.h"

namespace {

using gametest::worldBox;

constexpr const char* kScript = VERNOLIA_SOURCE_DIR "/tests/playthrough/wedding-day.txt";
constexpr const char* kBegin = "# ---- generated: the kitchen levels";
constexpr const char* kEnd = "# ---- end of the generated kitchen levels";
// Stars the day spends: the bride's, the groom's and the couple's contests and one piece per slot.
int starsNeeded() {
    int stars = 2 + 2 + 3;
    for (int slot = 0; slot < kDecoSlots; ++slot) stars += decoPrice(slot);
    return stars;
}

class Recorder : public gametest::GameSession {
protected:
    std::ostringstream out;  // the generated lines
    int pendingFrames = 0;   // frames waited since the last line written

    void line(const std::string& l) {
        flushWait();
        out << l << '\n';
        ok(l);
    }
    void flushWait() {
        if (pendingFrames > 0) out << eng::format("wait %.4f\n", pendingFrames / 60.0);
        pendingFrames = 0;
    }
    void frames(int n) {
        session->frames(n);
        pendingFrames += n;
    }
    void tap(const eng::Node* n) {
        const eng::Rect b = worldBox(n);
        line(eng::format("tap %.0f %.0f", std::round(b.getMidX()), std::round(b.getMidY())));
    }
    CookingServing* kitchen() const { return screen<CookingServing>(); }
    // The good player, each of its taps and waits written down.
    gametest::KitchenPlayer cook{[this] { return kitchen(); }, [this](const eng::Node* n) { tap(n); },
                                 [this](int n) { frames(n); }};
    const WellDonePopup* resultBoard() const {
        for (const eng::Node* n : kitchen()->getChildren()) {
            if (auto* p = dynamic_cast<const WellDonePopup*>(n)) return p;
        }
        return nullptr;
    }
    // One level from its seed line to its result with the stars paid. A customer the player kept
    // waiting too long costs a star: the balance then takes a level more.
    void playLevel(int level) {
        line(eng::format("seed %d", 100 + level));
        const auto arrived = [this] {
            const gametest::json d = session->dump();
            const eng::Node* shown = gametest::runningScreen();
            return d["running"] == "CookingServing" && !d["transition"].get<bool>() && shown &&
                   shown->getClassName() == "CookingServing";
        };
        for (int f = 0; f < 10 * 60 && gametest::runningScreen()->getClassName() != "LoadingScreen"; ++f) frames(1);
        for (int f = 0; f < 10 * 60 && !arrived(); ++f) frames(1);
        ASSERT_TRUE(arrived()) << "level " << level;
        frames(60);
        flushWait();
        out << "expect running CookingServing\n";
        out << "expect node text \"" << kitchen()->levelLabel()->getString() << "\"\n";
        out << "expect node text \"" << kitchen()->servedLabel()->getString() << "\"\n";
        for (int steps = 0; steps < 3000 && !kitchen()->levelOver(); ++steps) cook.serveOne();
        ASSERT_TRUE(kitchen()->levelOver());
        frames(6 * 60);
        flushWait();
        const gametest::json s = session->settings();
        out << "expect node class WellDonePopup\n";
        out << eng::format(
            "expect setting levelStar_%d %d\nexpect setting reachLevel %d\nexpect setting collectStar %d\n", level,
            s.value(eng::format("levelStar_%d", level), -1), s.value("reachLevel", -1), s.value("collectStar", -1));
    }
};

TEST_F(Recorder, TheScriptsKitchenLevelsAreWhatTheGoodPlayerPlays) {
    std::ifstream in(kScript);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    const size_t begin = text.find(kBegin), end = text.find(kEnd);
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    const size_t bodyAt = text.find('\n', begin) + 1;
    host::Options opts;
    opts.seed = 1;
    launch(opts);
    ASSERT_EQ(session->runScript(text.substr(0, begin)), "");
    for (int level = 1; session->settings().value("collectStar", 0) < starsNeeded(); ++level) {
        if (level > 1) tap(resultBoard()->nextButton());
        playLevel(level);
        ASSERT_FALSE(HasFatalFailure());
    }
    if (std::getenv("VERNOLIA_RECORD")) {
        std::ofstream(kScript) << text.substr(0, bodyAt) << out.str() << text.substr(end);
        return;
    }
    EXPECT_EQ(text.substr(bodyAt, end - bodyAt), out.str())
        << "the kitchen plays otherwise now: write the levels again with VERNOLIA_RECORD=1";
}

}  // namespace
