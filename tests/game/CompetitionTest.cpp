// The competition: the points of items and the settling of the totals, the figures of each
// contest, the intro, the counts and their timing, the result (a tie goes to the opponent), the
// menu and next buttons, and the confetti leaving once it is done. Random draws come from the
// seeded source; the seeds named below give the totals their tests need, which each test asserts
// first.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "engine/Util.h"
#include "game/wedding/CompetitionScores.h"
#include "game/wedding/CompetitionScreen.h"
#include "tests/game/DrawnPictures.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

using CS = CompetitionSide;
using BP = BridePart;
using GP = GroomPart;

// The groom contest with the player's groom in items 2 and 4 (40 points) against an opponent
// who draws 40: the tie rule makes it 45 against 40.
constexpr uint64_t kSeed45Against40 = 17;
// The groom contest with no groom item: the opponent draws nothing and then as much as the
// player's drawn total, 35 each.
constexpr uint64_t kSeedTiedAt35 = 27;

// The number a picture's name ends with ("MV_Hair7.png" → 7), -1 for none.
int pictureNumber(const std::string& picture) {
    // Walks back from the extension over the digits before it, so "MV_Hair10.png" gives 10 and not
    // 0. When no digit precedes the dot, start stays on it and the result is -1, which tells an
    // unnumbered picture from one numbered 0.
    const size_t dot = picture.rfind(".png");
    size_t start = dot;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(picture[start - 1]))) --start;
    return start == dot ? -1 : std::stoi(picture.substr(start, dot - start));
}

// The label has to begin with a number: std::stoi throws on other text, and the test calling it
// then fails.
int labelValue(const eng::Label* label) { return std::stoi(label->getString()); }

// Starts the game on its main screen with no look chosen, and gives the tests a way to open a
// contest, let virtual time pass and inspect the outcome. A test sets the look globals first, then
// calls open(), since the totals can be read as soon as that returns.
class CompetitionTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        launch();
        ASSERT_TRUE(waitFor("MainScreen"));
        clearLookState();
    }
    // The contest that follows the styling step `level`, its draws from `seed`.
    CompetitionScreen* open(int level, uint64_t seed) {
        // The level and the seed must both be in place before the scene is entered: the opponent's
        // look and the settled totals come from that seed and are there when the screen opens.
        whichLevel = level;
        ok("seed " + std::to_string(seed));
        enter(SCENE_COMPETITION);
        // Taken after the scene is entered, so the tests measure the intro's times from here.
        opened = now();
        return screen<CompetitionScreen>();
    }
    // Frames pass until `done` holds, at most maxSec; false when it never did.
    bool runUntil(const std::function<bool()>& done, double maxSec = 40.0) {
        // Time is counted in frames of 1/60 s, so the default 40 s allows 2400 frames. The
        // condition is tested before each frame, which lets a caller use it to sample the screen
        // frame by frame as well.
        for (int i = 0; i < static_cast<int>(maxSec * 60); ++i) {
            if (done()) return true;
            session->frames(1);
        }
        // The last frame may have made the condition true, so it is tested once more after the
        // loop.
        return done();
    }
    // Waits in two stages, each with its own 40 s limit: first the next button starts to grow from
    // scale 0, then the banner comes to rest at exactly full scale. A scale of 1 with an action
    // still running does not count as rest.
    bool runToResult(CompetitionScreen* c) {
        return runUntil([c] { return c->nextButton()->getScaleX() > 0.f; }) && runUntil([c] {
                   return c->banner()->getNumberOfRunningActions() == 0 && c->banner()->getScaleX() == 1.f;
               });
    }
    // The side stands in front: its figures above the dimming at the forward scale, the other's below.
    void expectInFront(CompetitionScreen* c, CS winner, float forwardScale) {
        const CS loser = winner == CS::Player ? CS::Opponent : CS::Player;
        // A contest without brides or without grooms has null layers for them, which are skipped.
        // The cast gives both entries of the list the same pointer type, without which the list
        // would not compile.
        for (const eng::Layer* f : {c->groom(winner).layer(), static_cast<eng::Layer*>(c->bride(winner).layer())}) {
            if (!f) continue;
            EXPECT_EQ(f->getLocalZOrder(), 5);
            EXPECT_NEAR(f->getScaleX(), forwardScale, 1e-4);
        }
        // The loser keeps the depth and the scale that both sides had when the contest opened.
        for (const eng::Layer* f : {c->groom(loser).layer(), static_cast<eng::Layer*>(c->bride(loser).layer())}) {
            if (!f) continue;
            EXPECT_EQ(f->getLocalZOrder(), 0);
            EXPECT_NEAR(f->getScaleX(), 0.75f, 1e-4);
        }
    }
    void tapNode(const eng::Node* n) {
        // Taps the middle of the node's box on screen, so the node must be showing at a size above
        // zero to be hit there.
        const eng::Rect box = worldBox(n);
        tapAt(box.getMidX(), box.getMidY());
    }
    bool logged(const std::string& text) const {
        // The text must match in full; a line that merely contains it does not count.
        for (const json& e : events("log")) {
            if (e["text"] == text) return true;
        }
        return false;
    }

    double opened = 0;  // virtual seconds when the screen was entered
};

// ---- points and settling

std::vector<uint32_t> gDraws;  // what the scripted source hands out, in order
// Index of the next scripted draw, and so also the number of draws used since the last reset. The
// settling test compares it with the length of the script.
size_t gNextDraw = 0;
// Passed by address just as eng::random32 is, which is why its state lives in globals. at() throws
// when a rule asks for more draws than were scripted, so a surplus draw fails the test.
uint32_t scriptedDraw() { return gDraws.at(gNextDraw++); }

// The other tests build on this parity rule: items 2 and 4 make 40 points, items 3 and 3 make 20.
TEST(CompetitionScoresTest, OddItemsAreWorthTenAndEvenOnesTwenty) {
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(itemPoints(n), n % 2 ? 10 : 20) << n;
}

TEST(CompetitionScoresTest, SettlingRulesApplyInTheirOrder) {
    struct Case {
        CompetitionScores before;
        std::vector<uint32_t> draws;
        CompetitionScores after;
        const char* what;
    };
    // The modulus follows from the range. Against 45 the player may get 10 to 25, which is 16
    // values, so a draw of 16 wraps to 10; against 30 the range is 10 to 10, so a draw of 4 still
    // gives 10. Below 30 the range is 20 to 50: 36 mod 31 is 5, which gives 25.
    const Case cases[] = {
        {{0, 45}, {7}, {17, 45}, "undressed against 45: 10 + r mod 16"},
        {{0, 45}, {15}, {25, 45}, "... at most 20 below the opponent"},
        {{0, 45}, {16}, {10, 45}, "... at least 10"},
        {{0, 30}, {4}, {10, 30}, "an opponent of exactly 30 leaves only 10"},
        {{0, 29}, {30}, {50, 29}, "undressed against less than 30: 20 + r mod 31"},
        {{0, 29}, {9}, {34, 29}, "a drawn total equal to the opponent's gains 5"},
        {{40, 40}, {}, {45, 40}, "a tie gains 5"},
        {{60, 30}, {}, {60, 30}, "nothing to settle"},
        {{30, 0}, {10}, {30, 30}, "the opponent's draw comes after the tie check: they can end equal"},
        {{0, 0}, {5, 36}, {25, 25}, "both undressed: the player's draw, then the opponent's"},
    };
    for (const Case& c : cases) {
        // Each case starts with its own script from the first draw; otherwise the count checked
        // below would include earlier cases.
        gDraws = c.draws;
        gNextDraw = 0;
        const CompetitionScores s = settleScores(c.before, &scriptedDraw);
        EXPECT_EQ(s.mine, c.after.mine) << c.what;
        EXPECT_EQ(s.opponent, c.after.opponent) << c.what;
        EXPECT_EQ(gNextDraw, c.draws.size()) << c.what << ": every rule draws once, and only when it applies";
    }
}

TEST(CompetitionScoresTest, AnUndressedSideAlwaysLosesToThirtyOrMore) {
    eng::seedRandom(5);
    // Sixty opponent totals with 40 random draws each, to cover the range the scripted cases
    // sample at single points. At 30 both bounds below are 10, so a single result is possible
    // there.
    for (int opponent = 30; opponent <= 325; opponent += 5) {
        for (int i = 0; i < 40; ++i) {
            const CompetitionScores s = settleScores({0, opponent}, &eng::random32);
            EXPECT_GE(s.mine, 10) << opponent;
            EXPECT_LE(s.mine, opponent - 20) << opponent;
        }
    }
}

// ---- the figures

TEST_F(CompetitionTest, EachContestStandsItsFiguresAndWalksThemIn) {
    struct Case {
        int level;
        bool brides, grooms;
        float brideX, groomX;  // the player's layers before the entry; the opponent's mirror them
        float oppGroomX;       // the groom contest's opponent stands at 700
        float brideY, groomY;
    };
    // Fields of a figure the contest lacks are 0 and go unread, because the checks below are
    // guarded by brides and grooms. The opponent's groom has a field of his own since he mirrors
    // the player's at 600 in the couples' contest but stands at 700, not 680, in the grooms' one.
    for (const Case c : {Case{4, true, false, -680, 0, 0, 30, 0}, Case{7, false, true, 0, -680, 700, 0, 60},
                         Case{8, true, true, -740, -600, 600, -30, 45}}) {
        SCOPED_TRACE(c.level);
        CompetitionScreen* s = open(c.level, 1);
        EXPECT_EQ(s->bride(CS::Player).layer() != nullptr, c.brides);
        EXPECT_EQ(s->bride(CS::Opponent).layer() != nullptr, c.brides);
        EXPECT_EQ(s->groom(CS::Player).layer() != nullptr, c.grooms);
        EXPECT_EQ(s->groom(CS::Opponent).layer() != nullptr, c.grooms);
        if (c.brides) {
            // Exact comparison is right here: no time has passed since the screen opened, so the
            // entry has not moved the layers yet.
            EXPECT_EQ(s->bride(CS::Player).layer()->getPosition(), eng::Vec2(c.brideX, c.brideY));
            EXPECT_EQ(s->bride(CS::Opponent).layer()->getPosition(), eng::Vec2(-c.brideX, c.brideY));
            EXPECT_EQ(s->bride(CS::Player).layer()->getScaleX(), 0.75f);
            EXPECT_EQ(s->bride(CS::Player).part(BP::Hands)->getPositionX(), 368.f);
        }
        if (c.grooms) {
            EXPECT_EQ(s->groom(CS::Player).layer()->getPosition(), eng::Vec2(c.groomX, c.groomY));
            EXPECT_EQ(s->groom(CS::Opponent).layer()->getPosition(), eng::Vec2(c.oppGroomX, c.groomY));
            EXPECT_EQ(s->groom(CS::Opponent).layer()->getScaleY(), 0.75f);
            EXPECT_EQ(s->groom(CS::Player).part(GP::Body)->getPosition(), eng::Vec2(384, 863));
        }
        if (c.brides && c.grooms) {
            // Each bride draws over her groom.
            const auto& kids = s->getChildren();
            // The index in the child list stands for the drawing order, later children being drawn
            // over earlier ones. A node that is not a child would get the list's size as its
            // index.
            const auto at = [&kids](const eng::Node* n) {
                return std::find(kids.begin(), kids.end(), n) - kids.begin();
            };
            EXPECT_LT(at(s->groom(CS::Player).layer()), at(s->bride(CS::Player).layer()));
            EXPECT_LT(at(s->groom(CS::Opponent).layer()), at(s->bride(CS::Opponent).layer()));
        }
        // By 4.3 s each figure has walked 500 points towards the centre.
        waitSec(4.3 - (now() - opened));
        // Both sides walk the same distance from different starts. In the grooms' contest the
        // player ends at -680 + 500 = -180 and the opponent at 700 - 500 = 200, so the end
        // positions are not mirrored there.
        for (const CS side : {CS::Player, CS::Opponent}) {
            const float toward = side == CS::Player ? 500.f : -500.f;
            if (c.brides) {
                const float from = side == CS::Player ? c.brideX : -c.brideX;
                EXPECT_NEAR(s->bride(side).layer()->getPositionX(), from + toward, 1e-3);
            }
            if (c.grooms) {
                const float from = side == CS::Player ? c.groomX : c.oppGroomX;
                EXPECT_NEAR(s->groom(side).layer()->getPositionX(), from + toward, 1e-3);
            }
        }
    }
}

// SetUp has cleared the look, so the player's own points are 0 for every seed and the total comes
// from the settling. The seeds vary the opponent, whose points are worked out again from the
// pictures she shows.
TEST_F(CompetitionTest, AnUndressedBrideShowsHerDefaultsAndScoresByTheFirstRule) {
    for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        CompetitionScreen* s = open(4, seed);
        const BrideFigure& me = s->bride(CS::Player);
        struct Shown {
            BP part;
            const char* picture;
        };
        // These parts have a picture even when nothing was chosen. The default dress carries
        // number 1 like a real item, yet it earns no points.
        for (const Shown p : {Shown{BP::Dress, "DV_Dress1.png"}, Shown{BP::Hair, "MV_Hair0.png"},
                              Shown{BP::Eyeballs, "MV_EyeballUsed0.png"}, Shown{BP::EyeLash, "MV_EyeLash0.png"},
                              Shown{BP::Lips, "MV_Lips0.png"}}) {
            EXPECT_TRUE(me.part(p.part)->isVisible()) << p.picture;
            EXPECT_EQ(me.part(p.part)->getFileName(), p.picture);
        }
        for (const BP hidden : {BP::DressTop, BP::HairBack, BP::Necklace, BP::Bindi, BP::WaistBelt, BP::Blush}) {
            EXPECT_FALSE(me.part(hidden)->isVisible()) << static_cast<int>(hidden);
        }
        // The logged figure is the one before settling; myScore() already holds the settled total,
        // so the zero can be seen in the log but not there.
        EXPECT_TRUE(logged("abcd : = Girl MyScore = 0"));
        // The opponent's points are those of what she wears; a dress 1 may have been drawn or not.
        const BrideFigure& opp = s->bride(CS::Opponent);
        int worn = 0;
        for (BrideCategory category : opp.lookOrder()) {
            // Maps a category of the look to the part that displays it. Several pairs differ in
            // name, such as Lipstick and Lips or KamarBandh and WaistBelt, so a new category needs
            // its own case here to be counted.
            const BP part = [category] {
                switch (category) {
                    case BrideCategory::Dress:
                        return BP::Dress;
                    case BrideCategory::Hair:
                        return BP::Hair;
                    case BrideCategory::Blush:
                        return BP::Blush;
                    case BrideCategory::EyeShadow:
                        return BP::EyeShadow;
                    case BrideCategory::EyeLash:
                        return BP::EyeLash;
                    case BrideCategory::Lipstick:
                        return BP::Lips;
                    case BrideCategory::EyeBall:
                        return BP::Eyeballs;
                    case BrideCategory::Earring:
                        return BP::Earrings;
                    case BrideCategory::Necklace:
                        return BP::Necklace;
                    case BrideCategory::LongNecklace:
                        return BP::LongNecklace;
                    case BrideCategory::NoseRing:
                        return BP::NoseRing;
                    case BrideCategory::Bindi:
                        return BP::Bindi;
                    case BrideCategory::BajuBandh:
                        return BP::Armlet;
                    case BrideCategory::KamarBandh:
                        return BP::WaistBelt;
                }
                return BP::Count;
            }();
            const eng::Sprite* sprite = opp.part(part);
            const int n = pictureNumber(sprite->getFileName());
            // A number of at least 1 leaves out the default pictures numbered 0 and names without
            // a number. Dress 1 is left out because the picture cannot tell a drawn dress 1 from
            // the default.
            if (sprite->isVisible() && n >= 1 && !(part == BP::Dress && n == 1)) worn += itemPoints(n);
        }
        const bool dressOne = opp.part(BP::Dress)->getFileName() == "DV_Dress1.png";
        const int before = s->oppScore();
        // With dress 1 showing, two totals are possible. If she also wears hair 4, worn is 20, and
        // her score is 20 when the dress is the default or 30 when it was drawn.
        EXPECT_TRUE(before == worn || (dressOne && before == worn + 10)) << before << " against " << worn;
        // The two branches are the two ranges for an undressed player. Below 30 the draw gives 20
        // to 50, and 55 leaves room for the 5 points a tie adds.
        if (s->oppScore() >= 30) {
            EXPECT_GE(s->myScore(), 10);
            EXPECT_LE(s->myScore(), s->oppScore() - 20);
        } else {
            EXPECT_GE(s->myScore(), 20);
            EXPECT_LE(s->myScore(), 55);
        }
    }
}

TEST_F(CompetitionTest, ThePlayersBrideWearsTheLookAndEachItemCounts) {
    struct Case {
        // Pairs of a look global and the item number to store in it, so that one loop can dress
        // the bride for any case.
        std::vector<std::pair<int*, int>> look;
        int points;
    };
    // The points follow from the parity of the numbers. The second case is 2, 3, 4 and 7, so 20 +
    // 10 + 20 + 10 = 60; the third is 10 and 1, so 20 + 10 = 30.
    const Case cases[] = {
        {{{&WhichDressTouch, 3}, {&WhichHairTouch, 3}}, 20},
        {{{&WhichDressTouch, 2}, {&WhichHairTouch, 3}, {&WhichNecklaceTouch, 4}, {&WhichBindiTouch, 7}}, 60},
        {{{&WhichKamarBandhTouch, 10}, {&WhichLipstickTouch, 1}}, 30},
    };
    for (const Case& c : cases) {
        // Without this, items of the previous case would stay on and add their points.
        clearLookState();
        for (auto [entry, n] : c.look) *entry = n;
        CompetitionScreen* s = open(4, 1);
        EXPECT_TRUE(logged("abcd : = Girl MyScore = " + std::to_string(c.points))) << c.points;
        const BrideFigure& me = s->bride(CS::Player);
        // Dress 3 is drawn with a second picture on top, which the other dresses used here do not
        // have. The first case shows it and the other two check that it stays hidden.
        const bool three = WhichDressTouch == 3;
        EXPECT_EQ(me.part(BP::DressTop)->isVisible(), three);
        if (three) {
            EXPECT_EQ(me.part(BP::DressTop)->getFileName(), "DV_DressUp3.png");
        }
        // Hair 3 has a part behind the head, so the first two cases show it and the third, without
        // a hair choice, does not.
        EXPECT_EQ(me.part(BP::HairBack)->isVisible(), WhichHairTouch == 3);
        // Settling leaves a dressed player's points alone except on a tie: 20 against 20 becomes
        // 25 against 20. Which of the two happens depends on the seeded opponent, so both are
        // accepted.
        EXPECT_TRUE(s->myScore() == c.points || (s->oppScore() == c.points && s->myScore() == c.points + 5));
    }
}

TEST_F(CompetitionTest, AnUndressedGroomScoresBelowAnOpponentOfThirtyAndLoses) {
    // Counts the seeds that drew an opponent of 30 or more. The others are passed over, and the
    // check after the loop keeps the test from succeeding without having examined one.
    int strong = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        CompetitionScreen* s = open(7, seed);
        const GroomFigure& me = s->groom(CS::Player);
        EXPECT_EQ(me.part(GP::FirstItem)->getFileName(), "MDV_Panel1_UI1.png");
        EXPECT_FALSE(me.part(GP::SecondItem)->isVisible());
        EXPECT_FALSE(me.part(GP::Hands)->isVisible());
        // Thirty or more needs both items: a drawn first item shows a number other than the default 1.
        const GroomFigure& opp = s->groom(CS::Opponent);
        const int first = pictureNumber(opp.part(GP::FirstItem)->getFileName());
        // With first item 1 on show there is no telling whether he drew it or wears it by default,
        // so his points cannot be worked out from the pictures and the seed is skipped.
        if (!opp.part(GP::SecondItem)->isVisible() || first == 1) continue;
        // Two odd items make 20 and fall short; one even item is enough to reach 30, for example
        // items 4 and 3.
        const int drawn = itemPoints(first) + itemPoints(pictureNumber(opp.part(GP::SecondItem)->getFileName()));
        if (drawn < 30) continue;
        SCOPED_TRACE(seed);
        ++strong;
        EXPECT_EQ(s->oppScore(), drawn);
        EXPECT_GE(s->myScore(), 10);
        EXPECT_LE(s->myScore(), drawn - 20);
        // The hands are a separate picture that goes with the first items 4, 8 and 10 and with no
        // other.
        EXPECT_EQ(opp.part(GP::Hands)->isVisible(), first == 4 || first == 8 || first == 10);
        // The first matching seed alone is played to its end. The rest are judged by their totals,
        // which need no waiting.
        if (strong == 1) {
            ASSERT_TRUE(runToResult(s));
            expectInFront(s, CS::Opponent, 0.85f);
        }
    }
    EXPECT_GT(strong, 0) << "no seed drew an opponent of 30 or more";
}

TEST_F(CompetitionTest, EqualTotalsMakeTheOpponentTheWinner) {
    CompetitionScreen* s = open(7, kSeedTiedAt35);
    // Equal totals survive settling because the opponent's draw comes after the tie check, so the
    // player gets no 5 extra points here. Asserting both totals first makes a changed order of
    // draws show up as such and not as a wrong winner.
    ASSERT_EQ(s->myScore(), 35);
    ASSERT_EQ(s->oppScore(), 35);
    ASSERT_TRUE(runToResult(s));
    EXPECT_TRUE(logged("abcd: myScore=35,oppScore=35"));
    expectInFront(s, CS::Opponent, 0.85f);
    EXPECT_EQ(s->trophy()->getFileName(), "Trophy_1.png");
}

// The ribbon tells the player the result: a win says so and sparkles, and a loss (a tie
// included) says the player lost, without a celebration; the sparks burst behind the ribbon.
TEST_F(CompetitionTest, TheBannerSaysWhoWonAndOnlyAWinSparkles) {
    struct Case {
        int wornA, wornB;  // the player's groom items
        uint64_t seed;
        const char* banner;
        bool sparkles;
    };
    // Items 2 and 4 make 40 against 40, which settling turns into a win by 5; the second case
    // wears nothing and ends level at 35, which counts as a loss.
    const Case cases[] = {
        {2, 4, kSeed45Against40, "Winner.png", true},
        {0, 0, kSeedTiedAt35, "Winner_Lost.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banner);
        clearLookState();
        WhichMenDressTouch[1] = c.wornA;
        WhichMenDressTouch[2] = c.wornB;
        CompetitionScreen* s = open(7, c.seed);
        ASSERT_TRUE(runToResult(s));
        waitSec(0.1);
        EXPECT_EQ(s->banner()->getFileName(), c.banner);
        int emitters = 0;
        // Both emitters hang on the banner after a loss too, so their number is the same in both
        // cases and what differs is whether they are active. A negative order places them behind
        // the banner itself.
        for (eng::Node* child : s->banner()->getChildren()) {
            auto* sparks = dynamic_cast<eng::ParticleSystem*>(child);
            if (!sparks) continue;
            ++emitters;
            EXPECT_EQ(sparks->isActive(), c.sparkles);
            EXPECT_LT(sparks->getLocalZOrder(), 0) << "sparks drawn over the ribbon's words";
        }
        EXPECT_EQ(emitters, 2);
    }
}

// Each name stands on its dark plate, so that it reads over a skirt's hem as over the floor.
TEST_F(CompetitionTest, EachNameStandsOnItsDarkPlate) {
    CompetitionScreen* s = open(4, 1);
    waitSec(7);  // the panels are open
    for (CS side : {CS::Player, CS::Opponent}) {
        const eng::Label* name = s->nameLabel(side);
        const eng::Sprite* plate = nullptr;
        // The plate is looked up by its picture among the name's siblings. Being siblings also
        // makes their local orders comparable below.
        for (eng::Node* child : name->getParent()->getChildren()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child);
            if (sprite && sprite->getFileName() == "Bettle_NamePnl.png") plate = sprite;
        }
        ASSERT_NE(plate, nullptr);
        EXPECT_LT(plate->getLocalZOrder(), name->getLocalZOrder());
        EXPECT_TRUE(inside(worldBox(name), worldBox(plate))) << str(worldBox(name)) << " off " << str(worldBox(plate));
    }
}

// ---- the intro and the run

TEST_F(CompetitionTest, TheIntroRunsOnItsTimeline) {
    CompetitionScreen* s = open(4, 1);
    struct Step {
        double atSec;
        std::function<void()> check;
        const char* what;
    };
    const eng::Node* menu = s->menuButton();
    // The steps must stay in ascending time, because each wait runs from the previous step to the
    // next. The tap at 1.5 s is judged at 2.1 s, which gives a wrongly accepted press time to make
    // its sound or change the scene.
    const Step steps[] = {
        {0.65, [&] { EXPECT_EQ(s->scorePanel(CS::Player)->getScaleX(), 0.f); }, "panels closed"},
        {1.5, [&] { tapNode(menu); }, "a tap in the first 2 s"},
        {2.1,
         [&] {
             EXPECT_TRUE(effectsPlayed("buttonup.mp3").empty());
             EXPECT_EQ(running(), "CompititionScreen");
         },
         "... is ignored"},
        {4.2, [&] { EXPECT_EQ(s->scorePanel(CS::Player)->getScaleX() < 1.f, true); }, "panels opening"},
        {5.0, [&] { EXPECT_NEAR(s->scorePanel(CS::Opponent)->getScaleX(), 1.f, 1e-3); }, "panels open"},
        {6.1, [&] { EXPECT_TRUE(effectsPlayed("CountDown.mp3").empty()); }, "no count before 6.2 s"},
        {6.3, [&] { EXPECT_EQ(effectsPlayed("CountDown.mp3").size(), 1u); }, "the player's count from 6.2 s"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Waits up to a moment counted from the opening, not from the last step, so rounding to
        // whole frames does not add up over the list.
        waitSec(step.atSec - (now() - opened));
        step.check();
    }
    EXPECT_EQ(effectsPlayed("window pop up close.mp3").size(), 4u) << "the bar, the two letters, the curtains' way out";
    const std::vector<json> count = effectsPlayed("CountDown.mp3");
    ASSERT_EQ(count.size(), 1u);
    // The tolerance is two and a half frames, about 0.04 s.
    EXPECT_NEAR(count[0]["t"].get<double>() - opened, 6.2, 2.5 / 60);
}

TEST_F(CompetitionTest, TheCurtainsAndTheirMirroredCopiesLeaveTheStageInEveryWindow) {
    // The game is launched anew for each window, as the visible design area and with it the place
    // where a curtain is out of sight depend on the window.
    for (const Window& win : kAllWindows) {
        SCOPED_TRACE(win.name);
        launch(windowed(win));
        ASSERT_TRUE(waitFor("MainScreen"));
        open(4, 1);
        waitSec(1.3);
        const std::vector<json> closed = findEvery("picture", "Compete_Screen_0.png");
        // Guards the access to the first entry below; an empty list means the curtain was not
        // drawn at all.
        ASSERT_FALSE(closed.empty());
        EXPECT_FALSE(clipped(boxOf(closed[0]), designArea(win)).size.width == 0.f) << "closed over the stage";
        waitSec(4.0 - (now() - opened));
        for (const char* half : {"Compete_Screen_0.png", "Compete_Screen_1.png"}) {
            // The mirrored copies use the same picture files, so searching by file finds them
            // along with the originals. An area of 0 after clipping means that nothing of the
            // picture is left within the stage.
            for (const json& picture : findEvery("picture", half)) {
                const eng::Rect shown = clipped(boxOf(picture), designArea(win));
                EXPECT_EQ(shown.size.width * shown.size.height, 0.f) << half << " still shows " << str(shown);
            }
        }
    }
}

TEST_F(CompetitionTest, FortyFiveAgainstFortyCountsEveryValueOnTimeAndThePlayerWins) {
    // Two even items give 40 points, and the seeded opponent also has 40; the tie rule then lifts
    // the player to 45.
    WhichMenDressTouch[1] = 2;
    WhichMenDressTouch[2] = 4;
    CompetitionScreen* s = open(7, kSeed45Against40);
    ASSERT_EQ(s->myScore(), 45);
    ASSERT_EQ(s->oppScore(), 40);
    // Each label's values in the order shown, and when each count's last value showed.
    std::vector<int> seen[2] = {{0}, {0}};
    // A 0 means that the total has not been shown yet, so just the first frame showing it is
    // recorded.
    double lastAt[2] = {0, 0};
    const int totals[2] = {45, 40};
    // The condition doubles as a recorder: it runs before each frame and notes a label's value
    // whenever it changed.
    const bool done = runUntil([&] {
        for (int i = 0; i < 2; ++i) {
            const int v = labelValue(s->scoreLabel(static_cast<CS>(i)));
            if (v != seen[i].back()) seen[i].push_back(v);
            if (v == totals[i] && lastAt[i] == 0) lastAt[i] = now();
        }
        return s->nextButton()->getScaleX() > 0.f;
    });
    ASSERT_TRUE(done);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Counting from 0 to 45 shows 46 values. A skipped number would leave the list short, and
        // a repeated or backward step would make it too long.
        ASSERT_EQ(seen[i].size(), static_cast<size_t>(totals[i] + 1));
        for (int v = 0; v <= totals[i]; ++v) EXPECT_EQ(seen[i][static_cast<size_t>(v)], v);
    }
    const std::vector<json> counts = effectsPlayed("CountDown.mp3");
    ASSERT_EQ(counts.size(), 2u);
    // Both durations come to 0.05 s for each point: 45 points take 2.25 s and 40 take 2.0 s. The
    // tolerance is one and a half frames.
    EXPECT_NEAR(lastAt[0] - counts[0]["t"].get<double>(), 2.25, 1.5 / 60);
    EXPECT_NEAR(lastAt[1] - counts[1]["t"].get<double>(), 2.0, 1.5 / 60);
    // Each count's end stops its sound.
    EXPECT_GE(events("effect", "stopAll", lastAt[0]).size(), 2u);
    // The next button is already growing, so this waits for the banner to settle, after which the
    // figures and the trophy can be checked at their final scale.
    ASSERT_TRUE(runToResult(s));
    EXPECT_TRUE(logged("abcd: myScore=45,oppScore=40"));
    expectInFront(s, CS::Player, 0.85f);
    EXPECT_EQ(s->trophy()->getFileName(), "Trophy_1.png");
    EXPECT_NEAR(s->trophy()->getScaleX(), 1.f, 1e-3);
    EXPECT_EQ(s->nextButton()->getTag(), 2);
    for (const char* sound : {"DecorationDone.mp3", "effect_chooseroom.mp3", "cheer.mp3"}) {
        EXPECT_EQ(effectsPlayed(sound).size(), 1u) << sound;
    }
    EXPECT_FALSE(s->scorePanel(CS::Player)->isVisible());
    // The dimming layer is still fading in when the banner rests; its opacity is read after it has
    // had time to reach the final value.
    waitSec(1.2);
    EXPECT_EQ(find("type", "LayerColor")["opacity"], 150);
}

TEST_F(CompetitionTest, TheMenuStopsACountAndItsSoundAndLeadsToTheMapOnce) {
    // A known value to compare at the end, where it must be unchanged by leaving through the menu.
    ok("set collectStar int 3");
    // Dress 2 and hair 4 make at least 40 points, so at the press, with 5 on the label, most of
    // the count is still to come.
    WhichDressTouch = 2;
    WhichHairTouch = 4;
    CompetitionScreen* s = open(4, 1);
    ASSERT_TRUE(runUntil([s] { return labelValue(s->scoreLabel(CS::Player)) >= 5; }));
    const double pressed = now();
    tapNode(s->menuButton());
    tapNode(s->menuButton());
    const int shown = labelValue(s->scoreLabel(CS::Player));
    // At 0.05 s a point, a count still running would advance by about six in this time, so an
    // unchanged label shows that it stopped.
    waitSec(0.3);
    EXPECT_EQ(labelValue(s->scoreLabel(CS::Player)), shown) << "the count goes on";
    EXPECT_EQ(effectsPlayed("buttonup.mp3", pressed).size(), 1u) << "the second press was heard";
    EXPECT_FALSE(events("effect", "stopAll", pressed).empty());
    ASSERT_TRUE(waitFor("LevelScreen"));
    const std::vector<json> music = events("music", "play", pressed);
    // Exactly one start of the music also shows that the second tap did not trigger the way out
    // again.
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]["file"], "MainScreen.mp3");
    EXPECT_TRUE(music[0]["loop"].get<bool>());
    // The opponent's count would follow the player's; no sound after the press shows that it did
    // not begin.
    EXPECT_EQ(effectsPlayed("CountDown.mp3", pressed).size(), 0u);
    EXPECT_EQ(settings().value("collectStar", -1), 3) << "the stars spent are not returned, nor taken";
}

TEST_F(CompetitionTest, TheMenuDuringAStepBackStopsTheRunForGood) {
    CompetitionScreen* s = open(7, 1);
    // The player's side steps back a second after its count: press then.
    ASSERT_TRUE(runUntil([this, s] { return s->runStep() == 1 && !events("effect", "stopAll", opened).empty(); }));
    // The step back begins one second after the count, so the press falls about 0.1 s into it.
    waitSec(1.1);
    tapNode(s->menuButton());
    // The step back ends 0.4 s later, while the stage still fades out: the opponent stays put.
    waitSec(0.6);
    // A finished step back would normally hand over to the opponent. The step number and the
    // opponent's depth both staying as they were show that the sequence ended with the press.
    EXPECT_EQ(s->runStep(), 1);
    EXPECT_EQ(s->groom(CS::Opponent).layer()->getLocalZOrder(), 0);
    ASSERT_TRUE(waitFor("LevelScreen"));
}

TEST_F(CompetitionTest, TheNextButtonWorksOnlyOnceTheResultStandsAndGoesOnWithTheWedding) {
    struct Case {
        int level;
        int tag;
        const char* leadsTo;
    };
    // The tag tells the three contests apart, and the trophy's picture is numbered one lower: tag
    // 2 goes with "Trophy_1.png".
    for (const Case c : {Case{4, 1, "MenDressup"}, Case{7, 2, "PhotoShoot"}, Case{8, 3, "LevelScreen_Cooking"}}) {
        SCOPED_TRACE(c.level);
        CompetitionScreen* s = open(c.level, 2);
        // Where the next button will show, during the count: nothing answers.
        ASSERT_TRUE(runUntil([s] { return labelValue(s->scoreLabel(CS::Player)) >= 3; }));
        const double early = now();
        // The button already has its position while its scale is still 0, so the place can be
        // tapped before anything shows there.
        const eng::Vec2 nextAt = s->nextButton()->getPosition();
        tapAt(nextAt.x, nextAt.y);
        waitSec(0.5);
        EXPECT_TRUE(effectsPlayed("buttonup.mp3", early).empty());
        EXPECT_EQ(running(), "CompititionScreen");
        ASSERT_TRUE(runToResult(s));
        EXPECT_EQ(s->nextButton()->getTag(), c.tag);
        EXPECT_EQ(s->trophy()->getFileName(), "Trophy_" + std::to_string(c.tag - 1) + ".png");
        const double pressed = now();
        tapNode(s->nextButton());
        tapNode(s->nextButton());
        EXPECT_EQ(effectsPlayed("buttonup.mp3", pressed).size(), 1u);
        const std::vector<json> music = events("music", "play", pressed);
        ASSERT_FALSE(music.empty());
        EXPECT_EQ(music[0]["file"], "MainScreen.mp3");
        ASSERT_TRUE(waitFor(c.leadsTo));
        const std::vector<json> changes = events("scene", "replace", pressed);
        ASSERT_FALSE(changes.empty());
        // The first scene change goes to the loading screen, and the destination asserted above
        // follows from there. Taking the first entry is what separates the two.
        EXPECT_EQ(changes[0]["class"], "LoadingScreen");
        EXPECT_EQ(changes[0]["fade"], 0.0) << "the press is the transition";
        // The case has ended in another scene, so the game is started again for the next level.
        launch();
        ASSERT_TRUE(waitFor("MainScreen"));
    }
}

TEST_F(CompetitionTest, NextPressedWhileTheResultIsPresentedStartsNothingMoreOfTheStage) {
    // Pressed before the trophy is presented (0.5 s), or before the banner's sparkles start (1 s);
    // the press outlasts both.
    for (const double afterSec : {0.3, 0.7}) {
        SCOPED_TRACE(afterSec);
        CompetitionScreen* s = open(7, 2);
        ASSERT_TRUE(runUntil([s] { return s->nextButton()->getScaleX() > 0.f; }));
        waitSec(afterSec);
        const double pressed = now();
        tapNode(s->nextButton());
        ASSERT_EQ(effectsPlayed("buttonup.mp3", pressed).size(), 1u);
        // The wait carries both cases past the event they precede: 0.3 + 0.35 is beyond the
        // trophy's 0.5 s, and 0.7 + 0.35 is beyond the sparkles' 1 s.
        waitSec(0.35);
        // The contest must still be the running scene here, since the lines below read from its
        // screen object.
        ASSERT_EQ(running(), "CompititionScreen");
        for (int i = 0; i < 2; ++i) EXPECT_FALSE(s->bannerSparks(i)->isActive()) << "sparkles " << i;
        // Long enough for sounds that were due after the press to have played; they are looked for
        // from the moment of the press onward.
        waitSec(1.2);
        for (const char* sound : {"DecorationDone.mp3", "effect_chooseroom.mp3", "cheer.mp3"}) {
            EXPECT_TRUE(effectsPlayed(sound, pressed).empty()) << sound;
        }
    }
}

TEST_F(CompetitionTest, ACoupleNameShrinksToThePanelAndTheConfettiLeavesWhenDone) {
    CompetitionScreen* s = open(8, 3);
    const eng::Label* name = s->nameLabel(CS::Opponent);
    EXPECT_NE(name->getString().find('+'), std::string::npos);
    // The label is scaled, not cut, so its shown width is the content width times the scale. The
    // small allowance covers rounding in that product.
    EXPECT_LE(name->getContentSize().width * name->getScaleX(), 235.f + 1e-3);
    EXPECT_EQ(s->nameLabel(CS::Player)->getString(), "You");
    EXPECT_EQ(s->nameLabel(CS::Player)->getScaleX(), 1.f);
    ASSERT_TRUE(runToResult(s));
    EXPECT_EQ(findEvery("file", "fullscreenconfeti.plist").size(), 1u);
    waitSec(6);
    EXPECT_TRUE(findEvery("file", "fullscreenconfeti.plist").empty());
    // The confetti removes itself and nothing else: the remaining four emitters belong to the
    // stage and must outlive it.
    EXPECT_EQ(findEvery("type", "Particles").size(), 4u) << "the score, scan and banner emitters stay";
}

}  // namespace
}  // namespace gametest
