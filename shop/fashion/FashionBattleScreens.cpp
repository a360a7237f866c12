/*
 * Assembles the screens of the battle mode as object trees in code and connects them. Each builder
 * creates one screen on the canvas, fills its component's fields with the widgets it makes, and
 * stores the screen in Built, where later steps find it. That fixes an order: the lobby copies the
 * main screen's pointer, the choice screen captures main and lobby, and the bundle writes itself
 * into the choice screen. WireBattle comes last, because it links the finished screens to each
 * other, to the level manager's callbacks and to the fashion manager.
 */
#include "shop/fashion/FashionBattleScreens.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/FashionContent.h"
#include "shop/fashion/FashionManager.h"
#include "shop/fashion/FashionSceneParts.h"
#include "shop/fashion/UIMainFashion.h"
#include "shop/fashion/lor/CommentController.h"
#include "shop/fashion/lor/LevelManagerLOR.h"
#include "shop/fashion/lor/UIAlbum.h"
#include "shop/fashion/lor/UIButtonTap.h"
#include "shop/fashion/lor/UICharacterInfo.h"
#include "shop/fashion/lor/UIInGameLOR.h"
#include "shop/fashion/lor/UIInGameLORParts.h"
#include "shop/fashion/lor/UIItemPhaseLOR.h"
#include "shop/fashion/lor/UILobbyLOR.h"
#include "shop/fashion/lor/UIMatchMakingLOR.h"
#include "shop/fashion/lor/UIReviewLOR.h"
#include "shop/fashion/lor/UISpecialBundle.h"
#include "shop/fashion/lor/UITransition.h"
#include "shop/fashion/lor/UIVersusBar.h"

namespace Pelican::FashionScene {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using namespace LeftOrRight;

namespace {

// An entrance of a matchmaking view: the object comes from the given local position (or scale) to where it
// stands; playing it backwards sends it away again.
engine::TweenAnimation* Entrance(SceneObject* object, engine::TweenAnimationType type, engine::Vector3 from,
                                 engine::Ease ease) {
    auto* anim = object->AddComponent<engine::TweenAnimation>();
    anim->animationType = type;
    // With isFrom set, endValueV3 below holds the starting point of the motion, and the object's
    // present state is where it ends.
    anim->isFrom = true;
    // Nothing moves at creation; the matchmaking screen gets these animations in lists and has to
    // start them itself.
    anim->autoPlay = false;
    anim->endValueV3 = from;
    anim->duration = 0.4f;
    anim->easeType = ease;
    return anim;
}

engine::TweenAnimation* SlideIn(SceneObject* object, float dx) {
    // The resting place is read now, so the object must already stand in its final position. With
    // dx = -800, an object at x = -240 enters from x = -1040, while y and z stay the same.
    engine::Vector3 at = object->transform()->localPosition();
    return Entrance(object, engine::TweenAnimationType::LocalMove, {at.x + dx, at.y, at.z},
                    engine::Ease::OutBack);
}

}  // namespace

// Needs built.main to be set beforehand, since the pointer is copied here and not looked up later.
// built.lobby is then used by BuildChoice and WireBattle.
void BuildLobby(SceneObject* canvas, Built& built) {
    auto* lobby = Screen<UILobbyLOR>(canvas, "UILobbyLOR");
    SceneObject* root = lobby->gameObject();
    UiFactory::Place(root, UiPlacement::At({0.5f, 0.0f}, {0, 330}, {1000, 300}));
    // The buttons are 440 wide and centred 250 to either side, so they cover -470 to -30 and 30 to
    // 470: a gap of 60 between them, inside the 1000 wide root.
    lobby->btnDressUp = Btn(root, "BtnDressUp", {-250, 0}, {440, 190}, "DRESS UP", kPink);
    lobby->btnBattle = Btn(root, "BtnBattle", {250, 0}, {440, 190}, "BATTLE", kGold);
    // The hint is 70 high and centred at 150, so its lower edge at 115 clears the button's upper
    // edge at 95.
    lobby->objTutDressUp =
        UiFactory::AddLabel(root, "TutDressUp", UiPlacement::Center({-250, 150}, {300, 70}), "TAP!", 52)
            ->gameObject();
    lobby->objTutBattle =
        UiFactory::AddLabel(root, "TutBattle", UiPlacement::Center({250, 150}, {300, 70}), "TAP!", 52)
            ->gameObject();
    lobby->mainFashion = built.main;
    built.lobby = lobby;
}

// Makes two panels over one background, one for the search and one for the match that was found.
// Each has its own pair of cards, so the two views can be animated and switched separately.
void BuildMatchmaking(SceneObject* canvas, Built& built) {
    auto* mm = Screen<UIMatchMakingLOR>(canvas, "UIMatchMakingLOR");
    SceneObject* root = mm->gameObject();
    mm->bgMatchMatchMaking = UiFactory::AddImage(root, "Bg", UiPlacement::Stretch(), kStage)->gameObject();
    SceneObject* find = UiFactory::AddPanel(root, "FindMatch");
    UiFactory::AddLabel(find, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -300}, {900, 120}),
                        "FINDING OPPONENT...", 64);
    mm->playerInfoFindMatch = Card(find, "PlayerCard", {-240, 150}, false);
    mm->opponentInfoFindMatch = Card(find, "OpponentCard", {240, 150}, true);
    SceneObject* start = UiFactory::AddPanel(root, "StartMatch");
    SceneObject* versus =
        UiFactory::AddLabel(start, "Versus", UiPlacement::Center({0, 150}, {200, 140}), "VS", 110)
            ->gameObject();
    mm->playerInfoStartMatch = Card(start, "PlayerCard", {-260, 150}, false);
    mm->opponentInfoStartMatch = Card(start, "OpponentCard", {260, 150}, true);
    versus->transform()->SetAsLastSibling();  // over the cards' edges
    // The screen starts in the search view. The cards of the hidden panel are already placed, so
    // their entrances can still be prepared below.
    start->SetActive(false);
    // The contents are lists of objects, so further objects can join a view by being added to its
    // list.
    mm->findMatchContent = {find};
    mm->startMatchContent = {start};
    // The player's card comes in from the left and the opponent's from the right, each 800 away
    // from its resting place.
    mm->findMatchAnims = {SlideIn(mm->playerInfoFindMatch->gameObject(), -800),
                          SlideIn(mm->opponentInfoFindMatch->gameObject(), 800)};
    // Same slides as in the search view, with the "VS" label growing from nothing to its full
    // scale between the cards.
    mm->startMatchAnims = {
        SlideIn(mm->playerInfoStartMatch->gameObject(), -800),
        SlideIn(mm->opponentInfoStartMatch->gameObject(), 800),
        Entrance(versus, engine::TweenAnimationType::Scale, {0, 0, 0}, engine::Ease::OutBack)};
    // A child of the root and not of either panel, so switching between the two views does not
    // hide it.
    mm->btnStart = Btn(root, "BtnStart", {0, -500}, {460, 190}, "START");
    built.matchmaking = mm;
}

// Builds the screen where the outfit is chosen, phase by phase. Call it after the lobby is built
// and built.main is set: both are captured here for showMain, and a pointer that is still null
// would make that callback skip the screen for good.
void BuildChoice(SceneObject* canvas, Built& built) {
    auto* choice = Screen<UIInGameLOR>(canvas, "UIInGameLOR");
    SceneObject* root = choice->gameObject();
    choice->bg = UiFactory::AddImage(root, "Bg", UiPlacement::Stretch(), kRoom);
    choice->backCharacter = Character(root, "BackCharacter", {0, 250}, {440, 800}, LoadSkinType::None, false);
    choice->itemChair =
        UiFactory::AddImage(root, "Chair", UiPlacement::Center({0, -420}, {420, 200}), kPurple);
    choice->themes = UIInGameLORParts::Themes();
    choice->frontCharacter =
        Character(root, "FrontCharacter", {0, -330}, {300, 420}, LoadSkinType::Default, false);
    // Of the two characters, only the front one is given an outfit here.
    choice->frontCharacter->defaultSkin = FashionContent::MakeDefaultOutfit(Gender::Female);

    SceneObject* track = UiFactory::AddImage(root, "PhaseTrack",
                                             UiPlacement::At({0.5f, 1.0f}, {0, -250}, {1000, 150}), kPurple)
                             ->gameObject();
    // Six cells, 160 apart, at x = -400, -240, -80, 80, 240 and 400. At 130 wide they leave gaps
    // of 30 and reach from -465 to 465, inside the 1000 wide track.
    for (int i = 0; i < 6; ++i) {
        SceneObject* cell =
            UiFactory::AddImage(track, "Phase" + std::to_string(i + 1),
                                UiPlacement::Center({-400.0f + 160.0f * i, 0}, {130, 130}), Color::white())
                ->gameObject();
        auto* item = cell->AddComponent<UIItemPhaseLOR>();
        // The cell's own image doubles as the background that shows the state.
        item->imgBackground = cell->GetComponent<engine::Image>();
        item->iconPhase = UiFactory::AddImage(cell, "Icon", UiPlacement::Center({0, 0}, {90, 90}), "");
        item->iconTick =
            UiFactory::AddLabel(cell, "Tick", UiPlacement::At({1, 0}, {-20, 20}, {60, 60}), "OK", 30)
                ->gameObject();
        item->iconStar =
            UiFactory::AddImage(cell, "Star", UiPlacement::At({1, 1}, {-15, -15}, {40, 40}), kGold)
                ->gameObject();
        item->imgBgNormal = FashionContent::Icon("lor_phase_normal", {0.85f, 0.8f, 0.9f, 1});
        item->imgBgSelect = FashionContent::Icon("lor_phase_select", kGold);
        item->imgBgDone = FashionContent::Icon("lor_phase_done", {0.55f, 0.85f, 0.5f, 1});
        // Comes after the icons and the three state backgrounds are assigned, so the first state
        // change finds them in place.
        item->ChangeState(UIItemPhaseLOR::ItemState::Normal);
        choice->items.push_back(item);
        // One entry goes into items and into each sprite list per turn, so the same index means
        // the same phase in all three. The object names count from 1 and the sprite names from 0:
        // Phase1 goes with lor_phase_icon_0.
        choice->spritesIconNormal.push_back(
            FashionContent::Icon("lor_phase_icon_" + std::to_string(i), kPink));
        choice->spritesIconDress.push_back(
            FashionContent::Icon("lor_phase_dress_" + std::to_string(i), kPurple));
        // 70 by 70 keeps the sprite inside the 90 by 90 icon image, with 10 to spare on each side.
        choice->spritesIconNormal.back()->size = {70, 70};
        choice->spritesIconDress.back()->size = {70, 70};
    }

    choice->btnLeft = UIInGameLORParts::Bubble(root, true);
    choice->btnRight = UIInGameLORParts::Bubble(root, false);
    // A holder for the button and its "AD" label, so that both can be moved or hidden as one
    // through parentBtnNewOption.
    SceneObject* newOption =
        UiFactory::AddPanel(root, "NewOption", UiPlacement::Center({0, -720}, {300, 150}));
    choice->parentBtnNewOption = newOption->transform();
    choice->btnNewOption = Btn(newOption, "BtnNewOption", {0, 0}, {300, 150}, "NEW", kPink);
    choice->iconAdNewOption =
        UiFactory::AddLabel(newOption, "Ad", UiPlacement::At({1, 1}, {-10, -10}, {90, 50}), "AD", 32)
            ->gameObject();
    choice->btnSpecialBundle = Btn(root, "BtnSpecialBundle", {380, -720}, {240, 150}, "BUNDLE");
    choice->btnHome = Btn(root, "BtnHome", {-380, -720}, {240, 150}, "HOME", kPurple);

    choice->btnSelectPet = UIInGameLORParts::Pet(root, "PetOffer", {-380, -300}, true);
    choice->iconPetAtTop = UIInGameLORParts::Pet(root, "PetSlot", {420, 560}, false);
    // The callback outlives this call, so it captures handles by value and not the caller's Built,
    // which may be gone when it runs. Each handle is tested before use.
    engine::Ref<UIMainFashion> main(built.main);
    engine::Ref<UILobbyLOR> lobby(built.lobby);
    // The order matters: the main panel is shown and told to start first, then the lobby is shown,
    // whether or not it was visible before. The showMain callback set in WireBattle differs there,
    // as it leaves a hidden lobby hidden.
    choice->showMain = [main, lobby] {
        if (main) {
            main->Show(true, true);
            main->SendEventStart();
        }
        // The mode lobby stays over the main panel.
        if (lobby) lobby->Show(true, true);
    };
    built.choice = choice;
}

// Call after BuildChoice: the last line writes through built.choice without a null test.
void BuildBundle(SceneObject* canvas, Built& built) {
    auto* bundle = Screen<UISpecialBundle>(canvas, "UISpecialBundle");
    SceneObject* root = bundle->gameObject();
    // Added before the panel, so the dark shade lies behind it and over whatever is below this
    // screen.
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), Color{0, 0, 0, 0.7f});
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 0}, {900, 1300}), kPurple)->gameObject();
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -80}, {800, 110}), "SPECIAL BUNDLE",
                        72);
    bundle->character = Character(panel, "Character", {0, 60}, {440, 760}, LoadSkinType::None, false);
    // The button has no caption of its own; the price and the word "STARS" are separate labels
    // inside it, so the amount can change alone. The price label starts empty and bundlePrice
    // holds the number.
    bundle->btnUnlockCoin = Btn(panel, "BtnUnlockCoin", {-200, -520}, {360, 160}, "");
    SceneObject* coin = bundle->btnUnlockCoin->gameObject();
    bundle->txtPrice = UiFactory::AddLabel(coin, "TxtPrice", UiPlacement::At({0, 0.5f}, {20, 0}, {170, 100}),
                                           "", 56, engine::TextAnchor::MiddleRight);
    UiFactory::AddLabel(coin, "Stars", UiPlacement::At({1, 0.5f}, {-10, 0}, {150, 100}), "STARS", 40,
                        engine::TextAnchor::MiddleLeft);
    bundle->btnUnlockVideo = Btn(panel, "BtnUnlockVideo", {200, -520}, {360, 160}, "FREE (AD)", kPink);
    bundle->btnBack = Btn(panel, "BtnBack", {380, 580}, {110, 110}, "X", kPink);
    bundle->bundlePrice = 150;
    built.bundle = bundle;
    built.choice->specialBundle = bundle;
}

// Builds the screen that compares both outfits: two sides, a waiting panel, the bar between the
// scores, the tap button, the comment feed and the result. Children are added from back to front,
// so moving a block also changes what covers what.
void BuildReview(SceneObject* canvas, Built& built) {
    auto* review = Screen<UIReviewLOR>(canvas, "UIReviewLOR");
    SceneObject* root = review->gameObject();
    review->imgBg = UiFactory::AddImage(root, "Bg", UiPlacement::Stretch(), kStage)->gameObject();
    review->lights =
        UiFactory::AddImage(root, "Lights", UiPlacement::At({0.5f, 1.0f}, {0, -200}, {1080, 200}),
                            Color{1, 1, 0.7f, 0.3f})
            ->gameObject();
    // An empty panel of 10 by 10 that only marks a position for the review code.
    review->centerPos = UiFactory::AddPanel(root, "Center", UiPlacement::Center({0, 100}, {10, 10}))
                            ->GetComponent<engine::RectTransform>();
    // Both sides go through the same steps and differ in their names, their x and the fields they
    // end up in. At 480 wide and centred on -260 and 260, they cover -500 to -20 and 20 to 500.
    for (int side = 0; side < 2; ++side) {
        bool player = side == 0;
        SceneObject* content =
            UiFactory::AddPanel(root, player ? "PlayerContent" : "OpponentContent",
                                UiPlacement::Center({player ? -260.0f : 260.0f, 100}, {480, 1000}));
        UICharacterInfo* info = Card(content, "Info", {0, 380}, false);
        // Replaces the placement Card was given above: here the card is only a name plate of 420
        // by 110, with the name stretched over all of it.
        UiFactory::Place(info->gameObject(), UiPlacement::Center({0, 440}, {420, 110}));
        UiFactory::Place(info->txtName->gameObject(), UiPlacement::Stretch());
        info->imgAvatar->gameObject()->SetActive(false);
        // Hiding the image is not enough on its own: clearing the pointer also keeps later code
        // from reaching the avatar through info.
        info->imgAvatar = nullptr;
        CharacterManager* c =
            Character(content, "Character", {0, -80}, {440, 760}, LoadSkinType::None, false);
        SceneObject* crown =
            UiFactory::AddLabel(content, "Crown", UiPlacement::Center({0, 560}, {300, 80}), "WINNER", 56)
                ->gameObject();
        SceneObject* hearts =
            UiFactory::AddLabel(content, "Emoji", UiPlacement::Center({0, -520}, {200, 70}), "<3 <3", 48)
                ->gameObject();
        // Hearts rise from under the side at the rate its share of the bar gives.
        auto* emoji = hearts->CreateChild("Particles")->AddComponent<engine::ParticleSystem>();
        emoji->startLifetime = 1.4f;
        emoji->startSpeed = 160.0f;
        emoji->startSize = 30.0f;
        emoji->startColor = kPink;
        // No hearts appear until the review raises this rate.
        emoji->emission.rateOverTime = 0.0f;
        if (player) {
            review->playerContent = content->GetComponent<engine::RectTransform>();
            review->player = c;
            review->playerInfo = info;
            review->playerCrown = crown;
            review->playerEmoji = emoji;
        } else {
            review->opponentContent = content->GetComponent<engine::RectTransform>();
            review->opponent = c;
            review->opponentInfo = info;
            review->opponentCrown = crown;
            review->opponentEmoji = emoji;
        }
    }
    // Stands at the same spot as the opponent's side and is added after it, so it covers the
    // opponent while the player waits.
    SceneObject* wait =
        UiFactory::AddImage(root, "WaitForOpponent", UiPlacement::Center({260, 100}, {440, 400}), kPurple)
            ->gameObject();
    UiFactory::AddLabel(wait, "Label", UiPlacement::Center({0, 80}, {420, 80}), "OPPONENT IS COMING", 36);
    // The initial text agrees with waitTime = 3.0f further down; change the two together.
    review->txtWaitingTimer =
        UiFactory::AddLabel(wait, "Timer", UiPlacement::Center({0, -40}, {300, 120}), "0:03", 90);
    review->waitForOpponentContent = wait;

    SceneObject* barObj =
        UiFactory::AddImage(root, "VersusBar", UiPlacement::At({0.5f, 0.0f}, {0, 520}, {800, 70}), kPink)
            ->gameObject();
    auto* bar = barObj->AddComponent<UIVersusBar>();
    // The gold fill lies over the pink bar and is cut horizontally, so the pink that stays visible
    // is the opponent's share. At a fill of 0.6, 480 of the 800 units are gold and 320 pink.
    engine::Image* fill = UiFactory::AddImage(barObj, "PlayerFill", UiPlacement::Stretch(), kGold);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->imgPlayerFill = fill;
    SceneObject* marker =
        UiFactory::AddPanel(barObj, "IconParent", UiPlacement::At({0, 0.5f}, {450, 0}, {10, 10}));
    bar->iconParent = marker->GetComponent<engine::RectTransform>();
    // The two name labels are children of the bar, so they move along with it.
    bar->iconLeft =
        UiFactory::AddLabel(barObj, "IconLeft", UiPlacement::At({0, 0.5f}, {-135, 0}, {130, 70}), "YOU", 34)
            ->transform();
    bar->iconRight =
        UiFactory::AddLabel(barObj, "IconRight", UiPlacement::At({1, 0.5f}, {135, 0}, {130, 70}), "RIVAL", 34)
            ->transform();
    review->uiVersusBar = bar;

    SceneObject* tapObj =
        UiFactory::AddPanel(root, "Tap", UiPlacement::At({0.5f, 0.0f}, {270, 240}, {420, 200}));
    auto* tap = tapObj->AddComponent<UIButtonTap>();
    // Added before the button so that it lies behind it; bgTxtTap gives the tap component this
    // image's transform to animate without moving the button.
    engine::Image* pulse = UiFactory::AddImage(tapObj, "Pulse", UiPlacement::Stretch(), kGold);
    tap->bgTxtTap = pulse->transform();
    tap->btnTap = UiFactory::AddButton(tapObj, "BtnTap", UiPlacement::Stretch(10), "TAP! TAP!", {}, kPink);
    tap->objTapTut =
        UiFactory::AddLabel(tapObj, "TapTut", UiPlacement::Center({0, 140}, {400, 70}), "TAP FAST!", 44)
            ->gameObject();
    // Starts hidden, like the comment feed below; the review has to switch both on.
    tapObj->SetActive(false);
    review->uiButtonTap = tap;

    SceneObject* comments =
        UiFactory::AddPanel(root, "Comments", UiPlacement::At({0.0f, 0.0f}, {30, 60}, {480, 440}));
    // The feed component and the layout sit on the same object, which is also the parent for new
    // lines, so every line added there is arranged by the layout.
    auto* feed = comments->AddComponent<CommentController>();
    auto* layout = comments->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 6;
    // Lines keep their own height and are not stretched to fill the panel. At 78 high with a
    // spacing of 6, five lines take 5 * 78 + 4 * 6 = 414 of the 440 available; a sixth would need
    // 498.
    layout->childForceExpandHeight = false;
    layout->childAlignment = engine::TextAnchor::LowerLeft;  // the newest line at the bottom
    feed->commentContent = comments;
    // One avatar per gender; each gender maps to a list, so more can be added without touching the
    // feed.
    feed->avatars = {{Gender::Female, {FashionContent::Icon("viewer_f", kPink)}},
                     {Gender::Male, {FashionContent::Icon("viewer_m", kPurple)}}};
    const std::string line = "fashion/ReviewComment";
    engine::Engine& engine = root->engine();
    // The registry belongs to the engine and not to this screen, so building the screen again
    // finds the name taken and keeps the first template. The function captures nothing and gets
    // engine and parent as arguments, so it stays valid after this call returns.
    if (!engine.templates().Has(line))
        engine.templates().Register(line, [](engine::Engine& e, engine::Transform* parent) {
            // Runs once for each comment line that is made from the template; the line is created
            // directly under the parent handed in.
            SceneObject* o = e.CreateObject("Comment", parent);
            UiFactory::Place(o, UiPlacement::Center({0, 0}, {460, 78}));
            o->AddComponent<engine::Image>()->color = Color{0, 0, 0, 0.45f};
            CommentLineOn(o);
            return o;
        });
    // The feed refers to the template by name, so this must be the same string that was
    // registered.
    feed->commentPrefab = line;
    comments->SetActive(false);
    review->Comments = comments;

    review->contentWinner =
        UiFactory::AddLabel(root, "Winner", UiPlacement::At({0.5f, 0.0f}, {0, 400}, {900, 130}),
                            "THE WINNER!", 96)
            ->gameObject();
    review->btnRetry = Btn(root, "BtnRetry", {0, -780}, {420, 170}, "RETRY");
    review->scoringLifeTime = 12.0f;
    review->waitTime = 3.0f;
    review->playerClickCoolDown = 1.2f;
    review->opponentClickCoolDown = {0.55f, 1.1f};
    review->totalRateOverTime = 20.0f;
    built.review = review;
}

// Run this when all screens are built. The lobby, the matchmaking screen, lor and manager are
// dereferenced at once and must not be null; the other screens are reached through tested handles.
void WireBattle(Built& built) {
    built.lobby->matchMaking = built.matchmaking;
    built.matchmaking->choiceScreen = built.choice;
    engine::Ref<UILobbyLOR> lobby(built.lobby);
    engine::Ref<UIInGameLOR> choice(built.choice);
    engine::Ref<UIMatchMakingLOR> matchmaking(built.matchmaking);
    engine::Ref<UIReviewLOR> review(built.review);
    engine::Ref<UIMainFashion> main(built.main);
    engine::Ref<UITransition> curtain(built.curtain);
    // A reference, not a copy: the assignments below have to land in the level manager's own set
    // of callbacks.
    ScreensLOR& s = built.lor->screens;
    // This callback and those after it capture a handle by value, so they do not depend on Built,
    // and they do nothing when their screen is gone.
    s.showLobby = [lobby](bool on) {
        if (lobby) lobby->Show(on, true);
    };
    s.showChoice = [choice](bool on) {
        if (choice) choice->Show(on, true);
    };
    s.showMatchmaking = [matchmaking](bool on) {
        if (matchmaking) matchmaking->Show(on, true);
    };
    s.showReview = [review](bool on) {
        if (review) review->Show(on, true);
    };
    s.showMain = [main, lobby](bool on) {
        // Without the main screen the lobby is left alone too.
        if (!main) return;
        main->Show(on, true);
        if (on) main->SendEventStart();
        // Showing main could leave it over a lobby that is already open, so that lobby is shown
        // again to stay on top. A closed lobby stays closed.
        if (on && lobby && lobby->IsShow()) lobby->Show(true, true);
    };
    s.setupChoice = [choice] {
        if (choice) choice->Setup();
    };
    s.completedAllPhaseOnChoice = [choice] {
        if (choice) choice->CompletedAllPhase();
    };
    // The action carries the change of screen, so it must run even without a curtain; in that case
    // it is called at once. It is tested first because calling an empty std::function throws.
    s.playCurtainInOut = [curtain](std::function<void()> action) {
        if (curtain)
            curtain->PlayCurtainInOut(std::move(action));
        else if (action)
            action();
    };
    s.setReviewBundleOutfit = [review](const DataSkinSO& bundle) {
        if (review) review->SetBundleOutfit(bundle);
    };
    // The manager gets plain pointers, not tested handles, so the screens have to live as long as
    // it uses them.
    built.manager->UIMainFashion = built.main;
    built.manager->UILobbyLOR = built.lobby;
    built.manager->UIAlbum = built.album;
}

}  // namespace Pelican::FashionScene
