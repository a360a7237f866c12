/*
 * Lays out the decoration screens in code and stores each one in its DecorManager field. Screen
 * makes an inactive full-size sub-canvas, small helpers make the labels, bars, hands and reward
 * tiles, and each builder puts its widgets into the fields of the screen component, which drives
 * them from then on. Within a screen, later children lie over earlier ones, so the order of
 * creation matters. DecorManager::InitializeUi has to run after Build, since it gives the screens
 * their link back to the manager.
 */
#include "hub/decor/DecorScreensBuilder.h"

#include <string>

#include "core/utilities/input/InputHandler.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/data/HubTables.h"
#include "hub/decor/ChapterPreviewReward.h"
#include "hub/decor/DecorManager.h"
#include "hub/decor/InteractManager.h"
#include "hub/decor/ItemDecorBuild.h"
#include "hub/decor/ItemDecorStory.h"
#include "hub/decor/ItemPreviewReward.h"
#include "hub/decor/UiDecorBuild.h"
#include "hub/decor/UiDecorStory.h"
#include "hub/decor/UiLobbyDecoration.h"
#include "hub/decor/UiNotEnoughStars.h"
#include "hub/decor/UiOpenChapterReward.h"
#include "hub/decor/UiPopupChapterReward.h"
#include "hub/decor/UiUnlockNewChapter.h"
#include "hub/ui/HubScreenKit.h"

namespace Quillo::Minigame::LobbyDecoration::DecorScreensBuilder {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;

const Color kPink(0.86f, 0.39f, 0.56f, 1.0f);
const Color kCream(1.0f, 0.95f, 0.86f, 1.0f);
// At 0.6 alpha the room behind a popup keeps 40 percent of its brightness.
const Color kDim(0.0f, 0.0f, 0.0f, 0.6f);
const Color kGold(1.0f, 0.8f, 0.2f, 1.0f);
const Color kDark(0.2f, 0.15f, 0.2f, 1.0f);

// The sorting order decides which screen covers which: 4 for the main screen, 15 for build and
// story, 25 for the popups and 30 for the chapter reward. A popup therefore lies over the build
// screen whatever the order of creation.
template <typename T>
T* Screen(SceneObject* canvas, const char* name, int sortingOrder) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, name, sortingOrder);
    UiFactory::Place(root, UiPlacement::Stretch());
    T* t = root->AddComponent<T>();
    // The root is off while the callers add its children, so later searches through them pass true
    // to include inactive objects.
    root->SetActive(false);
    return t;
}

// For text on the cream and white panels. Text on coloured buttons or over the dim calls
// UiFactory::AddLabel directly and so isn't darkened.
engine::Text* Label(SceneObject* parent, const std::string& name, const UiPlacement& placement,
                    const std::string& text, int size) {
    engine::Text* label = UiFactory::AddLabel(parent, name, placement, text, size);
    label->color = kDark;
    return label;
}

// Returns the inner fill and not the grey track, because the fill amount is what the screen
// changes. It runs from 0 to 1: 3 objects of 8 would be 0.375, measured along the width.
engine::Image* Fill(SceneObject* parent, const UiPlacement& placement) {
    auto* bg = UiFactory::AddImage(parent, "ProgressBar", placement, Color(0.3f, 0.3f, 0.3f, 0.6f));
    auto* fill =
        UiFactory::AddImage(bg->gameObject(), "Fill", UiPlacement::Stretch(), Color(0.4f, 0.85f, 0.4f, 1));
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->setFillAmount(0.0f);
    fill->raycastTarget = false;
    return fill;
}

// The hand is a child of the button it points at, so it moves and hides with it. It takes no taps,
// as it would otherwise get in the way of the button it advertises.
SceneObject* Hand(SceneObject* parent, Vector2 position) {
    auto* hand =
        UiFactory::AddImage(parent, "TutHand", UiPlacement::Center(position, {120, 120}), "tut_hand");
    hand->raycastTarget = false;
    hand->gameObject()->SetActive(false);
    return hand->gameObject();
}

ItemPreviewReward* Reward(SceneObject* parent, const std::string& name, const UiPlacement& placement) {
    SceneObject* o = UiFactory::AddPanel(parent, name, placement);
    auto* item = o->AddComponent<ItemPreviewReward>();
    // Both tables are held by address, so they must outlive the tile. A chapter can grant an
    // avatar or a frame, and the tile needs to look up either.
    item->dataAvatars = &HubTables::Avatars();
    item->dataFrames = &HubTables::Frames();
    // The order is the stacking: the background lies at the back and the frame over the icon.
    item->imgBg = UiFactory::AddImage(o, "Bg", UiPlacement::Stretch(), "", Color(1, 1, 1, 1));
    item->imgIcon = UiFactory::AddImage(o, "Icon", UiPlacement::Stretch(14), "");
    item->imgIconFrame = UiFactory::AddImage(o, "Frame", UiPlacement::Stretch(), "");
    // Taps fall through the tile to what lies behind it, such as the full-screen button of the
    // chapter reward screen.
    for (auto* img : o->GetComponentsInChildren<engine::Image>(true)) img->raycastTarget = false;
    return item;
}

void BuildLobbyDecoration(SceneObject* canvas, DecorManager& decor, InteractManager& interact) {
    auto* screen = Screen<UiLobbyDecoration>(canvas, "UiLobbyDecoration", 4);
    SceneObject* root = screen->gameObject();
    // Taps on the room itself go through this relay to the tap handler.
    auto* touch = UiFactory::AddImage(root, "RoomTouch", UiPlacement::Stretch(), Color(1, 1, 1, 0.01f));
    // The relay is the first child of the screen, so the buttons added below lie over it and get
    // their taps first. Its image is nearly transparent but still there to be hit; without it the
    // tap handler would get no input from this screen.
    interact.inputHandler = touch->gameObject()->AddComponent<Quillo::InputHandler>();
    SceneObject* progress =
        UiFactory::AddImage(root, "Progress", UiPlacement::At({0.5f, 1}, {0, -250}, {620, 110}), kCream)
            ->gameObject();
    screen->imgProgressBuild = Fill(progress, UiPlacement::At({0, 0.5f}, {30, 0}, {380, 40}));
    screen->txtProgressBuild =
        Label(progress, "TxtProgress", UiPlacement::At({1, 0.5f}, {-20, 0}, {180, 90}), "0/0", 50);
    // At takes an anchor, an offset from it and a size. Here {1, 0} with {-40, 460} puts the
    // button 40 in from the right edge and 460 up from the bottom; BtnStory mirrors it on the
    // left.
    screen->btnBuild = UiFactory::AddButton(root, "BtnBuild", UiPlacement::At({1, 0}, {-40, 460}, {300, 150}),
                                            "BUILD", {}, kPink);
    screen->notiBuild =
        UiFactory::AddImage(screen->btnBuild->gameObject(), "NotiBuild",
                            UiPlacement::At({1, 1}, {0, 0}, {50, 50}), Color(1, 0.2f, 0.2f, 1))
            ->gameObject();
    // The badge overlaps the button's corner, and a tap there is meant for the button.
    screen->notiBuild->GetComponent<engine::Image>()->raycastTarget = false;
    screen->objDecorTut = {Hand(screen->btnBuild->gameObject(), {-40, 130})};
    screen->btnStory = UiFactory::AddButton(root, "BtnStory", UiPlacement::At({0, 0}, {40, 460}, {300, 150}),
                                            "STORY", {}, kGold);
    screen->btnTurnOffUi =
        UiFactory::AddButton(root, "BtnTurnOffUi", UiPlacement::At({1, 1}, {-40, -380}, {150, 110}), "VIEW",
                             {}, Color(1, 1, 1, 0.9f));
    // The button is almost white, so its label needs the dark colour to be readable.
    if (auto* label = screen->btnTurnOffUi->gameObject()->GetComponentInChildren<engine::Text>(true))
        label->color = kDark;
    screen->btnBackToStory = UiFactory::AddButton(
        root, "BtnBackToStory", UiPlacement::At({0, 1}, {40, -260}, {300, 120}), "BACK", {}, kGold);
    // Hidden at first, unlike the other buttons, so UiLobbyDecoration has to switch it on when
    // there is a story screen to return to.
    screen->btnBackToStory->gameObject()->SetActive(false);
    decor.uiLobbyDecoration = screen;
}

ItemDecorBuild* BuildRow(SceneObject* window, int i, Vector2 place) {
    SceneObject* o = UiFactory::AddImage(window, "Item" + std::to_string(i),
                                         UiPlacement::Center(place, {860, 220}), Color(1, 1, 1, 1))
                         ->gameObject();
    auto* row = o->AddComponent<ItemDecorBuild>();
    // The row is 860 wide: the icon takes 20 to 200, the text 220 to 580 and the button 600 to
    // 840. Widening one of them means moving its neighbours.
    row->imgIcon = UiFactory::AddImage(o, "Icon", UiPlacement::At({0, 0.5f}, {20, 0}, {180, 180}), "");
    row->txtDes = Label(o, "TxtDes", UiPlacement::At({0, 0.5f}, {220, 0}, {360, 180}), "", 40);
    row->btnBuild =
        UiFactory::AddButton(o, "BtnBuild", UiPlacement::At({1, 0.5f}, {-20, 0}, {240, 130}), "", {}, kPink);
    // The row plays this punch through doScaleBtn, so it must not start by itself. The independent
    // update keeps it running when the game's time scale is changed or zero.
    auto* pop = row->btnBuild->gameObject()->AddComponent<engine::TweenAnimation>();
    pop->animationType = engine::TweenAnimationType::PunchScale;
    pop->endValueV3 = {0.15f, 0.15f, 0};
    pop->duration = 0.15f;
    pop->vibrato = 4;
    pop->isIndependentUpdate = true;
    pop->autoPlay = false;
    row->doScaleBtn = pop;
    // Star and price share the 240 wide button: the star takes 14 to 94 and the price 106 to 226.
    row->imgCurrency = UiFactory::AddImage(row->btnBuild->gameObject(), "Star",
                                           UiPlacement::At({0, 0.5f}, {14, 0}, {80, 80}), "icon_star", kGold);
    row->imgCurrency->raycastTarget = false;
    row->txtPrice = UiFactory::AddLabel(row->btnBuild->gameObject(), "TxtPrice",
                                        UiPlacement::At({1, 0.5f}, {-14, 0}, {120, 110}), "0", 56);
    // The tick has the same place and size as the button, so a row should show one or the other.
    // It starts hidden, with the button on show.
    row->objTick =
        UiFactory::AddLabel(o, "Tick", UiPlacement::At({1, 0.5f}, {-20, 0}, {240, 130}), "DONE!", 56)
            ->gameObject();
    row->objTick->GetComponent<engine::Text>()->color = Color(0.2f, 0.6f, 0.25f, 1);
    row->objTick->SetActive(false);
    // The row's slot, equal to its position in arrItems and pointMoveUp; BuildDecorBuild pushes
    // the rows in this order.
    row->numInArr = i;
    return row;
}

void BuildDecorBuild(SceneObject* canvas, DecorManager& decor) {
    auto* screen = Screen<UiDecorBuild>(canvas, "UiDecorBuild", 15);
    SceneObject* root = screen->gameObject();
    // The dim still takes taps, which keeps them from the main screen's buttons underneath.
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), kDim);
    SceneObject* window =
        UiFactory::AddImage(root, "Window", UiPlacement::Center({0, -60}, {960, 1240}), kCream)->gameObject();
    screen->txtTitle = Label(window, "TxtTitle", UiPlacement::Band(1.0f, 120.0f, -20.0f), "", 64);
    screen->btnClose = UiFactory::AddButton(window, "BtnClose",
                                            UiPlacement::At({1, 1}, {-20, -20}, {110, 110}), "X", {}, kPink);
    // In the 960 wide window the bar runs from 120 to 680, and the progress text begins exactly
    // where it ends.
    screen->imgProgressFill = Fill(window, UiPlacement::At({0.5f, 1}, {-80, -190}, {560, 44}));
    screen->txtProgress =
        Label(window, "TxtProgress", UiPlacement::At({0.5f, 1}, {280, -170}, {160, 80}), "0/0", 48);
    screen->btnPreviewReward = UiFactory::AddButton(
        window, "BtnPreviewReward", UiPlacement::At({0, 1}, {20, -20}, {140, 110}), "GIFT", {}, kGold);
    // The centres of the three rows, 240 apart; with rows 220 high that leaves gaps of 20. Three
    // are enough because a purchase group has at most three ids. The screen keeps the points as
    // well, so it can return a row to its slot.
    screen->pointMoveUp = {Vector2{0, 260}, Vector2{0, 20}, Vector2{0, -220}};
    for (int i = 0; i < 3; ++i)
        screen->arrItems.push_back(BuildRow(window, i, screen->pointMoveUp[static_cast<size_t>(i)]));
    // Has to follow the loop, since the hand hangs on the first row's button.
    screen->decorTutHand = Hand(screen->arrItems[0]->btnBuild->gameObject(), {-150, -30});
    // The reward preview, over the rows.
    SceneObject* preview =
        UiFactory::AddImage(window, "ChapterPreviewReward", UiPlacement::At({0, 1}, {20, -140}, {420, 220}),
                            Color(1, 1, 1, 0.97f))
            ->gameObject();
    auto* panel = preview->AddComponent<ChapterPreviewReward>();
    // Two tiles of 180 fill the 420 wide panel, at 20 to 200 and 220 to 400; a third would need a
    // wider panel.
    for (int i = 0; i < 2; ++i)
        panel->arrItems.push_back(Reward(preview, "Reward" + std::to_string(i),
                                         UiPlacement::At({0, 0.5f}, {20.0f + 200.0f * i, 0}, {180, 180})));
    preview->SetActive(false);
    screen->chapterPreviewReward = panel;
    decor.uiDecorBuild = screen;
}

void BuildNotEnoughStars(SceneObject* canvas, DecorManager& decor) {
    auto* popup = Screen<UiNotEnoughStars>(canvas, "UiNotEnoughStars", 25);
    SceneObject* root = popup->gameObject();
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), kDim);
    SceneObject* window =
        UiFactory::AddImage(root, "Window", UiPlacement::Center({0, 0}, {860, 760}), kCream)->gameObject();
    Label(window, "Title", UiPlacement::Band(1.0f, 140.0f, -30.0f), "NOT ENOUGH STAMPS!", 64);
    Label(window, "Text", UiPlacement::Center({0, 60}, {760, 200}), "Play minigames to earn more stamps.",
          46);
    // The player reads stamps for what the code calls stars. The two buttons span -215 to -85 and
    // -355 to -245, just inside the window's lower edge at -380.
    popup->btnPlay = UiFactory::AddButton(window, "BtnPlay", UiPlacement::Center({0, -150}, {460, 130}),
                                          "PLAY", {}, kPink);
    popup->btnNoThanks =
        UiFactory::AddButton(window, "BtnNoThanks", UiPlacement::Center({0, -300}, {460, 110}), "NO, THANKS",
                             {}, Color(1, 1, 1, 1));
    decor.uiNotEnoughStars = popup;
}

void BuildOpenChapterReward(SceneObject* canvas, DecorManager& decor) {
    auto* screen = Screen<UiOpenChapterReward>(canvas, "UiOpenChapterReward", 30);
    SceneObject* root = screen->gameObject();
    // The dim is itself the button, so a tap anywhere on the screen counts.
    screen->btnTapToReceive =
        UiFactory::AddButton(root, "BtnTapToReceive", UiPlacement::Stretch(), "", {}, kDim);
    UiFactory::AddLabel(root, "Title", UiPlacement::Center({0, 700}, {900, 140}), "CHAPTER COMPLETE!", 72)
        ->color = kGold;
    screen->fxOpen = UiFactory::AddImage(root, "FxOpen", UiPlacement::Center({0, 200}, {640, 640}),
                                         Color(1, 1, 0.6f, 0.35f))
                         ->gameObject();
    // The gift starts at the component's defaultPos and the rewards at its openPos, so the layout
    // and the code that moves them share one set of positions.
    auto* gift = UiFactory::AddImage(root, "Gift", UiPlacement::Center(screen->defaultPos, {420, 420}),
                                     "gift_box", Color(0.95f, 0.45f, 0.55f, 1));
    screen->giftTransform = engine::RectTransform::Require(gift->gameObject());
    screen->giftSkeletonGraphic = Pelican::HubScreenKit::GiftSkeleton(gift->gameObject());
    // One target for each reward tile, matched by index: two side by side and the third centred
    // below. Adding a tile to the loop needs another point here.
    screen->arrTargetItemPos = {Vector2{-180, -330}, Vector2{180, -330}, Vector2{0, -560}};
    for (int i = 0; i < 3; ++i)
        screen->arrItems.push_back(
            Reward(root, "Reward" + std::to_string(i), UiPlacement::Center(screen->openPos, {260, 260})));
    screen->objectTapToReceive =
        UiFactory::AddLabel(root, "TapToReceive", UiPlacement::Center({0, -750}, {900, 100}),
                            "TAP TO RECEIVE", 52)
            ->gameObject();
    // Over the top bar's avatar button, where the rewards fly.
    screen->posBtnAva = engine::RectTransform::Require(
        UiFactory::AddPanel(root, "PosBtnAva", UiPlacement::At({0, 1}, {115, -110}, {10, 10})));
    // Runs after all images exist, so none is missed. The gift, the glow and the rewards would
    // otherwise catch taps meant for the full-screen button, which is the one image left able to
    // take them.
    for (auto* img : root->GetComponentsInChildren<engine::Image>(true))
        if (img->gameObject() != screen->btnTapToReceive->gameObject()) img->raycastTarget = false;
    decor.uiOpenChapterReward = screen;
}

void BuildUnlockNewChapter(SceneObject* canvas, DecorManager& decor) {
    auto* popup = Screen<UiUnlockNewChapter>(canvas, "UiUnlockNewChapter", 25);
    SceneObject* root = popup->gameObject();
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), kDim);
    SceneObject* window =
        UiFactory::AddImage(root, "Window", UiPlacement::Center({0, 0}, {860, 1000}), kCream)->gameObject();
    Label(window, "Title", UiPlacement::Band(1.0f, 140.0f, -30.0f), "NEW CHAPTER!", 68);
    // The icon spans -90 to 290, the name -220 to -120 and the button -405 to -275, so a larger
    // icon would soon run into the name.
    popup->imgIcon = UiFactory::AddImage(window, "Icon", UiPlacement::Center({0, 100}, {380, 380}), "");
    popup->txtName = Label(window, "TxtName", UiPlacement::Center({0, -170}, {760, 100}), "", 54);
    popup->btnConfirm = UiFactory::AddButton(window, "BtnConfirm", UiPlacement::Center({0, -340}, {460, 130}),
                                             "CONTINUE", {}, kPink);
    decor.uiUnlockNewChapter = popup;
}

// A one-reward popup: nothing in the room opens it.
void BuildPopupChapterReward(SceneObject* canvas, DecorManager& decor) {
    auto* popup = Screen<UiPopupChapterReward>(canvas, "UiPopupChapterReward", 25);
    // Only the avatar table is handed over here, whereas the tiles made by Reward get the frames
    // too.
    popup->dataAvatars = &HubTables::Avatars();
    SceneObject* root = popup->gameObject();
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), kDim);
    SceneObject* window =
        UiFactory::AddImage(root, "Window", UiPlacement::Center({0, 0}, {860, 900}), kCream)->gameObject();
    Label(window, "Title", UiPlacement::Band(1.0f, 140.0f, -30.0f), "CHAPTER REWARD!", 68);
    popup->iconReward =
        UiFactory::AddImage(window, "IconReward", UiPlacement::Center({0, 60}, {340, 340}), "");
    popup->iconReward->raycastTarget = false;
    popup->btnConfirm = UiFactory::AddButton(window, "BtnConfirm", UiPlacement::Center({0, -300}, {460, 130}),
                                             "OK", {}, kPink);
    decor.uiPopupChapterReward = popup;
}

ItemDecorStory* BuildStoryTile(SceneObject* content, int i) {
    // Tiles are 250 high and start 280 apart, with tops at -30, -310 and -590, which leaves 30
    // between them.
    SceneObject* o = UiFactory::AddImage(content, "Chapter" + std::to_string(i),
                                         UiPlacement::At({0.5f, 1}, {0, -30.0f - 280.0f * i}, {880, 250}),
                                         Color(1, 1, 1, 1))
                         ->gameObject();
    auto* tile = o->AddComponent<ItemDecorStory>();
    tile->imgIcon = UiFactory::AddImage(o, "Icon", UiPlacement::At({0, 0.5f}, {20, 0}, {220, 220}), "");
    tile->txtTitle = Label(o, "TxtTitle", UiPlacement::At({0, 1}, {260, -20}, {380, 80}), "", 46);
    tile->txtDes = Label(o, "TxtDes", UiPlacement::At({0, 0}, {260, 30}, {380, 100}), "", 38);
    tile->btnChoose = UiFactory::AddButton(o, "BtnChoose", UiPlacement::At({1, 0.5f}, {-20, 0}, {200, 110}),
                                           "GO", {}, kPink);
    // Has the same place and size as BtnChoose and is created after it, so with both active this
    // one covers the other. The tile has to show one at a time.
    tile->btnView = UiFactory::AddButton(o, "BtnView", UiPlacement::At({1, 0.5f}, {-20, 0}, {200, 110}),
                                         "VIEW", {}, kGold);
    tile->completedObject =
        UiFactory::AddLabel(o, "Completed", UiPlacement::At({1, 1}, {-20, -10}, {240, 60}), "COMPLETED", 32)
            ->gameObject();
    // The lock overlay takes the taps of a locked chapter.
    tile->lockObject =
        UiFactory::AddImage(o, "Lock", UiPlacement::Stretch(), Color(0.2f, 0.2f, 0.25f, 0.75f))->gameObject();
    // A child of the overlay, so switching lockObject off removes the padlock with it.
    UiFactory::AddImage(tile->lockObject.get(), "Icon", UiPlacement::Center({0, 0}, {110, 110}), "icon_lock");
    return tile;
}

void BuildDecorStory(SceneObject* canvas, DecorManager& decor) {
    auto* screen = Screen<UiDecorStory>(canvas, "UiDecorStory", 15);
    SceneObject* root = screen->gameObject();
    // The background is opaque and hides the room completely, so this screen needs no dim.
    UiFactory::AddImage(root, "Bg", UiPlacement::Stretch(), Color(0.98f, 0.9f, 0.82f, 1));
    Label(root, "Title", UiPlacement::Center({0, 640}, {900, 140}), "STORY", 80);
    screen->btnBack = UiFactory::AddButton(root, "BtnBack", UiPlacement::At({0, 1}, {40, -260}, {200, 110}),
                                           "BACK", {}, kPink);
    SceneObject* content = UiFactory::AddPanel(root, "Content", UiPlacement::Center({0, -80}, {900, 1200}));
    // The count is fixed here and not taken from the chapter table, so another chapter needs a
    // higher number. Height matters too: three tiles and the notice end at 30 + 840 + 160 = 1030
    // of the panel's 1200, while four would reach 1310.
    const int tiles = 3;
    for (int i = 0; i < tiles; ++i) screen->arrItems.push_back(BuildStoryTile(content, i));
    // The notice takes the slot after the last tile: -30 - 280 * 3 = -870.
    screen->objComingSoon =
        UiFactory::AddLabel(content, "ComingSoon",
                            UiPlacement::At({0.5f, 1}, {0, -30.0f - 280.0f * tiles}, {880, 160}),
                            "MORE CHAPTERS COMING SOON!", 46)
            ->gameObject();
    screen->objComingSoon->GetComponent<engine::Text>()->color = kDark;
    decor.uiDecorStory = screen;
}

}  // namespace

// No builder reads what another has set, so they don't depend on the order of these calls. The
// canvas, the manager and the handler must exist beforehand; only the main screen needs the
// handler, to give it its input relay.
void Build(SceneObject* canvas, DecorManager& decor, InteractManager& interact) {
    BuildLobbyDecoration(canvas, decor, interact);
    BuildDecorBuild(canvas, decor);
    BuildNotEnoughStars(canvas, decor);
    BuildOpenChapterReward(canvas, decor);
    BuildUnlockNewChapter(canvas, decor);
    BuildPopupChapterReward(canvas, decor);
    BuildDecorStory(canvas, decor);
}

}  // namespace Quillo::Minigame::LobbyDecoration::DecorScreensBuilder
