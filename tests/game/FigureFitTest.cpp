// The figures stand whole in every window shape: every drawn pixel of the bride, the groom, the
// hand, the garland's pieces and the kitchen's customers (heads and fingertips included)
// lies inside the screen once the scene has settled.
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/SceneId.h"
#include "tests/game/DrawnPictures.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

struct FigureRow {
    const char* name;
    SceneId scene;
    int whichLevelBefore;             // the styling step the scene is entered after (the leg, the competition)
    std::vector<std::string> tapped;  // the tools tapped once settled, so that their pieces show
    double settleSec;                 // until the figures have come in and stand still
    // The figure's pictures by the start of their names; the first is its head (or its tips) and
    // must show.
    std::vector<std::string> pictures;
};

const FigureRow kFigures[] = {
    {"the bride's bust",
     SCENE_MAKEUP,
     SCENE_MAKEUP,
     {},
     1.5,
     {"MV_Hair", "SV_Character", "MV_Eye", "MV_Lips", "MV_Blush", "MV_Earing", "MV_Necklace", "MV_LongNecklace",
      "MV_Nosering", "MV_Bindi"}},
    // The skirt's hem and the leg's thigh run past the screen's edge in portrait, where the design
    // places them; the rows check what must show whole: the head, the arms, the foot's pieces.
    {"the dressed bride", SCENE_DRESSUP, SCENE_DRESSUP, {}, 1.5, {"MV_Hair", "DV_body", "DV_hand"}},
    {"the garland's pieces",
     SCENE_GAJRA,
     SCENE_GAJRA,
     {},
     1.5,
     {"G_Panel1_UI", "G_Panel2_UI", "G_Panel3_UI", "G_Panel4_UI"}},
    {"the foot's pieces",
     SCENE_HAND_ORNAMENT_2,
     SCENE_HAND_ORNAMENT_2,
     {"LO_PanelTool1.png", "LO_PanelTool3.png"},  // the open tools: 2 and 4 ask for a video
     1.5,
     {"LO_Panel1_UI", "LO_Panel3_UI"}},
    {"the hand", SCENE_HAND_ORNAMENT, SCENE_HAND_ORNAMENT, {}, 1.5, {"HO_hand"}},
    {"the groom", SCENE_MEN_DRESSUP, SCENE_MEN_DRESSUP, {}, 1.5, {"MD_Face"}},
    {"the couple", SCENE_PHOTO_SHOOT, SCENE_PHOTO_SHOOT, {}, 1.5, {"MD_Face", "MV_Hair", "DV_body"}},
    {"the brides on the competition stage", SCENE_COMPETITION, SCENE_DRESSUP, {}, 8.0, {"MV_Hair", "DV_body"}},
    {"the grooms on the competition stage", SCENE_COMPETITION, SCENE_MEN_DRESSUP, {}, 8.0, {"MD_Face"}},
    {"the kitchen's customers", SCENE_COOKING, SCENE_COOKING, {}, 9.0, {"Customer_"}},
};

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

void collectShown(const eng::Node* n, const std::vector<std::string>& pictures, std::vector<const eng::Sprite*>& out) {
    const auto* sprite = dynamic_cast<const eng::Sprite*>(n);
    if (sprite && showing(sprite)) {
        for (const std::string& p : pictures) {
            if (startsWith(sprite->getFileName(), p)) out.push_back(sprite);
        }
    }
    for (const eng::Node* child : n->getChildren()) collectShown(child, pictures, out);
}

class FigureFitTest : public GameSession, public testing::WithParamInterface<Window> {};

TEST_P(FigureFitTest, EveryFiguresDrawnPixelsLieOnScreen) {
    const Window& win = GetParam();
    // Half a point of slack for the rounding of the scale of a fitted scene.
    const eng::Rect area = grown(designArea(win), 0.5f);
    for (const FigureRow& row : kFigures) {
        SCOPED_TRACE(std::string(win.name) + ": " + row.name);
        launchFresh(windowed(win));
        ASSERT_TRUE(waitFor("MainScreen"));
        skipCookingTutorials();
        whichLevel = row.whichLevelBefore;
        enter(row.scene);
        waitSec(row.settleSec);
        for (const std::string& tool : row.tapped) {
            tapPicture(tool);
            waitSec(1);
        }
        std::vector<const eng::Sprite*> parts;
        collectShown(eng::Director::get().getRunningScene(), row.pictures, parts);
        std::vector<const eng::Sprite*> heads;
        collectShown(eng::Director::get().getRunningScene(), {row.pictures.front()}, heads);
        EXPECT_FALSE(heads.empty()) << "no " << row.pictures.front() << " shows";
        for (const eng::Sprite* part : parts) {
            const eng::Rect drawn = drawnBox(part);
            EXPECT_TRUE(inside(drawn, area)) << part->getFileName() << " draws at " << str(drawn);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, FigureFitTest, testing::ValuesIn(kAllWindows),
                         [](const testing::TestParamInfo<Window>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace gametest
