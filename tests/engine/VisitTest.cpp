/*
 * Visits small node trees under the fixture's scene and checks the drawing order, the opacity and
 * the world transform that reach each node's draw. Marker nodes append what they receive to the
 * fixture's list, so the tests read that list and need no pixels. A visit starts from the identity
 * transform and opacity 255. The list only grows during a visit, so a test that visits twice
 * clears it in between.
 */
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

// A renderer that draws nothing: the nodes below write down what they were asked to draw.
class NullRenderer : public Renderer {
public:
    void drawTriangles(Texture*, const Vertex*, int, BlendMode) override {}
    void renderFrame() override {}
    bool readFrame(std::vector<uint8_t>&, int&, int&) override { return false; }
    bool captureNode(Node*, int, int, const Affine&, std::vector<uint8_t>&) override { return false; }
    Size targetSizePx() const override { return {768, 1024}; }
};

struct Drawn {
    std::string name;
    int opacity;
    Vec2 origin;  // where the node's local (0, 0) landed
};

class Marker : public Node {
public:
    static Marker* create(std::string name, std::vector<Drawn>* out) {
        auto* m = new Marker();
        m->name_ = std::move(name);
        m->out_ = out;
        return m;
    }
    void draw(Renderer&, const Affine& world, uint8_t opacity) override {
        out_->push_back({name_, opacity, world.apply({0, 0})});
    }

private:
    std::string name_;
    std::vector<Drawn>* out_ = nullptr;
};

class VisitTest : public EngineTest {
protected:
    Marker* mark(const std::string& name, Node* parent, int z) {
        Marker* m = Marker::create(name, &drawn);
        parent->addChild(m, z);
        return m;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> v;
        for (const auto& d : drawn) v.push_back(d.name);
        return v;
    }
    std::vector<Drawn> drawn;  // in drawing order
    NullRenderer renderer;
};

TEST_F(VisitTest, BehindChildrenThenSelfThenFrontChildren) {
    Marker* root = mark("root", scene, 0);
    mark("front", root, 1);
    mark("behind", root, -1);
    mark("level", root, 0);
    Marker* hidden = mark("hidden", root, 2);
    mark("underHidden", hidden, 0);
    hidden->setVisible(false);
    // A child at z 0 counts as a front child and draws after its parent. An invisible node takes
    // its whole subtree with it, so "underHidden" is missing too although it is visible itself.
    scene->visit(renderer, Affine::identity(), 255);
    EXPECT_EQ(names(), (std::vector<std::string>{"behind", "root", "level", "front"}));
}

TEST_F(VisitTest, OpacityCascadesOnlyWhereAsked) {
    Marker* parent = mark("parent", scene, 0);
    parent->setOpacity(128);
    Marker* plain = mark("plain", parent, 0);
    plain->setOpacity(200);
    parent->setCascadeOpacityEnabled(true);
    Marker* off = mark("off", scene, 0);  // transparent but not cascading
    off->setOpacity(0);
    mark("childOfOff", off, 0);
    scene->visit(renderer, Affine::identity(), 255);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].opacity, 128);
    // The product is divided as integers: 128 * 200 / 255 = 25600 / 255, which is cut to 100.
    EXPECT_EQ(drawn[1].opacity, 128 * 200 / 255);
    EXPECT_EQ(drawn[2].opacity, 0);
    // Opacity 0 does not end the visit: "off" is still drawn with 0, and its child keeps its own
    // 255.
    EXPECT_EQ(drawn[3].opacity, 255);
    // Without cascade the child draws at its own opacity.
    drawn.clear();
    parent->setCascadeOpacityEnabled(false);
    scene->visit(renderer, Affine::identity(), 255);
    EXPECT_EQ(drawn[1].opacity, 200);
}

TEST_F(VisitTest, WorldTransformIsPassedDown) {
    Layer* layer = Layer::create();
    scene->addChild(layer);
    layer->setPosition(-8, 350);
    layer->setScale(0.25f, 0.27f);
    Marker* m = mark("m", layer, 0);
    m->setPosition(341, 628);
    scene->visit(renderer, Affine::identity(), 255);
    ASSERT_EQ(drawn.size(), 1u);
    // The layer scales about its middle (384, 512): x = -8 + 384 + (341 - 384) * 0.25 = 365.25 and
    // y = 350 + 512 + (628 - 512) * 0.27 = 893.32.
    EXPECT_NEAR(drawn[0].origin.x, 365.25f, 1e-2f);
    EXPECT_NEAR(drawn[0].origin.y, 893.32f, 1e-2f);
}

}  // namespace
