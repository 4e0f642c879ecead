/*
 * Checks the transforms from node to world space, the bounding boxes, the conversion between view
 * and design points, and the order of children. The tests set positions, scales and turns directly
 * and compare at once, since none of this needs a frame to run. Expected values are worked out by
 * hand with y pointing up and a design size of 768 × 1024.
 */
#include <cmath>

#include "tests/engine/EngineFixture.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

// A layer is placed by its lower left corner but scaled about its centre, so a point lands at
// position + centre + scale × (point - centre). In the first case x is -8 + 384 + 0.25 × (341 -
// 384) = 365.25. Mirrored by -1, the left edge at 0 lands on 768.
TEST_F(EngineTest, PlainLayerScalesAboutItsCentre) {
    struct Case {
        Vec2 layerPos, scale, child;
        Vec2 expect;
    };
    const float W = 768, H = 1024;
    const Case cases[] = {
        {{-8, 350},
         {0.25f, 0.27f},
         {341, 628},
         {-8 + W / 2 + 0.25f * (341 - W / 2), 350 + H / 2 + 0.27f * (628 - H / 2)}},
        {{0, 0}, {1, 1}, {100, 200}, {100, 200}},
        {{10, -20}, {2, 0.5f}, {W / 2, H / 2}, {10 + W / 2, -20 + H / 2}},
        {{0, 0}, {-1, 1}, {0, 0}, {W, 0}},
    };
    for (const Case& c : cases) {
        Layer* layer = Layer::create();
        scene->addChild(layer);
        layer->setPosition(c.layerPos);
        layer->setScale(c.scale.x, c.scale.y);
        Node* child = addNode(layer);
        child->setPosition(c.child);
        // The child's anchor is the point that sits at its position, so converting it gives the
        // place where the layer puts that position.
        const Vec2 w = child->convertToWorldSpace(child->getAnchorPointInPoints());
        EXPECT_NEAR(w.x, c.expect.x, 1e-3f);
        EXPECT_NEAR(w.y, c.expect.y, 1e-3f);
    }
}

TEST_F(EngineTest, HeadLayerExampleLandsNear365By893) {
    Layer* head = Layer::create();
    scene->addChild(head);
    head->setPosition(-8, 350);
    head->setScale(0.25f, 0.27f);
    const Vec2 w = head->convertToWorldSpace({341, 628});
    EXPECT_NEAR(w.x, 365.f, 1.f);
    EXPECT_NEAR(w.y, 893.f, 1.f);
}

TEST_F(EngineTest, AnchorRotationAndBoundingBox) {
    Node* n = addNode();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(200, 300);
    // The position marks the anchor, here the middle, so the box starts half a size away: 200 - 50
    // and 300 - 25.
    Rect box = n->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 150);
    EXPECT_FLOAT_EQ(box.origin.y, 275);
    // A quarter turn clockwise: the node's right edge points down.
    n->setRotation(90);
    // The point lies 50 to the right of the anchor; after the turn it lies 50 below it, at (200,
    // 250), and the box has swapped width and height.
    const Vec2 right = n->convertToWorldSpace({100, 25});
    EXPECT_NEAR(right.x, 200, 1e-3f);
    EXPECT_NEAR(right.y, 250, 1e-3f);
    box = n->getBoundingBox();
    EXPECT_NEAR(box.size.width, 50, 1e-3f);
    EXPECT_NEAR(box.size.height, 100, 1e-3f);
    // World and node space are inverses.
    const Vec2 back = n->convertToNodeSpace(n->convertToWorldSpace({12, 34}));
    EXPECT_NEAR(back.x, 12, 1e-3f);
    EXPECT_NEAR(back.y, 34, 1e-3f);
}

// Turned by whole quarter turns, a box lands on exact points: nothing pokes past an edge it touches.
TEST_F(EngineTest, QuarterTurnsHaveExactBoxes) {
    Node* n = addNode();
    n->setContentSize({110, 60});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(55, 200);
    for (const float degrees : {90.f, -90.f, 270.f, 450.f}) {
        n->setRotation(degrees);
        // The turned box is 60 wide and 110 high about (55, 200), so it starts at 55 - 30 = 25 and
        // 200 - 55 = 145. Equality without a tolerance matters, because a floating-point cosine of
        // 90 degrees is not quite 0 and would shift the edge a little.
        const Rect box = n->getBoundingBox();
        EXPECT_EQ(box.origin.x, 25.f) << degrees;
        EXPECT_EQ(box.origin.y, 145.f) << degrees;
    }
    n->setRotation(180);
    EXPECT_EQ(n->getBoundingBox().origin.x, 0.f);
    n->setRotation(45);
    EXPECT_NEAR(n->getBoundingBox().size.width, (110 + 60) / std::sqrt(2.f), 1e-3f);
}

TEST_F(EngineTest, ExactFitViewConversion) {
    Director& d = Director::get();
    d.setDesignResolutionSize(768, 1024);
    d.setFrameSize(384, 1024);  // half as wide: x is stretched, y is not
    // View y runs down and design y runs up. The view point (192, 256) becomes x 192 × 768 / 384 =
    // 384 and y 1024 - 256 = 768.
    const struct { Vec2 view, gl; } cases[] = {{{0, 0}, {0, 1024}}, {{384, 1024}, {768, 0}}, {{192, 256}, {384, 768}}};
    for (const auto& c : cases) {
        EXPECT_EQ(d.convertToGL(c.view), c.gl);
        EXPECT_EQ(d.convertToUI(c.gl), c.view);
    }
}

TEST_F(EngineTest, ChildrenDrawInZThenArrivalOrder) {
    Node* a = addNode();
    Node* b = Node::create();
    scene->addChild(b, -1);
    Node* c = addNode();
    Node* d = Node::create();
    scene->addChild(d, 2);
    std::vector<Node*> expect{b, a, c, d};
    EXPECT_EQ(scene->getChildren(), expect);
    // Changing z puts the node last among its new equals.
    a->setLocalZOrder(2);
    expect = {b, c, d, a};
    EXPECT_EQ(scene->getChildren(), expect);
    EXPECT_EQ(Node::create()->getTag(), -1);
}

}  // namespace
