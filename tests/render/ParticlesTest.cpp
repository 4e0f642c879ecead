// Particle description files: what parses, what is refused, and the emitter on the virtual clock
// (numbers beyond their range are cut: ParticleBoundsTest).
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/Node.h"
#include "engine/Particles.h"
#include "tests/render/RenderFixture.h"

namespace {

using namespace rt;

// Puts the body into the outer document unescaped and unchecked, so a case can hand over a broken
// sequence, such as a key with no value, and still have a sound root around it.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

// The two keys a file can't do without: leaving out either one is refused. Cases add their own
// keys after these, so a refusal comes from what was added. A case that sets one of these two
// itself can't start from this text, as a repeated key is refused too.
const std::string kMinimal = "<key>totalParticles</key><integer>10</integer><key>lifeSec</key><real>1</real>";

TEST(ParticleFile, EveryKeyReachesItsField) {
    // The values within a pair differ, such as speed 100 and speedVar 20 or gravityX -3 and
    // gravityY -50, so a mix-up of a value with its variance or of x with y would show. The last
    // key is one the parser doesn't know, and it must not make the file fail.
    const std::string text = plist(
        "<key>emissionRate</key><real>12.5</real><key>totalParticles</key><integer>40</integer>"
        "<key>durationSec</key><real>2</real><key>lifeSec</key><real>0.8</real><key>lifeVarSec</key><real>0.1</real>"
        "<key>speed</key><real>100</real><key>speedVar</key><real>20</real>"
        "<key>angleDeg</key><real>45</real><key>angleVarDeg</key><real>5</real>"
        "<key>gravityX</key><real>-3</real><key>gravityY</key><real>-50</real>"
        "<key>sourceVarX</key><real>7</real><key>sourceVarY</key><real>8</real>"
        "<key>startSize</key><real>30</real><key>startSizeVar</key><real>2</real>"
        "<key>endSize</key><real>4</real><key>endSizeVar</key><real>1</real>"
        "<key>startSpinDeg</key><real>10</real><key>startSpinVarDeg</key><real>1</real>"
        "<key>endSpinDeg</key><real>90</real><key>endSpinVarDeg</key><real>9</real>"
        "<key>startColor</key><array><real>1</real><real>0.5</real><real>0</real><real>1</real></array>"
        "<key>startColorVar</key><array><real>0</real><real>0.1</real><real>0.2</real><real>0</real></array>"
        "<key>endColor</key><array><real>0</real><real>0</real><real>1</real><real>0</real></array>"
        "<key>endColorVar</key><array><real>0.3</real><real>0</real><real>0</real><real>0.4</real></array>"
        "<key>additive</key><true/><key>texture</key><string>star.png</string>"
        "<key>someFutureKey</key><string>ignored</string>");
    eng::EmitterConfig c;
    std::string error;
    ASSERT_TRUE(eng::parseEmitterConfig(text, c, error)) << error;
    EXPECT_FLOAT_EQ(c.emissionRate, 12.5f);
    EXPECT_EQ(c.totalParticles, 40);
    EXPECT_FLOAT_EQ(c.durationSec, 2.f);
    EXPECT_FLOAT_EQ(c.lifeSec, 0.8f);
    EXPECT_FLOAT_EQ(c.lifeVarSec, 0.1f);
    EXPECT_FLOAT_EQ(c.speed, 100.f);
    EXPECT_FLOAT_EQ(c.speedVar, 20.f);
    EXPECT_FLOAT_EQ(c.angleDeg, 45.f);
    EXPECT_FLOAT_EQ(c.angleVarDeg, 5.f);
    // Two separate number keys meet in one vector here, as do sourceVarX and sourceVarY on the
    // next line.
    EXPECT_EQ(c.gravity, eng::Vec2(-3, -50));
    EXPECT_EQ(c.sourcePosVar, eng::Vec2(7, 8));
    EXPECT_FLOAT_EQ(c.startSize, 30.f);
    EXPECT_FLOAT_EQ(c.startSizeVar, 2.f);
    EXPECT_FLOAT_EQ(c.endSize, 4.f);
    EXPECT_FLOAT_EQ(c.endSizeVar, 1.f);
    EXPECT_FLOAT_EQ(c.startSpinDeg, 10.f);
    EXPECT_FLOAT_EQ(c.startSpinVarDeg, 1.f);
    EXPECT_FLOAT_EQ(c.endSpinDeg, 90.f);
    EXPECT_FLOAT_EQ(c.endSpinVarDeg, 9.f);
    EXPECT_EQ(c.startColor, (eng::Color4F{1, 0.5f, 0, 1}));
    EXPECT_EQ(c.startColorVar, (eng::Color4F{0, 0.1f, 0.2f, 0}));
    EXPECT_EQ(c.endColor, (eng::Color4F{0, 0, 1, 0}));
    EXPECT_EQ(c.endColorVar, (eng::Color4F{0.3f, 0, 0, 0.4f}));
    EXPECT_TRUE(c.additive);
    EXPECT_EQ(c.textureFile, "star.png");
}

// Holds a whole document and not just a body, because some cases break the part that plist() would
// otherwise supply.
struct BadFile {
    const char* why;
    std::string text;
};

TEST(ParticleFile, MalformedFilesAreRefusedWithAReasonAndLeaveTheConfigUntouched) {
    const BadFile cases[] = {
        {"not XML", "<plist><dict><key>lifeSec</key><real>1</real>"},
        {"empty", ""},
        {"no plist root", "<dict>" + kMinimal + "</dict>"},
        {"key without value", plist(kMinimal + "<key>speed</key>")},
        {"value without key", plist(kMinimal + "<real>3</real>")},
        {"text for a number", plist(kMinimal + "<key>speed</key><real>fast</real>")},
        {"number with trailing junk", plist(kMinimal + "<key>speed</key><real>3x</real>")},
        {"not finite", plist(kMinimal + "<key>speed</key><real>inf</real>")},
        {"string for a number", plist(kMinimal + "<key>speed</key><string>3</string>")},
        {"fractional count", plist("<key>totalParticles</key><real>2.5</real><key>lifeSec</key><real>1</real>")},
        {"missing count", plist("<key>lifeSec</key><real>1</real>")},
        {"missing life", plist("<key>totalParticles</key><integer>5</integer>")},
        {"colour of three",
         plist(kMinimal + "<key>startColor</key><array><real>1</real><real>1</real><real>1</real></array>")},
        {"colour of five", plist(kMinimal + "<key>endColor</key><array><real>1</real><real>1</real><real>1</"
                                            "real><real>1</real><real>1</real></array>")},
        {"bool as string", plist(kMinimal + "<key>additive</key><string>yes</string>")},
        {"key twice", plist(kMinimal + "<key>speed</key><real>1</real><key>speed</key><real>2</real>")},
    };
    for (const auto& bad : cases) {
        eng::EmitterConfig c;
        // A mark that no case's text contains. In "key twice" the first speed is a good 1, so a
        // parser that filled the caller's config as it read would leave 1 here instead of 123.
        c.speed = 123.f;
        std::string error;
        EXPECT_FALSE(eng::parseEmitterConfig(bad.text, c, error)) << bad.why;
        EXPECT_FALSE(error.empty()) << bad.why;
        EXPECT_FLOAT_EQ(c.speed, 123.f) << bad.why;
    }
}

// Takes the value as text, so that it reaches the parser as a file would spell it, including
// 1e300, which no float can hold.
std::string number(const char* key, const char* value) {
    return std::string("<key>") + key + "</key><real>" + value + "</real>";
}

TEST(ParticleFile, EveryNumberBeyondItsRangeIsCutWithANote) {
    // The lambdas capture nothing and so convert to plain function pointers, which lets one table
    // reach any float field, even one inside a vector. The lower limit depends on the key: endSize
    // stops at -1, while startSizeVar may go down to -128. 1e300 is still a finite double, so it
    // is cut to 128 and not refused as "inf" is.
    const struct Case {
        const char* key;
        const char* value;
        float (*field)(const eng::EmitterConfig&);
        float kept;
    } cases[] = {
        {"startSize", "5e7", [](const eng::EmitterConfig& c) { return c.startSize; }, 128},
        {"endSize", "1e300", [](const eng::EmitterConfig& c) { return c.endSize; }, 128},
        {"endSize", "-3", [](const eng::EmitterConfig& c) { return c.endSize; }, -1},
        {"startSizeVar", "-9e9", [](const eng::EmitterConfig& c) { return c.startSizeVar; }, -128},
        {"speed", "1e12", [](const eng::EmitterConfig& c) { return c.speed; }, 4000},
        {"gravityY", "-1e9", [](const eng::EmitterConfig& c) { return c.gravity.y; }, -4000},
        {"sourceVarX", "1e8", [](const eng::EmitterConfig& c) { return c.sourcePosVar.x; }, 2048},
        {"lifeSec", "-1", [](const eng::EmitterConfig& c) { return c.lifeSec; }, 0},
        {"lifeSec", "1e9", [](const eng::EmitterConfig& c) { return c.lifeSec; }, 60},
        {"durationSec", "-2", [](const eng::EmitterConfig& c) { return c.durationSec; }, -1},
        {"emissionRate", "-5", [](const eng::EmitterConfig& c) { return c.emissionRate; }, 0},
        {"angleDeg", "1e20", [](const eng::EmitterConfig& c) { return c.angleDeg; }, 3600},
        {"endSpinVarDeg", "-1e20", [](const eng::EmitterConfig& c) { return c.endSpinVarDeg; }, -3600},
    };
    for (const Case& c : cases) {
        // lifeSec is already in kMinimal, and giving it again would be refused as a repeated key,
        // so its two cases bring only the count along. The std::string makes this a comparison of
        // text; two bare char pointers would compare addresses.
        const std::string body = c.key == std::string("lifeSec")
                                     ? "<key>totalParticles</key><integer>10</integer>" + number(c.key, c.value)
                                     : kMinimal + number(c.key, c.value);
        eng::EmitterConfig cfg;
        std::string error, cut;
        ASSERT_TRUE(eng::parseEmitterConfig(plist(body), cfg, error, &cut)) << c.key << ": " << error;
        // Exact comparison works because the limits are whole numbers that a float holds without
        // rounding.
        EXPECT_EQ(c.field(cfg), c.kept) << c.key << " " << c.value;
        EXPECT_NE(cut.find(c.key), std::string::npos) << c.key << ": " << cut;
    }
    // The count is an int and needs a table of its own. These bodies spell out both required keys,
    // since kMinimal already has a totalParticles. A count of -1 becomes 0 and the file is still
    // accepted.
    const struct {
        const char* why;
        std::string body;
        int count;
    } counts[] = {
        {"count too large", "<key>totalParticles</key><integer>99999999</integer><key>lifeSec</key><real>1</real>",
         500},
        {"negative count", "<key>totalParticles</key><integer>-1</integer><key>lifeSec</key><real>1</real>", 0},
    };
    for (const auto& c : counts) {
        eng::EmitterConfig cfg;
        std::string error, cut;
        ASSERT_TRUE(eng::parseEmitterConfig(plist(c.body), cfg, error, &cut)) << c.why;
        EXPECT_EQ(cfg.totalParticles, c.count) << c.why;
        EXPECT_NE(cut.find("totalParticles"), std::string::npos) << c.why;
    }
    eng::EmitterConfig cfg;
    // The old text must be gone afterwards: the parser replaces what the caller's string held and
    // doesn't add to it.
    std::string error, cut = "stale";
    ASSERT_TRUE(eng::parseEmitterConfig(
        plist(kMinimal + number("durationSec", "-1") + number("endSize", "-1") +
              "<key>endColor</key><array><real>1</real><real>2</real><real>-1</real><real>1</real></array>"),
        cfg, error, &cut));
    // Each colour part is cut to 0..1 by itself, so 1, 2, -1, 1 becomes 1, 1, 0, 1, and the two
    // cuts are listed in the order of the parts.
    EXPECT_EQ(cfg.endColor, (eng::Color4F{1, 1, 0, 1}));
    EXPECT_EQ(cut, "endColor 2 to 1, endColor -1 to 0") << "-1 is no cut where it has its meaning";
}

// Gives each test a fresh folder and makes it the only search path, so emitters are created by
// bare file name and "absent.plist" can't be found somewhere else.
class EmitterTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        dir_ = harness::freshDir("particles");
        eng::TextureCache::get().setSearchPaths({dir_.string()});
    }
    void TearDown() override {
        // The cache is shared through get() and outlives the test, so it must let go of the folder
        // before the folder is deleted.
        eng::TextureCache::get().setSearchPaths({});
        std::filesystem::remove_all(dir_);
        RenderTest::TearDown();
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next line creates an emitter from it.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
    // Advances the emitter by whole frames of the virtual clock.
    static void frames(eng::ParticleSystem* ps, int n) {
        // Calls update directly, with no scene or director running. 60 frames make one second.
        for (int i = 0; i < n; ++i) ps->update(1.f / 60.f);
    }
    std::filesystem::path dir_;
};

TEST_F(EmitterTest, AMalformedOrMissingFileGivesOneLogLineAndAnEmitterThatNeverEmits) {
    write("broken.plist", "<plist><dict><key>totalParticles</key>");
    for (const char* name : {"broken.plist", "absent.plist"}) {
        eng::ParticleSystem* ps = eng::ParticleSystem::create(name);
        EXPECT_EQ(ps->getFile(), name);
        EXPECT_FALSE(ps->isActive()) << name;
        // A raised count and a restart must not wake an emitter that has no description. The 120
        // frames give it two seconds to emit.
        ps->setTotalParticles(150);
        ps->resetSystem();
        frames(ps, 120);
        EXPECT_FALSE(ps->isActive()) << name;
        EXPECT_EQ(ps->getParticleCount(), 0) << name;
        // Counted after the restart and the updates, so it also proves that none of those logs the
        // failure again.
        EXPECT_EQ(logLinesMentioning(name), 1) << name;
    }
}

// A file too large is refused by its size before anything of it is read: a sparse one of 3 GB
// costs nothing, and a FIFO is not waited on.
TEST_F(EmitterTest, AFileTooLargeOrNotAFileIsRefusedUnread) {
    // Good content with a steady rate: if one of the files were read after all, particles would
    // appear within the 30 frames.
    const std::string valid = plist(kMinimal + number("emissionRate", "50"));
    const struct {
        const char* name;
        void (*make)(const std::filesystem::path& p, const std::string& valid);
        const char* why;
    } cases[] = {
        {"big.plist",
         [](const std::filesystem::path& p, const std::string& v) {
             // The padding sits in an XML comment, so the text stays well formed and size is the
             // only ground for refusal: 2 << 20 is 2097152 spaces, twice the limit.
             std::ofstream(p) << v << "<!--" << std::string(2 << 20, ' ') << "-->";
         },
         "larger than 1048576"},
        {"sparse.plist",
         [](const std::filesystem::path& p, const std::string& v) {
             std::ofstream(p) << v;
             // Grows the file without writing the new part. 3ull << 30 is 3221225472, more than a
             // signed 32-bit number holds, so a size squeezed into an int would turn negative and
             // slip under the limit.
             std::filesystem::resize_file(p, 3ull << 30);
         },
         "larger than 1048576"},
        {"fifo.plist", [](const std::filesystem::path& p, const std::string&) { mkfifo(p.c_str(), 0600); },
         "not found"},
    };
    for (const auto& c : cases) {
        c.make(dir_ / c.name, valid);
        eng::ParticleSystem* ps = eng::ParticleSystem::create(c.name);
        ps->resetSystem();
        frames(ps, 30);
        EXPECT_EQ(ps->getParticleCount(), 0) << c.name;
        EXPECT_EQ(logLinesMentioning(c.name), 1) << c.name;
        EXPECT_EQ(logLinesMentioning(c.why), 1) << c.name;
        std::filesystem::remove(dir_ / c.name);
        // Two cases expect the same "larger than" reason exactly once, so the lines of one case
        // must not be counted in the next.
        eng::EventLog::get().clear();
    }
}

TEST_F(EmitterTest, EmitsAtItsRateUpToItsCountStopsAfterItsDurationAndDrainsAfterTheLastLife) {
    write("burst.plist", plist("<key>emissionRate</key><real>30</real><key>totalParticles</key><integer>20</integer>"
                               "<key>durationSec</key><real>0.9</real><key>lifeSec</key><real>0.5</real>"
                               "<key>speed</key><real>60</real><key>angleDeg</key><real>0</real>"));
    eng::ParticleSystem* ps = eng::ParticleSystem::create("burst.plist");
    ASSERT_TRUE(ps->isActive());
    frames(ps, 12);  // 0.2 s at 30 a second
    EXPECT_EQ(ps->getParticleCount(), 6);
    frames(ps, 18);  // 0.5 s: the first ones die as new ones come, 15 alive at most
    // 30 a second times a life of 0.5 s gives 15, below the count of 20, so here rate and life set
    // the number and not the cap.
    EXPECT_EQ(ps->getParticleCount(), 15);
    frames(ps, 30);  // 1 s: emission ended at 0.9 s
    // Inactive means that emission is over, not that the emitter is empty: particles born just
    // before 0.9 s live on to about 1.4 s. The next 31 frames lead to frame 91, about 1.52 s.
    EXPECT_FALSE(ps->isActive());
    frames(ps, 31);  // more than a life later nothing is left
    EXPECT_EQ(ps->getParticleCount(), 0);
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    // Without the lower count, half a second would again bring 15 particles.
    ps->setTotalParticles(3);
    frames(ps, 30);
    EXPECT_EQ(ps->getParticleCount(), 3);
    ps->stopSystem();
    // Stopping ends only the births. One second is twice the life, so the particles still flying
    // have time to run out.
    frames(ps, 60);
    EXPECT_EQ(ps->getParticleCount(), 0);
}

TEST_F(EmitterTest, AnEmitterThatAutoRemovesLeavesItsParentWhenDone) {
    write("short.plist", plist("<key>totalParticles</key><integer>5</integer><key>lifeSec</key><real>0.25</real>"
                               "<key>durationSec</key><real>0.25</real>"));
    eng::Node* parent = eng::Node::create();
    eng::ParticleSystem* ps = eng::ParticleSystem::create("short.plist");
    parent->addChild(ps);
    ps->setAutoRemoveOnFinish(true);
    frames(ps, 15);
    // After 15 frames, 0.25 s, the duration is used up but particles are still alive, and the
    // emitter must stay until they are gone. The last can live to about 0.5 s, and the 20 further
    // frames reach 0.58 s.
    EXPECT_EQ(ps->getParent(), parent);
    frames(ps, 20);
    EXPECT_EQ(ps->getParent(), nullptr);
}

TEST_F(EmitterTest, ParticlesMoveInTheEmittersSpaceAndStayBehindWhenItMoves) {
    // One white square particle, 4 points wide, flying right at 60 points a second.
    write("one.plist", plist("<key>emissionRate</key><real>120</real><key>totalParticles</key><integer>1</integer>"
                             "<key>lifeSec</key><real>10</real><key>speed</key><real>60</real>"
                             "<key>angleDeg</key><real>0</real><key>startSize</key><real>4</real>"));
    eng::Node* root = eng::Node::create();
    eng::ParticleSystem* ps = eng::ParticleSystem::create("one.plist");
    root->addChild(ps);
    ps->setPosition(20, 50);
    frames(ps, 1);            // born at (20, 50) and moved 1 point
    frames(ps, 30);           // half a second later: 31 points right of its birth place
    ps->setPosition(20, 10);  // the emitter moves away; the particle does not follow
    auto rgba = capture(root, 100, 100);
    EXPECT_TRUE(near(pixelAt(rgba, 100, 51, 50), kWhite)) << str(pixelAt(rgba, 100, 51, 50));
    // Picture rows count from the top, so design height 10 is row 90. A particle that had followed
    // the emitter would show here.
    EXPECT_EQ(pixelAt(rgba, 100, 51, 90).a, 0);
    // Turned upside down by a negative x scale, the particle flies left instead.
    ps->setPosition(60, 50);
    ps->setScaleX(-1);
    // The restart has to clear the old particle: with a count of 1 and a life of 10 s, it would
    // otherwise block the new birth. The new one starts at x 60 and after 31 frames is at 60 - 31
    // = 29.
    ps->resetSystem();
    frames(ps, 31);
    rgba = capture(root, 100, 100);
    EXPECT_TRUE(near(pixelAt(rgba, 100, 29, 50), kWhite)) << str(pixelAt(rgba, 100, 29, 50));
}

TEST_F(EmitterTest, TheSameSeedGivesTheSameParticles) {
    write("spray.plist", plist("<key>emissionRate</key><real>100</real><key>totalParticles</key><integer>50</integer>"
                               "<key>lifeSec</key><real>2</real><key>speed</key><real>80</real>"
                               "<key>speedVar</key><real>40</real><key>angleVarDeg</key><real>180</real>"));
    std::vector<uint8_t> pictures[2];
    for (auto& picture : pictures) {
        // Seeded again in each round, before the emitter exists, so both rounds draw the same
        // random numbers. The wide speed and angle variances make any difference in the draws
        // visible.
        eng::seedRandom(42);
        eng::Node* root = eng::Node::create();
        eng::ParticleSystem* ps = eng::ParticleSystem::create("spray.plist");
        root->addChild(ps);
        ps->setPosition(100, 100);
        // 20 frames at 100 a second are about 33 births, below the count of 50.
        frames(ps, 20);
        picture = capture(root, 200, 200);
    }
    EXPECT_EQ(pictures[0], pictures[1]);
}

TEST_F(EmitterTest, AParticleFileWithGiantSizesDrawsWithOneLogLine) {
    write("giant.plist", plist("<key>totalParticles</key><integer>3</integer><key>lifeSec</key><real>2</real>"
                               "<key>emissionRate</key><real>60</real><key>startSize</key><real>5e7</real>"
                               "<key>endSize</key><real>9e9</real><key>startSpinVarDeg</key><real>180</real>"
                               "<key>texture</key><string>dot.png</string>"));
    // Put into the cache under the name the description asks for, so no picture file is needed in
    // the folder.
    eng::TextureCache::get().addImage("dot.png", makePixels(8, 8, [](int, int) { return kRed; }), 8, 8);
    eng::Scene* scene = eng::Scene::create();
    eng::Director::get().runWithScene(scene);
    eng::ParticleSystem* ps = eng::ParticleSystem::create("giant.plist");
    scene->addChild(ps);
    ps->setPosition(384, 512);
    ps->setScale(2.f);  // corners beyond the guard band: cut before they reach SDL
    EXPECT_EQ(logLinesMentioning("giant.plist"), 1);
    // Both cuts share one log line, so a file with several numbers out of range doesn't flood the
    // log.
    EXPECT_EQ(logLinesMentioning("startSize 5e+07 to 128, endSize 9e+09 to 128"), 1);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // One birth a frame fills the count of 3 within the first frames, and the rest draw all of
    // them. Each frame is read back, so a failure stops at the frame that caused it.
    for (int i = 0; i < 8; ++i) {
        eng::Director::get().mainLoop(1.f / 60.f);
        ASSERT_TRUE(renderer_->readFrame(rgba, w, h));
    }
    // The middle is taken from the size that readFrame reported, so the check doesn't depend on a
    // fixed frame size.
    EXPECT_TRUE(near(pixelAt(rgba, w, w / 2, h / 2), kRed)) << str(pixelAt(rgba, w, w / 2, h / 2));
}

}  // namespace
