// The kitchen's fixed data: the dish codes carried in sprite tags, and where every seat, station,
// source and plate stands (design points, the same in both orientations).
#pragma once

#include <array>

#include "engine/Types.h"

namespace kitchen {

// ---- dish codes: order icons and plate slots carry them in their tags
inline constexpr int kNoDish = -1;  // nothing there, or already served
inline constexpr int kCoconutCode = 600;
// Fried item n (0 dosa, 1 medu vada, 2 idli): 100, 200, 300.
constexpr int friedCode(int n) { return 100 * (n + 1); }
// Sambhar from pot i: 400 or 401.
constexpr int sambharCode(int i) { return 400 | i; }
// Sweet from tray i: 500, 501 or 502.
constexpr int sweetCode(int i) { return 500 | i; }

// ---- a station's gauge tag is its state
inline constexpr int kStationIdle = 0;         // empty, or the first cooking phase runs
inline constexpr int kStationCooked = 1;       // ready; dosa and vada count down to burning
inline constexpr int kStationBurnt = 2;        // can only be thrown away
inline constexpr int kStationThrownAway = -1;  // a dosa pan whose burnt dosa went in the bin

// ---- a customer's tag: whether someone sits at the seat or walks to it
inline constexpr int kCustomerAway = 0;
inline constexpr int kCustomerThere = 1;
// A board's tag while its order is written and once a plate has been sent to it; in between it is
// the number of the order's last icon.
inline constexpr int kBoardClosed = -1;

inline constexpr int kSeats = 2;
inline constexpr int kIconsPerBoard = 4;
inline constexpr int kPlates = 4;
inline constexpr int kSlotsPerPlate = 3;  // fried item, sambhar, sweet
inline constexpr int kStationsPerKind = 2;
inline constexpr int kFoodKinds = 3;  // dosa, medu vada, idli
inline constexpr int kSambharPots = 2;
inline constexpr int kSweetTrays = 3;

inline constexpr std::array<eng::Vec2, kSeats> kSeatsAt = {{{260.59f, 600.f}, {622.59f, 600.f}}};
// Order icon slots in the board's own space; a three-dish order sits 30 points lower.
inline constexpr std::array<eng::Vec2, kIconsPerBoard> kIconSlots = {{{60, 240}, {60, 180}, {60, 120}, {60, 60}}};
inline constexpr float kThreeDishDropPt = 30.f;

// Per food kind (dosa, medu vada, idli) where its two stations stand.
inline constexpr std::array<std::array<eng::Vec2, kStationsPerKind>, kFoodKinds> kStationsAt = {{
    {{{101.38f, 230.40f}, {104.45f, 345.09f}}},
    {{{311.30f, 229.38f}, {500.74f, 229.38f}}},
    {{{685.06f, 266.36f}, {685.06f, 381.51f}}},
}};
inline constexpr std::array<eng::Vec2, kSambharPots> kSambharAt = {{{321.54f, 346.11f}, {504.83f, 343.04f}}};
inline constexpr std::array<eng::Vec2, kSweetTrays> kSweetAt = {
    {{302.08f, 465.94f}, {403.46f, 434.47f}, {510.98f, 468.25f}}};
inline constexpr std::array<eng::Vec2, kPlates> kPlatesAt = {{
    {104.45f, 546.54f},
    {286.72f, 546.54f},
    {473.09f, 546.54f},
    {656.38f, 546.54f},
}};

// A plate's slot in the plate's own space, with the picture it is built with.
struct PlateSlotRow {
    eng::Vec2 at;
    eng::Vec2 anchor;
    const char* picture;
};
inline constexpr std::array<PlateSlotRow, kSlotsPerPlate> kPlateSlots = {{
    {{88, 78}, {0.5f, 0.5f}, "ServePlat_FrieItem_0.png"},
    {{55, 35}, {0.5f, 0.f}, "ServeSambhar_0.png"},
    {{110, 38}, {0.5f, 0.5f}, "ServeSweet_0.png"},
}};

// Per food kind: the batter source the player taps, and where it stands.
struct SourceRow {
    const char* picture;
    eng::Vec2 at;
};
inline constexpr std::array<SourceRow, kFoodKinds> kSources = {{
    {"PnlThumbDhosa.png", {108.54f, 97.28f}},
    {"PnlThumbMenduVada.png", {485.38f, 88.06f}},
    {"PnlThumbIdli.png", {677.89f, 100.35f}},
}};
// The three pictures beside the dosa pans that wobble when a dosa starts.
inline constexpr std::array<eng::Vec2, 3> kDosaExtrasAt = {{{285.70f, 113.61f}, {222.21f, 75.23f}, {315.39f, 72.92f}}};
inline constexpr eng::Vec2 kCoconutAt{112.64f, 407.6f};

// ---- the tutorials: what each marks, in order, and the order its board shows
enum class Mark { Source, Station, SambharPot, SweetTray, Plate, Coconut };
struct MarkRow {
    Mark what;
    int index;  // the food kind of a source or station (its station 0), else the pot, tray or plate
};
struct TutorialRow {
    int marks;  // how many of `mark` are used
    std::array<MarkRow, 5> mark;
    int icons;  // how many of `icon` are used
    std::array<const char*, 3> icon;
};
inline constexpr int kTutorials = 4;
inline constexpr std::array<TutorialRow, kTutorials> kTutorialRows = {{
    {5,
     {{{Mark::Source, 0}, {Mark::Station, 0}, {Mark::SambharPot, 0}, {Mark::SweetTray, 0}, {Mark::Plate, 0}}},
     3,
     {"ServePlat_FrieItem_0.png", "ServeSambhar_0.png", "ServeSweet_0.png"}},
    {5,
     {{{Mark::Source, 1}, {Mark::Station, 1}, {Mark::SambharPot, 1}, {Mark::SweetTray, 1}, {Mark::Plate, 0}}},
     3,
     {"ServePlat_FrieItem_1.png", "ServeSambhar_1.png", "ServeSweet_1.png"}},
    {5,
     {{{Mark::Source, 2}, {Mark::Station, 2}, {Mark::SambharPot, 0}, {Mark::SweetTray, 1}, {Mark::Plate, 0}}},
     3,
     {"ServePlat_FrieItem_2.png", "ServeSambhar_0.png", "ServeSweet_1.png"}},
    {1, {{{Mark::Coconut, 0}}}, 1, {"ServeCoconut.png"}},
}};
// The chutney's mark sits this far above the bowl's foot, on the bowl.
inline constexpr eng::Vec2 kCoconutMarkRise{0, 45};
// Where a tutorial's icons stand on its board: three dishes, or the chutney alone.
inline constexpr std::array<eng::Vec2, 3> kTutorialIconsAt = {{{60, 215}, {60, 155}, {60, 95}}};
inline constexpr eng::Vec2 kTutorialChutneyAt{60, 108};

// How far a customer waits off screen, and walks, to and from a seat, in points.
inline constexpr float kWalkPt = 1500.f;

}  // namespace kitchen
