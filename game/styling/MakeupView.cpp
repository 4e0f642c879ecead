/*
 * Sets up the makeup studio: the tables say which tools, items, locks and sparkle trails it has,
 * and the methods build the bust and its two panels. Paging, choosing and applying are done by
 * ItemPanelScene, which works on the pointers and the figure filled in here. Tool and item tables
 * are matched by position, so row n of one must belong to row n of the other, and the number in
 * the icon names and lock rows follows the same count. Building comes first, then the saved look
 * is put on the figure, and touches start last.
 */
#include "game/styling/MakeupView.h"

#include <array>

#include "engine/Action.h"
#include "engine/Sound.h"
#include "engine/Sprite.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/app/SceneId.h"
#include "game/app/SharedFunctions.h"

namespace {

using C = BrideCategory;
using V = eng::Vec2;

// Item slots on the item panel: three a page, and two for the long necklaces.
constexpr std::array<V, 3> kThreeSlots = {{{84, 757}, {84, 567}, {84, 377}}};
// The slot count is also the page size: ten items take five pages here, but four with three slots,
// the last holding only item 10.
constexpr std::array<V, 2> kTwoSlots = {{{84, 707}, {84, 447}}};

// The sparkle trails over the part each tool changes.
constexpr std::array<V, 7> kTrailNecklace = {
    {{292, 351}, {271, 283}, {330, 256}, {392, 214}, {450, 258}, {513, 297}, {489, 355}}};
// Reaches lower than the necklace's trail, down to y 174 against 214.
constexpr std::array<V, 6> kTrailLongNecklace = {
    {{256, 341}, {261, 269}, {326, 187}, {426, 174}, {510, 239}, {526, 341}}};
// Two points at each ear, the left pair first.
constexpr std::array<V, 4> kTrailEarrings = {{{226, 579}, {240, 456}, {546, 562}, {540, 455}}};
// A small loop that ends 4 points below where it began.
constexpr std::array<V, 5> kTrailNoseRing = {{{396, 539}, {422, 551}, {433, 526}, {408, 523}, {396, 535}}};
// Runs across the forehead from left to right, with one short step back in the middle.
constexpr std::array<V, 10> kTrailBindi = {{{252, 702},
                                            {287, 714},
                                            {322, 709},
                                            {360, 699},
                                            {391, 696},
                                            {388, 717},
                                            {426, 703},
                                            {472, 707},
                                            {506, 712},
                                            {532, 705}}};
// The widest trail, zigzagging between the crown and the sides of the hair.
constexpr std::array<V, 11> kTrailHair = {{{221, 673},
                                           {217, 880},
                                           {319, 800},
                                           {337, 956},
                                           {413, 819},
                                           {486, 939},
                                           {511, 799},
                                           {582, 814},
                                           {537, 735},
                                           {581, 706},
                                           {553, 658}}};
// Four points over the left eye, then four over the right.
constexpr std::array<V, 8> kTrailEyes = {
    {{259, 628}, {306, 650}, {321, 605}, {344, 632}, {450, 608}, {470, 648}, {506, 613}, {516, 650}}};
// Four points on the left, then five on the right.
constexpr std::array<V, 9> kTrailLashes = {
    {{249, 635}, {288, 655}, {331, 648}, {353, 619}, {429, 617}, {462, 647}, {508, 655}, {537, 643}, {506, 608}}};
// Five points on the left lid and six on the right, reaching higher than the eye and lash trails.
constexpr std::array<V, 11> kTrailShadow = {{{243, 647},
                                             {288, 691},
                                             {325, 657},
                                             {358, 665},
                                             {352, 630},
                                             {432, 629},
                                             {450, 680},
                                             {478, 665},
                                             {499, 689},
                                             {515, 659},
                                             {534, 672}}};
// Moves steadily right while y swings between about 480 and 500, so the sparkles cover both lips.
constexpr std::array<V, 9> kTrailLips = {
    {{352, 486}, {369, 502}, {386, 477}, {396, 502}, {407, 480}, {417, 503}, {424, 484}, {433, 496}, {440, 492}}};
// Five points on the left cheek, then seven on the right.
constexpr std::array<V, 12> kTrailBlush = {{{284, 568},
                                            {267, 531},
                                            {291, 528},
                                            {271, 497},
                                            {303, 487},
                                            {504, 575},
                                            {528, 557},
                                            {495, 546},
                                            {514, 526},
                                            {490, 522},
                                            {508, 495},
                                            {472, 483}}};

// The number filled in is the tool's, from 1.
constexpr const char* kToolIcon = "MV_panel_tools_%d.png";
// Item icons show a little larger than their pictures.
constexpr float kItemScale = 1.1f;
// The first number is the tool and the second the item: tool 10 with item 7 gives
// MV_panelItem_10_7.png.
constexpr const char* kItemIcon = "MV_panelItem_%d_%d.png";

// The tools along the bottom; each page's pair shares the panel.
constexpr std::array<ToolRow, 11> kTools = {{
    {{kToolIcon, 1}, {243, 160}, 1.f, kTrailNecklace},
    {{kToolIcon, 2}, {541, 160}, 1.f, kTrailLongNecklace},
    {{kToolIcon, 3}, {245, 142}, 1.f, kTrailEarrings},
    {{kToolIcon, 4}, {508, 120}, 1.f, kTrailNoseRing},
    {{kToolIcon, 5}, {219, 110}, 1.f, kTrailBindi},
    {{kToolIcon, 6}, {504, 180}, 1.f, kTrailHair},
    {{kToolIcon, 7}, {239, 130}, 1.f, kTrailEyes},
    {{kToolIcon, 8}, {504, 160}, 1.f, kTrailLashes},
    {{kToolIcon, 9}, {219, 130}, 1.f, kTrailShadow},
    {{kToolIcon, 10}, {504, 140}, 1.f, kTrailLips},
    {{kToolIcon, 11}, {219, 130}, 1.f, kTrailBlush},
}};

// Each tool's items on the panel at the left edge.
constexpr std::array<ItemRow, 11> kItems = {{
    {C::Necklace, {kItemIcon, 1}, kThreeSlots, kItemScale},
    {C::LongNecklace, {kItemIcon, 2}, kTwoSlots, kItemScale},
    {C::Earring, {kItemIcon, 3}, kThreeSlots, kItemScale},
    {C::NoseRing, {kItemIcon, 4}, kThreeSlots, kItemScale},
    {C::Bindi, {kItemIcon, 5}, kThreeSlots, kItemScale},
    {C::Hair, {kItemIcon, 6}, kThreeSlots, kItemScale},
    {C::EyeBall, {kItemIcon, 7}, kThreeSlots, kItemScale},
    {C::EyeLash, {kItemIcon, 8}, kThreeSlots, kItemScale},
    {C::EyeShadow, {kItemIcon, 9}, kThreeSlots, kItemScale},
    {C::Lipstick, {kItemIcon, 10}, kThreeSlots, kItemScale},
    {C::Blush, {kItemIcon, 11}, kThreeSlots, kItemScale},
}};

// The items a rewarded video unlocks (tool, item, lock number); blush has none.
constexpr std::array<LockRow, 31> kLocks = {{
    {1, 2, 1},   {1, 6, 2},   {1, 8, 3},                // necklace
    {2, 3, 4},   {2, 4, 5},   {2, 8, 6},                // long necklace
    {3, 2, 7},   {3, 4, 8},   {3, 7, 9},  {3, 10, 10},  // earrings
    {4, 2, 11},  {4, 5, 12},  {4, 7, 13}, {4, 9, 14},   // nose ring
    {5, 3, 15},  {5, 6, 16},  {5, 8, 17},               // bindi
    {6, 2, 18},  {6, 4, 19},  {6, 9, 20},               // hairstyle
    {7, 5, 21},  {7, 8, 22},                            // eye colour
    {8, 3, 23},  {8, 5, 24},  {8, 6, 25}, {8, 9, 26},   // eyelashes
    {9, 2, 27},  {9, 4, 28},  {9, 8, 29},               // eye shadow
    {10, 7, 30}, {10, 9, 31},                           // lipstick
}};

// The ways out: the menu, the forward button (shown once every tool is done) under the cook icon.
constexpr size_t kCookRow = 1;
// The first place of each row fits a 1024 by 768 screen and the second a 768 by 1024 one. The cook
// icon keeps 50 from the right and top edges in both: 974 is 1024 − 50 and 718 is 768 − 50.
constexpr std::array<SceneButtonRow, 3> kButtons = {{
    {"setting_Menu.png", {55, 713}, {55, 969}, ButtonRole::Menu, SCENE_LEVELS},
    {"CookIcon.png", {974, 718}, {718, 974}, ButtonRole::Other, SCENE_COOKING, Press::BounceSqueeze},
    {"setting_next.png", {974, 603}, {718, 859}, ButtonRole::Forward, SCENE_GAJRA, Press::Squeeze, Shown::WhenDone},
}};

// Ten items per tool is a promise to the other tables: each tool needs ten numbered pictures, and
// no lock row may name an item above 10.
constexpr StylingConfig kStyling = {
    .tools = kTools, .itemsPerTool = 10, .buttons = kButtons, .locks = LockFamily::Makeup, .lockTable = kLocks};
// The react scale of 0.5 lies between a hidden tool icon at 0 and a shown one at 1, so icons of
// other pages cannot be tapped. Items need no check of the panel's place here, as touches are held
// off during the slide.
constexpr PanelConfig kPanels = {
    .items = kItems, .toolsPerPage = 2, .toolReactScale = 0.5f, .previousToolPageSound = PageSound::TapItem};

constexpr int kPanelZ = 4;
// Farther left than either screen width, 1024 or 768, so nothing of the panel shows. Any x other
// than 0 also tells BottomPanelTouchManage that the panel still has to slide in.
constexpr float kItemPanelWaitX = -1300.f;
constexpr V kToolNextPage{718, 140};
constexpr V kToolPrevPage{49, 140};
constexpr V kItemPanelBg{0, 566};
constexpr V kItemPrevPage{84, 860};
constexpr V kItemNextPage{84, 275};
// Must stay below full opacity, since a page button reacts only at 255.
constexpr uint8_t kDimmed = 150;
// The studio hears nothing for its first second.
constexpr float kListenAfterSec = 1.f;

}  // namespace

MakeupView::MakeupView() : ItemPanelScene(kStyling, kPanels, "MakeupView") {}

eng::Sprite* MakeupView::cookIcon() const { return button(kCookRow); }

eng::Scene* MakeupView::createScene() { return sceneWith(new MakeupView()); }

// InitMaintain puts the saved look on the figure, so CreateCharacter has to run before it. Touches
// are registered by a timer after everything is built, so a tap cannot reach a panel that does not
// exist yet.
bool MakeupView::init() {
    if (!ItemPanelScene::init()) return false;
    whichLevel = SCENE_MAKEUP;
    eng::SoundPlayer::get().stopAllEffects();
    applyPhoneFit(this);
    createBackground("Makeup Bg.png");
    CreateCharacter();
    CreateBottomPanel();
    CreateSidePanel();
    createButtons();
    InitMaintain();
    scheduleOnce([this](float) { setTouchRegister(); }, kListenAfterSec, "setTouchRegister");
    return true;
}

// Replaces the base class's empty figure with one whose pictures belong to this scene; later item
// taps act on it.
void MakeupView::CreateCharacter() { figure_ = BrideFigure::bust(this); }

void MakeupView::CreateBottomPanel() {
    createMirroredPanel("panel.png", {byOrientation(512.f, 384.f), 0}, kPanelZ);
    toolNext_ = createSprite(this, "Panel_next.png", kToolNextPage, kPanelZ);
    toolPrev_ = createSprite(this, "Panel_next.png", kToolPrevPage, kPanelZ);
    // This panel pages sideways, so the arrow is mirrored to point left instead of being turned.
    toolPrev_->setFlippedX(true);
    // The scene opens on the first tool page, which has none before it. The next button stays
    // bright because 11 tools do not fit on a page of 2.
    toolPrev_->setOpacity(kDimmed);
    createToolPanel(this, kPanelZ);
}

// Places inside the panel are given for its resting position at x 0, so only the layer has to move
// when it slides in. The picture is added before the buttons and icons, which share its z and must
// lie over it. Neither page button is dimmed here, because BottomPanelTouchManage sets both when a
// tool is chosen and they are not read before that.
void MakeupView::CreateSidePanel() {
    itemPanel_ = eng::Layer::create();
    addChild(itemPanel_, 0);
    itemPanel_->setPosition(kItemPanelWaitX, 0);
    eng::Sprite* bg = createSprite(itemPanel_, "side panel.png", kItemPanelBg, 0);
    // Anchored at the left edge, so the picture starts at x 0 of the panel whatever its width.
    bg->setAnchorPoint({0.f, 0.5f});
    itemPrev_ = createSprite(itemPanel_, "Panel_next.png", kItemPrevPage, 0);
    itemPrev_->setRotation(-90.f);
    itemNext_ = createSprite(itemPanel_, "Panel_next.png", kItemNextPage, 0);
    itemNext_->setRotation(90.f);
    createItemIcons(itemPanel_);
}
