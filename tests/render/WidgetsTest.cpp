// Labels and progress indicators, drawn headless.
#include <cmath>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "tests/render/RenderFixture.h"

namespace {

using namespace rt;

// The columns (x) of a picture that hold any pixel with alpha above 64: first and last, or -1.
std::pair<int, int> inkColumns(const std::vector<uint8_t>& rgba, int w, int h) {
    int first = -1, last = -1;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            // The threshold leaves out the faint, partly covered pixels at glyph edges, so the
            // reported columns are those with solid ink.
            if (pixelAt(rgba, w, x, y).a > 64) {
                if (first < 0) first = x;
                // Columns are visited left to right, so the last overwrite is the rightmost inked
                // one; one such pixel settles a column, hence the break.
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// Steps through the alpha bytes, every fourth from index 3, and adds 1 for each above the
// threshold that inkColumns uses too.
int inkCount(const std::vector<uint8_t>& rgba) {
    int n = 0;
    for (size_t i = 3; i < rgba.size(); i += 4) n += rgba[i] > 64;
    return n;
}

TEST_F(RenderTest, ALabelIsSizedByItsTextOrItsBoxAndDrawsItsColour) {
    eng::Label* l = eng::Label::createWithSystemFont("Wedding", "arial", 40);
    // The size with no box set serves as the measure of one line for the wrapping check further
    // down.
    const eng::Size fit = l->getContentSize();
    // Loose bounds, because the exact size depends on the font that is found.
    EXPECT_GT(fit.width, 80.f);
    EXPECT_GT(fit.height, 30.f);
    EXPECT_LT(fit.height, 80.f);
    l->setString("Wedding day");
    EXPECT_GT(l->getContentSize().width, fit.width);
    // With both sides given, the box replaces the measured size whatever the text needs.
    l->setDimensions(300, 120);
    EXPECT_EQ(l->getContentSize(), eng::Size(300, 120));
    // A width alone wraps the text at it, and the lines take the height they need.
    l->setString("Wedding day, from the makeup to the photo of the couple");
    l->setDimensions(300, 0);
    EXPECT_EQ(l->getContentSize().width, 300.f);
    // More than 2.5 single-line heights means that the text has wrapped into at least three lines.
    EXPECT_GT(l->getContentSize().height, 2.5f * fit.height);
    l->setDimensions(300, 120);
    l->setString("");
    EXPECT_EQ(l->getContentSize(), eng::Size(300, 120));

    // A font that cannot be found must still give a label with a size and visible glyphs, and must
    // be logged once although the label is changed and drawn afterwards.
    eng::Label* red = eng::Label::createWithTTF("HHHH", "missing_font.ttf", 40);
    red->setTextColor({255, 0, 0, 255});
    red->setAnchorPoint({0, 0});
    const eng::Size s = red->getContentSize();
    const auto rgba = capture(red, static_cast<int>(s.width), static_cast<int>(s.height));
    bool sawRed = false;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // Only fully opaque pixels must be pure red; partly covered edge pixels are passed over.
        // sawRed keeps a blank picture from passing.
        if (rgba[i + 3] == 255) {
            EXPECT_TRUE(near({rgba[i], rgba[i + 1], rgba[i + 2], 255}, kRed));
            sawRed = true;
        }
    }
    EXPECT_TRUE(sawRed);
    EXPECT_EQ(logLinesMentioning("missing_font.ttf"), 1);
}

TEST_F(RenderTest, AlignmentPlacesTheTextInsideItsBox) {
    struct Case {
        eng::TextHAlign h;
        eng::TextVAlign v;
        bool inkAtLeft, inkAtRight, inkAtTop, inkAtBottom;
    };
    const Case cases[] = {
        {eng::TextHAlign::Left, eng::TextVAlign::Top, true, false, true, false},
        {eng::TextHAlign::Right, eng::TextVAlign::Bottom, false, true, false, true},
        {eng::TextHAlign::Center, eng::TextVAlign::Center, false, false, false, false},
    };
    constexpr int W = 400, H = 200;
    // Each case draws one word in a 400 × 200 box and checks on which sides its ink comes near the
    // border: within about 20 columns or 25 rows.
    for (const Case& c : cases) {
        eng::Label* l = eng::Label::createWithSystemFont("Mehndi", "arial", 30);
        l->setDimensions(W, H);
        l->setAlignment(c.h, c.v);
        l->setAnchorPoint({0, 0});
        const auto rgba = capture(l, W, H);
        const auto [first, last] = inkColumns(rgba, W, H);
        // Stops here on a blank picture, since first would be -1 and would pass for ink at the
        // left edge.
        ASSERT_GE(first, 0);
        EXPECT_EQ(first < 20, c.inkAtLeft) << first;
        EXPECT_EQ(last > W - 20, c.inkAtRight) << last;
        if (c.h == eng::TextHAlign::Center) {
            // The middle of the ink must fall between columns 188 and 212.
            EXPECT_NEAR((first + last) / 2.0, W / 2.0, 12.0);
        }
        // Starting values beyond both ends let the first inked row replace them through min and
        // max.
        int top = H, bottom = -1;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                if (pixelAt(rgba, W, x, y).a > 64) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        EXPECT_EQ(top < 25, c.inkAtTop) << top;
        // The letters of this word have no descenders, so the ink ends at the baseline and the
        // space below it has to fit into these 25 rows.
        EXPECT_EQ(bottom > H - 25, c.inkAtBottom) << bottom;
    }
}

TEST_F(RenderTest, BoldThickensAndTheShadowFallsAtItsOffset) {
    eng::Label* plain = eng::Label::createWithSystemFont("Sangeet", "arial", 40);
    eng::Label* bold = eng::Label::createWithSystemFont("Sangeet", "arial", 40);
    bold->enableBold();
    for (eng::Label* l : {plain, bold}) l->setAnchorPoint({0, 0});
    // Both labels are captured at the bold one's size, so none of the wider text is cut off and
    // the counts compare equal areas.
    const int w = static_cast<int>(bold->getContentSize().width), h = static_cast<int>(bold->getContentSize().height);
    // At least a tenth more ink is asked for. Multiplying before dividing matters in whole
    // numbers: 1000 × 11 / 10 is 1100, while 11 / 10 alone would be 1.
    EXPECT_GT(inkCount(capture(bold, w, h)), inkCount(capture(plain, w, h)) * 11 / 10);

    // A white "I" with a black shadow 6 points right and 6 down, drawn over nothing.
    eng::Label* shadowed = eng::Label::createWithSystemFont("I", "arial", 60);
    // World y points up, so the offset -6 moves the shadow down.
    shadowed->enableShadow({0, 0, 0, 255}, {6, -6});
    shadowed->setAnchorPoint({0, 0});
    // Raising the label by 10, with 10 more pixels in width and height below, leaves room for the
    // shadow's 6 to the right and underneath.
    shadowed->setPosition(0, 10);
    const int sw = static_cast<int>(shadowed->getContentSize().width) + 10;
    const int sh = static_cast<int>(shadowed->getContentSize().height) + 10;
    const auto rgba = capture(shadowed, sw, sh);
    int white = 0, black = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // Skips see-through pixels. Of the rest, the red channel alone tells white from black, and
        // the greys between 15 and 240, where the two blend, count as neither.
        if (rgba[i + 3] < 250) continue;
        if (rgba[i] > 240) ++white;
        if (rgba[i] < 15) ++black;
    }
    EXPECT_GT(white, 50);
    EXPECT_GT(black, 30);  // the shadow shows where the glyph does not cover it
    const auto [first, last] = inkColumns(rgba, sw, sh);
    const auto glyphOnly = inkColumns(capture(eng::Label::createWithSystemFont("I", "arial", 60), sw, sh), sw, sh);
    EXPECT_GE(last - first, glyphOnly.second - glyphOnly.first + 5);
}

struct ProgressCase {
    const char* name;
    eng::ProgressTimer::Type type;
    float percent;
    // Both are fractions of the picture. For a bar, midpoint is where it grows from and rate the
    // axes it grows along: {0, 0.5} with {1, 0} fills from the left edge rightwards.
    eng::Vec2 midpoint, rate;
    bool reverse;
    bool lowerLeft, lowerRight, upperLeft, upperRight;  // which quarter of the picture shows
};

// Radial cases start at the top: 25 percent is a 90 degree sweep, which clockwise shows the upper
// right quarter and reversed the upper left. 75 percent clockwise leaves only the upper left
// hidden.
constexpr ProgressCase kProgress[] = {
    {"radial 25 clockwise",
     eng::ProgressTimer::Type::Radial,
     25,
     {0.5f, 0.5f},
     {1, 1},
     false,
     false,
     false,
     false,
     true},
    {"radial 25 counter-clockwise",
     eng::ProgressTimer::Type::Radial,
     25,
     {0.5f, 0.5f},
     {1, 1},
     true,
     false,
     false,
     true,
     false},
    {"radial 75", eng::ProgressTimer::Type::Radial, 75, {0.5f, 0.5f}, {1, 1}, false, true, true, false, true},
    {"radial full", eng::ProgressTimer::Type::Radial, 100, {0.5f, 0.5f}, {1, 1}, false, true, true, true, true},
    {"radial none", eng::ProgressTimer::Type::Radial, 0, {0.5f, 0.5f}, {1, 1}, false, false, false, false, false},
    {"bar from the left", eng::ProgressTimer::Type::Bar, 50, {0, 0.5f}, {1, 0}, false, true, false, true, false},
    {"bar from the right", eng::ProgressTimer::Type::Bar, 50, {1, 0.5f}, {1, 0}, false, false, true, false, true},
    {"bar from the bottom", eng::ProgressTimer::Type::Bar, 50, {0.5f, 0}, {0, 1}, false, true, true, false, false},
    {"bar over 100 is full", eng::ProgressTimer::Type::Bar, 250, {0, 0}, {1, 0}, false, true, true, true, true},
};

class ProgressDrawTest : public RenderTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressDrawTest, ShowsThePartOfThePictureItsPercentageSays) {
    const ProgressCase& pc = GetParam();
    eng::TextureCache::get().addImage("disc.png", makePixels(40, 40, [](int, int) { return kRed; }), 40, 40);
    eng::ProgressTimer* p = eng::ProgressTimer::create(eng::Sprite::create("disc.png"));
    p->setType(pc.type);
    p->setMidpoint(pc.midpoint);
    p->setBarChangeRate(pc.rate);
    p->setReverseDirection(pc.reverse);
    p->setPercentage(pc.percent);
    p->setAnchorPoint({0, 0});
    // The size stays that of the whole picture, however little of it the percentage shows.
    EXPECT_EQ(p->getContentSize(), eng::Size(40, 40));
    // Out-of-range values are clamped when read back: 250 gives 100.
    EXPECT_FLOAT_EQ(p->getPercentage(), std::clamp(pc.percent, 0.f, 100.f));
    const auto rgba = capture(p, 40, 40);
    // Quarter centres, 10 pixels in from the corners (rows count from the top).
    const bool shows[4] = {pixelAt(rgba, 40, 10, 30).a > 128, pixelAt(rgba, 40, 30, 30).a > 128,
                           pixelAt(rgba, 40, 10, 10).a > 128, pixelAt(rgba, 40, 30, 10).a > 128};
    // The array follows the order of the flags in ProgressCase. Row 30 of 40 lies 9.5 above the
    // bottom, so the first two entries are the lower quarters.
    EXPECT_EQ(shows[0], pc.lowerLeft) << pc.name;
    EXPECT_EQ(shows[1], pc.lowerRight) << pc.name;
    EXPECT_EQ(shows[2], pc.upperLeft) << pc.name;
    EXPECT_EQ(shows[3], pc.upperRight) << pc.name;
}

// With no name function the cases are numbered from 0 in table order, so the messages above carry
// pc.name to tell them apart.
INSTANTIATE_TEST_SUITE_P(Progress, ProgressDrawTest, ::testing::ValuesIn(kProgress));

}  // namespace
