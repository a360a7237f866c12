#include "shop/fashion/FashionSceneBuilder.h"

#include <memory>
#include <string>

#include "core/game/LevelManager.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "core/utilities/IconSetup.h"
#include "core/utilities/screen/CanvasSwitchRenderMode.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shop/fashion/AlbumHelper.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/Comment.h"
#include "shop/fashion/FashionContent.h"
#include "shop/fashion/FashionManager.h"
#include "shop/fashion/IconFlyingFx.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/SoundManagerFashion.h"
#include "shop/fashion/UIInGameFashion.h"
#include "shop/fashion/UIMainFashion.h"
#include "shop/fashion/UIUnlockItem.h"
#include "shop/fashion/lor/CommentController.h"
#include "shop/fashion/lor/LevelManagerLOR.h"
#include "shop/fashion/lor/ScreenTouchLOR.h"
#include "shop/fashion/lor/SkeletonAnimManager.h"
#include "shop/fashion/lor/TouchSparkle.h"
#include "shop/fashion/lor/UIAlbum.h"
#include "shop/fashion/lor/UIButtonTap.h"
#include "shop/fashion/lor/UICharacterInfo.h"
#include "shop/fashion/lor/UIInGameLOR.h"
#include "shop/fashion/lor/UIInGameLORParts.h"
#include "shop/fashion/lor/UIItemOptionLOR.h"
#include "shop/fashion/lor/UIItemPet.h"
#include "shop/fashion/lor/UIItemPhaseLOR.h"
#include "shop/fashion/lor/UILobbyLOR.h"
#include "shop/fashion/lor/UIMatchMakingLOR.h"
#include "shop/fashion/lor/UIPicturingLOR.h"
#include "shop/fashion/lor/UIReviewLOR.h"
#include "shop/fashion/lor/UISpecialBundle.h"
#include "shop/fashion/lor/UITransition.h"
#include "shop/fashion/lor/UIVersusBar.h"
#include "shop/fashion/wardrobe/WardrobeSceneBuilder.h"

namespace Pelican {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using namespace LeftOrRight;

const Color kPink{0.98f, 0.55f, 0.72f, 1};
const Color kPurple{0.42f, 0.28f, 0.62f, 1};
const Color kGold{0.98f, 0.8f, 0.25f, 1};
const Color kRoom{0.95f, 0.88f, 0.92f, 1};
const Color kStage{0.2f, 0.14f, 0.3f, 1};

struct Built {
    LevelManagerLOR* lor = nullptr;
    FashionManager* manager = nullptr;
    UIMainFashion* main = nullptr;
    UILobbyLOR* lobby = nullptr;
    UIMatchMakingLOR* matchmaking = nullptr;
    UIInGameLOR* choice = nullptr;
    UISpecialBundle* bundle = nullptr;
    UIReviewLOR* review = nullptr;
    UIPicturingLOR* photo = nullptr;
    UIAlbum* album = nullptr;
    UITransition* curtain = nullptr;
    IconFlyingFx* fx = nullptr;
    UIUnlockItem* unlock = nullptr;
    UIGameWin* win = nullptr;
};

// A screen root filling the canvas, closed until shown.
template <typename T>
T* Screen(SceneObject* canvas, const std::string& name) {
    SceneObject* root = UiFactory::AddPanel(canvas, name);
    root->SetActive(false);
    return root->AddComponent<T>();
}

engine::Button* Btn(SceneObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                    const std::string& label, Color color = kGold) {
    auto* b = UiFactory::AddButton(parent, name, UiPlacement::Center(pos, size), label, {}, color);
    if (auto* text = b->gameObject()->GetComponentInChildren<engine::Text>(true)) text->setFontSize(48);
    return b;
}

// A dress-up character drawn on the canvas, loading as told when it is first shown.
CharacterManager* Character(SceneObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                            LoadSkinType load, bool loadGender) {
    SceneObject* object = UiFactory::AddPanel(parent, name, UiPlacement::Center(pos, size));
    object->SetActive(false);
    CharacterManager* c = FashionContent::AddCharacter(object, true);
    c->loadSkinType = load;
    c->isLoadGenderOnEnable = loadGender;
    if (!loadGender) {
        c->gender = Gender::Female;
        c->skinChanger->Init();
    }
    object->SetActive(true);
    return c;
}

UICharacterInfo* Card(SceneObject* parent, const std::string& name, Vector2 pos, bool withCharacter) {
    SceneObject* card =
        UiFactory::AddImage(parent, name, UiPlacement::Center(pos, {420, 640}), kPurple)->gameObject();
    auto* info = card->AddComponent<UICharacterInfo>();
    info->txtName =
        UiFactory::AddLabel(card, "TxtName", UiPlacement::At({0.5f, 0.0f}, {0, 50}, {400, 80}), "", 48);
    info->isUsingImage = !withCharacter;
    info->imgAvatar = UiFactory::AddImage(card, "Avatar", UiPlacement::Center({0, 60}, {260, 260}), "");
    info->characterMask =
        UiFactory::AddPanel(card, "CharacterMask", UiPlacement::Center({0, 60}, {380, 500}));
    if (withCharacter)
        info->character =
            Character(info->characterMask, "Character", {0, 0}, {360, 480}, LoadSkinType::None, false);
    info->OnEnable();
    return info;
}

// One line of a viewers' feed: avatar, name and comment, each inside the line.
Comment* CommentLine(SceneObject* parent) {
    SceneObject* line =
        UiFactory::AddImage(parent, "Comment", UiPlacement::Center({0, 0}, {460, 78}), Color{0, 0, 0, 0.45f})
            ->gameObject();
    auto* comment = line->AddComponent<Comment>();
    comment->avatar = UiFactory::AddImage(line, "Avatar", UiPlacement::At({0, 0.5f}, {12, 0}, {60, 60}), "");
    comment->txtName = UiFactory::AddLabel(line, "Name", UiPlacement::At({0, 0.5f}, {86, 18}, {360, 36}), "",
                                           26, engine::TextAnchor::MiddleLeft);
    comment->txtComment = UiFactory::AddLabel(line, "Text", UiPlacement::At({0, 0.5f}, {86, -18}, {364, 36}),
                                              "", 24, engine::TextAnchor::MiddleLeft);
    return comment;
}

void BuildData(engine::Scene& scene, Built& built) {
    SceneObject* root = scene.CreateObject("FashionMagic");
    auto* data = root->AddComponent<PlayerDataManagerFashion>();
    data->defaultFemaleSkin = FashionContent::MakeDefaultOutfit(Gender::Female);
    data->defaultMaleSkin = FashionContent::MakeDefaultOutfit(Gender::Male);
    data->defaultColor = {1.0f, 0.9f, 0.82f, 1};
    data->Avatars = {FashionContent::Icon("fashion_avatar_0", kPink)};

    SceneObject* soundObject = scene.CreateObject("SoundManagerFashion");
    auto* sound = soundObject->AddComponent<SoundManagerFashion>();
    auto source = [&](const char* name, bool loop) {
        auto* s = soundObject->CreateChild(name)->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        s->loop = loop;
        return s;
    };
    sound->musicAudioSource = source("Music", true);
    sound->soundAudioSource = source("Fx", false);
    sound->continueSoundAudioSource = source("FxContinue", false);
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(scene.engine());
    SoundDataFashion& d = sound->soundData;
    auto c = [&](const char* name) { return clips.Get(std::string("Fashion_") + name); };
    d.AudioClickBtn = c("Click");
    d.AudioClickBtn2 = c("Click2");
    d.AudioPick = c("Pick");
    d.AudioSwing = c("Swing");
    d.winLOR = c("WinLOR");
    d.loseLOR = c("LoseLOR");
    d.leftMaleLOR = c("LeftMale");
    d.leftFemaleLOR = c("LeftFemale");
    d.rightMaleLOR = c("RightMale");
    d.rightFemaleLOR = c("RightFemale");
    d.timerLOR = c("Timer");
    d.searchLOR = c("Search");
    d.newOptionLOR = c("NewOption");
    d.handSelectLOR = c("HandSelect");
    d.chosenLOR = c("Chosen");
    d.cameraLOR = c("Camera");
    d.lobbyMusicLOR = c("LobbyMusicLOR");
    d.AudioLobbies = {c("Lobby")};
    d.bubbleBreakLOR = {c("Bubble1"), c("Bubble2")};
    d.danceLOR = {c("Dance")};

    built.manager = root->AddComponent<FashionManager>();
    built.manager->colorSkins = FashionContent::SkinTones();

    built.lor = scene.CreateObject("LevelManagerLOR")->AddComponent<LevelManagerLOR>();
    built.lor->dataLevelLeftOrRights = FashionContent::MakeLevels();
    built.lor->bundleDatas = FashionContent::MakeBundles();
    built.lor->petDatas = FashionContent::MakePets();
}

void BuildMain(SceneObject* canvas, Built& built) {
    auto* main = Screen<UIMainFashion>(canvas, "UIMainFashion");
    SceneObject* root = main->gameObject();
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -230}, {900, 120}), "FASHION MAGIC",
                        84);
    main->characterManager = Character(root, "Character", {0, 150}, {520, 900}, LoadSkinType::Equipped, true);
    UiFactory::AddLabel(root, "GenderLabel", UiPlacement::At({0.0f, 1.0f}, {170, -380}, {260, 60}), "GIRL",
                        44);
    main->toggleGender = UiFactory::AddToggle(root, "ToggleGender",
                                              UiPlacement::At({0.0f, 1.0f}, {170, -460}, {110, 110}), true);
    main->btnShopFurniture = Btn(root, "BtnShopFurniture", {400, 380}, {220, 150}, "ROOM", kPink);
    main->btnAlbum = Btn(root, "BtnAlbum", {400, 200}, {220, 150}, "ALBUM", kPink);
    built.main = main;
}

void BuildLobby(SceneObject* canvas, Built& built) {
    auto* lobby = Screen<UILobbyLOR>(canvas, "UILobbyLOR");
    SceneObject* root = lobby->gameObject();
    UiFactory::Place(root, UiPlacement::At({0.5f, 0.0f}, {0, 330}, {1000, 300}));
    lobby->btnDressUp = Btn(root, "BtnDressUp", {-250, 0}, {440, 190}, "DRESS UP", kPink);
    lobby->btnBattle = Btn(root, "BtnBattle", {250, 0}, {440, 190}, "BATTLE", kGold);
    lobby->objTutDressUp =
        UiFactory::AddLabel(root, "TutDressUp", UiPlacement::Center({-250, 150}, {300, 70}), "TAP!", 52)
            ->gameObject();
    lobby->objTutBattle =
        UiFactory::AddLabel(root, "TutBattle", UiPlacement::Center({250, 150}, {300, 70}), "TAP!", 52)
            ->gameObject();
    lobby->mainFashion = built.main;
    built.lobby = lobby;
}

// An entrance of a matchmaking view: the object comes from the given local position (or scale) to where it
// stands; playing it backwards sends it away again.
engine::TweenAnimation* Entrance(SceneObject* object, engine::TweenAnimationType type, engine::Vector3 from,
                                 engine::Ease ease) {
    auto* anim = object->AddComponent<engine::TweenAnimation>();
    anim->animationType = type;
    anim->isFrom = true;
    anim->autoPlay = false;
    anim->endValueV3 = from;
    anim->duration = 0.4f;
    anim->easeType = ease;
    return anim;
}

engine::TweenAnimation* SlideIn(SceneObject* object, float dx) {
    engine::Vector3 at = object->transform()->localPosition();
    return Entrance(object, engine::TweenAnimationType::LocalMove, {at.x + dx, at.y, at.z},
                    engine::Ease::OutBack);
}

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
    start->SetActive(false);
    mm->findMatchContent = {find};
    mm->startMatchContent = {start};
    mm->findMatchAnims = {SlideIn(mm->playerInfoFindMatch->gameObject(), -800),
                          SlideIn(mm->opponentInfoFindMatch->gameObject(), 800)};
    mm->startMatchAnims = {
        SlideIn(mm->playerInfoStartMatch->gameObject(), -800),
        SlideIn(mm->opponentInfoStartMatch->gameObject(), 800),
        Entrance(versus, engine::TweenAnimationType::Scale, {0, 0, 0}, engine::Ease::OutBack)};
    mm->btnStart = Btn(root, "BtnStart", {0, -500}, {460, 190}, "START");
    built.matchmaking = mm;
}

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
    choice->frontCharacter->defaultSkin = FashionContent::MakeDefaultOutfit(Gender::Female);

    SceneObject* track = UiFactory::AddImage(root, "PhaseTrack",
                                             UiPlacement::At({0.5f, 1.0f}, {0, -250}, {1000, 150}), kPurple)
                             ->gameObject();
    for (int i = 0; i < 6; ++i) {
        SceneObject* cell =
            UiFactory::AddImage(track, "Phase" + std::to_string(i + 1),
                                UiPlacement::Center({-400.0f + 160.0f * i, 0}, {130, 130}), Color::white())
                ->gameObject();
        auto* item = cell->AddComponent<UIItemPhaseLOR>();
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
        item->ChangeState(UIItemPhaseLOR::ItemState::Normal);
        choice->items.push_back(item);
        choice->spritesIconNormal.push_back(
            FashionContent::Icon("lor_phase_icon_" + std::to_string(i), kPink));
        choice->spritesIconDress.push_back(
            FashionContent::Icon("lor_phase_dress_" + std::to_string(i), kPurple));
        choice->spritesIconNormal.back()->size = {70, 70};
        choice->spritesIconDress.back()->size = {70, 70};
    }

    choice->btnLeft = UIInGameLORParts::Bubble(root, true);
    choice->btnRight = UIInGameLORParts::Bubble(root, false);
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
    engine::Ref<UIMainFashion> main(built.main);
    engine::Ref<UILobbyLOR> lobby(built.lobby);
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

void BuildBundle(SceneObject* canvas, Built& built) {
    auto* bundle = Screen<UISpecialBundle>(canvas, "UISpecialBundle");
    SceneObject* root = bundle->gameObject();
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), Color{0, 0, 0, 0.7f});
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 0}, {900, 1300}), kPurple)->gameObject();
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -80}, {800, 110}), "SPECIAL BUNDLE",
                        72);
    bundle->character = Character(panel, "Character", {0, 60}, {440, 760}, LoadSkinType::None, false);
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

void BuildReview(SceneObject* canvas, Built& built) {
    auto* review = Screen<UIReviewLOR>(canvas, "UIReviewLOR");
    SceneObject* root = review->gameObject();
    review->imgBg = UiFactory::AddImage(root, "Bg", UiPlacement::Stretch(), kStage)->gameObject();
    review->lights =
        UiFactory::AddImage(root, "Lights", UiPlacement::At({0.5f, 1.0f}, {0, -200}, {1080, 200}),
                            Color{1, 1, 0.7f, 0.3f})
            ->gameObject();
    review->centerPos = UiFactory::AddPanel(root, "Center", UiPlacement::Center({0, 100}, {10, 10}))
                            ->GetComponent<engine::RectTransform>();
    for (int side = 0; side < 2; ++side) {
        bool player = side == 0;
        SceneObject* content =
            UiFactory::AddPanel(root, player ? "PlayerContent" : "OpponentContent",
                                UiPlacement::Center({player ? -260.0f : 260.0f, 100}, {480, 1000}));
        UICharacterInfo* info = Card(content, "Info", {0, 380}, false);
        UiFactory::Place(info->gameObject(), UiPlacement::Center({0, 440}, {420, 110}));
        UiFactory::Place(info->txtName->gameObject(), UiPlacement::Stretch());
        info->imgAvatar->gameObject()->SetActive(false);
        info->imgAvatar = nullptr;
        CharacterManager* c =
            Character(content, "Character", {0, -80}, {440, 760}, LoadSkinType::None, false);
        SceneObject* crown =
            UiFactory::AddLabel(content, "Crown", UiPlacement::Center({0, 560}, {300, 80}), "WINNER", 56)
                ->gameObject();
        SceneObject* emoji =
            UiFactory::AddLabel(content, "Emoji", UiPlacement::Center({0, -520}, {200, 70}), "<3 <3", 48)
                ->gameObject();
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
    SceneObject* wait =
        UiFactory::AddImage(root, "WaitForOpponent", UiPlacement::Center({260, 100}, {440, 400}), kPurple)
            ->gameObject();
    UiFactory::AddLabel(wait, "Label", UiPlacement::Center({0, 80}, {420, 80}), "OPPONENT IS COMING", 36);
    review->txtWaitingTimer =
        UiFactory::AddLabel(wait, "Timer", UiPlacement::Center({0, -40}, {300, 120}), "0:03", 90);
    review->waitForOpponentContent = wait;

    SceneObject* barObj =
        UiFactory::AddImage(root, "VersusBar", UiPlacement::At({0.5f, 0.0f}, {0, 520}, {800, 70}), kPink)
            ->gameObject();
    auto* bar = barObj->AddComponent<UIVersusBar>();
    engine::Image* fill = UiFactory::AddImage(barObj, "PlayerFill", UiPlacement::Stretch(), kGold);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->imgPlayerFill = fill;
    SceneObject* marker =
        UiFactory::AddPanel(barObj, "IconParent", UiPlacement::At({0, 0.5f}, {450, 0}, {10, 10}));
    bar->iconParent = marker->GetComponent<engine::RectTransform>();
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
    engine::Image* pulse = UiFactory::AddImage(tapObj, "Pulse", UiPlacement::Stretch(), kGold);
    tap->bgTxtTap = pulse->transform();
    tap->btnTap = UiFactory::AddButton(tapObj, "BtnTap", UiPlacement::Stretch(10), "TAP! TAP!", {}, kPink);
    tap->objTapTut =
        UiFactory::AddLabel(tapObj, "TapTut", UiPlacement::Center({0, 140}, {400, 70}), "TAP FAST!", 44)
            ->gameObject();
    tapObj->SetActive(false);
    review->uiButtonTap = tap;

    SceneObject* comments =
        UiFactory::AddPanel(root, "Comments", UiPlacement::At({0.0f, 0.0f}, {30, 60}, {480, 440}));
    auto* feed = comments->AddComponent<CommentController>();
    auto* layout = comments->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 6;
    layout->childForceExpandHeight = false;
    layout->childAlignment = engine::TextAnchor::LowerLeft;  // the newest line at the bottom
    feed->commentContent = comments;
    feed->avatars = {{Gender::Female, {FashionContent::Icon("viewer_f", kPink)}},
                     {Gender::Male, {FashionContent::Icon("viewer_m", kPurple)}}};
    feed->commentPrefab = CommentLine;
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

void BuildPhoto(SceneObject* canvas, Built& built) {
    auto* photo = Screen<UIPicturingLOR>(canvas, "UIPicturingLOR");
    SceneObject* root = photo->gameObject();
    photo->imgBg =
        UiFactory::AddImage(root, "Bg", UiPlacement::Stretch(), Color{0.98f, 0.93f, 0.8f, 1})->gameObject();
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -260}, {900, 120}), "PHOTO TIME!",
                        90);
    UiFactory::AddImage(root, "Frame", UiPlacement::Center({0, 100}, {640, 900}), kPurple);
    photo->character = Character(root, "Character", {0, 100}, {500, 820}, LoadSkinType::None, false);
    photo->btnCollect = Btn(root, "BtnCollect", {-230, -620}, {400, 170}, "COLLECT");
    photo->btnCollectX3 = Btn(root, "BtnCollectX3", {230, -620}, {400, 170}, "KEEP (AD)", kPink);
    engine::Ref<UIMainFashion> main(built.main);
    photo->switchMainToFemale = [main] {
        if (main) main->ChangeGender(true);
    };
    built.photo = photo;
    built.review->picturing = photo;
}

void BuildAlbum(SceneObject* canvas, Built& built) {
    auto* album = Screen<UIAlbum>(canvas, "UIAlbum");
    SceneObject* root = album->gameObject();
    UiFactory::AddImage(root, "Bg", UiPlacement::Stretch(), Color{0.9f, 0.85f, 0.95f, 1});
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -240}, {900, 120}), "ALBUM", 90);
    album->contentAlbum = UiFactory::AddPanel(root, "Content", UiPlacement::Center({0, -100}, {1000, 1400}));
    album->btnClose = Btn(root, "BtnClose", {430, 760}, {120, 120}, "X", kPink);
    album->makeItem = [](SceneObject* parent, int index) {
        int col = index % 4, row = index / 4;
        SceneObject* cell =
            UiFactory::AddImage(
                parent, "Item" + std::to_string(index),
                UiPlacement::Center({-375.0f + 250.0f * col, 560.0f - 290.0f * row}, {230, 270}),
                Color{1, 1, 1, 0.7f})
                ->gameObject();
        auto* item = cell->AddComponent<UIItemAlbum>();
        item->character = Character(cell, "Character", {0, 0}, {200, 250}, LoadSkinType::None, false);
        item->btnShowDetail =
            UiFactory::AddButton(cell, "Button", UiPlacement::Stretch(), "", {}, {1, 1, 1, 0.01f});
        return item;
    };
    auto* popup = Screen<UIPopupItemAlbumDetail>(root, "Detail");
    UiFactory::AddImage(popup->gameObject(), "Shade", UiPlacement::Stretch(), Color{0, 0, 0, 0.6f});
    SceneObject* panel =
        UiFactory::AddImage(popup->gameObject(), "Panel", UiPlacement::Center({0, 0}, {800, 1200}), kPurple)
            ->gameObject();
    popup->character = Character(panel, "Character", {0, 100}, {440, 760}, LoadSkinType::None, false);
    popup->btnRemove = Btn(panel, "BtnRemove", {-200, -480}, {340, 150}, "REMOVE", kPink);
    popup->btnEquip = Btn(panel, "BtnEquip", {200, -480}, {340, 150}, "WEAR (AD)");
    popup->btnBack = Btn(panel, "BtnBack", {330, 530}, {110, 110}, "X", kPink);
    album->detailPopup = popup;
    popup->album = album;
    popup->mainFashion = built.main;
    album->mainFashion = built.main;
    built.album = album;
    built.main->uiAlbum = album;
}

void BuildCurtainAndFx(SceneObject* canvas, Built& built) {
    // Over the screens the icons fly across.
    SceneObject* fxLayer = UiFactory::CreateSubCanvas(canvas, "FlyingIcons", 40);
    auto* fxObj = UiFactory::AddPanel(fxLayer, "IconFlyingFx");
    auto* fx = fxObj->AddComponent<IconFlyingFx>();
    fx->parentStartIcons = fxObj;
    fx->targetPosition =
        UiFactory::AddPanel(fxObj, "Target", UiPlacement::Center({0, 0}, {10, 10}))->transform();
    engine::Image* icon = UiFactory::AddImage(fxObj, "Icon0", UiPlacement::Center({0, 0}, {150, 150}), "");
    icon->raycastTarget = false;
    icon->transform()->setLocalScale({0, 0, 0});
    icon->gameObject()->SetActive(false);  // the resting layout is captured, not reset
    auto* setup = icon->gameObject()->AddComponent<Utilities::IconSetup>();
    setup->isSetOnEnable = false;
    setup->SetupPosition();
    icon->gameObject()->SetActive(true);
    auto* trail = icon->gameObject()->CreateChild("Trail")->AddComponent<engine::ParticleSystem>();
    trail->playOnAwake = false;
    trail->looping = false;
    trail->duration = 1.0f;
    trail->startColor = Color{1, 0.95f, 0.6f, 0.9f};
    trail->startLifetime = 0.6f;
    trail->startSpeed = 160.0f;
    trail->startSize = 26.0f;
    trail->emission.rateOverTime = 30.0f;
    setup->Particle = trail->gameObject();
    fx->presetIcons = {setup};
    built.fx = fx;
    built.choice->iconFlyingFx = fx;

    auto* curtain = Screen<UITransition>(canvas, "UITransition");
    SceneObject* root = curtain->gameObject();
    UiFactory::AddImage(root, "Curtain", UiPlacement::Stretch(), Color{0.6f, 0.08f, 0.18f, 1});
    UiFactory::AddLabel(root, "Label", UiPlacement::Center({0, 0}, {900, 140}), "SHOWTIME!", 100);
    auto curtainData = std::make_shared<engine::SkeletonData>("curtain");
    curtainData->AddBone("root");
    curtainData->AddAnimation("close", 0.8f);
    curtainData->AddAnimation("open", 0.8f);
    auto* graphic = root->AddComponent<engine::SkeletonGraphic>();
    graphic->skeletonDataAsset = curtainData;
    graphic->raycastTarget = false;
    auto* anim = root->AddComponent<SkeletonAnimManager>();
    anim->skeletonGraphic = graphic;
    anim->animations = {"close", "open"};
    curtain->curtainAnim = anim;
    built.curtain = curtain;
}

// The wardrobe's end-of-dressing screens: the unlock popup and the shared win screen, with the canvas switch
// it makes before the win screen.
void BuildUnlockAndWin(SceneObject* canvas, Built& built) {
    auto* unlock = Screen<UIUnlockItem>(canvas, "UIUnlockItem");
    SceneObject* root = unlock->gameObject();
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), Color{0, 0, 0, 0.7f});
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 0}, {800, 900}), kPurple)->gameObject();
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -90}, {700, 110}), "NEW ITEM!", 80);
    SceneObject* frame =
        UiFactory::AddImage(panel, "Frame", UiPlacement::Center({0, 40}, {400, 400}), kRoom)->gameObject();
    unlock->imgItem = UiFactory::AddImage(frame, "ImgItem", UiPlacement::Center({0, 0}, {320, 320}), "");
    unlock->imgItem->raycastTarget = false;
    unlock->imgItem->gameObject()->SetActive(false);
    unlock->btnClaim = Btn(panel, "BtnClaim", {0, -320}, {400, 170}, "CLAIM");
    built.unlock = unlock;

    built.win = BuildUIGameWin(canvas);
    auto* renderSwitch = canvas->AddComponent<CanvasSwitchRenderMode>();
    renderSwitch->canvas = canvas->GetComponent<engine::Canvas>();
    built.manager->uIUnlockItem = unlock;
    built.manager->UIGameWin = built.win;
    built.manager->canvasSwitchRenderMode = renderSwitch;
}

// The live-stream overlay of a fashion show: counters at the top, the viewers' comments at the left.
void BuildLivePanel(SceneObject* canvas) {
    auto* live = Screen<UIInGameFashion>(canvas, "UIInGameFashion");
    live->updateWhileShown = true;
    SceneObject* root = live->gameObject();
    SceneObject* counters =
        UiFactory::AddImage(root, "Counters", UiPlacement::At({0.5f, 1.0f}, {0, -400}, {760, 100}),
                            Color{0, 0, 0, 0.45f})
            ->gameObject();
    UiFactory::AddLabel(counters, "LiveTag", UiPlacement::At({0, 0.5f}, {20, 0}, {120, 70}), "LIVE", 44)
        ->color = Color{1.0f, 0.35f, 0.4f, 1};
    UiFactory::AddLabel(counters, "ViewsIcon", UiPlacement::At({0, 0.5f}, {150, 0}, {130, 70}), "VIEWS", 34);
    live->txtNumOfView = UiFactory::AddLabel(counters, "TxtNumOfView",
                                             UiPlacement::At({0, 0.5f}, {290, 0}, {170, 70}), "0", 44);
    UiFactory::AddLabel(counters, "ReactsIcon", UiPlacement::At({0, 0.5f}, {480, 0}, {70, 70}), "<3", 44)
        ->color = kPink;
    live->txtNumOfReact = UiFactory::AddLabel(counters, "TxtNumOfReact",
                                              UiPlacement::At({0, 0.5f}, {560, 0}, {180, 70}), "0", 44);
    SceneObject* feed =
        UiFactory::AddPanel(root, "Comments", UiPlacement::At({0.0f, 0.0f}, {40, 600}, {460, 420}));
    auto* layout = feed->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 6;
    layout->childForceExpandHeight = false;
    layout->childAlignment = engine::TextAnchor::LowerLeft;  // the newest line at the bottom
    live->commentContent = feed;
    live->avatars = {{Gender::Female, {FashionContent::Icon("viewer_f", kPink)}},
                     {Gender::Male, {FashionContent::Icon("viewer_m", kPurple)}}};
    live->commentPrefab = CommentLine;
}

// A sparkle wherever the screen is pressed, over every screen of the scene and never in the way of a tap.
void BuildTouchEffect(SceneObject* canvas) {
    engine::Engine& engine = canvas->engine();
    const std::string spark = "fashion/TouchSparkle";
    if (!engine.templates().Has(spark))
        engine.templates().Register(spark, [](engine::Engine& e, engine::Transform* parent) {
            SceneObject* o = e.CreateObject("TouchFx", parent);
            UiFactory::Place(o, UiPlacement::Center({0, 0}, {90, 90}));
            auto* image = o->AddComponent<engine::Image>();
            image->color = kGold;
            image->raycastTarget = false;
            o->AddComponent<TouchSparkle>();
            return o;
        });
    SceneObject* layer = UiFactory::CreateSubCanvas(canvas, "ScreenTouchLOR", 50);
    UiFactory::Place(layer, UiPlacement::Stretch());
    auto* touch = layer->AddComponent<ScreenTouchLOR>();
    touch->fxPrefab = spark;
    touch->fxLifeTime = 0.5f;
}

void WireBattle(Built& built) {
    built.lobby->matchMaking = built.matchmaking;
    built.matchmaking->choiceScreen = built.choice;
    engine::Ref<UILobbyLOR> lobby(built.lobby);
    engine::Ref<UIInGameLOR> choice(built.choice);
    engine::Ref<UIMatchMakingLOR> matchmaking(built.matchmaking);
    engine::Ref<UIReviewLOR> review(built.review);
    engine::Ref<UIMainFashion> main(built.main);
    engine::Ref<UITransition> curtain(built.curtain);
    ScreensLOR& s = built.lor->screens;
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
        if (!main) return;
        main->Show(on, true);
        if (on) main->SendEventStart();
        if (on && lobby && lobby->IsShow()) lobby->Show(true, true);
    };
    s.setupChoice = [choice] {
        if (choice) choice->Setup();
    };
    s.completedAllPhaseOnChoice = [choice] {
        if (choice) choice->CompletedAllPhase();
    };
    s.playCurtainInOut = [curtain](std::function<void()> action) {
        if (curtain)
            curtain->PlayCurtainInOut(std::move(action));
        else if (action)
            action();
    };
    s.setReviewBundleOutfit = [review](const DataSkinSO& bundle) {
        if (review) review->SetBundleOutfit(bundle);
    };
    built.manager->UIMainFashion = built.main;
    built.manager->UILobbyLOR = built.lobby;
    built.manager->UIAlbum = built.album;
}

}  // namespace

void FashionSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    engine.BeginActivationBatch();
    // Registers the scene with the core's game manager on its first frame.
    scene.CreateObject("LevelManager")->AddComponent<LobbyManager>();
    Built built;
    BuildData(scene, built);
    SceneObject* canvas = UiFactory::CreateCanvas(scene, "FashionCanvas", -1);
    Shop::WardrobeSceneBuilder::Room room = Shop::WardrobeSceneBuilder::BuildRoom(canvas);
    BuildMain(canvas, built);
    BuildLobby(canvas, built);
    BuildMatchmaking(canvas, built);
    BuildChoice(canvas, built);
    BuildBundle(canvas, built);
    BuildReview(canvas, built);
    BuildPhoto(canvas, built);
    BuildAlbum(canvas, built);
    BuildCurtainAndFx(canvas, built);
    BuildUnlockAndWin(canvas, built);
    BuildLivePanel(canvas);
    BuildTouchEffect(canvas);
    WireBattle(built);
    Shop::WardrobeSceneBuilder::BuildScreens(canvas, room, *built.manager, *built.main, *built.lobby);
    engine.EndActivationBatch();
}

}  // namespace Pelican
