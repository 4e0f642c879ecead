#include <filesystem>
#include <fstream>

#include "engine/Node.h"
#include "engine/Particles.h"
#include "tests/render/RenderFixture.h"

namespace {
using namespace rt;
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}
class Crash : public RenderTest {};
TEST_F(Crash, Big) {
    const auto dir = std::filesystem::temp_directory_path() / "vernolia_crash";
    std::filesystem::create_directories(dir);
    eng::TextureCache::get().setSearchPaths({dir.string()});
    std::ofstream(dir / "big.plist") << plist("<key>totalParticles</key><integer>5</integer><key>lifeSec</key><real>1</real><key>emissionRate</key><real>60</real><key>startSize</key><real>5e8</real><key>startSpinDeg</key><real>30</real><key>additive</key><true/><key>texture</key><string>dot.png</string>");
    eng::TextureCache::get().addImage("dot.png", makePixels(8, 8, [](int, int) { return kWhite; }), 8, 8);
    auto* scene = eng::Scene::create();
    eng::Director::get().runWithScene(scene);
    auto* ps = eng::ParticleSystem::create("big.plist");
    scene->addChild(ps);
    ps->setPosition(300, 300);
    for (int i = 0; i < 30; ++i) { eng::Director::get().mainLoop(1.f/60); }
    std::vector<uint8_t> rgba; int w, h;
    renderer_->readFrame(rgba, w, h);
}
}
