// The shared sprite, sound, bounce, particle and name functions.
#include <array>
#include <set>
#include <string>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "game/app/Globals.h"
#include "game/app/Indexing.h"
#include "game/app/SharedFunctions.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

// Each call to stage or stageIn launches the game anew in its own window and returns an empty
// node, so a test can count that node's children without meeting those of the screen. The scene
// holds the node; tests take a new one for each case and don't delete it.
class SharedTest : public GameSession {
protected:
    // A launched game (landscape or portrait) and a plain node in its running scene.
    eng::Node* stage(bool landscape) { return stageIn(landscape ? 1024 : 768, landscape ? 768 : 1024); }
    // ... in a window of the given size.
    eng::Node* stageIn(int widthPx, int heightPx) {
        host::Options opts;
        opts.windowWidthPx = widthPx;
        opts.windowHeightPx = heightPx;
        launchFresh(opts);
        eng::Node* n = eng::Node::create();
        eng::Director::get().getRunningScene()->addChild(n, 50);
        return n;
    }
};

TEST_F(SharedTest, BackgroundCopiesFillTheBandsMirrored) {
    struct Case {
        bool landscape;
        eng::Vec2 first, second;
        bool flipX;
    };
    // The copies lie one picture length to each side of the centre. In landscape the centre is
    // (512, 384), so x is 512 - 1024 = -512 and 512 + 1024 = 1536; in portrait the same sum
    // applies to y.
    const Case cases[] = {{true, {-512, 384}, {1536, 384}, true}, {false, {384, -512}, {384, 1536}, false}};
    for (const Case& c : cases) {
        eng::Node* parent = stage(c.landscape);
        // Registers plain pixels under a name, so no picture file is needed. 1024 * 768 * 4 bytes
        // fit both orientations, as only width and height change places.
        eng::TextureCache::get().addImage("band_test.png", std::vector<uint8_t>(1024 * 768 * 4, 200),
                                          c.landscape ? 1024 : 768, c.landscape ? 768 : 1024);
        // The copies are children of the background and their places don't depend on this
        // position: (300, 200) appears in none of the expected values.
        eng::Sprite* bg = createSpriteBG(parent, "band_test.png", {300, 200}, 4);
        EXPECT_EQ(bg->getPosition(), eng::Vec2(300, 200));
        EXPECT_EQ(bg->getLocalZOrder(), 4);
        ASSERT_EQ(bg->getChildren().size(), 2u);
        const eng::Vec2 expected[] = {c.first, c.second};
        for (int i = 0; i < 2; ++i) {
            auto* copy = dynamic_cast<eng::Sprite*>(bg->getChildren()[static_cast<size_t>(i)]);
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->getFileName(), "band_test.png");
            EXPECT_EQ(copy->getPosition(), expected[i]);
            // Mirrored along one axis only, the one on which the copies lie, so that the edges
            // which meet show the same pixels.
            EXPECT_EQ(copy->isFlippedX(), c.flipX);
            EXPECT_EQ(copy->isFlippedY(), !c.flipX);
            EXPECT_EQ(copy->getLocalZOrder(), 0);
        }
    }
}

TEST_F(SharedTest, BackgroundsWithBandPicturesShowThemInTheBandsOfTheirShape) {
    // Their copies show the scenery without the figure or arch, one picture for each shape.
    struct Case {
        int widthPx, heightPx;
        const char* background;
        const char* band;
    };
    // The window's shape picks the picture: taller than the design takes the TallBand, wider the
    // WideBand. Where no such picture applies, the copies carry the background's own.
    const Case cases[] = {{1080, 1920, "G_bg.png", "G_bg_TallBand.png"},
                          {1920, 1080, "G_bg.png", "G_bg_WideBand.png"},
                          // The portrait stage in a landscape tablet window has bands beside it too.
                          {1024, 768, "MS_background.png", "MS_background_WideBand.png"},
                          {1080, 1920, "PhotoShoot_Bkg4.png", "PhotoShoot_Bkg4_TallBand.png"},
                          {1080, 1920, "HO_bg.png", "HO_bg_TallBand.png"},
                          // Beside a wide window its scenery goes on as it is.
                          {1920, 1080, "HO_bg.png", "HO_bg.png"},
                          // A window of the design's shape shows no band: no second picture.
                          {768, 1024, "G_bg.png", "G_bg.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.widthPx) + "x" + std::to_string(c.heightPx) + " " + c.background);
        // Starts with another picture on purpose, so that copies left over from it would show up
        // in the count or the names below.
        eng::Sprite* bg = createSpriteBG(stageIn(c.widthPx, c.heightPx), "Levelbg.png", {300, 200}, 0);
        // A background that changes its picture takes the new picture's band copies too.
        setSpriteBGPicture(bg, c.background);
        EXPECT_EQ(bg->getFileName(), c.background);
        ASSERT_EQ(bg->getChildren().size(), 2u);
        for (eng::Node* child : bg->getChildren()) {
            auto* copy = dynamic_cast<eng::Sprite*>(child);
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->getFileName(), c.band);
            // The copies are set one picture length away, so a band picture of another size would
            // leave a gap or overlap.
            EXPECT_EQ(copy->getContentSize(), bg->getContentSize());
        }
    }
}

TEST_F(SharedTest, SpriteWithoutAPictureIsEmpty) {
    eng::Node* parent = stage(true);
    // The two scales differ so that swapped arguments would be noticed.
    eng::Sprite* s = createSprite(parent, "", {10, 20}, 3, 0.5f, 2.f);
    EXPECT_EQ(s->getFileName(), "");
    EXPECT_EQ(s->getContentSize(), eng::Size());
    EXPECT_EQ(s->getParent(), parent);
    EXPECT_FLOAT_EQ(s->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(s->getScaleY(), 2.f);
}

TEST_F(SharedTest, PlaySfxCutsOnlyItsOwnPreviousEffect) {
    stage(true);
    const double t0 = now();
    // Two calls of playSFX with other sound functions in between: the second must stop the first
    // one's effect and leave the button sound playing.
    playSFX("Sparkle86.mp3");
    TapButton();
    playSFX("Coin.mp3");
    TapItem();
    serveTapButton();
    playSound("sparkle.mp3");
    const std::vector<json> plays = events("effect", "play", t0);
    const std::vector<json> stops = events("effect", "stop", t0);
    ASSERT_EQ(plays.size(), 6u);
    std::vector<std::string> files;
    for (const json& p : plays) files.push_back(p["file"]);
    EXPECT_EQ(files, (std::vector<std::string>{"Sparkle86.mp3", "buttonup.mp3", "Coin.mp3", "TapButton63.mp3",
                                               "common tap.mp3", "sparkle.mp3"}));
    std::vector<unsigned> stopped;
    for (const json& s : stops) {
        // Stops with id 0 are left out, so what remains are stops that name a played effect.
        if (s["id"].get<unsigned>() != 0) stopped.push_back(s["id"]);
    }
    // One stop in six plays: Sparkle86.mp3, cut when Coin.mp3 starts.
    EXPECT_EQ(stopped, std::vector<unsigned>{plays[0]["id"].get<unsigned>()});
    // SFX still holds the id of Coin.mp3, the third play; the three later sounds came from
    // functions that don't touch it.
    EXPECT_EQ(SFX, plays[2]["id"].get<unsigned>());
}

TEST_F(SharedTest, BouncesReturnToTheStartingScale) {
    eng::Node* parent = stage(true);
    eng::Node* jelly = eng::Node::create();
    parent->addChild(jelly);
    // Unequal scales show that the bounce works on each axis from its own start and doesn't set
    // both to one value.
    jelly->setScale(0.8f, 0.6f);
    jellyEffect(jelly);
    eng::Node* tap = eng::Node::create();
    parent->addChild(tap);
    tap->setScale(0.5f);
    TapEffect(tap);
    // At 0.15 s x has gone down by 0.1 and y up by 0.1, so 0.8 and 0.6 meet at 0.7.
    ok("wait 0.15");
    EXPECT_NEAR(jelly->getScaleX(), 0.7f, 1e-4);
    EXPECT_NEAR(jelly->getScaleY(), 0.7f, 1e-4);
    // Now 0.2 s in: the tap effect is at its largest, 0.5 + 0.1.
    ok("wait 0.05");
    EXPECT_NEAR(tap->getScaleX(), 0.6f, 1e-4);
    // At 0.3 s the jelly swings the other way, to 0.8 + 0.1 and 0.6 - 0.1.
    ok("wait 0.1");
    EXPECT_NEAR(jelly->getScaleX(), 0.9f, 1e-4);
    EXPECT_NEAR(jelly->getScaleY(), 0.5f, 1e-4);
    // At 0.5 s both are back. A bounce that ended off its start would let the node grow or shrink
    // with repeated taps.
    ok("wait 0.2");
    EXPECT_NEAR(jelly->getScaleX(), 0.8f, 1e-4);
    EXPECT_NEAR(jelly->getScaleY(), 0.6f, 1e-4);
    EXPECT_NEAR(tap->getScaleX(), 0.5f, 1e-4);
    EXPECT_EQ(jelly->getNumberOfRunningActions(), 0);
}

TEST_F(SharedTest, BigBurstPoursFromAboveTheTopCentre) {
    const std::set<std::string> bigSounds = {"Sparkle93.mp3", "Sparkle73.mp3", "Sparkle95.mp3"};
    const std::set<std::string> smallSounds = {"sparkle.mp3", "Sparkle68.mp3", "Sparkle72.mp3", "Sparkle77.mp3"};
    struct Case {
        bool landscape;
        eng::Vec2 top;
    };
    // A landscape window's screens stand on the portrait stage: the burst pours from above its top.
    for (const Case& c : {Case{true, {384, 1144}}, Case{false, {384, 1144}}}) {
        eng::Node* parent = stage(c.landscape);
        const double t0 = now();
        // The position (10, 10) is ignored for the big burst, while the small one below appears
        // where it is told to.
        setParticle(parent, {10, 10}, true);
        setParticle(parent, {200, 300}, false);
        ASSERT_EQ(parent->getChildren().size(), 2u);
        auto* big = dynamic_cast<eng::ParticleSystem*>(parent->getChildren()[0]);
        auto* small = dynamic_cast<eng::ParticleSystem*>(parent->getChildren()[1]);
        // A child of another type gives null from the cast, so both are checked before they are
        // used.
        ASSERT_TRUE(big && small);
        EXPECT_EQ(big->getFile(), "PhaseCompleteParticle.plist");
        // x is the middle of the 768 wide stage, and y is 1024 + 120, above its upper edge.
        EXPECT_EQ(big->getPosition(), c.top);
        // Turned upside down, so that the effect falls from above the stage.
        EXPECT_FLOAT_EQ(big->getScaleY(), -1.f);
        EXPECT_EQ(big->getLocalZOrder(), 1000);
        EXPECT_EQ(small->getFile(), "ToolCompleteParticle.plist");
        EXPECT_EQ(small->getPosition(), eng::Vec2(200, 300));
        const std::vector<json> plays = events("effect", "play", t0);
        ASSERT_EQ(plays.size(), 2u);
        // The sound is one of several, so the test asks whether it belongs to the right set rather
        // than for one name.
        EXPECT_TRUE(bigSounds.count(plays[0]["file"])) << plays[0]["file"];
        EXPECT_TRUE(smallSounds.count(plays[1]["file"])) << plays[1]["file"];
    }
}

TEST_F(SharedTest, CoinTrailMovesThenRingsThenGoes) {
    eng::Node* parent = stage(true);
    coinParticleEffect(parent, {100, 100}, {600, 700});
    ASSERT_EQ(parent->getChildren().size(), 1u);
    auto* coins = dynamic_cast<eng::ParticleSystem*>(parent->getChildren()[0]);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->getFile(), "CoinMoveParticle.plist");
    EXPECT_EQ(coins->getLocalZOrder(), 1000);
    const double t0 = now();
    // Still on its way at 0.45 s, so there is no sound yet. The next wait makes 0.55 s, and the
    // arrival lies between the two.
    ok("wait 0.45");
    EXPECT_TRUE(events("effect", "play", t0).empty());
    ok("wait 0.1");
    const std::vector<json> plays = events("effect", "play", t0);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0]["file"], "Coin.mp3");
    // The particle node removes itself after the ring; left in place, each reward would add
    // another child to the screen.
    EXPECT_TRUE(parent->getChildren().empty());
}

TEST_F(SharedTest, NamesComeFromTheirListsOnly) {
    stage(true);
    std::set<std::string> girls, boys;
    // Both lists hold 11 names. If they are equally likely, the chance that 400 draws miss a given
    // one is (10/11)^400, practically nil, so the comparison also finds a name that can't be
    // drawn.
    for (int i = 0; i < 400; ++i) {
        girls.insert(girlName());
        boys.insert(boyName());
    }
    EXPECT_EQ(girls, (std::set<std::string>{"Aadarshini", "Aadhya", "Adhira", "Babita", "Bhagyashri", "Chandni",
                                            "Himani", "Indira", "Jayshree", "Madhavi", "Minaxi"}));
    EXPECT_EQ(boys, (std::set<std::string>{"Aadesh", "Aaditya", "Aamir", "Balbir", "Chandran", "Chirag", "Dharmesh",
                                           "Dipesh", "Jayanand", "Karthik", "Nalin"}));
}

// A number outside its array stops a debug build at once instead of reading past the end.
TEST(IndexingTest, ANumberOutsideItsArrayTripsTheAssert) {
    // Count comes last and so equals the number of parts before it, here 2, which makes it the
    // array's size. No game is launched for this test.
    enum class Part { First, Second, Count };
    std::array<int, idx(Part::Count)> parts = {10, 20};
    EXPECT_EQ(at(parts, Part::Second), 20);
    at(parts, 0) = 11;
    EXPECT_EQ(parts[0], 11) << "at() hands out the element itself";
#ifdef NDEBUG
    // With NDEBUG the assert macro expands to nothing, and the calls below would read outside the
    // array instead of stopping.
    GTEST_SKIP() << "asserts are compiled out";
#else
    // In this style the child process runs the test program afresh instead of going on from a
    // fork, which matters once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // 2 is the first index past the end. The text must match the assert's message, so a crash for
    // another reason doesn't pass.
    EXPECT_DEATH((void)at(parts, 2), "inside its array");
    EXPECT_DEATH((void)at(parts, -1), "never negative");
    EXPECT_DEATH((void)idx(-3), "never negative");
#endif
}

}  // namespace
}  // namespace gametest
