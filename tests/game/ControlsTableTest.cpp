// Every control of every built scene, in every window shape: its box lies inside the design area,
// and a tap at the middle of its drawn picture (not the node's centre: the middle of the pixels
// the player sees) reaches its handler. A new scene adds its rows to kControls (and, when a row
// needs a state no setup makes yet, a Setup).
#include <cmath>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/LoadingLayout.h"
#include "game/app/SceneId.h"
#include "game/cooking/CookingServing.h"
#include "game/cooking/KitchenTables.h"
#include "game/cooking/WellDonePopup.h"
#include "game/decoration/LivingRoomDecoration.h"
#include "game/styling/ItemPanelScene.h"
#include "game/wedding/CompetitionScreen.h"
#include "tests/game/DrawnPictures.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

// What a tap on a control must do.
enum class Effect {
    Leads,     // a loading screen for `target` replaces the scene
    Pushes,    // a scene of the class `detail` is pushed over the scene
    Plays,     // the sound `detail` starts once
    Calls,     // the host method `detail` is called once
    Tints,     // the control itself takes a colour: it is the selection now
    Shows,     // one more node showing the picture `detail` comes into view
    Hides,     // the node showing the picture `detail` leaves the view
    Spends,    // the stored count `detail` falls by the competition's price and Leads follows
    Mirrors,   // the control's layer turns to face the other way (x-scale −1)
    Turns,     // the control itself now stands turned by `detail` degrees
    Rebuilds,  // a new scene of the class `detail` replaces the scene at once, no loading screen
};

// The state a control is tapped in, reached after entering the row's scene.
enum class Setup {
    Arrive,           // just entered (from the title screen)
    FromStudio,       // the map entered from the makeup studio: level 2 is selected
    RateOffer,        // the rate popup has slid in over the title screen
    RateStar,         // ... and its first star is chosen
    Listening,        // an item-panel scene past its deaf first second
    ToolPageOf,       // ... on the tool page of tool `arg`
    ToolChosen,       // ... with tool `arg` chosen and its items in
    ItemPage2,        // ... and its second item page shown
    AllDone,          // ... with an item of every tool applied: the forward button shows
    Competition,      // ... and with `arg` stars its competition button pressed: a popup slid in
    Reached,          // the cooking level map with level `arg` reached
    ResultBoard,      // the level result has popped up over the kitchen: won when `arg` is 1, else lost
    Cooked,           // the kitchen with both stations of every kind cooked
    PlatesFilled,     // ... with a fried item on each of the four plates
    PlatesSambhar,    // ... and sambhar on each of them
    Pictured,         // the photo shoot with `arg` stars, a picture taken: its competition button shows
    RoomPanel,        // the living room past its deaf second, the panel of slot `arg` slid up
    RoomPhoto,        // ... its photo opened
    RoomPhotoTurned,  // ... and turned sideways
    Staged,           // the competition after styling step `arg`, past its deaf first 2 s
    Result,           // ... and with its result presented
    Tutorial,         // the kitchen's tutorial `arg` / 10 (those before it seen) with its first `arg` % 10 marks done
    TutorialDone,     // ... every mark of tutorial `arg` done: its Next button pulses
};

struct ControlRow {
    const char* screen;  // the class the control belongs to (a screen or a popup)
    SceneId scene;       // the scene entered to reach it
    Setup setup;
    int arg;              // the setup's tool number or star balance, where it takes one
    const char* picture;  // the control, by the picture it shows
    int nth;              // which of the shown nodes with that picture, in drawing order from 0
    Effect effect;
    const char* detail;  // the picture, sound, host method or class of the effect
    SceneId target;      // Leads: where the loading screen goes
    // The pixels that make up the control within its picture; nullptr for a node that is only a
    // touch area (shown or not) over a control drawn by its parent, aimed at its box's middle.
    bool (*ink)(Rgba) = anyInk;
};

using E = Effect;
using S = Setup;
// clang-format off
const ControlRow kControls[] = {
    // the title screen
    {"MainScreen", SCENE_MAIN, S::Arrive, 0, "MS_play-button.png", 0, E::Leads, "", SCENE_LEVELS},
    {"MainScreen", SCENE_MAIN, S::Arrive, 0, "more apps.png", 0, E::Calls, "moreApps", SCENE_MAIN},
    {"MainScreen", SCENE_MAIN, S::Arrive, 0, "share.png", 0, E::Calls, "shareImage", SCENE_MAIN},
    {"MainScreen", SCENE_MAIN, S::Arrive, 0, "Sound-On.png", 0, E::Shows, "Sound-OFF.png", SCENE_MAIN},
    {"MainScreen", SCENE_MAIN, S::Arrive, 0, "MS_Title.png", 0, E::Plays, "Sparkle86.mp3", SCENE_MAIN},
    // the activity map: the tags, the selected card's Play button, the way home
    {"LevelScreen", SCENE_LEVELS, S::FromStudio, 0, "Level1.png", 0, E::Tints, "", SCENE_LEVELS},
    {"LevelScreen", SCENE_LEVELS, S::Arrive, 0, "Level2.png", 0, E::Tints, "", SCENE_LEVELS},
    {"LevelScreen", SCENE_LEVELS, S::Arrive, 0, "Level3.png", 0, E::Tints, "", SCENE_LEVELS},
    {"LevelScreen", SCENE_LEVELS, S::Arrive, 0, "Level4.png", 0, E::Tints, "", SCENE_LEVELS},
    {"LevelScreen", SCENE_LEVELS, S::Arrive, 0, "Level5.png", 0, E::Tints, "", SCENE_LEVELS},
    {"LevelScreen", SCENE_LEVELS, S::Arrive, 0, "Level6.png", 0, E::Tints, "", SCENE_LEVELS},
    {"LevelScreen", SCENE_LEVELS, S::Arrive, 0, "Level7.png", 0, E::Tints, "", SCENE_LEVELS},
    {"LevelScreen", SCENE_LEVELS, S::Arrive, 0, "Level8.png", 0, E::Tints, "", SCENE_LEVELS},
    {"LevelScreen", SCENE_LEVELS, S::Arrive, 0, "Level9.png", 0, E::Tints, "", SCENE_LEVELS},
    {"LevelScreen", SCENE_LEVELS, S::Arrive, 0, "BigLevel1.png", 0, E::Leads, "", SCENE_ROOM_DECORATION, playGreen},
    {"LevelScreen", SCENE_LEVELS, S::Arrive, 0, "home.png", 0, E::Leads, "", SCENE_MAIN},
    // the rate popup
    // the stars are hidden until chosen: each is the touch area over a slot the board draws
    {"RatePopup", SCENE_MAIN, S::RateOffer, 0, "RateusStar.png", 0, E::Shows, "RateusStar.png", SCENE_MAIN, nullptr},
    {"RatePopup", SCENE_MAIN, S::RateOffer, 0, "RateusStar.png", 1, E::Shows, "RateusStar.png", SCENE_MAIN, nullptr},
    {"RatePopup", SCENE_MAIN, S::RateOffer, 0, "RateusStar.png", 2, E::Shows, "RateusStar.png", SCENE_MAIN, nullptr},
    {"RatePopup", SCENE_MAIN, S::RateOffer, 0, "RateusStar.png", 3, E::Shows, "RateusStar.png", SCENE_MAIN, nullptr},
    {"RatePopup", SCENE_MAIN, S::RateOffer, 0, "RateusStar.png", 4, E::Shows, "RateusStar.png", SCENE_MAIN, nullptr},
    {"RatePopup", SCENE_MAIN, S::RateStar, 0, "Pop_RateusBtn.png", 0, E::Hides, "RateusPopup.png", SCENE_MAIN},
    {"RatePopup", SCENE_MAIN, S::RateOffer, 0, "CloseBtn.png", 0, E::Hides, "RateusPopup.png", SCENE_MAIN},
    // the makeup studio: its buttons, the tool pages and tools, the item pages and slots
    {"MakeupView", SCENE_MAKEUP, S::Listening, 0, "setting_Menu.png", 0, E::Leads, "", SCENE_LEVELS},
    {"MakeupView", SCENE_MAKEUP, S::Listening, 0, "CookIcon.png", 0, E::Leads, "", SCENE_COOKING},
    {"MakeupView", SCENE_MAKEUP, S::AllDone, 0, "setting_next.png", 0, E::Leads, "", SCENE_GAJRA},
    // "Panel_next.png" in drawing order: the item panel's previous and next page, the tool panel's next and previous
    {"MakeupView", SCENE_MAKEUP, S::Listening, 0, "Panel_next.png", 2, E::Shows, "MV_panel_tools_3.png", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ToolPageOf, 3, "Panel_next.png", 3, E::Shows, "MV_panel_tools_1.png", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ToolPageOf, 1, "MV_panel_tools_1.png", 0, E::Shows, "MV_panelItem_1_1.png", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ToolPageOf, 2, "MV_panel_tools_2.png", 0, E::Shows, "MV_panelItem_2_1.png", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ToolPageOf, 3, "MV_panel_tools_3.png", 0, E::Shows, "MV_panelItem_3_1.png", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ToolPageOf, 4, "MV_panel_tools_4.png", 0, E::Shows, "MV_panelItem_4_1.png", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ToolPageOf, 5, "MV_panel_tools_5.png", 0, E::Shows, "MV_panelItem_5_1.png", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ToolPageOf, 6, "MV_panel_tools_6.png", 0, E::Shows, "MV_panelItem_6_1.png", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ToolPageOf, 7, "MV_panel_tools_7.png", 0, E::Shows, "MV_panelItem_7_1.png", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ToolPageOf, 8, "MV_panel_tools_8.png", 0, E::Shows, "MV_panelItem_8_1.png", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ToolPageOf, 9, "MV_panel_tools_9.png", 0, E::Shows, "MV_panelItem_9_1.png", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ToolPageOf, 10, "MV_panel_tools_10.png", 0, E::Shows, "MV_panelItem_10_1.png", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ToolPageOf, 11, "MV_panel_tools_11.png", 0, E::Shows, "MV_panelItem_11_1.png", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ToolChosen, 1, "Panel_next.png", 1, E::Shows, "MV_panelItem_1_4.png", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ItemPage2, 1, "Panel_next.png", 0, E::Shows, "MV_panelItem_1_1.png", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ToolChosen, 1, "MV_panelItem_1_1.png", 0, E::Shows, "MV_Necklace1.png", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ToolChosen, 1, "MV_panelItem_1_2.png", 0, E::Pushes, "LoadingVideo", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ToolChosen, 1, "MV_panelItem_1_3.png", 0, E::Shows, "MV_Necklace3.png", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ToolChosen, 2, "MV_panelItem_2_1.png", 0, E::Shows, "MV_LongNecklace1.png", SCENE_MAKEUP},
    {"MakeupView", SCENE_MAKEUP, S::ToolChosen, 2, "MV_panelItem_2_2.png", 0, E::Shows, "MV_LongNecklace2.png", SCENE_MAKEUP},
    // the bridal dress-up: "Panel_next.png" in drawing order is the tool panel's next and
    // previous page, then the item panel's next and previous
    {"DressupView", SCENE_DRESSUP, S::Arrive, 0, "setting_Menu.png", 0, E::Leads, "", SCENE_LEVELS},
    {"DressupView", SCENE_DRESSUP, S::Arrive, 0, "Panel_next.png", 0, E::Shows, "DV_Panel_item_3.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolPageOf, 3, "Panel_next.png", 1, E::Shows, "DV_Panel_item_2.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolPageOf, 1, "MV_panel_tools_6.png", 0, E::Shows, "MV_panelItem_6_1.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolPageOf, 2, "DV_Panel_item_2.png", 0, E::Shows, "DV_panelItem2_1.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolPageOf, 3, "DV_Panel_item_3.png", 0, E::Shows, "DV_panelItem3_1.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolPageOf, 4, "DV_Panel_item_4.png", 0, E::Shows, "DV_panelItem4_1.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolPageOf, 5, "MV_panel_tools_1.png", 0, E::Shows, "MV_panelItem_1_1.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolPageOf, 6, "MV_panel_tools_2.png", 0, E::Shows, "MV_panelItem_2_1.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolPageOf, 7, "MV_panel_tools_3.png", 0, E::Shows, "MV_panelItem_3_1.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolPageOf, 8, "MV_panel_tools_4.png", 0, E::Shows, "MV_panelItem_4_1.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolChosen, 1, "Panel_next.png", 2, E::Shows, "MV_panelItem_6_4.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ItemPage2, 1, "Panel_next.png", 3, E::Shows, "MV_panelItem_6_1.png", SCENE_DRESSUP},
    // the item slots: three a page, two for the dresses and the long necklaces
    {"DressupView", SCENE_DRESSUP, S::ToolChosen, 1, "MV_panelItem_6_1.png", 0, E::Shows, "MV_Hair1.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolChosen, 1, "MV_panelItem_6_2.png", 0, E::Pushes, "LoadingVideo", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolChosen, 1, "MV_panelItem_6_3.png", 0, E::Shows, "MV_Hair3.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolChosen, 2, "DV_panelItem2_2.png", 0, E::Shows, "DV_Dress2.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ItemPage2, 2, "DV_panelItem2_3.png", 0, E::Pushes, "LoadingVideo", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolChosen, 3, "DV_panelItem3_1.png", 0, E::Shows, "DV_BajuBandh1.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolChosen, 4, "DV_panelItem4_1.png", 0, E::Shows, "DV_Kamarbandh1.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolChosen, 5, "MV_panelItem_1_1.png", 0, E::Shows, "MV_Necklace1.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolChosen, 6, "MV_panelItem_2_1.png", 0, E::Shows, "MV_LongNecklace1.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolChosen, 6, "MV_panelItem_2_2.png", 0, E::Shows, "MV_LongNecklace2.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolChosen, 7, "MV_panelItem_3_1.png", 0, E::Shows, "MV_Earing1.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::ToolChosen, 8, "MV_panelItem_4_1.png", 0, E::Shows, "MV_Nosering1.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::AllDone, 2, "CompetitionBtn.png", 0, E::Shows, "CompeteStarPopup.png", SCENE_DRESSUP},
    {"DressupView", SCENE_DRESSUP, S::AllDone, 1, "CompetitionBtn.png", 0, E::Shows, "NotEnoughStarBox.png", SCENE_DRESSUP},
    // the dress-up's competition popups: short of stars, and with enough
    {"NotEnoughCoinPopup", SCENE_DRESSUP, S::Competition, 0, "NotEnoughStar_PlayBtn.png", 0, E::Leads, "", SCENE_COOKING},
    {"NotEnoughCoinPopup", SCENE_DRESSUP, S::Competition, 0, "CloseBtn.png", 0, E::Hides, "NotEnoughStarBox.png", SCENE_DRESSUP},
    {"CompiteStarPopup", SCENE_DRESSUP, S::Competition, 5, "CompeteStarPopup_LetsCompete.png", 0, E::Spends, "collectStar", SCENE_COMPETITION},
    {"CompiteStarPopup", SCENE_DRESSUP, S::Competition, 5, "CloseBtn.png", 0, E::Hides, "CompeteStarPopup.png", SCENE_DRESSUP},
    // the hair garland: its buttons (forward works from the start) and its four tools; 2 and 4 are locked
    {"Gajra", SCENE_GAJRA, S::Arrive, 0, "setting_Menu.png", 0, E::Leads, "", SCENE_LEVELS},
    {"Gajra", SCENE_GAJRA, S::Arrive, 0, "setting_next.png", 0, E::Leads, "", SCENE_DRESSUP},
    {"Gajra", SCENE_GAJRA, S::Arrive, 0, "CookIcon.png", 0, E::Leads, "", SCENE_COOKING},
    {"Gajra", SCENE_GAJRA, S::Arrive, 0, "G_PanelTool1.png", 0, E::Shows, "G_Panel1_UI1.png", SCENE_GAJRA},
    {"Gajra", SCENE_GAJRA, S::Arrive, 0, "G_PanelTool2.png", 0, E::Pushes, "LoadingVideo", SCENE_GAJRA},
    {"Gajra", SCENE_GAJRA, S::Arrive, 0, "G_PanelTool3.png", 0, E::Shows, "G_Panel3_UI1.png", SCENE_GAJRA},
    {"Gajra", SCENE_GAJRA, S::Arrive, 0, "G_PanelTool4.png", 0, E::Pushes, "LoadingVideo", SCENE_GAJRA},
    // the hand ornaments (tools 1 and 4 locked) and the leg ornaments (tools 2 and 4 locked): pieces show at their first tap
    {"HandOrnament", SCENE_HAND_ORNAMENT, S::Arrive, 0, "setting_Menu.png", 0, E::Leads, "", SCENE_LEVELS},
    {"HandOrnament", SCENE_HAND_ORNAMENT, S::Arrive, 0, "setting_next.png", 0, E::Leads, "", SCENE_HAND_ORNAMENT_2},
    {"HandOrnament", SCENE_HAND_ORNAMENT, S::Arrive, 0, "CookIcon.png", 0, E::Leads, "", SCENE_COOKING_LEVELS},
    {"HandOrnament", SCENE_HAND_ORNAMENT, S::Arrive, 0, "HO_PanelTool1.png", 0, E::Pushes, "LoadingVideo", SCENE_HAND_ORNAMENT},
    {"HandOrnament", SCENE_HAND_ORNAMENT, S::Arrive, 0, "HO_PanelTool2.png", 0, E::Shows, "HO_Panel2_UI1.png", SCENE_HAND_ORNAMENT},
    {"HandOrnament", SCENE_HAND_ORNAMENT, S::Arrive, 0, "HO_PanelTool3.png", 0, E::Shows, "HO_Panel3_UI1.png", SCENE_HAND_ORNAMENT},
    {"HandOrnament", SCENE_HAND_ORNAMENT, S::Arrive, 0, "HO_PanelTool4.png", 0, E::Pushes, "LoadingVideo", SCENE_HAND_ORNAMENT},
    {"HandOrnament", SCENE_HAND_ORNAMENT_2, S::Arrive, 0, "setting_Menu.png", 0, E::Leads, "", SCENE_LEVELS},
    {"HandOrnament", SCENE_HAND_ORNAMENT_2, S::Arrive, 0, "setting_next.png", 0, E::Leads, "", SCENE_MEN_DRESSUP},
    {"HandOrnament", SCENE_HAND_ORNAMENT_2, S::Arrive, 0, "CookIcon.png", 0, E::Leads, "", SCENE_COOKING_LEVELS},
    {"HandOrnament", SCENE_HAND_ORNAMENT_2, S::Arrive, 0, "LO_PanelTool1.png", 0, E::Shows, "LO_Panel1_UI1.png", SCENE_HAND_ORNAMENT_2},
    {"HandOrnament", SCENE_HAND_ORNAMENT_2, S::Arrive, 0, "LO_PanelTool2.png", 0, E::Pushes, "LoadingVideo", SCENE_HAND_ORNAMENT_2},
    {"HandOrnament", SCENE_HAND_ORNAMENT_2, S::Arrive, 0, "LO_PanelTool3.png", 0, E::Shows, "LO_Panel3_UI1.png", SCENE_HAND_ORNAMENT_2},
    {"HandOrnament", SCENE_HAND_ORNAMENT_2, S::Arrive, 0, "LO_PanelTool4.png", 0, E::Pushes, "LoadingVideo", SCENE_HAND_ORNAMENT_2},
    // the cooking level map: at level 20 every button of the first page is open
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 1, "setting_Menu.png", 0, E::Leads, "", SCENE_LEVELS},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 0, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 1, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 2, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 3, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 4, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 5, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 6, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 7, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 8, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 9, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 10, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 11, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 12, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 13, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 14, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 15, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 16, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 17, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 18, E::Leads, "", SCENE_COOKING},
    {"LevelScreen_Cooking", SCENE_COOKING_LEVELS, S::Reached, 20, "CookingLS_LvlBtn.png", 19, E::Leads, "", SCENE_COOKING},
    // the level result over the kitchen, won and lost (the kitchen's own back button is the first
    // settingBackBtn.png)
    {"WellDonePopup", SCENE_COOKING, S::ResultBoard, 1, "settingBackBtn.png", 1, E::Leads, "", SCENE_COOKING_LEVELS},
    {"WellDonePopup", SCENE_COOKING, S::ResultBoard, 1, "setting_Menu.png", 0, E::Leads, "", SCENE_LEVELS},
    {"WellDonePopup", SCENE_COOKING, S::ResultBoard, 1, "setting_next.png", 0, E::Leads, "", SCENE_COOKING},
    {"WellDonePopup", SCENE_COOKING, S::ResultBoard, 0, "ReplayBtn.png", 0, E::Leads, "", SCENE_COOKING},
    // the kitchen: the way back, the batter sources, the stations once cooked, the sambhar pots,
    // the sweet trays and the chutney bowl, and the plates
    {"CookingServing", SCENE_COOKING, S::Arrive, 0, "settingBackBtn.png", 0, E::Leads, "", SCENE_COOKING_LEVELS},
    {"CookingServing", SCENE_COOKING, S::Arrive, 0, "PnlThumbDhosa.png", 0, E::Shows, "FrieDhosa_0.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::Arrive, 0, "PnlThumbMenduVada.png", 0, E::Shows, "FrieMenduVada_0.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::Arrive, 0, "PnlThumbIdli.png", 0, E::Shows, "IdliMachine_1.png", SCENE_COOKING},
    // a cooked dosa's batter picture has faded out: it is the pan's touch area
    {"CookingServing", SCENE_COOKING, S::Cooked, 0, "FrieDhosa_0.png", 0, E::Shows, "ServePlat_FrieItem_0.png", SCENE_COOKING, nullptr},
    {"CookingServing", SCENE_COOKING, S::Cooked, 0, "FrieDhosa_0.png", 1, E::Shows, "ServePlat_FrieItem_0.png", SCENE_COOKING, nullptr},
    {"CookingServing", SCENE_COOKING, S::Cooked, 0, "FrieMenduVada_0.png", 0, E::Shows, "ServePlat_FrieItem_1.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::Cooked, 0, "FrieMenduVada_0.png", 1, E::Shows, "ServePlat_FrieItem_1.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::Cooked, 0, "FrieIdli_0.png", 0, E::Shows, "ServePlat_FrieItem_2.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::Cooked, 0, "FrieIdli_0.png", 1, E::Shows, "ServePlat_FrieItem_2.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::PlatesFilled, 0, "PnlThumbSambhar_0.png", 0, E::Shows, "ServeSambhar_0.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::PlatesFilled, 0, "PnlThumbSambhar_1.png", 0, E::Shows, "ServeSambhar_1.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::PlatesSambhar, 0, "PnlThumbSweet_0.png", 0, E::Shows, "ServeSweet_0.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::PlatesSambhar, 0, "PnlThumbSweet_1.png", 0, E::Shows, "ServeSweet_1.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::PlatesSambhar, 0, "PnlThumbSweet_2.png", 0, E::Shows, "ServeSweet_2.png", SCENE_COOKING},
    // with no customer waiting for chutney the bowl only wobbles
    {"CookingServing", SCENE_COOKING, S::Arrive, 0, "PnlThumbCoconut.png", 0, E::Plays, "TapButton63.mp3", SCENE_COOKING},
    // a plate with only its fried item suits no customer: the first tap of a throw-away
    {"CookingServing", SCENE_COOKING, S::PlatesFilled, 0, "ServePlat.png", 0, E::Plays, "TapButton63.mp3", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::PlatesFilled, 0, "ServePlat.png", 1, E::Plays, "TapButton63.mp3", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::PlatesFilled, 0, "ServePlat.png", 2, E::Plays, "TapButton63.mp3", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::PlatesFilled, 0, "ServePlat.png", 3, E::Plays, "TapButton63.mp3", SCENE_COOKING},
    // the tutorials: each marked element in turn (a station once its dish has cooked; the front
    // frying pan and steamer and plate 0 are drawn after the others), the Next button
    {"CookingServing", SCENE_COOKING, S::Tutorial, 0, "PnlThumbDhosa.png", 0, E::Shows, "FrieDhosa_0.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::Tutorial, 1, "FrieDhosa_0.png", 0, E::Shows, "ServePlat_FrieItem_0.png", SCENE_COOKING, nullptr},
    {"CookingServing", SCENE_COOKING, S::Tutorial, 2, "PnlThumbSambhar_0.png", 0, E::Shows, "ServeSambhar_0.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::Tutorial, 3, "PnlThumbSweet_0.png", 0, E::Shows, "ServeSweet_0.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::Tutorial, 4, "ServePlat.png", 3, E::Shows, "Demo_NextBtn.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::TutorialDone, 0, "Demo_NextBtn.png", 0, E::Rebuilds, "CookingServing", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::Tutorial, 10, "PnlThumbMenduVada.png", 0, E::Shows, "FrieMenduVada_0.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::Tutorial, 11, "FrieMenduVada_0.png", 1, E::Shows, "ServePlat_FrieItem_1.png", SCENE_COOKING, nullptr},
    {"CookingServing", SCENE_COOKING, S::Tutorial, 12, "PnlThumbSambhar_1.png", 0, E::Shows, "ServeSambhar_1.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::Tutorial, 13, "PnlThumbSweet_1.png", 0, E::Shows, "ServeSweet_1.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::Tutorial, 14, "ServePlat.png", 3, E::Shows, "Demo_NextBtn.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::TutorialDone, 1, "Demo_NextBtn.png", 0, E::Rebuilds, "CookingServing", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::Tutorial, 20, "PnlThumbIdli.png", 0, E::Shows, "IdliMachine_1.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::Tutorial, 21, "FrieIdli_0.png", 1, E::Shows, "ServePlat_FrieItem_2.png", SCENE_COOKING, nullptr},
    {"CookingServing", SCENE_COOKING, S::Tutorial, 22, "PnlThumbSambhar_0.png", 0, E::Shows, "ServeSambhar_0.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::Tutorial, 23, "PnlThumbSweet_1.png", 0, E::Shows, "ServeSweet_1.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::Tutorial, 24, "ServePlat.png", 3, E::Shows, "Demo_NextBtn.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::TutorialDone, 2, "Demo_NextBtn.png", 0, E::Rebuilds, "CookingServing", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::Tutorial, 30, "PnlThumbCoconut.png", 0, E::Shows, "Demo_NextBtn.png", SCENE_COOKING},
    {"CookingServing", SCENE_COOKING, S::TutorialDone, 3, "Demo_NextBtn.png", 0, E::Rebuilds, "CookingServing", SCENE_COOKING},
    // the groom dress-up: its buttons, two tools, the item panel's pages and slots; even items are locked.
    // "Panel_next.png" in drawing order is the item panel's next, then previous page
    {"MenDressup", SCENE_MEN_DRESSUP, S::Arrive, 0, "setting_Menu.png", 0, E::Leads, "", SCENE_LEVELS},
    {"MenDressup", SCENE_MEN_DRESSUP, S::Listening, 0, "MDV_Panel_item_1.png", 0, E::Shows, "MDV_Panel1_UI3.png", SCENE_MEN_DRESSUP},
    {"MenDressup", SCENE_MEN_DRESSUP, S::Listening, 0, "MDV_Panel_item_2.png", 0, E::Shows, "MDV_Panel2_UI3.png", SCENE_MEN_DRESSUP},
    {"MenDressup", SCENE_MEN_DRESSUP, S::ToolChosen, 1, "Panel_next.png", 0, E::Shows, "MDV_Panel1_UI5.png", SCENE_MEN_DRESSUP},
    {"MenDressup", SCENE_MEN_DRESSUP, S::ItemPage2, 1, "Panel_next.png", 1, E::Shows, "MDV_Panel1_UI2.png", SCENE_MEN_DRESSUP},
    {"MenDressup", SCENE_MEN_DRESSUP, S::ItemPage2, 1, "MDV_Panel1_UI4.png", 0, E::Pushes, "LoadingVideo", SCENE_MEN_DRESSUP},
    {"MenDressup", SCENE_MEN_DRESSUP, S::ToolChosen, 1, "MDV_Panel1_UI2.png", 0, E::Pushes, "LoadingVideo", SCENE_MEN_DRESSUP},
    {"MenDressup", SCENE_MEN_DRESSUP, S::ToolChosen, 1, "MDV_Panel1_UI3.png", 0, E::Shows, "MDV_Panel1_UI3.png", SCENE_MEN_DRESSUP},
    {"MenDressup", SCENE_MEN_DRESSUP, S::ToolChosen, 2, "MDV_Panel2_UI1.png", 0, E::Shows, "MDV_Panel2_UI1.png", SCENE_MEN_DRESSUP},
    {"MenDressup", SCENE_MEN_DRESSUP, S::ToolChosen, 2, "MDV_Panel2_UI2.png", 0, E::Pushes, "LoadingVideo", SCENE_MEN_DRESSUP},
    {"MenDressup", SCENE_MEN_DRESSUP, S::ToolChosen, 2, "MDV_Panel2_UI3.png", 0, E::Shows, "MDV_Panel2_UI3.png", SCENE_MEN_DRESSUP},
    {"MenDressup", SCENE_MEN_DRESSUP, S::AllDone, 2, "CompetitionBtn.png", 0, E::Shows, "CompeteStarPopup.png", SCENE_MEN_DRESSUP},
    {"MenDressup", SCENE_MEN_DRESSUP, S::AllDone, 1, "CompetitionBtn.png", 0, E::Shows, "NotEnoughStarBox.png", SCENE_MEN_DRESSUP},
    // the photo shoot: its buttons, and the invisible touch areas (no picture) that mirror the bride, then the groom
    {"PhotoShoot", SCENE_PHOTO_SHOOT, S::Arrive, 0, "setting_Menu.png", 0, E::Leads, "", SCENE_LEVELS},
    {"PhotoShoot", SCENE_PHOTO_SHOOT, S::Arrive, 0, "Setting_Camera.png", 0, E::Plays, "camera.mp3", SCENE_PHOTO_SHOOT},
    {"PhotoShoot", SCENE_PHOTO_SHOOT, S::Arrive, 0, "Photoshoot Next.png", 0, E::Shows, "PhotoShoot_Bkg2.png", SCENE_PHOTO_SHOOT},
    {"PhotoShoot", SCENE_PHOTO_SHOOT, S::Pictured, 3, "CompetitionBtn.png", 0, E::Shows, "CompeteStarPopup.png", SCENE_PHOTO_SHOOT},
    {"PhotoShoot", SCENE_PHOTO_SHOOT, S::Pictured, 2, "CompetitionBtn.png", 0, E::Shows, "NotEnoughStarBox.png", SCENE_PHOTO_SHOOT},
    {"PhotoShoot", SCENE_PHOTO_SHOOT, S::Arrive, 0, "", 0, E::Mirrors, "", SCENE_PHOTO_SHOOT, nullptr},
    {"PhotoShoot", SCENE_PHOTO_SHOOT, S::Arrive, 0, "", 1, E::Mirrors, "", SCENE_PHOTO_SHOOT, nullptr},
    // the living room: its buttons, the plus markers in view at its start (slots 2 and 3, and the
    // sofa's second marker), the decoration panel and the room photo upright and turned
    {"LeavingRoomDecoration", SCENE_ROOM_DECORATION, S::Listening, 0, "setting_Menu.png", 0, E::Leads, "", SCENE_LEVELS},
    {"LeavingRoomDecoration", SCENE_ROOM_DECORATION, S::Listening, 0, "DecoPlayBtn.png", 0, E::Leads, "", SCENE_COOKING},
    {"LeavingRoomDecoration", SCENE_ROOM_DECORATION, S::Listening, 0, "seeBtn.png", 0, E::Shows, "rotateBtn.png", SCENE_ROOM_DECORATION},
    {"LeavingRoomDecoration", SCENE_ROOM_DECORATION, S::Listening, 0, "RoomDeco_PlusThumb_0.png", 2, E::Shows, "Deco_BottomPanel.png", SCENE_ROOM_DECORATION},
    {"LeavingRoomDecoration", SCENE_ROOM_DECORATION, S::Listening, 0, "RoomDeco_PlusThumb_0.png", 3, E::Shows, "Deco_BottomPanel.png", SCENE_ROOM_DECORATION},
    {"LeavingRoomDecoration", SCENE_ROOM_DECORATION, S::Listening, 0, "RoomDeco_PlusThumb_0.png", 11, E::Shows, "Deco_BottomPanel.png", SCENE_ROOM_DECORATION},
    {"DecorationPanelClass", SCENE_ROOM_DECORATION, S::RoomPanel, 3, "Deco_DoneBtn.png", 0, E::Hides, "Deco_BottomPanel.png", SCENE_ROOM_DECORATION},
    {"DecorationPanelClass", SCENE_ROOM_DECORATION, S::RoomPanel, 3, "Deco_Panel_Box_0.png", 0, E::Shows, "RoomDeco_UseItm_3_0.png", SCENE_ROOM_DECORATION},
    {"DecorationPanelClass", SCENE_ROOM_DECORATION, S::RoomPanel, 3, "Deco_Panel_Box_0.png", 4, E::Shows, "RoomDeco_UseItm_3_4.png", SCENE_ROOM_DECORATION},
    {"RoomView", SCENE_ROOM_DECORATION, S::RoomPhoto, 0, "CloseBtn.png", 0, E::Hides, "rotateBtn.png", SCENE_ROOM_DECORATION},
    {"RoomView", SCENE_ROOM_DECORATION, S::RoomPhoto, 0, "rotateBtn.png", 0, E::Turns, "90", SCENE_ROOM_DECORATION},
    {"RoomView", SCENE_ROOM_DECORATION, S::RoomPhoto, 0, "shareBtn.png", 0, E::Calls, "openShare", SCENE_ROOM_DECORATION},
    {"RoomView", SCENE_ROOM_DECORATION, S::RoomPhoto, 0, "saveBtn.png", 0, E::Calls, "saveToGallery", SCENE_ROOM_DECORATION},
    {"RoomView", SCENE_ROOM_DECORATION, S::RoomPhotoTurned, 0, "CloseBtn.png", 0, E::Hides, "rotateBtn.png", SCENE_ROOM_DECORATION},
    {"RoomView", SCENE_ROOM_DECORATION, S::RoomPhotoTurned, 0, "rotateBtn.png", 0, E::Turns, "0", SCENE_ROOM_DECORATION},
    {"RoomView", SCENE_ROOM_DECORATION, S::RoomPhotoTurned, 0, "shareBtn.png", 0, E::Calls, "openShare", SCENE_ROOM_DECORATION},
    {"RoomView", SCENE_ROOM_DECORATION, S::RoomPhotoTurned, 0, "saveBtn.png", 0, E::Calls, "saveToGallery", SCENE_ROOM_DECORATION},
    // the competition after each styling step: the menu during the run, the next button with the result
    {"CompititionScreen", SCENE_COMPETITION, S::Staged, SCENE_DRESSUP, "setting_Menu.png", 0, E::Leads, "", SCENE_LEVELS},
    {"CompititionScreen", SCENE_COMPETITION, S::Result, SCENE_DRESSUP, "setting_next.png", 0, E::Leads, "", SCENE_MEN_DRESSUP},
    {"CompititionScreen", SCENE_COMPETITION, S::Result, SCENE_MEN_DRESSUP, "setting_next.png", 0, E::Leads, "", SCENE_PHOTO_SHOOT},
    {"CompititionScreen", SCENE_COMPETITION, S::Result, SCENE_PHOTO_SHOOT, "setting_next.png", 0, E::Leads, "", SCENE_COOKING_LEVELS},
};
// clang-format on

// What the dress-up's competition costs, in stars.
constexpr int kCompetitionPrice = 2;

// The screens of the table, one test case each in every window.
const char* const kScreens[] = {"MainScreen",           "LevelScreen",   "RatePopup",
                                "MakeupView",           "DressupView",   "NotEnoughCoinPopup",
                                "CompiteStarPopup",     "Gajra",         "HandOrnament",
                                "MenDressup",           "PhotoShoot",    "CookingServing",
                                "LevelScreen_Cooking",  "WellDonePopup", "LeavingRoomDecoration",
                                "DecorationPanelClass", "RoomView",      "CompititionScreen"};

void collect(eng::Node* n, const std::string& picture, bool shownOnly, std::vector<eng::Sprite*>& out) {
    auto* sprite = dynamic_cast<eng::Sprite*>(n);
    if (sprite && sprite->getFileName() == picture && (!shownOnly || showing(sprite))) out.push_back(sprite);
    for (eng::Node* child : n->getChildren()) collect(child, picture, shownOnly, out);
}

// The sprites of the picture in the running scene, in drawing order: the shown ones, or all.
std::vector<eng::Sprite*> sprites(const std::string& picture, bool shownOnly) {
    std::vector<eng::Sprite*> out;
    if (eng::Node* scene = eng::Director::get().getRunningScene()) collect(scene, picture, shownOnly, out);
    return out;
}
std::vector<eng::Sprite*> shownSprites(const std::string& picture) { return sprites(picture, true); }
std::vector<eng::Sprite*> allSprites(const std::string& picture) { return sprites(picture, false); }

class ControlsTableTest : public GameSession, public testing::WithParamInterface<std::tuple<Window, const char*>> {
protected:
    void SetUp() override {
        GameSession::SetUp();
        launch(windowed(win()));
        ASSERT_TRUE(waitFor("MainScreen"));
    }
    const Window& win() const { return std::get<0>(GetParam()); }

    // Enters the row's scene and brings it to the row's state.
    void reach(const ControlRow& row) {
        ok(row.setup == Setup::RateOffer || row.setup == Setup::RateStar
               ? "set isRateNever bool false\nset userEnterInGameCount int 4"
               : "set isRateNever bool true");
        if (row.setup == Setup::Reached) ok("set reachLevel int " + std::to_string(row.arg));
        markTutorialsSeen(row);
        if (row.setup == Setup::AllDone || row.setup == Setup::Competition || row.setup == Setup::Pictured) {
            ok("set collectStar int " + std::to_string(row.arg));
        }
        clearLookState();
        // The styling step the scene is entered from: the map remembers the studio, the ornament scene
        // takes its variant from it.
        whichLevel = row.setup == Setup::FromStudio       ? SCENE_MAKEUP
                     : row.scene == SCENE_HAND_ORNAMENT_2 ? SCENE_HAND_ORNAMENT_2
                     : row.scene == SCENE_COMPETITION     ? row.arg
                                                          : 0;
        enter(row.scene);
        switch (row.setup) {
            // The title's Play button lands from its jump first: until then it lies over Share.
            case Setup::Arrive:
            case Setup::FromStudio:
                waitSec(1.1);
                break;
            case Setup::RateOffer:
                waitSec(1.2);
                break;  // the board slides in
            case Setup::RateStar:
                waitSec(1.2), tapShown("RateusStar.png", 0, true);
                break;
            case Setup::Listening:
                waitSec(1.05);
                break;
            case Setup::ToolPageOf:
                waitSec(1.05), toPageOf(row.arg);
                break;
            case Setup::ToolChosen:
                waitSec(1.05), choose(row.arg);
                break;
            case Setup::ItemPage2:
                waitSec(1.05), choose(row.arg), tapNode(panel()->itemPageButton(true)), waitSec(0.9);
                break;
            case Setup::AllDone:
                waitSec(1.05), useEveryTool();
                break;
            // The press keeps the scene deaf for a second; the popup then slides in.
            case Setup::Competition:
                waitSec(1.05), useEveryTool(), tapMiddle(panel()->forwardButton()), waitSec(1.3);
                break;
            case Setup::Reached:
                break;
            // The board pops up in 0.6 s.
            case Setup::ResultBoard:
                waitSec(1.1), openResult(row.arg == 1), waitSec(0.7);
                break;
            case Setup::Cooked:
                cookEverything();
                break;
            case Setup::PlatesFilled:
                fillPlates();
                break;
            case Setup::PlatesSambhar:
                fillPlates(), addSambharToEveryPlate();
                break;
            // The camera keeps the scene deaf for a second; the competition button grows meanwhile.
            case Setup::Pictured:
                waitSec(1.1), tapShown("Setting_Camera.png", 0), waitSec(1.1);
                break;
            case Setup::RoomPanel:
                waitSec(1.05), tapMiddle(screen<LivingRoomDecoration>()->plusMarker(row.arg)), waitSec(0.7);
                break;
            case Setup::RoomPhoto:
                waitSec(1.05), openRoomPhoto();
                break;
            case Setup::RoomPhotoTurned:
                waitSec(1.05), openRoomPhoto(), tapShown("rotateBtn.png", 0), waitSec(1.1);
                break;
            case Setup::Staged:
                waitSec(2.1);
                break;
            case Setup::Result:
                waitSec(2.1), waitForResult();
                break;
            // A marked station answers once its dish has cooked.
            case Setup::Tutorial:
                playTutorialMarks(row.arg % 10), waitSec(row.arg % 10 == 1 ? 3.7 : 0.);
                break;
            case Setup::TutorialDone:
                playTutorialMarks(kitchen::kTutorialRows[static_cast<size_t>(row.arg)].marks);
                break;
        }
    }
    // A tutorial row sees those before its tutorial; every other row plays levels at once.
    void markTutorialsSeen(const ControlRow& row) {
        const bool tutorial = row.setup == Setup::Tutorial || row.setup == Setup::TutorialDone;
        const int first = row.setup == Setup::Tutorial ? row.arg / 10 : row.arg;
        for (int d = 0; d < kitchen::kTutorials; ++d) {
            ok("set isDemoPlay_" + std::to_string(d) + (tutorial && d >= first ? " bool false" : " bool true"));
        }
    }
    // The first marks of the running tutorial done, each tapped until it moves on (a station answers
    // once cooked), and the last one's motion settled.
    void playTutorialMarks(int marks) {
        waitSec(0.9);  // the overlay shrinks onto the first mark, the board pops up
        for (int m = 0; m < marks; ++m) {
            for (int tries = 0; tries < 8 && kitchen()->tutorialStep() == m; ++tries) {
                const eng::Vec2 at = kitchen()->convertToWorldSpace(kitchen()->tutorialMark());
                tapAt(at.x, at.y);
                waitSec(1.0);
            }
            ASSERT_GT(kitchen()->tutorialStep(), m) << "tutorial mark " << m << " never moved on";
        }
        waitSec(0.5);
    }
    // The level result over the running screen, as the kitchen adds it when a level ends.
    void openResult(bool won) { runningScreen()->addChild(WellDonePopup::create(won, 3, 5, 5), 1000); }
    // Taps the middle of a shown node's box (or, with invisibleToo, of any node of the picture).
    void tapShown(const std::string& picture, size_t nth, bool invisibleToo = false) {
        const std::vector<eng::Sprite*> all = invisibleToo ? allSprites(picture) : shownSprites(picture);
        ASSERT_LT(nth, all.size()) << picture;
        tapMiddle(all[nth]);
    }
    void tapMiddle(const eng::Sprite* s) {
        const eng::Rect box = worldBox(s);
        tapAt(box.getMidX(), box.getMidY());
    }
    CookingServing* kitchen() const { return screen<CookingServing>(); }
    // Both stations of each kind get their batter; they have cooked once the gauges have popped
    // up (0.5 s) and the first phase (3 s) has run.
    void cookEverything() {
        for (FoodKind kind : {FoodKind::Dosa, FoodKind::Vada, FoodKind::Idli}) {
            tapNode(kitchen()->source(kind));
            tapNode(kitchen()->source(kind));
        }
        waitSec(3.7);
    }
    // The two dosas and two vadas onto the four plates.
    void fillPlates() {
        cookEverything();
        for (FoodKind kind : {FoodKind::Dosa, FoodKind::Vada}) {
            for (int p = 0; p < 2; ++p) tapMiddle(kitchen()->station(kind, p).hitPicture());
        }
        waitSec(0.5);
    }
    void addSambharToEveryPlate() {
        for (int l = 0; l < 4; ++l) tapMiddle(kitchen()->sambharPot(0));
        waitSec(0.5);
    }
    void openRoomPhoto() {
        tapMiddle(screen<LivingRoomDecoration>()->photoButton());
        waitSec(0.6);
    }
    // The competition's run to its end: the next button shows and the banner has come in.
    void waitForResult() {
        const CompetitionScreen* c = screen<CompetitionScreen>();
        for (int frame = 0; frame < 60 * 40; ++frame) {
            if (c->nextButton()->getScaleX() > 0.f && c->banner()->getNumberOfRunningActions() == 0) return;
            session->frames(1);
        }
        ADD_FAILURE() << "the competition reached no result";
    }
    // The running scene with tool and item pages (the makeup studio, the dress-up).
    ItemPanelScene* panel() const { return screen<ItemPanelScene>(); }
    void tapNode(const eng::Node* n) {
        const eng::Vec2 p = n->getParent()->convertToWorldSpace(n->getPosition());
        tapAt(p.x, p.y);
    }
    // Pages the tool panel to the page of the tool.
    void toPageOf(int tool) {
        const int page = (tool - 1) / panel()->toolsPerPage();
        for (int taps = 0; taps <= panel()->toolCount() && panel()->toolPage() != page; ++taps) {
            tapNode(panel()->toolPageButton(panel()->toolPage() < page));
            waitSec(0.45);
        }
    }
    void choose(int tool) {
        toPageOf(tool);
        tapMiddle(panel()->toolIcon(tool));
        waitSec(1.05 + 0.9);  // the item panel slides in, the items grow
    }
    // An unlocked item of the tool's first page off its top slot; 0 for none.
    int openItemOffTop(int tool) const {
        const int perPage = static_cast<int>(panel()->items(tool).slots.size());
        for (int item = 2; item <= std::min(perPage, panel()->itemsPerTool()); ++item) {
            if (!panel()->checkIsToolLock(panel()->getToolNo(tool, item))) return item;
        }
        return 0;
    }
    // Applies an item of every tool: the forward button shows.
    void useEveryTool() {
        for (int t = 1; t <= panel()->toolCount(); ++t) {
            const int item = openItemOffTop(t);
            ASSERT_GT(item, 0) << "tool " << t << " has no open item off its top slot";
            choose(t);
            tapMiddle(panel()->itemIcon(t, item));
            waitSec(1);
        }
    }

    // The effect happened since t0 (the shown count of `detail` was `before`).
    void expectEffect(const ControlRow& row, const eng::Sprite* control, double t0, size_t before, int starsBefore,
                      const std::string& where) {
        switch (row.effect) {
            case Effect::Spends:
                EXPECT_EQ(settings().value(row.detail, -1), starsBefore - kCompetitionPrice) << where;
                [[fallthrough]];
            case Effect::Leads: {
                const std::vector<json> changes = events("scene", "replace", t0);
                EXPECT_TRUE(!changes.empty() && changes[0]["class"] == "LoadingScreen") << where << " leads nowhere";
                EXPECT_TRUE(waitFor(sceneClassForId(row.target))) << where << " leads to " << running();
                break;
            }
            case Effect::Pushes: {
                const std::vector<json> pushes = events("scene", "push", t0);
                EXPECT_TRUE(pushes.size() == 1 && pushes[0]["class"] == row.detail) << where;
                break;
            }
            case Effect::Plays:
                EXPECT_EQ(effectsPlayed(row.detail, t0).size(), 1u) << where;
                break;
            case Effect::Calls:
                EXPECT_EQ(hostCalls(row.detail, t0).size(), 1u) << where;
                break;
            case Effect::Tints:
                EXPECT_FALSE(control->getColor() == eng::Color3B::WHITE) << where;
                break;
            case Effect::Shows:
                EXPECT_GT(shownSprites(row.detail).size(), before) << where;
                break;
            case Effect::Hides:
                EXPECT_LT(shownSprites(row.detail).size(), before) << where;
                break;
            case Effect::Mirrors:
                EXPECT_LT(control->getParent()->getScaleX(), 0.f) << where;
                break;
            case Effect::Turns:
                EXPECT_FLOAT_EQ(control->getRotation(), std::stof(row.detail)) << where;
                break;
            case Effect::Rebuilds: {
                const std::vector<json> changes = events("scene", "replace", t0);
                EXPECT_TRUE(changes.size() == 1 && changes[0]["class"] == row.detail) << where;
                break;
            }
        }
    }

    void check(const ControlRow& row) {
        reach(row);
        const std::string where =
            std::string(win().name) + " " + row.screen + " " + row.picture + " #" + std::to_string(row.nth);
        std::vector<eng::Sprite*> shown = shownSprites(row.picture);
        if (!row.ink) shown = allSprites(row.picture);
        ASSERT_LT(static_cast<size_t>(row.nth), shown.size()) << where << " does not show";
        const eng::Sprite* control = shown[static_cast<size_t>(row.nth)];
        const eng::Rect area = designArea(win());
        // A control drawn as part of a larger picture (the card's Play button) is its pixels.
        const bool partOfPicture = row.ink && row.ink != anyInk;
        const eng::Rect box = partOfPicture ? drawnBox(control, row.ink) : worldBox(control);
        EXPECT_TRUE(inside(box, area)) << where << " box " << str(box) << " leaves the screen";
        const eng::Rect drawn = clipped(row.ink ? drawnBox(control, row.ink) : box, area);
        ASSERT_GT(drawn.size.width, 0.f) << where << " draws nothing on screen";
        const size_t before = shownSprites(row.detail).size();
        const int starsBefore = settings().value("collectStar", -1);
        const double t0 = now();
        tapAt(drawn.getMidX(), drawn.getMidY());
        waitSec(1.6);  // the press, a popup's slide, a level's start
        expectEffect(row, control, t0, before, starsBefore,
                     where + " tapped at " + std::to_string(drawn.getMidX()) + ", " + std::to_string(drawn.getMidY()));
        // A locked item's video screen waits for the player: close it before the next row.
        if (eng::Director::get().getSceneStackDepth() > 1) ok("video-close\nwait 1.5");
    }
};

TEST_P(ControlsTableTest, EveryControlLiesOnScreenAndAnswersATapOnItsPicture) {
    const std::string screenName = std::get<1>(GetParam());
    int rows = 0;
    for (const ControlRow& row : kControls) {
        if (screenName != row.screen) continue;
        ++rows;
        check(row);
    }
    EXPECT_GT(rows, 0) << "the table names no control of " << screenName;
}

std::string caseName(const testing::TestParamInfo<std::tuple<Window, const char*>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(Windows, ControlsTableTest,
                         testing::Combine(testing::ValuesIn(kAllWindows), testing::ValuesIn(kScreens)), caseName);

}  // namespace
}  // namespace gametest
