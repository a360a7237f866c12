/*
 * Creates the older hub screens in code, from the win and lose windows to the lucky wheel, the
 * chest popup and the main lobby. Build makes one stretched parent panel and runs a builder per
 * screen; each builder adds the widgets and stores them in the fields of that screen's component,
 * which works through those fields later. Layout, sprites and fixed captions are settled here,
 * while labels created with empty text wait for their screen. Only the close buttons of the wheel
 * and of the next-reward popup get their listeners here.
 */
#include "hub/legacy/LegacyScreensBuilder.h"

#include <cmath>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/data/HubTables.h"
#include "hub/legacy/ForceBar.h"
#include "hub/legacy/ItemChest.h"
#include "hub/legacy/LuckyWheel.h"
#include "hub/legacy/PopupChestKey.h"
#include "hub/legacy/PopupRewardEndGame.h"
#include "hub/legacy/PopupShowRewards.h"
#include "hub/legacy/RewardLuckyWheel.h"
#include "hub/legacy/UiLose.h"
#include "hub/legacy/UiMainLobby.h"
#include "hub/legacy/UiTop.h"
#include "hub/legacy/UiWin.h"
#include "hub/ui/HubScreenKit.h"
#include "hub/unlock/ItemFreeReward.h"

namespace Pelican::UI::LegacyScreensBuilder {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using namespace HubScreenKit;

// Shared by all eight screens, so changing it affects them together.
constexpr int kOrder = 26;
const Color kGreen(0.35f, 0.75f, 0.4f, 1.0f);
const Color kBar(0.85f, 0.82f, 0.75f, 1.0f);

// Makes an image that can be drawn in part, for gauges and for an icon that is gradually revealed.
// The fill amount is not set here, so the owning screen has to drive it. Raycasts are off because
// a fill may lie over a button, as in the lose window, and must not take its taps.
engine::Image* Filled(SceneObject* parent, const std::string& name, const UiPlacement& placement, Color color,
                      engine::Image::FillMethod method = engine::Image::FillMethod::Horizontal) {
    engine::Image* image = UiFactory::AddImage(parent, name, placement, color);
    image->type = engine::Image::Type::Filled;
    image->fillMethod = method;
    image->raycastTarget = false;
    return image;
}

// The power bar: a handle swinging from 0 to the bar's length and back.
ForceBar* BuildForceBar(SceneObject* parent) {
    SceneObject* root =
        UiFactory::AddImage(parent, "ForceBar", UiPlacement::Center({0, 60}, {600, 80}), kBar)->gameObject();
    auto* bar = root->AddComponent<ForceBar>();
    bar->MinPosition = 0.0f;
    // Replaces the component's default of 500 to match the 600 wide bar. GetValue divides this
    // range by five, so each fifth is 120 wide; a new bar width needs this value and the label
    // spacing changed with it.
    bar->MaxPosition = 600.0f;
    // Plain captions that repeat ForceBar's default values 2, 4, 6, 4, 2. They are not read from
    // the component, so a changed multiplier needs a changed caption too.
    const char* labels[] = {"x2", "x4", "x6", "x4", "x2"};
    // Measured from the left edge, the captions are centred at 60, 180, 300, 420 and 540, the
    // middles of the five fifths.
    for (int i = 0; i < 5; ++i)
        UiFactory::AddLabel(root, std::string("Value").append(std::to_string(i)),
                            UiPlacement::At({0, 0.5f}, {60.0f + 120.0f * i, 0}, {120, 80}), labels[i], 40);
    // Anchored to the bar's left edge, so its anchored x runs from 0 to 600 just as GetValue
    // expects: at 300 it is in bucket 2 and pays 6. Anchored to the centre instead, the same spot
    // would read as 0 and pay 2.
    engine::Image* handle =
        UiFactory::AddImage(root, "Handle", UiPlacement::At({0, 0.5f}, {0, 0}, {24, 110}), kPink);
    handle->raycastTarget = false;
    bar->handle = Rect(handle->gameObject());
    auto* swing = handle->gameObject()->AddComponent<engine::TweenAnimation>();
    swing->animationType = engine::TweenAnimationType::AnchorPos;
    // Taken from MaxPosition, which must therefore be set before this line. The linear ease gives
    // each fifth an equal share of a pass.
    swing->endValueV3 = {bar->MaxPosition, 0, 0};
    swing->duration = 1.0f;
    swing->easeType = engine::Ease::Linear;
    swing->loops = -1;
    swing->loopType = engine::LoopType::Yoyo;
    // ForceBar pauses the swing through this reference; without it StopRunning does nothing.
    bar->handleAnimation = swing;
    return bar;
}

void BuildWin(SceneObject* legacy) {
    auto* win = Screen<UiWin>(legacy, "UiWin", kOrder);
    SceneObject* window = Window(win->gameObject(), {900, 1100}, "YOU WIN!");
    win->txtCoin = UiFactory::AddLabel(window, "TxtCoin", UiPlacement::Center({0, 300}, {800, 100}), "", 56);
    win->forceBar = BuildForceBar(window);
    // The button has no caption of its own. Its text sits in two panels stretched over the same
    // area, one with the video icon and one without, each with its own bonus label; neither is
    // hidden here.
    win->btnX3Coin =
        UiFactory::AddButton(window, "BtnX3Coin", UiPlacement::Center({0, -150}, {520, 150}), "", {}, kGreen);
    SceneObject* x3 = win->btnX3Coin->gameObject();
    SceneObject* video = UiFactory::AddPanel(x3, "Video", UiPlacement::Stretch());
    UiFactory::AddImage(video, "Icon", UiPlacement::At({0, 0.5f}, {70, 0}, {90, 90}), "icon_video")
        ->raycastTarget = false;
    win->txtCoinBonus = UiFactory::AddLabel(video, "TxtCoinBonus", UiPlacement::Stretch(), "", 56);
    SceneObject* free = UiFactory::AddPanel(x3, "Free", UiPlacement::Stretch());
    win->txtCoinBonusFree = UiFactory::AddLabel(free, "TxtCoinBonusFree", UiPlacement::Stretch(), "", 56);
    win->btnCollectGold = UiFactory::AddButton(window, "BtnCollectGold",
                                               UiPlacement::Center({0, -360}, {420, 120}), "NO, THANKS");
    win->objFx = UiFactory::AddImage(window, "Fx", UiPlacement::Center({0, 430}, {300, 120}), "icon_star")
                     ->gameObject();
    // objFx holds the scene object rather than the image, so the component is fetched again to
    // keep the star from taking taps.
    win->objFx->GetComponent<engine::Image>()->raycastTarget = false;
}

void BuildLose(SceneObject* legacy) {
    auto* lose = Screen<UiLose>(legacy, "UiLose", kOrder);
    SceneObject* window = Window(lose->gameObject(), {900, 900}, "YOU LOSE");
    // The button's own image has the bar colour and a green fill is stretched over it, so wherever
    // the fill is cut back the bar colour shows through as on a gauge.
    lose->btnSkipLevel =
        UiFactory::AddButton(window, "BtnSkipLevel", UiPlacement::Center({0, 80}, {520, 160}), "", {}, kBar);
    SceneObject* revive = lose->btnSkipLevel->gameObject();
    lose->imgSkipLevelBg = Filled(revive, "ImgFill", UiPlacement::Stretch(), kGreen);
    UiFactory::AddImage(revive, "Icon", UiPlacement::At({0, 0.5f}, {70, 0}, {90, 90}), "icon_video")
        ->raycastTarget = false;
    lose->txtSkipLevel = UiFactory::AddLabel(revive, "TxtSkipLevel", UiPlacement::Stretch(), "REVIVE", 60);
    lose->btnRetry =
        UiFactory::AddButton(window, "BtnRetry", UiPlacement::Center({0, -200}, {420, 130}), "", {}, kPink);
    lose->txtRetry =
        UiFactory::AddLabel(lose->btnRetry->gameObject(), "TxtRetry", UiPlacement::Stretch(), "RETRY", 56);
}

void BuildGoldCounter(SceneObject* legacy) {
    // The counter has no window, so its root is made directly and the component is added by hand.
    SceneObject* root = ScreenRoot(legacy, "UiTopGold", kOrder);
    auto* top = root->AddComponent<UiTop>();
    SceneObject* panel = UiFactory::AddImage(root, "Panel", UiPlacement::At({0.5f, 1}, {0, -215}, {520, 110}),
                                             Color(0.15f, 0.15f, 0.2f, 0.85f))
                             ->gameObject();
    engine::Image* coin =
        UiFactory::AddImage(panel, "Coin", UiPlacement::At({0, 0.5f}, {70, 0}, {90, 90}), "icon_coin");
    coin->raycastTarget = false;
    top->transCoin = Rect(coin->gameObject());
    top->txtGold = UiFactory::AddLabel(panel, "TxtGold", UiPlacement::Center({0, 0}, {260, 100}), "0", 56);
    top->btnSetting = UiFactory::AddButton(panel, "BtnSetting",
                                           UiPlacement::At({1, 0.5f}, {-70, 0}, {90, 90}), "", {}, kCream);
    UiFactory::AddImage(top->btnSetting->gameObject(), "Icon", UiPlacement::Stretch(8), "icon_gear")
        ->raycastTarget = false;
    // Left switched off, so the counter stays unseen until something activates this root.
    root->SetActive(false);
}

// Eight slots of 45 degrees, slot i at 90 - 45 i degrees so that a turn of 45 i brings it to the top.
void BuildWheelSlots(SceneObject* wheel, LuckyWheel* screen) {
    for (int i = 0; i < 8; ++i) {
        // Cosine and sine take radians, hence the factor of pi over 180. Slot 0 is at 90 degrees,
        // which puts it at (0, 220) on top; slot 2 is at 0 degrees, at (220, 0) on the right. The
        // indices thus run clockwise.
        float angle = (90.0f - 45.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        // The slots are children of the disc and placed from its centre, so they turn with it.
        SceneObject* slot = UiFactory::AddPanel(
            wheel, "Slot" + std::to_string(i),
            UiPlacement::Center({220.0f * std::cos(angle), 220.0f * std::sin(angle)}, {150, 150}));
        auto* view = slot->AddComponent<RewardLuckyWheel>();
        view->iconReward =
            UiFactory::AddImage(slot, "Icon", UiPlacement::Center({0, 20}, {90, 90}), "icon_coin");
        view->iconReward->raycastTarget = false;
        view->txtNumberCoin =
            UiFactory::AddLabel(slot, "TxtCoin", UiPlacement::Center({0, -45}, {150, 60}), "", 40);
        // Pushed in slot order, so the list index matches the slot's angle. Reordering would make
        // a turn worked out from the index stop at another reward.
        screen->listItemRewards.push_back(view);
    }
}

void BuildWheelMilestones(SceneObject* window, LuckyWheel* screen) {
    SceneObject* bar =
        UiFactory::AddImage(window, "BarWatchVideo", UiPlacement::Center({0, -500}, {755, 40}), kBar)
            ->gameObject();
    screen->imgBarProcessWatchVideo = Filled(bar, "Fill", UiPlacement::Stretch(), kGold);
    // Anchored to the bar's lower left corner, so an anchored x is a distance along the 755 wide
    // bar. It starts at 0, and its label is a child that moves with it.
    SceneObject* pointer =
        UiFactory::AddImage(bar, "Pointer", UiPlacement::At({0, 0}, {0, 55}, {40, 40}), kPink)->gameObject();
    pointer->GetComponent<engine::Image>()->raycastTarget = false;
    screen->rectPointNumberWatchVideoSpin = Rect(pointer);
    screen->txtNumberWatchVideo =
        UiFactory::AddLabel(pointer, "TxtNumberWatchVideo", UiPlacement::Center({0, 45}, {120, 50}), "0", 36);
    // One marker for each free-reward entry in the table. All are created at x 0, since only their
    // count is settled here and not their place along the bar.
    for (size_t i = 0; i < HubTables::LuckyWheel().ListDataReceiveFrees.size(); ++i) {
        SceneObject* marker = UiFactory::AddPanel(bar, "FreeReward" + std::to_string(i),
                                                  UiPlacement::At({0, 0}, {0, 10}, {110, 110}));
        auto* item = marker->AddComponent<ItemFreeReward>();
        item->imgBg = UiFactory::AddImage(marker, "Bg", UiPlacement::Stretch(), kCream);
        item->imgBg->raycastTarget = false;
        // The received background has index 0 and the other index 1; code that picks by index
        // depends on this order.
        item->listSprBg = {"bg_free_reward_received", "bg_free_reward"};
        item->icon = UiFactory::AddImage(marker, "Icon", UiPlacement::Center({0, 0}, {80, 80}), "");
        item->icon->raycastTarget = false;
        item->txtNumberSpin =
            UiFactory::AddLabel(marker, "TxtNumberSpin", UiPlacement::Center({0, -75}, {110, 50}), "", 34);
        // Table order is kept, so marker i belongs to entry i.
        screen->listItemFreeSpin.push_back(item);
    }
}

void BuildLuckyWheel(SceneObject* legacy) {
    auto* wheel = Screen<LuckyWheel>(legacy, "LuckyWheel", kOrder);
    // Points at the shared table rather than copying it. The milestone markers are counted from
    // the same table, which keeps the two in step.
    wheel->data = &HubTables::LuckyWheel();
    SceneObject* window = Window(wheel->gameObject(), {960, 1500}, "LUCKY WHEEL");
    // Captures a reference that is tested before use, instead of a bare pointer to the screen.
    CloseButton(window)->onClick.AddListener([ref = engine::Ref<LuckyWheel>(wheel)] {
        if (ref) ref->OnBackPressed();
    });
    engine::Image* disc = UiFactory::AddImage(window, "Wheel", UiPlacement::Center({0, 230}, {640, 640}),
                                              "wheel_circle", kGold);
    disc->raycastTarget = false;
    wheel->wheel = disc->gameObject();
    BuildWheelSlots(disc->gameObject(), wheel);
    // A child of the window and not of the disc, so it stays still while the wheel turns. The
    // disc's top edge is at 230 + 320 = 550 and the 90 high arrow reaches down to 570 - 45 = 525,
    // overlapping the rim by 25.
    UiFactory::AddImage(window, "Pointer", UiPlacement::Center({0, 570}, {70, 90}), "arrow_down", kPink)
        ->raycastTarget = false;
    wheel->btnFreeSpin = UiFactory::AddButton(
        window, "BtnFreeSpin", UiPlacement::Center({-220, -220}, {380, 140}), "FREE SPIN", {}, kGreen);
    wheel->objClockFreeSpin =
        UiFactory::AddImage(window, "ClockFreeSpin", UiPlacement::Center({-220, -330}, {380, 70}),
                            Color(0.15f, 0.15f, 0.2f, 0.85f))
            ->gameObject();
    // Placed inside the clock's background, so switching that one object hides the text as well.
    wheel->txtClockFreeSpin =
        UiFactory::AddLabel(wheel->objClockFreeSpin.get(), "TxtClock", UiPlacement::Stretch(), "", 40);
    wheel->btnVideoSpin = UiFactory::AddButton(
        window, "BtnVideoSpin", UiPlacement::Center({220, -220}, {380, 140}), "SPIN", {}, kPink);
    UiFactory::AddImage(wheel->btnVideoSpin->gameObject(), "Icon",
                        UiPlacement::At({0, 0.5f}, {55, 0}, {70, 70}), "icon_video")
        ->raycastTarget = false;
    wheel->txtNumberDaily =
        UiFactory::AddLabel(window, "TxtNumberDaily", UiPlacement::Center({220, -330}, {380, 70}), "", 40);
    BuildWheelMilestones(window, wheel);
}

void BuildChestKey(SceneObject* legacy) {
    auto* popup = Screen<PopupChestKey>(legacy, "PopupChestKey", kOrder);
    SceneObject* window = Window(popup->gameObject(), {960, 1300}, "OPEN THE CHESTS");
    // Only stored, with no listener added here, unlike the close button of the wheel.
    popup->btnClose = CloseButton(window);
    popup->imgIconReward =
        UiFactory::AddImage(window, "ImgIconReward", UiPlacement::Center({0, 400}, {180, 180}), "");
    popup->imgIconReward->raycastTarget = false;
    // Three key icons at x -110, 0 and 110, listed from left to right.
    for (int i = 0; i < 3; ++i) {
        engine::Image* key =
            UiFactory::AddImage(window, "Key" + std::to_string(i),
                                UiPlacement::Center({-110.0f + 110.0f * i, 250}, {90, 90}), "icon_key");
        key->raycastTarget = false;
        popup->listObjKeys.push_back(key->gameObject());
    }
    for (int i = 0; i < 9; ++i) {
        // Nine chests in rows of three: the remainder picks the column and the whole quotient the
        // row. Chest 5 has column 2 and row 1, so it lands at x 280, y -140.
        float x = -280.0f + 280.0f * static_cast<float>(i % 3);
        float y = 60.0f - 200.0f * static_cast<float>(i / 3);
        SceneObject* o =
            UiFactory::AddPanel(window, "Chest" + std::to_string(i), UiPlacement::Center({x, y}, {220, 180}));
        // Gets its widgets here but no popup or prize; ItemChest::Init has to supply both before a
        // tap can open it.
        auto* chest = o->AddComponent<ItemChest>();
        chest->btnChest = UiFactory::AddButton(o, "BtnChest", UiPlacement::Stretch(), "CHEST", {}, kGold);
        chest->objRewardCoin =
            UiFactory::AddImage(o, "Coin", UiPlacement::Center({0, 30}, {90, 90}), "icon_coin")->gameObject();
        chest->txtAmountCoin =
            UiFactory::AddLabel(o, "TxtAmountCoin", UiPlacement::Center({0, -50}, {200, 60}), "", 40);
        chest->imgIconReward =
            UiFactory::AddImage(o, "ImgIconReward", UiPlacement::Center({0, 0}, {150, 150}), "");
        chest->imgIconReward->raycastTarget = false;
        // The reward parts share the cell with the button, so they start hidden, the same closed
        // look that Init restores.
        chest->objRewardCoin->SetActive(false);
        chest->txtAmountCoin->gameObject()->SetActive(false);
        chest->imgIconReward->gameObject()->SetActive(false);
        popup->listChest.push_back(chest);
    }
    // The video and done buttons have the same place and size and are both created active, so the
    // popup should show only one of them at a time.
    popup->btnVideo = UiFactory::AddButton(window, "BtnVideo", UiPlacement::Center({0, -530}, {460, 130}),
                                           "+3 KEYS", {}, kPink);
    popup->btnDone = UiFactory::AddButton(window, "BtnDone", UiPlacement::Center({0, -530}, {460, 130}),
                                          "DONE", {}, kGreen);
}

void BuildShowRewards(SceneObject* legacy) {
    auto* popup = Screen<PopupShowRewards>(legacy, "PopupShowRewards", kOrder);
    // The popup reads the shared end-game reward table through this pointer.
    popup->dataRewards = &HubTables::RewardsEndGame();
    SceneObject* window = Window(popup->gameObject(), {860, 900}, "NEXT REWARD");
    engine::Ref<PopupShowRewards> ref = popup;
    CloseButton(window)->onClick.AddListener([ref] {
        if (ref) ref->OnBackPressed();
    });
    // A dim, half transparent copy of the icon lies exactly where the filled one goes. Both have
    // the same centre and size, so with the same sprite in each, the vertical fill reveals the
    // icon against its own shadow.
    popup->iconRewardBg = UiFactory::AddImage(
        window, "IconRewardBg", UiPlacement::Center({0, 130}, {260, 260}), "", Color(0.3f, 0.3f, 0.3f, 0.5f));
    popup->iconRewardBg->raycastTarget = false;
    popup->iconReward = Filled(window, "IconReward", UiPlacement::Center({0, 130}, {260, 260}),
                               Color::white(), engine::Image::FillMethod::Vertical);
    popup->txtCoinReward =
        UiFactory::AddLabel(window, "TxtCoinReward", UiPlacement::Center({0, 130}, {400, 100}), "", 64);
    SceneObject* bar =
        UiFactory::AddImage(window, "BarProcess", UiPlacement::Center({0, -160}, {640, 60}), kBar)
            ->gameObject();
    popup->imgProcessReward = Filled(bar, "Fill", UiPlacement::Stretch(), kGreen);
    // Stretched over the bar rather than the fill, so the percentage stays centred whatever the
    // progress.
    popup->txtProcessReward = UiFactory::AddLabel(bar, "TxtProcessReward", UiPlacement::Stretch(), "0%", 44);
}

void BuildRewardEndGame(SceneObject* legacy) {
    auto* popup = Screen<PopupRewardEndGame>(legacy, "PopupRewardEndGame", kOrder);
    SceneObject* window = Window(popup->gameObject(), {860, 1000}, "NEW SKIN!");
    popup->btnClose = CloseButton(window);
    popup->imgIcon = UiFactory::AddImage(window, "ImgIcon", UiPlacement::Center({0, 160}, {260, 260}), "");
    popup->imgIcon->raycastTarget = false;
    popup->txtCoinReplace =
        UiFactory::AddLabel(window, "TxtCoinReplace", UiPlacement::Center({0, -30}, {500, 90}), "", 60);
    // Takes the same spot as the claim button below, so the two are alternatives and not a pair.
    popup->btnVideo = UiFactory::AddButton(window, "BtnVideo", UiPlacement::Center({0, -260}, {460, 140}),
                                           "GET IT", {}, kPink);
    UiFactory::AddImage(popup->btnVideo->gameObject(), "Icon", UiPlacement::At({0, 0.5f}, {55, 0}, {70, 70}),
                        "icon_video")
        ->raycastTarget = false;
    popup->btnClaim = UiFactory::AddButton(window, "BtnClaim", UiPlacement::Center({0, -260}, {460, 140}),
                                           "CLAIM", {}, kGreen);
    // Centred on the icon but larger, 420 against 260. It starts hidden and ignores raycasts, so
    // showing it does not block taps.
    popup->objParentRewards =
        UiFactory::AddImage(window, "Rewards", UiPlacement::Center({0, 160}, {420, 420}), "fx_shine", kGold)
            ->gameObject();
    popup->objParentRewards->GetComponent<engine::Image>()->raycastTarget = false;
    popup->objParentRewards->SetActive(false);
}

// The older main lobby: play, no-ads, settings and level-list buttons and its first-time hand.
void BuildMainLobby(SceneObject* legacy) {
    auto* lobby = Screen<UiMainLobby>(legacy, "UiMainLobby", kOrder);
    SceneObject* window = Window(lobby->gameObject(), {900, 1100}, "MAIN LOBBY");
    // The field is called btnHide, but this is the button captioned PLAY.
    lobby->btnHide = UiFactory::AddButton(window, "BtnPlay", UiPlacement::Center({0, 180}, {520, 160}),
                                          "PLAY", {}, kGreen);
    lobby->btnChooseLevel = UiFactory::AddButton(
        window, "BtnChooseLevel", UiPlacement::Center({0, -20}, {520, 130}), "LEVELS", {}, kPink);
    lobby->btnNoAds = UiFactory::AddButton(window, "BtnNoAds", UiPlacement::Center({-140, -220}, {240, 120}),
                                           "NO ADS", {}, kCream);
    lobby->btnSetting = UiFactory::AddButton(window, "BtnSetting",
                                             UiPlacement::Center({140, -220}, {240, 120}), "", {}, kCream);
    UiFactory::AddImage(lobby->btnSetting->gameObject(), "Icon", UiPlacement::Center({0, 0}, {90, 90}),
                        "icon_gear")
        ->raycastTarget = false;
    // A child of the play button, pinned to its lower right corner, so it moves and hides with it.
    // Raycasts are off because the hand overlaps the button, which must still get the tap.
    engine::Image* hand = UiFactory::AddImage(lobby->btnHide->gameObject(), "TutHand",
                                              UiPlacement::At({1, 0}, {0, 0}, {120, 120}), "tut_hand");
    hand->raycastTarget = false;
    lobby->objTut = hand->gameObject();
}

}  // namespace

// Each call adds a new panel with a full set of screens and does not look for an earlier one, so
// it should run once per canvas. The parent panel is stretched so that screens below it can anchor
// to the whole canvas.
void Build(SceneObject* canvas) {
    SceneObject* legacy = UiFactory::AddPanel(canvas, "LegacyScreens", UiPlacement::Stretch());
    BuildWin(legacy);
    BuildLose(legacy);
    BuildGoldCounter(legacy);
    BuildLuckyWheel(legacy);
    BuildChestKey(legacy);
    BuildShowRewards(legacy);
    BuildRewardEndGame(legacy);
    BuildMainLobby(legacy);
}

}  // namespace Pelican::UI::LegacyScreensBuilder
