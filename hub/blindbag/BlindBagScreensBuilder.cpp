/*
 * Builds the two blind-bag screens in code: the main screen with its price and free-bag buttons,
 * and the opening screen with its bag holders, effects, sounds and reward cards. Build makes the
 * main screen first, because the opening screen and its cards are then linked to that screen and
 * its table. Both screens, the cards and their reward pictures start inactive and are switched on
 * at run time. Clicks on the main screen's buttons are hooked up later, by UIBlindBag::Start.
 */
#include "hub/blindbag/BlindBagScreensBuilder.h"

#include <memory>
#include <string>

#include "core/kits/SoundAll.h"
#include "core/ui/UiController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/blindbag/UIBlindBag.h"
#include "hub/blindbag/UIGiftBlindBag.h"
#include "hub/blindbag/UIOpenBlindBag.h"
#include "hub/data/BlindBagTable.h"
#include "hub/data/HubTables.h"

namespace TobiRK::Minigame::BlindBag::BlindBagScreensBuilder {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;

const Color kPink(0.86f, 0.39f, 0.56f, 1.0f);
const Color kCream(1.0f, 0.95f, 0.86f, 1.0f);
const Color kDark(0.2f, 0.15f, 0.2f, 1.0f);
const Color kGold(1.0f, 0.8f, 0.2f, 1.0f);
// Indexed by TypeRare, COMMON first and LEGEND last. The loops that read it run up to
// kTypeRareCount, so a new rarity needs a colour here as well.
const Color kRarity[] = {Color(0.75f, 0.75f, 0.75f, 1), Color(0.35f, 0.6f, 1.0f, 1),
                         Color(0.7f, 0.4f, 1.0f, 1), Color(1.0f, 0.75f, 0.2f, 1)};

// Gives a screen a sub-canvas of its own that fills its parent. The sorting order decides which
// screen lies on top: the opening screen with 22 covers the main one with 5. The root is already
// switched off when the caller fills in the rest, so a half-built screen is not shown.
template <typename T>
T* Screen(SceneObject* canvas, const char* name, int sortingOrder) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, name, sortingOrder);
    UiFactory::Place(root, UiPlacement::Stretch());
    T* t = root->AddComponent<T>();
    root->SetActive(false);
    return t;
}

// The static is filled on the first call and shared from then on: all ten bags of the opening
// screen point to the same data, so a change to it reaches each of them.
engine::SkeletonDataAsset BagSkeleton() {
    static engine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<engine::SkeletonData>("blind_bag");
        d->AddBone("root");
        d->AddSlot("bag", 0, "bag");
        d->AddAnimation("tear", 1.5f);
        d->AddAnimation("burst", 0.5f);
        return d;
    }();
    return data;
}

// A bag: its picture with the skeleton that plays the tear and burst animations.
engine::SkeletonGraphic* Bag(SceneObject* parent, const std::string& name, Vector2 size) {
    auto* image = UiFactory::AddImage(parent, name, UiPlacement::Center({0, 0}, size), "blind_bag",
                                      Color(0.95f, 0.55f, 0.75f, 1));
    // Neither the picture nor the skeleton takes touches, so the finger on a bag reaches the
    // full-screen background behind it.
    image->raycastTarget = false;
    auto* skeleton = image->gameObject()->AddComponent<engine::SkeletonGraphic>();
    // The data has to be in place before Initialize sets the skeleton up.
    skeleton->skeletonDataAsset = BagSkeleton();
    skeleton->raycastTarget = false;
    skeleton->Initialize(true);
    // The mark grows with the bag, at half its height: 560 gives a font size of 280, 380 gives
    // 190.
    UiFactory::AddLabel(image->gameObject(), "Mark", UiPlacement::Stretch(), "?",
                        static_cast<int>(size.y * 0.5f))
        ->color = Color(1, 1, 1, 0.9f);
    return skeleton;
}

// Makes one of the alternative reward pictures of a card. Each goes into objTurnOffAll and starts
// inactive, so a card can clear them in one loop and then turn on the one that fits its reward.
// Pass icon when the card must reach the image itself later; without it, the sprite and tint given
// here are kept.
SceneObject* Visual(SceneObject* card, UIGiftBlindBag* gift, const std::string& name,
                    const std::string& sprite, Color tint, engine::Ref<engine::Image>* icon = nullptr) {
    auto* image = UiFactory::AddImage(card, name, UiPlacement::Center({0, 4}, {70, 70}), sprite, tint);
    image->raycastTarget = false;
    if (icon) *icon = image;
    gift->objTurnOffAll.push_back(image->gameObject());
    image->gameObject()->SetActive(false);
    return image->gameObject();
}

// Prepares a card with the pictures for its different rewards already in place, so that showing a
// gift means switching objects on rather than creating them. The card comes back inactive and
// without its dataBlindBag, which the caller has to set.
UIGiftBlindBag* Card(SceneObject* parent, const std::string& name) {
    SceneObject* card =
        UiFactory::AddImage(parent, name, UiPlacement::Center({0, 0}, {100, 130}), kCream)->gameObject();
    card->GetComponent<engine::Image>()->raycastTarget = false;
    auto* gift = card->AddComponent<UIGiftBlindBag>();
    // Each glow moves to the first child place, so the children end up from LEGEND to COMMON while
    // objFxRare runs from COMMON to LEGEND. Look a glow up through the list, where index 2 is
    // EPIC, and not by its child position.
    for (int r = 0; r < kTypeRareCount; ++r) {
        auto* glow =
            UiFactory::AddImage(card, "FxRare" + std::to_string(r), UiPlacement::Stretch(-4), kRarity[r]);
        glow->raycastTarget = false;
        glow->transform()->SetAsFirstSibling();
        glow->gameObject()->SetActive(false);
        gift->objFxRare.push_back(glow->gameObject());
    }
    gift->txtTop = UiFactory::AddLabel(card, "TxtTop", UiPlacement::Band(1.0f, 26, -4), "", 12);
    gift->txtTop->color = kDark;
    gift->txtUnder = UiFactory::AddLabel(card, "TxtUnder", UiPlacement::Band(0.0f, 22, 4), "", 9);
    gift->txtUnder->color = kDark;
    // The card is given the addresses of the shared tables, so these must outlive it and stay
    // where they are.
    gift->dataAvatars = &HubTables::Avatars();
    gift->dataFrames = &HubTables::Frames();
    gift->dataChicken = &HubTables::ChickenSkins();
    gift->dataChooseBreakCandy = &HubTables::BreakCandyItems();
    gift->dataMusicBox = &HubTables::MusicBoxThemes();
    gift->objAvatar = Visual(card, gift, "Avatar", "", Color(1, 1, 1, 1), &gift->imgBg);
    // As a child of the avatar picture the icon appears and disappears with objAvatar and needs no
    // place of its own in objTurnOffAll. The star's number below works the same way.
    gift->imgIcon = UiFactory::AddImage(gift->objAvatar.get(), "Icon", UiPlacement::Stretch(6), "");
    gift->imgIcon->raycastTarget = false;
    gift->objStar = Visual(card, gift, "Star", "icon_star", kGold);
    gift->txtNumStamp = UiFactory::AddLabel(gift->objStar.get(), "TxtNum", UiPlacement::Stretch(), "", 20);
    gift->txtNumStamp->color = kDark;
    gift->objFrame = Visual(card, gift, "Frame", "", Color(1, 1, 1, 1), &gift->imgFrame);
    gift->objDoReMi = Visual(card, gift, "DoReMi", "", Color(1, 1, 1, 1), &gift->imgIconDoReMi);
    gift->objASIcon = Visual(card, gift, "AnimalSound", "", Color(1, 1, 1, 1), &gift->imgIconAS);
    gift->objBooster1 = Visual(card, gift, "Booster1", "booster_bubble", Color(0.5f, 0.8f, 1.0f, 1));
    gift->objBooster2 = Visual(card, gift, "Booster2", "booster_life_buoy", Color(1.0f, 0.45f, 0.4f, 1));
    gift->objKaRaMode = Visual(card, gift, "Karaoke", "doremi_karaoke", Color(1.0f, 0.6f, 0.9f, 1));
    gift->objSkinChicken = Visual(card, gift, "SkinChicken", "", Color(1, 1, 1, 1), &gift->iconChicken);
    gift->objBreakCandy = Visual(card, gift, "BreakCandy", "", Color(1, 1, 1, 1), &gift->iconCandy);
    gift->objMusicBox = Visual(card, gift, "MusicBox", "", Color(1, 1, 1, 1), &gift->iconMusicBox);
    gift->objHintSoli = Visual(card, gift, "HintSoli", "solitaire_hint", Color(0.4f, 0.8f, 0.5f, 1));
    // The badge stays out of objTurnOffAll, so clearing the reward pictures does not touch it; it
    // is switched through objNew alone.
    auto* badge =
        UiFactory::AddImage(card, "New", UiPlacement::At({1, 1}, {8, 8}, {40, 20}), Color(1, 0.25f, 0.3f, 1));
    badge->raycastTarget = false;
    UiFactory::AddLabel(badge->gameObject(), "Text", UiPlacement::Stretch(), "NEW", 12);
    badge->gameObject()->SetActive(false);
    gift->objNew = badge->gameObject();
    // BuildOpenBlindBag sets this for all cards together, once they exist.
    gift->dataBlindBag = nullptr;
    card->SetActive(false);
    return gift;
}

// The main screen must exist already: the cards keep the address of its dataBlindBag, and the two
// screens keep references to each other. The table therefore has to live as long as the cards do.
void BuildOpenBlindBag(SceneObject* canvas, UIBlindBag& bags) {
    auto* open = Screen<UIOpenBlindBag>(canvas, "UIOpenBlindBag", 22);
    SceneObject* root = open->gameObject();
    // The whole screen takes the finger that tears the bag.
    UiFactory::AddImage(root, "Bg", UiPlacement::Stretch(), Color(0.25f, 0.15f, 0.35f, 0.96f));
    SceneObject* bags10 = UiFactory::AddPanel(root, "Bags", UiPlacement::Center({0, 0}, {10, 10}));
    // The holders start in one pile at the centre; UIBlindBag::OpenBlindBag spreads holders 1 to 9
    // when a pack of ten is opened.
    for (int p = 0; p < 10; ++p) {
        SceneObject* holder = UiFactory::AddPanel(bags10, "PointDad" + std::to_string(p),
                                                  UiPlacement::Center({0, 0}, {10, 10}));
        open->pointDads.push_back(engine::RectTransform::Require(holder));
    }
    // Holder 0 carries the main bag, the others the rest of a pack of ten (behind the main one).
    for (int p = 9; p >= 1; --p) {
        // Counting down while inserting at the front leaves the list in rising order: index 0 is
        // the bag of holder 1, index 8 that of holder 9. Moving each holder to the first place
        // gives the child order 1, 2 and so on to 9, then 0, which keeps the main bag on top.
        open->skeletonGraphicAnother.insert(
            open->skeletonGraphicAnother.begin(),
            Bag(open->pointDads[static_cast<size_t>(p)]->gameObject(), "Bag", {300, 380}));
        open->pointDads[static_cast<size_t>(p)]->transform()->SetAsFirstSibling();
    }
    // The size equals that of BlindBagDemo on the main screen, so the bag does not seem to grow or
    // shrink when the opening screen takes over.
    open->skeletonGraphic = Bag(open->pointDads[0]->gameObject(), "Bag", {460, 560});
    // The hint with its hand, hidden once the finger is down.
    SceneObject* tut = UiFactory::AddPanel(root, "TutHand", UiPlacement::Stretch());
    UiFactory::AddLabel(tut, "Hint", UiPlacement::Center({0, 700}, {900, 120}), "HOLD TO OPEN!", 64)->color =
        kGold;
    UiFactory::AddImage(tut, "Hand", UiPlacement::Center({120, -420}, {160, 160}), "tut_hand")
        ->raycastTarget = false;
    open->objTutHand = tut;
    // The effects do not play by themselves when the screen appears; each has to be started. Only
    // the fog loops, the others are bursts that end on their own.
    auto particles = [root](const std::string& name, Color color, bool loop) {
        auto* ps = root->CreateChild(name)->AddComponent<engine::ParticleSystem>();
        ps->playOnAwake = false;
        ps->looping = loop;
        ps->duration = 1.0f;
        ps->startColor = color;
        return ps;
    };
    open->objFogStar = particles("FogStar", Color(1, 1, 0.8f, 0.6f), true);
    open->fxOpenPack = particles("FxOpenPack", Color(1, 0.9f, 0.5f, 1), false);
    // Pushed in TypeRare order, so the rarity's value is the index, as with objFxRare.
    for (int r = 0; r < kTypeRareCount; ++r)
        open->fxRarePack.push_back(particles("FxRare" + std::to_string(r), kRarity[r], false));
    auto* sound = root->AddComponent<SoundAll>();
    sound->fxSound = root->CreateChild("Sound")->AddComponent<engine::AudioSource>();
    sound->fxSound->playOnAwake = false;
    sound->fxSound->loop = true;  // the tearing loop; the burst is a one-shot
    auto& clips = engine::AudioClipLibrary::Of(root->engine());
    // The order counts, since the clips are told apart by index: 0 is the tear, 1 the burst.
    sound->audioClips = {clips.Register("bag_tear", 1.0f), clips.Get("bag_burst")};
    open->soundAll = sound;
    SceneObject* cards = UiFactory::AddPanel(root, "Cards", UiPlacement::Center({0, 0}, {10, 10}));
    open->uiGiftBlindBag = Card(cards, "GiftBlindBag");
    for (int i = 0; i < 10; ++i) {
        open->uiGiftBlindBagX10.push_back(Card(cards, "GiftBlindBag" + std::to_string(i)));
        // Targets in two rows of five, 200 apart: card 0 goes to (-400, 380), card 4 to (400,
        // 380), card 5 to (-400, 60) and card 9 to (400, 60).
        open->pointMoveGiftBlindBagX10.push_back({-400.0f + 200.0f * (i % 5), i < 5 ? 380.0f : 60.0f});
    }
    // The argument true includes inactive objects. Card leaves its cards switched off, so without
    // it they would be passed over and keep a null table.
    for (auto* gift : cards->GetComponentsInChildren<UIGiftBlindBag>(true))
        gift->dataBlindBag = &bags.dataBlindBag;
    open->btnExit = UiFactory::AddButton(root, "BtnExit", UiPlacement::Center({0, -640}, {420, 130}),
                                         "COLLECT", {}, kPink);
    open->btnExit->gameObject()->SetActive(false);
    open->uiBlindBag = &bags;
    bags.uiOpenBlindBag = open;
}

UIBlindBag* BuildMainScreen(SceneObject* canvas) {
    auto* bags = Screen<UIBlindBag>(canvas, "UIBlindBag", 5);
    // The screen holds the table as a member, and its prices, its draws and the cards' pointers
    // all go to that one object.
    bags->dataBlindBag = HubTables::BlindBag();
    SceneObject* root = bags->gameObject();
    UiFactory::AddImage(root, "Bg", UiPlacement::Stretch(), Color(0.85f, 0.78f, 0.95f, 1));
    UiFactory::AddLabel(root, "Title", UiPlacement::Center({0, 560}, {900, 140}), "BLIND BAGS", 80)->color =
        kDark;
    auto* demo = UiFactory::AddImage(root, "BlindBagDemo", UiPlacement::Center({0, 150}, {460, 560}),
                                     "blind_bag", Color(0.95f, 0.55f, 0.75f, 1));
    demo->raycastTarget = false;
    UiFactory::AddLabel(demo->gameObject(), "Mark", UiPlacement::Stretch(), "?", 280)->color =
        Color(1, 1, 1, 0.9f);
    bags->objBlindBagDemo = demo->gameObject();
    // Returns the button and stores its price label in the screen's field passed as price. The
    // label starts blank; UIBlindBag::Init writes the number from the table, so a new price needs
    // no change here.
    auto priceButton = [root](const char* name, Vector2 at, const char* caption,
                              engine::Ref<engine::Text>& price) {
        auto* btn = UiFactory::AddButton(root, name, UiPlacement::Center(at, {300, 170}), "", {}, kPink);
        UiFactory::AddLabel(btn->gameObject(), "Caption", UiPlacement::Band(1.0f, 70, -6), caption, 40);
        auto* star = UiFactory::AddImage(btn->gameObject(), "Star",
                                         UiPlacement::At({0, 0}, {30, 14}, {70, 70}), "icon_star", kGold);
        star->raycastTarget = false;
        price = UiFactory::AddLabel(btn->gameObject(), "TxtPrice",
                                    UiPlacement::At({1, 0}, {-30, 10}, {170, 80}), "", 52);
        return btn;
    };
    // The three buttons share one row: each is 300 wide and they are centred at -330, 0 and 330,
    // which leaves gaps of 30.
    bags->btnStampOpen = priceButton("BtnStampOpen", {-330, -300}, "X1", bags->txtStampBtn);
    bags->btnStampOpenX10 = priceButton("BtnStampOpenX10", {330, -300}, "X10", bags->txtStampBtnX10);
    bags->btnVideoOpen = UiFactory::AddButton(
        root, "BtnVideoOpen", UiPlacement::Center({0, -300}, {300, 170}), "", {}, Color(1, 1, 1, 1));
    // This is the button's own image, kept because UpdateButtonState swaps its sprite between the
    // free and the used look.
    bags->imgVideoOpen = bags->btnVideoOpen->gameObject()->GetComponent<engine::Image>();
    // The text is only a start value: once the free bag is used, the countdown to the reset takes
    // its place.
    bags->buttonText = UiFactory::AddLabel(bags->btnVideoOpen->gameObject(), "Text",
                                           UiPlacement::Band(0.0f, 80, 10), "X1 FREE", 42);
    bags->buttonText->color = kDark;
    auto* icon =
        UiFactory::AddImage(bags->btnVideoOpen->gameObject(), "IconVideo", UiPlacement::Band(1.0f, 70, -10),
                            "icon_video", Color(0.3f, 0.7f, 0.4f, 1));
    icon->raycastTarget = false;
    bags->objIconVideo = icon->gameObject();
    // The hand belongs to the X1 button and takes no touches, so a tap on it still reaches the
    // button. UIBlindBag::Init decides whether it is shown.
    auto* hand = UiFactory::AddImage(bags->btnStampOpen->gameObject(), "TutHand",
                                     UiPlacement::Center({60, 120}, {120, 120}), "tut_hand");
    hand->raycastTarget = false;
    hand->gameObject()->SetActive(false);
    bags->objTutHand = hand->gameObject();
    return bags;
}

}  // namespace

// Only the main screen is registered with the controller; the opening screen is reached through
// its uiOpenBlindBag.
void Build(SceneObject* canvas, Pelican::UI::UiController& ui) {
    UIBlindBag* bags = BuildMainScreen(canvas);
    BuildOpenBlindBag(canvas, *bags);
    ui.UIBlindBag = bags;
}

}  // namespace TobiRK::Minigame::BlindBag::BlindBagScreensBuilder
