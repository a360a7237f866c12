/*
 * Builds the reward and pack popups of the soccer scene in code: each builder creates the widgets,
 * adds the component that runs the popup, and stores the widgets in its fields. Popup() makes the
 * shared frame and returns its inner panel, while the component goes on that panel's parent. Flat
 * coloured sprites are registered by name first, because images made later ask for them by that
 * name. The order of the builders matters as well: the "YOU GOT" popup comes before the packs that
 * keep a reference to it, and the shop before the button that opens it.
 */
#include <string>
#include <type_traits>
#include <utility>

#include "core/ui/DataTextureSkin.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoccerSceneBuilder.h"
#include "minigames/soccer/rewards/ButtonNoAds.h"
#include "minigames/soccer/rewards/ButtonSpecialOffer.h"
#include "minigames/soccer/rewards/ItemDailyReward.h"
#include "minigames/soccer/rewards/ItemDisplayIapReward.h"
#include "minigames/soccer/rewards/ItemRewardDisplay.h"
#include "minigames/soccer/rewards/UiDailyReward.h"
#include "minigames/soccer/rewards/UiForceAdSaving.h"
#include "minigames/soccer/rewards/UiNoAdsShop.h"
#include "minigames/soccer/rewards/UiPackBasicNoAds.h"
#include "minigames/soccer/rewards/UiPackPremiumNoAds.h"
#include "minigames/soccer/rewards/UiPackSkin.h"
#include "minigames/soccer/rewards/UiPopupPack.h"
#include "minigames/soccer/rewards/UiShowRewards.h"

// The reward and pack panels of the soccer scene. Nothing in the soccer's own flow opens them but the
// special-offer button of the main menu, which opens the no-ads shop; they wait hidden.

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using namespace Pelican::VintorSoccer;

const Color kRewardPanel{0.1f, 0.16f, 0.26f, 0.97f};
const Color kRewardCard{0.2f, 0.26f, 0.4f, 1};
const Color kRewardGreen{0.2f, 0.72f, 0.35f, 1};
const Color kRewardOrange{0.98f, 0.62f, 0.2f, 1};
const Color kRewardGrey{0.45f, 0.48f, 0.55f, 1};
const Color kPurple{0.55f, 0.3f, 0.85f, 1};

// Registers a plain sprite in the given colour the first time a name is asked for, then returns
// whatever the library holds under it. A name that is already registered keeps its sprite and the
// colour passed here is ignored, so building twice or having real art under the name is harmless.
engine::SpriteRef FlatReward(engine::Engine& e, const std::string& name, Color color) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(e);
    if (!library.Contains(name)) {
        engine::Sprite s(name, {100, 100});
        s.color = color;
        library.Register(s);
    }
    return library.Get(name);
}

// Joins the prefix and the zero-based index: "Day_" and 0 give "Day_0", so the last of seven days
// is "Day_6".
std::string Numbered(const char* prefix, size_t i) {
    return std::string(prefix).append(std::to_string(i));
}

// A popup root: a dimmed backdrop and a panel with a title; hidden until opened.
SceneObject* Popup(SceneObject* canvas, const std::string& name, int order, Vector2 size,
                   const std::string& title) {
    // The order is passed on to the sub-canvas. The builders use 7 for the panels and 9 for the
    // popup that shows received rewards, since that one opens from a pack panel.
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, name, order);
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), Color(0, 0, 0, 0.65f));
    // The title is 300 narrower than the panel: a width of 1000 leaves it 700, so 150 stay free on
    // each side, more than the 110 of the close button plus its offset of 20.
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 0}, size), kRewardPanel)->gameObject();
    // Clear of the close button in the top right corner.
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1}, {0, -70}, {size.x - 300, 100}), title, 66);
    root->SetActive(false);
    // Returns the inner panel, where the callers put their widgets. They go back up with
    // parentObject() to add the component to the root, the object that also holds the backdrop, so
    // the root has to stay the panel's direct parent.
    return panel;
}

// Creates the corner button without any action. The component that receives it binds the click, as
// UiDailyReward and UiForceAdSaving do in their Start().
engine::Button* CloseButton(SceneObject* panel) {
    return UiFactory::AddButton(panel, "BtnClose", UiPlacement::At({1, 1}, {-20, -20}, {110, 110}), "X", {},
                                kRewardGrey);
}

// Builds one reward cell of 200 by 200 for the received-rewards popup and the pack panels. The
// icon and the amount are children of the border, so they move and hide with it. Both are filled
// in later, when a gift is handed to the item's Display().
ItemDisplayIapReward* RewardItem(SceneObject* parent, const std::string& name, Vector2 at,
                                 const Pelican::DataTextureSkin* skins) {
    SceneObject* obj = UiFactory::AddPanel(parent, name, UiPlacement::Center(at, {200, 200}));
    auto* item = obj->AddComponent<ItemDisplayIapReward>();
    item->dataTextureSkin = skins;
    item->imgBorder = UiFactory::AddImage(obj, "Border", UiPlacement::Stretch(), kRewardCard);
    // Pictures that are pure decoration do not take part in pointer hits, so they cannot catch a
    // press meant for a control behind them. The same setting is repeated on the other decorative
    // images below.
    item->imgBorder->raycastTarget = false;
    item->imgIcon = UiFactory::AddImage(item->imgBorder->gameObject(), "Icon",
                                        UiPlacement::Center({0, 20}, {120, 120}), "");
    item->imgIcon->raycastTarget = false;
    item->txtAmount = UiFactory::AddLabel(item->imgBorder->gameObject(), "TxtAmount",
                                          UiPlacement::Center({0, -65}, {190, 60}), "", 40);
    return item;
}

// Builds the seven-day panel: the frame, one item per day in day order, then the three buttons
// along the bottom. Texts, backgrounds and claimed marks get their real state when
// UiDailyReward::Init() runs on opening.
void BuildDailyReward(SceneObject* canvas, SimpleLevelMenuManager* hub) {
    engine::Engine& e = canvas->engine();
    SceneObject* panel = Popup(canvas, "UiDailyReward", 7, {1000, 1400}, "DAILY REWARD");
    auto* popup = panel->parentObject()->AddComponent<UiDailyReward>();
    popup->btnClose = CloseButton(panel);
    // The three backgrounds are shared by all seven items, in the order claimed, other day, today.
    // They have to be registered before the loop, because each item's Background image asks for
    // "Soccer_Day_Other" by name.
    const engine::SpriteRef bgs[3] = {FlatReward(e, "Soccer_Day_Claimed", Color(0.3f, 0.34f, 0.42f, 1)),
                                      FlatReward(e, "Soccer_Day_Other", kRewardCard),
                                      FlatReward(e, "Soccer_Day_Today", Color(0.95f, 0.7f, 0.2f, 1))};
    for (size_t i = 0; i < 7; ++i) {
        // The seventh day, index 6, is placed apart from the grid. For the others, i % 2 picks the
        // column and the integer division i / 2 the row, before the cast to float: day index 3 is
        // in column 1 of row 1, so x is 230 and y is 370 - 230 = 140.
        bool last = i == 6;
        // Three rows of two, the seventh day wide across the bottom.
        Vector2 at =
            last ? Vector2{0, -330}
                 : Vector2{i % 2 == 0 ? -230.0f : 230.0f, 370.0f - 230.0f * static_cast<float>(i / 2)};
        // The wide day spans both columns: cells 420 wide centred at -230 and 230 reach from -440
        // to 440, which is 880.
        Vector2 size = last ? Vector2{880, 210} : Vector2{420, 210};
        SceneObject* obj = UiFactory::AddPanel(panel, Numbered("Day_", i), UiPlacement::Center(at, size));
        auto* item = obj->AddComponent<ItemDailyReward>();
        item->dataTextureSkin = hub->DataTextureSkin;
        item->arrSpriteBgs = {bgs[0], bgs[1], bgs[2]};
        if (last) UiFactory::AddImage(obj, "Art", UiPlacement::Stretch(), kPurple)->raycastTarget = false;
        item->imgBackground =
            UiFactory::AddImage(obj, "Background", UiPlacement::Stretch(), "Soccer_Day_Other");
        item->imgBackground->raycastTarget = false;
        item->txtDay = UiFactory::AddLabel(obj, "TxtDay", UiPlacement::At({0, 1}, {20, -10}, {200, 60}), "",
                                           40, engine::TextAnchor::MiddleLeft);
        // A gem day keeps this picture; the other kinds set their own.
        item->imgIcon =
            UiFactory::AddImage(obj, "Icon", UiPlacement::Center({0, -10}, {110, 110}), "icon_gem");
        item->imgIcon->raycastTarget = false;
        item->txtAmount =
            UiFactory::AddLabel(obj, "TxtAmount", UiPlacement::At({1, 0}, {-20, 10}, {180, 60}), "", 40);
        // The claimed strip is as wide as its day, so it needs size.x rather than a fixed number.
        // Its text is a child, which lets the item show or hide both through the one object kept
        // in imgClaimed.
        engine::Image* claimed = UiFactory::AddImage(
            obj, "Claimed", UiPlacement::Center({0, 0}, {size.x, 70}), Color(0.1f, 0.12f, 0.2f, 0.9f));
        claimed->raycastTarget = false;
        UiFactory::AddLabel(claimed->gameObject(), "Text", UiPlacement::Stretch(), "CLAIMED", 40);
        item->imgClaimed = claimed->gameObject();
        claimed->gameObject()->SetActive(false);
        // The position in arrItems is the day index: UiDailyReward::Init() pairs item i with
        // reward i, so the items must be added in day order.
        popup->arrItems.emplace_back(item);
    }
    // Claim, the doubling video and the cosmetic day's coin video side by side along the bottom.
    auto button = [panel](const char* name, float x, const std::string& label, Color color, bool video) {
        // The three buttons are 290 wide and centred at -315, 0 and 315, which leaves gaps of 25
        // and keeps the row between -460 and 460, inside the panel's 1000.
        engine::Button* b =
            UiFactory::AddButton(panel, name, UiPlacement::At({0.5f, 0}, {x, 80}, {290, 150}), "", {}, color);
        // A video button moves its label 25 to the right to make room for the icon, which is 56
        // wide and centred at -105, so it covers -133 to -77. Without a video the label stays
        // centred.
        engine::Text* text = UiFactory::AddLabel(
            b->gameObject(), "Text", UiPlacement::Center({video ? 25.0f : 0.0f, 0}, {230, 140}), label, 44);
        if (video)
            UiFactory::AddImage(b->gameObject(), "icon_video", UiPlacement::Center({-105, 0}, {56, 56}),
                                "icon_video")
                ->raycastTarget = false;
        // Both are returned because the popup keeps the claim and bonus texts as well as their
        // buttons.
        return std::make_pair(b, text);
    };
    auto [claim, claimText] = button("BtnClaim", -315, "CLAIM", kRewardGreen, false);
    auto [bonus, bonusText] = button("BtnBonus", 0, "X2", kRewardOrange, true);
    // The amount is read from the component's default reward data, which is set as soon as the
    // component exists. The label is written once here, so giving the popup other data later does
    // not change it. This button's text is not kept by the popup, hence the unused binding.
    auto [cosmetic, cosmeticText] =
        button("BtnBonusCosmetic", 315,
               std::string("+").append(std::to_string(popup->dataDailyReward->bonusCoinIfCosmetic)),
               kRewardOrange, true);
    (void)cosmeticText;
    popup->btnClaim = claim;
    popup->txtClaim = claimText;
    popup->btnBonus = bonus;
    popup->txtBonus = bonusText;
    popup->btnBonusCosmetic = cosmetic;
}

// Builds the ad-progress panel: a counter text, a bar and three milestones.
// UiForceAdSaving::Show() fills them from its data on each opening.
void BuildForceAdSaving(SceneObject* canvas, SimpleLevelMenuManager* hub) {
    engine::Engine& e = canvas->engine();
    SceneObject* panel = Popup(canvas, "UiForceAdSaving", 7, {1000, 1000}, "AD REWARDS");
    auto* popup = panel->parentObject()->AddComponent<UiForceAdSaving>();
    popup->btnClose = CloseButton(panel);
    popup->txtAdWatched =
        UiFactory::AddLabel(panel, "TxtAdWatched", UiPlacement::Center({0, 280}, {800, 80}), "", 52);
    engine::Image* track = UiFactory::AddImage(panel, "Progress", UiPlacement::Center({0, 160}, {860, 60}),
                                               Color(0.05f, 0.07f, 0.12f, 1));
    track->raycastTarget = false;
    popup->imgProgressFill =
        UiFactory::AddImage(track->gameObject(), "Fill", UiPlacement::Stretch(4), kRewardGreen);
    // The bar grows from an amount instead of a size: UiForceAdSaving::CalculateProgress() sets
    // the filled share, and this type and method make the image draw that share horizontally.
    popup->imgProgressFill->type = engine::Image::Type::Filled;
    popup->imgProgressFill->fillMethod = engine::Image::FillMethod::Horizontal;
    popup->imgProgressFill->raycastTarget = false;
    // The order of both arrays must match the indexes documented in ItemRewardDisplay. The sprites
    // are registered before the loop because the milestone images ask for "Soccer_Milestone" and
    // "Soccer_Milestone_Off" by name.
    const engine::SpriteRef bg[2] = {FlatReward(e, "Soccer_Milestone_Claimed", Color(0.3f, 0.34f, 0.42f, 1)),
                                     FlatReward(e, "Soccer_Milestone", kRewardCard)};
    const engine::SpriteRef circle[2] = {FlatReward(e, "Soccer_Milestone_On", Color(0.95f, 0.7f, 0.2f, 1)),
                                         FlatReward(e, "Soccer_Milestone_Off", kRewardGrey)};
    // The cells are centred at -290, 0 and 290 and are 260 wide, leaving gaps of 30. Three is the
    // limit of this layout: Show() hides cells without a milestone but creates none, so a longer
    // list needs more cells here.
    for (size_t i = 0; i < 3; ++i) {
        SceneObject* obj = UiFactory::AddPanel(
            panel, Numbered("Milestone_", i),
            UiPlacement::Center({-290.0f + 290.0f * static_cast<float>(i), -90}, {260, 320}));
        auto* item = obj->AddComponent<ItemRewardDisplay>();
        item->data = hub->DataTextureSkin;
        item->arrBgSprite = {bg[0], bg[1]};
        item->arrOnOff = {circle[0], circle[1]};
        item->imgBg = UiFactory::AddImage(obj, "Bg", UiPlacement::Stretch(), "Soccer_Milestone");
        item->imgBg->raycastTarget = false;
        item->imgCircleBg = UiFactory::AddImage(
            obj, "Circle", UiPlacement::At({0.5f, 1}, {0, 40}, {110, 110}), "Soccer_Milestone_Off");
        item->imgCircleBg->raycastTarget = false;
        // The required number is a child of the circle, so it stays centred on it wherever the
        // circle is moved.
        item->txtRequiredAdWatched = UiFactory::AddLabel(item->imgCircleBg->gameObject(), "TxtRequired",
                                                         UiPlacement::Stretch(), "", 48);
        item->imgIcon = UiFactory::AddImage(obj, "Icon", UiPlacement::Center({0, 0}, {130, 130}), "");
        item->imgIcon->raycastTarget = false;
        item->txtAmount =
            UiFactory::AddLabel(obj, "TxtAmount", UiPlacement::At({0.5f, 0}, {0, 20}, {240, 60}), "", 42);
        engine::Image* claimed = UiFactory::AddImage(obj, "Claimed", UiPlacement::Center({0, 0}, {260, 70}),
                                                     Color(0.1f, 0.12f, 0.2f, 0.9f));
        claimed->raycastTarget = false;
        UiFactory::AddLabel(claimed->gameObject(), "Text", UiPlacement::Stretch(), "CLAIMED", 38);
        item->claimedObject = claimed->gameObject();
        claimed->gameObject()->SetActive(false);
        // Milestones are matched by position, so item 0 shows the first entry of the reward list.
        popup->arrItems.emplace_back(item);
    }
    popup->btnClaim = UiFactory::AddButton(panel, "BtnClaim", UiPlacement::At({0.5f, 0}, {0, 80}, {480, 150}),
                                           "CLAIM", {}, kRewardGreen);
}

// Builds the popup that lists received rewards and returns it, so that the pack panels can be
// given a reference to it.
UiShowRewards* BuildShowRewards(SceneObject* canvas, SimpleLevelMenuManager* hub) {
    SceneObject* panel = Popup(canvas, "UiShowRewards", 9, {1000, 900}, "YOU GOT");
    auto* popup = panel->parentObject()->AddComponent<UiShowRewards>();
    // The large "OK" button takes the place of the corner button here and is stored as btnClose.
    popup->btnClose = UiFactory::AddButton(panel, "BtnClose", UiPlacement::At({0.5f, 0}, {0, 80}, {480, 150}),
                                           "OK", {}, kRewardGreen);
    for (size_t i = 0; i < 6; ++i) {
        // Three cells to a row: i % 3 picks the column and i / 3 the row. Cell 4 is in column 1 of
        // row 1, so x is -290 + 290 = 0 and y is 170 - 250 = -80.
        Vector2 at{-290.0f + 290.0f * static_cast<float>(i % 3), 170.0f - 250.0f * static_cast<float>(i / 3)};
        popup->arrItems.emplace_back(RewardItem(panel, Numbered("Reward_", i), at, hub->DataTextureSkin));
    }
    return popup;
}

// A pack panel of the no-ads shop: its name, its reward items when it has some, price and purchase.
template <typename Pack>
Pack* PackPanel(SceneObject* parent, const std::string& name, Vector2 at, const std::string& title, IdPack id,
                int items, UiShowRewards* rewards, SimpleLevelMenuManager* hub) {
    // Any type used as Pack must have idPack, uiShowRewards, btnPurchase and txtPrice, and an
    // arrItems list unless it is UiPackBasicNoAds. The pack's component sits on the card itself,
    // not on a popup root.
    SceneObject* root =
        UiFactory::AddImage(parent, name, UiPlacement::Center(at, {900, 400}), kRewardCard)->gameObject();
    auto* pack = root->AddComponent<Pack>();
    // The id decides what the button buys, which price is shown and which rewards are looked up,
    // so it must name the pack that the title describes.
    pack->idPack = id;
    pack->uiShowRewards = rewards;
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0, 1}, {30, -20}, {560, 80}), title, 52,
                        engine::TextAnchor::MiddleLeft);
    pack->btnPurchase = UiFactory::AddButton(
        root, "BtnPurchase", UiPlacement::At({1, 0}, {-30, 30}, {280, 130}), "", {}, kRewardGreen);
    // The question mark stands until ShowPrice() writes the price of the pack. The label is a
    // child of the button and disappears with it.
    pack->txtPrice =
        UiFactory::AddLabel(pack->btnPurchase->gameObject(), "TxtPrice", UiPlacement::Stretch(), "?", 50);
    // The branch is dropped at compile time for the basic pack, so that type needs no arrItems and
    // its item count is ignored. For the others the cells start at x -330 in steps of 210: with
    // three items they are at -330, -120 and 90.
    if constexpr (!std::is_same_v<Pack, UiPackBasicNoAds>) {
        for (int i = 0; i < items; ++i)
            pack->arrItems.emplace_back(RewardItem(root, Numbered("Reward_", static_cast<size_t>(i)),
                                                   {-330.0f + 210.0f * static_cast<float>(i), -40},
                                                   hub->DataTextureSkin));
    }
    return pack;
}

// Builds the shop with its two packs one above the other: cards 400 high centred at 220 and -220
// leave a gap of 40. The shop is returned for the special-offer button.
UiNoAdsShop* BuildNoAdsShop(SceneObject* canvas, SimpleLevelMenuManager* hub, UiShowRewards* rewards) {
    SceneObject* panel = Popup(canvas, "UiNoAdsShop", 7, {1000, 1250}, "NO ADS");
    auto* shop = panel->parentObject()->AddComponent<UiNoAdsShop>();
    shop->btnBack = UiFactory::AddButton(panel, "BtnBack", UiPlacement::At({0.5f, 0}, {0, 60}, {400, 130}),
                                         "BACK", {}, kRewardGrey);
    shop->arrPacks.emplace_back(PackPanel<UiPackBasicNoAds>(panel, "UiPackBasicNoAds", {0, 220}, "REMOVE ADS",
                                                            IdPack::NO_ADS_BASIC, 0, rewards, hub));
    shop->arrPacks.emplace_back(PackPanel<UiPackPremiumNoAds>(
        panel, "UiPackPremiumNoAds", {0, -220}, "NO ADS FOREVER", IdPack::NO_ADS_FOREVER, 3, rewards, hub));
    return shop;
}

// Builds the single-pack popup. The premium panel, the basic pack and the skin pack share the
// centre {0, -60}, so they would cover each other if shown together.
void BuildPopupPack(SceneObject* canvas, SimpleLevelMenuManager* hub, UiShowRewards* rewards) {
    SceneObject* panel = Popup(canvas, "UiPopupPack", 7, {1000, 1150}, "SPECIAL PACK");
    auto* popup = panel->parentObject()->AddComponent<UiPopupPack>();
    popup->dataTextureSkin = hub->DataTextureSkin;
    popup->uiShowRewards = rewards;
    popup->btnClose = CloseButton(panel);
    popup->imgIconPack =
        UiFactory::AddImage(panel, "IconPack", UiPlacement::Center({0, 330}, {200, 200}), "");
    popup->imgIconPack->raycastTarget = false;
    popup->txtDescription =
        UiFactory::AddLabel(panel, "TxtDescription", UiPlacement::Center({0, 180}, {860, 80}), "", 50);
    SceneObject* premium =
        UiFactory::AddPanel(panel, "PopupPremium", UiPlacement::Center({0, -60}, {900, 420}));
    UiFactory::AddLabel(premium, "Title", UiPlacement::Stretch(), "PREMIUM", 60);
    popup->popupPremium = premium;
    popup->uiPackBasicNoAds = PackPanel<UiPackBasicNoAds>(panel, "UiPackBasicNoAds", {0, -60}, "REMOVE ADS",
                                                          IdPack::NO_ADS_BASIC, 0, rewards, hub);
    // This panel starts without a pack of its own. FillItems() looks the gifts up under idPack, so
    // what its four cells list depends on the id it holds at that moment.
    popup->uiPackSkin =
        PackPanel<UiPackSkin>(panel, "UiPackSkin", {0, -60}, "IN THE PACK", IdPack::NONE, 4, rewards, hub);
    // The popup's own button buys; the panel inside only shows the rewards.
    popup->uiPackSkin->btnPurchase->gameObject()->SetActive(false);
    // Hiding the button is not enough to detach it. With the reference cleared, UiIapPack::Start()
    // finds no button and binds no purchase click, which leaves the popup's own button as the one
    // way to buy.
    popup->uiPackSkin->btnPurchase = nullptr;
    popup->btnPurchase = UiFactory::AddButton(
        panel, "BtnPurchase", UiPlacement::At({0.5f, 0}, {0, 80}, {480, 150}), "", {}, kRewardGreen);
    popup->txtPrice =
        UiFactory::AddLabel(popup->btnPurchase->gameObject(), "TxtPrice", UiPlacement::Stretch(), "?", 56);
}

// Adds the two offer buttons to the main menu. They are 130 high and centred at -780 and -620, so
// 30 stay free between them.
void BuildOfferButtons(SimpleLevelMenuManager* hub, UiNoAdsShop* shop) {
    SceneObject* menu = hub->uiMainMenu.get();
    // Without a main menu there is nothing to attach the buttons to. The panels are already built
    // by then, but the shop is left without this opener.
    if (!menu) return;
    engine::Button* noAds = UiFactory::AddButton(menu, "BtnNoAds", UiPlacement::Center({0, -780}, {400, 130}),
                                                 "NO ADS", {}, kRewardGrey);
    noAds->gameObject()->AddComponent<ButtonNoAds>()->btnNoAds = noAds;
    engine::Button* offer = UiFactory::AddButton(
        menu, "BtnSpecialOffer", UiPlacement::Center({0, -620}, {640, 130}), "SPECIAL OFFER", {}, kPurple);
    offer->gameObject()->AddComponent<ButtonSpecialOffer>()->btnClick = offer;
    // The listener keeps a reference and tests it on each click instead of holding a bare pointer,
    // so a click does nothing once the shop is gone.
    engine::Ref<UiNoAdsShop> target(shop);
    offer->onClick.AddListener([target] {
        if (target) target->Show(true, true);
    });
}

}  // namespace

// Entry point of the panels. Both canvas and hub are used without a check and must not be null,
// and the hub's DataTextureSkin should be set beforehand, because its value is handed to the items
// while they are built.
void SoccerSceneBuilder::BuildRewardPanels(SceneObject* canvas, SimpleLevelMenuManager* hub) {
    // Reward pictures without art of their own.
    engine::Engine& e = canvas->engine();
    // These names must be in the library before the panels are built: the day items, for instance,
    // ask for "icon_gem" by name.
    FlatReward(e, "icon_no_ads", Color(0.9f, 0.25f, 0.25f, 1));
    FlatReward(e, "icon_skin", Color(0.6f, 0.35f, 0.9f, 1));
    FlatReward(e, "icon_pet", Color(0.95f, 0.6f, 0.25f, 1));
    FlatReward(e, "icon_gem", Color(0.3f, 0.85f, 0.95f, 1));
    BuildDailyReward(canvas, hub);
    BuildForceAdSaving(canvas, hub);
    // Built ahead of the shop and the pack popup, since both pass it on to their packs.
    UiShowRewards* rewards = BuildShowRewards(canvas, hub);
    UiNoAdsShop* shop = BuildNoAdsShop(canvas, hub, rewards);
    BuildPopupPack(canvas, hub, rewards);
    BuildOfferButtons(hub, shop);
}
