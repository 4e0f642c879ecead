// The design's tables, checked row by row against values typed in from the design: the lock
// numbers and counts of every styling scene, the decoration prices, the kitchen's layout and dish
// codes, and the level counts. The play-throughs catch a wrong row only where they pass by it.
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/app/Globals.h"
#include "game/cooking/KitchenTables.h"
#include "game/cooking/LevelScreen_Cooking.h"
#include "game/cooking/WellDonePopup.h"
#include "game/decoration/DecorationSlots.h"
#include "game/menus/LevelScreen.h"
#include "game/progress/LockFamilies.h"
#include "game/styling/ItemPanelScene.h"
#include "game/styling/StylingScene.h"
#include "tests/game/GameFixture.h"

namespace {

// (tool, item) → lock number; item 0 where the tool itself is the lockable piece.
using Locks = std::map<std::pair<int, int>, int>;

// Tool t's locked items as (item, lock number) pairs, into the map.
void addTool(Locks& locks, int tool, std::initializer_list<std::pair<int, int>> items) {
    // The map key puts the tool first, so for tool 1 the pair {2, 1} is stored as locks[{1, 2}] =
    // 1. A pair typed twice for one tool would overwrite the earlier number without any error, so
    // each item may stand only once in a list.
    for (auto [item, lock] : items) locks[{tool, item}] = lock;
}

// The numbers run from 1 to 31 without a gap, in tool order and then item order. A lock added in
// the middle therefore shifts the expected number of every later one.
Locks makeupLocks() {
    Locks l;
    addTool(l, 1, {{2, 1}, {6, 2}, {8, 3}});
    addTool(l, 2, {{3, 4}, {4, 5}, {8, 6}});
    addTool(l, 3, {{2, 7}, {4, 8}, {7, 9}, {10, 10}});
    addTool(l, 4, {{2, 11}, {5, 12}, {7, 13}, {9, 14}});
    addTool(l, 5, {{3, 15}, {6, 16}, {8, 17}});
    addTool(l, 6, {{2, 18}, {4, 19}, {9, 20}});
    addTool(l, 7, {{5, 21}, {8, 22}});
    addTool(l, 8, {{3, 23}, {5, 24}, {6, 25}, {9, 26}});
    addTool(l, 9, {{2, 27}, {4, 28}, {8, 29}});
    addTool(l, 10, {{7, 30}, {9, 31}});
    return l;  // tool 11, blush, has none
}

// Unlike makeup, the numbers don't follow the tools: tools 2 to 4 hold 1 to 10, tools 5 to 8 hold
// 101 to 114, and tool 1 holds 118 to 120. Don't renumber them into one run.
Locks dressupLocks() {
    Locks l;
    addTool(l, 1, {{2, 118}, {4, 119}, {9, 120}});
    addTool(l, 2, {{3, 1}, {6, 2}, {7, 3}, {10, 4}});
    addTool(l, 3, {{4, 5}, {8, 6}, {10, 7}});
    addTool(l, 4, {{2, 8}, {7, 9}, {9, 10}});
    addTool(l, 5, {{2, 101}, {6, 102}, {8, 103}});
    addTool(l, 6, {{3, 104}, {4, 105}, {8, 106}});
    addTool(l, 7, {{2, 107}, {4, 108}, {7, 109}, {10, 110}});
    addTool(l, 8, {{2, 111}, {5, 112}, {7, 113}, {9, 114}});
    return l;
}

struct StylingCase {
    const char* name;
    SceneId scene;
    int tools;
    int itemsPerTool;  // 0: each tool is one piece, locked as item 0
    Locks locks;
};

// Tests that need a running scene use this fixture. The plain TEST cases further down only read
// constants and functions, so they start no game.
class DesignTablesTest : public gametest::GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        launch();
        // A fatal failure in SetUp keeps the test body from running, so no test tries to enter a
        // scene before the main screen is up.
        ASSERT_TRUE(waitFor("MainScreen"));
    }
};

// The check works in both directions: a pair missing from the expected map must yield 0, so an
// extra lock in the scene fails just as a missing or misnumbered one does.
TEST_F(DesignTablesTest, EveryStylingSceneLocksTheItemsOfItsTableAndNoOthers) {
    // The two ornament rows share tool 4 but expect different numbers for it, 2 for the hand and 4
    // for the leg, so showing the wrong variant fails here.
    const StylingCase cases[] = {
        {"makeup", SCENE_MAKEUP, 11, 10, makeupLocks()},
        {"dress-up", SCENE_DRESSUP, 8, 10, dressupLocks()},
        {"hair garland", SCENE_GAJRA, 4, 0, {{{2, 0}, 1}, {{4, 0}, 2}}},
        {"hand ornaments", SCENE_HAND_ORNAMENT, 4, 0, {{{1, 0}, 1}, {{4, 0}, 2}}},
        {"leg ornaments", SCENE_HAND_ORNAMENT_2, 4, 0, {{{2, 0}, 3}, {{4, 0}, 4}}},
    };
    for (const StylingCase& c : cases) {
        whichLevel = c.scene;  // the ornaments scene is the leg variant when the map asked for it
        enter(c.scene);
        // Fetched again after each enter, because the pointer belongs to the scene just entered
        // and must not be carried over to the next case.
        const StylingScene* s = screen<StylingScene>();
        EXPECT_EQ(s->toolCount(), c.tools) << c.name;
        EXPECT_EQ(s->itemsPerTool(), c.itemsPerTool) << c.name;
        // One past either end of the tools and items too: those have no lock either.
        for (int tool = 0; tool <= c.tools + 1; ++tool) {
            // Starting at 0 covers both kinds of scene. With itemsPerTool 0 the loop visits items
            // 0 and 1, and the lock sits on 0; with 10 it visits 0 to 11, where 0 and 11 must have
            // no lock.
            for (int item = 0; item <= c.itemsPerTool + 1; ++item) {
                const auto row = c.locks.find({tool, item});
                EXPECT_EQ(s->getToolNo(tool, item), row == c.locks.end() ? 0 : row->second)
                    << c.name << " tool " << tool << " item " << item;
            }
        }
    }
}

TEST_F(DesignTablesTest, TheGroomLocksEveryEvenItemOfBothToolsUnderItsOwnKeys) {
    enter(SCENE_MEN_DRESSUP);
    const StylingScene* s = screen<StylingScene>();
    // The loops below use a fixed 2 and 10, so these counts must hold first or the walk would not
    // match the scene.
    ASSERT_EQ(s->toolCount(), 2);
    ASSERT_EQ(s->itemsPerTool(), 10);
    for (int tool = 1; tool <= 2; ++tool) {
        for (int item = 1; item <= 10; ++item) {
            // For even items the number itself is not compared. It is passed through lockKey and
            // the resulting key is checked, so tool 2 item 4 must end up as
            // isMenDressupToolLock_2_4.
            const int k = s->getToolNo(tool, item);
            if (item % 2 == 1) {
                EXPECT_EQ(k, 0) << "tool " << tool << " item " << item;
                continue;
            }
            // The longest key, for tool 2 item 10, takes 25 characters and the terminator, so 40
            // leaves room.
            char key[40];
            std::snprintf(key, sizeof key, "isMenDressupToolLock_%d_%d", tool, item);
            EXPECT_EQ(lockKey(LockFamily::MenDressup, k), key);
        }
    }
}

TEST_F(DesignTablesTest, EachPanelSceneShowsItsItemsAPageAtTheirScale) {
    const struct {
        const char* name;
        SceneId scene;
        int toolsPerPage;
        std::vector<int> itemsAPage;  // by tool, tool 1 first
        // Indexed together with itemsAPage, and only that one's length is compared with the
        // scene's tool count, so all three need one entry per tool.
        std::vector<float> itemScale, badgeScale;
    } cases[] = {
        {"makeup",
         SCENE_MAKEUP,
         2,
         {3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         std::vector<float>(11, 1.1f),
         std::vector<float>(11, 1.f)},
        {"dress-up",
         SCENE_DRESSUP,
         2,
         {3, 2, 3, 3, 3, 2, 3, 3},
         std::vector<float>(8, 1.f),
         std::vector<float>(8, 1.f)},
        {"groom", SCENE_MEN_DRESSUP, 2, {3, 3}, {0.23f, 0.6f}, {4.347826f, 1.6666666f}},
    };
    for (const auto& c : cases) {
        enter(c.scene);
        const ItemPanelScene* s = screen<ItemPanelScene>();
        EXPECT_EQ(s->toolsPerPage(), c.toolsPerPage) << c.name;
        ASSERT_EQ(s->toolCount(), static_cast<int>(c.itemsAPage.size())) << c.name;
        for (int t = 1; t <= s->toolCount(); ++t) {
            // Tools count from 1, the vectors from 0.
            const auto i = static_cast<size_t>(t - 1);
            EXPECT_EQ(static_cast<int>(s->items(t).slots.size()), c.itemsAPage[i]) << c.name << " tool " << t;
            EXPECT_FLOAT_EQ(s->items(t).scale, c.itemScale[i]) << c.name << " tool " << t;
            // For the groom, item scale times badge scale comes to 1 (0.23 × 4.347826 and 0.6 ×
            // 1.6666666), so a change to one of his scales calls for a change to the other.
            EXPECT_FLOAT_EQ(s->items(t).badgeScale, c.badgeScale[i]) << c.name << " tool " << t;
        }
    }
}

// Each price is read both through decoPrice and straight from the table, so the two can't drift
// apart. Slots count from 0: slot 3 costs 8.
TEST(DesignTables, EachDecorationSlotHasItsPrice) {
    const int prices[kDecoSlots] = {5, 3, 6, 8, 4, 2, 3, 7, 9, 9};
    for (int slot = 0; slot < kDecoSlots; ++slot) {
        EXPECT_EQ(decoPrice(slot), prices[slot]) << "slot " << slot;
        EXPECT_EQ(kDecoSlotTable[static_cast<size_t>(slot)].price, prices[slot]) << "slot " << slot;
    }
    EXPECT_EQ(kDecoVariants, 5);
}

TEST(DesignTables, TheKitchenStandsWhereItsLayoutSays) {
    using eng::Vec2;
    struct Row {
        const char* what;
        std::vector<Vec2> got, expected;
    };
    const auto all = [](const auto& table) { return std::vector<Vec2>(table.begin(), table.end()); };
    std::vector<Vec2> stations, plateSlots;
    // Flattened kind by kind, so the expected positions must keep the order of the kinds, and the
    // index in a failure message counts through all stations.
    for (const auto& kind : kitchen::kStationsAt) stations.insert(stations.end(), kind.begin(), kind.end());
    for (const auto& slot : kitchen::kPlateSlots) plateSlots.push_back(slot.at);
    const Row rows[] = {
        {"seats", all(kitchen::kSeatsAt), {{260.59f, 600.f}, {622.59f, 600.f}}},
        {"order icon slots", all(kitchen::kIconSlots), {{60, 240}, {60, 180}, {60, 120}, {60, 60}}},
        {"dosa pans, frying pans, idli steamers",
         stations,
         {{101.38f, 230.40f},
          {104.45f, 345.09f},
          {311.30f, 229.38f},
          {500.74f, 229.38f},
          {685.06f, 266.36f},
          {685.06f, 381.51f}}},
        {"sambhar pots", all(kitchen::kSambharAt), {{321.54f, 346.11f}, {504.83f, 343.04f}}},
        {"sweet trays", all(kitchen::kSweetAt), {{302.08f, 465.94f}, {403.46f, 434.47f}, {510.98f, 468.25f}}},
        {"plates",
         all(kitchen::kPlatesAt),
         {{104.45f, 546.54f}, {286.72f, 546.54f}, {473.09f, 546.54f}, {656.38f, 546.54f}}},
        {"plate slots", plateSlots, {{88, 78}, {55, 35}, {110, 38}}},
    };
    for (const Row& r : rows) {
        // Equal sizes come first because the loop indexes both vectors by the length of got.
        ASSERT_EQ(r.got.size(), r.expected.size()) << r.what;
        for (size_t i = 0; i < r.got.size(); ++i) {
            EXPECT_FLOAT_EQ(r.got[i].x, r.expected[i].x) << r.what << " " << i;
            EXPECT_FLOAT_EQ(r.got[i].y, r.expected[i].y) << r.what << " " << i;
        }
    }
    // The sambhar sits on the plate by its foot, the others by their centre.
    EXPECT_FLOAT_EQ(kitchen::kPlateSlots[1].anchor.y, 0.f);
    // So the y of 35 in slot 1 marks the foot of the sambhar, while 78 and 38 mark the middle of
    // what lies in slots 0 and 2.
    EXPECT_FLOAT_EQ(kitchen::kPlateSlots[0].anchor.y, 0.5f);
    EXPECT_FLOAT_EQ(kitchen::kPlateSlots[2].anchor.y, 0.5f);
}

// The hundreds of a dish code tell the kind and the rest the index within it: sweet 2 is 500 + 2 =
// 502. The fried dishes instead take a whole hundred each, so index 1 gives 200.
TEST(DesignTables, DishCodesAndCounts) {
    struct Row {
        const char* what;
        int got, expected;
    };
    const Row rows[] = {
        {"dosa", kitchen::friedCode(0), 100},
        {"medu vada", kitchen::friedCode(1), 200},
        {"idli", kitchen::friedCode(2), 300},
        {"sambhar 0", kitchen::sambharCode(0), 400},
        {"sambhar 1", kitchen::sambharCode(1), 401},
        {"sweet 0", kitchen::sweetCode(0), 500},
        {"sweet 2", kitchen::sweetCode(2), 502},
        {"coconut chutney", kitchen::kCoconutCode, 600},
        {"nothing", kitchen::kNoDish, -1},
        {"station idle", kitchen::kStationIdle, 0},
        {"station cooked", kitchen::kStationCooked, 1},
        {"station burnt", kitchen::kStationBurnt, 2},
        {"station thrown away", kitchen::kStationThrownAway, -1},
        {"activities on the map", LevelScreen::kLevels, 9},
        {"cooking levels a page", LevelScreen_Cooking::kPageLevels, 20},
        {"stars a cooking level", LevelScreen_Cooking::kStarsPerLevel, 3},
        {"stars of a result", WellDonePopup::kMaxStars, 3},
    };
    for (const Row& r : rows) EXPECT_EQ(r.got, r.expected) << r.what;
}

}  // namespace
