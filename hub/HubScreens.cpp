#include "hub/HubScreens.h"

#include <optional>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/PopupDialogCanvas.h"
#include "core/ui/UIChooseLevel.h"
#include "core/utilities/input/InputHandler.h"
#include "core/utilities/menu/ScrollerController.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UiController.h"
#include "core/ui/UiPopupNoti.h"
#include "core/utilities/scene/AutoDestructor.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/avatar/ItemChooseAvatar.h"
#include "hub/avatar/ItemChooseFrames.h"
#include "hub/avatar/CosmeticCellBuilder.h"
#include "hub/avatar/UiChooseAvatar.h"
#include "hub/blindbag/BlindBagScreensBuilder.h"
#include "hub/blindbag/UIBlindBag.h"
#include "hub/chooser/TileRowCell.h"
#include "hub/currency/CurrencyManager.h"
#include "hub/data/HubLevelData.h"
#include "hub/data/HubTables.h"
#include "hub/decor/DecorManager.h"
#include "hub/decor/DecorRoomBuilder.h"
#include "hub/decor/DecorScreensBuilder.h"
#include "hub/decor/DecorTutorialManager.h"
#include "hub/decor/InteractManager.h"
#include "hub/level/ContentLevel.h"
#include "hub/level/ItemContentLevel.h"
#include "hub/level/ItemDisplayReward.h"
#include "hub/level/UiDisplayLevelReward.h"
#include "hub/level/UiTopExp.h"
#include "hub/level/UiTopLeftSide.h"
#include "hub/navigation/NavBarButton.h"
#include "hub/navigation/NavigationBar.h"
#include "hub/navigation/TapEffect.h"
#include "hub/profile/UIProfile.h"
#include "hub/profile/UiAvatar.h"
#include "hub/top/UiTop.h"
#include "hub/ui/MinigameLayering.h"
#include "hub/ui/PopupNoInternet.h"
#include "hub/ui/PopupRateGame.h"
#include "core/ui/UISetting.h"
#include "hub/ui/HubScreenKit.h"
#include "hub/ui/WaitingCanvas.h"
#include "hub/unlock/PopupUnlockMode.h"
#include "services/ads/IapController.h"

namespace Pelican {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using Quillo::Minigame::LobbyDecoration::CurrencyManager;
using Quillo::Minigame::LobbyDecoration::DecorManager;
using Quillo::Minigame::LobbyDecoration::DecorTutorialManager;
using Quillo::Minigame::LobbyDecoration::InteractManager;
using Quillo::Minigame::LobbyDecoration::UiTop;
namespace UL = Quillo::Minigame::UserLevel;
using namespace HubScreenKit;

// ---------------------------------------------------------------- top bar

void BuildTopBar(SceneObject* canvas, UI::UiController& ui) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "UiTop", 10);
    UiFactory::Place(root, UiPlacement::Stretch());
    auto* top = root->AddComponent<UiTop>();
    top->dataAvatars = &HubTables::Avatars();
    SceneObject* band = UiFactory::AddPanel(root, "Band", UiPlacement::Band(1.0f, 220.0f));

    // Stars with the shop button.
    SceneObject* stars =
        UiFactory::AddImage(band, "StarTop", UiPlacement::At({1, 0.5f}, {-40, 0}, {360, 120}),
                            Color(1, 1, 1, 0.85f))
            ->gameObject();
    top->starTopHolder = stars;
    top->iconStar =
        Rect(UiFactory::AddImage(stars, "IconStar", UiPlacement::At({0, 0.5f}, {10, 0}, {100, 100}),
                                 "icon_star", kGold)
                 ->gameObject());
    top->txtStarsTop =
        UiFactory::AddLabel(stars, "TxtStars", UiPlacement::Center({10, 0}, {160, 100}), "0", 56);
    top->btnShopStamp = UiFactory::AddButton(stars, "BtnShopStamp",
                                             UiPlacement::At({1, 0.5f}, {-10, 0}, {90, 90}), "+", {}, kPink);

    // Avatar with its level badge.
    SceneObject* avatar =
        UiFactory::AddPanel(band, "Avatar", UiPlacement::At({0, 0.5f}, {30, 0}, {480, 180}));
    top->objAvatar = avatar;
    top->holderBtnAva =
        Rect(UiFactory::AddPanel(avatar, "HolderBtnAva", UiPlacement::At({0, 0.5f}, {0, 0}, {170, 170})));
    SceneObject* holder = top->holderBtnAva->gameObject();
    top->btnAvatar =
        UiFactory::AddButton(holder, "BtnAvatar", UiPlacement::Stretch(), "", {}, Color(1, 1, 1, 1));
    top->bgImgAvatar =
        UiFactory::AddImage(top->btnAvatar->gameObject(), "BgAvatar", UiPlacement::Stretch(6), "");
    top->imgAvatar =
        UiFactory::AddImage(top->btnAvatar->gameObject(), "ImgAvatar", UiPlacement::Stretch(14), "");
    top->bgImgAvatar->raycastTarget = false;
    top->imgAvatar->raycastTarget = false;
    top->notiAvatar = UiFactory::AddImage(holder, "NotiAvatar", UiPlacement::At({1, 1}, {0, 0}, {44, 44}),
                                          Color(1, 0.2f, 0.2f, 1))
                          ->gameObject();
    top->fxAvaStar = holder->CreateChild("FxAvaStar")->AddComponent<engine::ParticleSystem>();
    top->fxAvaStar->playOnAwake = false;
    auto* uiAvatar = holder->AddComponent<UL::UiAvatar>();
    uiAvatar->dataAvatars = &HubTables::Avatars();
    uiAvatar->dataFrames = &HubTables::Frames();
    uiAvatar->imgAvatar = top->imgAvatar;
    uiAvatar->imgBgAvatar = top->bgImgAvatar;
    top->uiAvatar = uiAvatar;
    auto* exp = avatar->AddComponent<UL::UiTopExp>();
    exp->txtLvl = UiFactory::AddLabel(avatar, "TxtLvl", UiPlacement::At({0, 0.5f}, {190, 40}, {280, 70}),
                                      "LEVEL 1", 44, engine::TextAnchor::MiddleLeft);
    auto* fillBg = UiFactory::AddImage(avatar, "ExpBar", UiPlacement::At({0, 0.5f}, {190, -30}, {270, 40}),
                                       Color(0.3f, 0.3f, 0.3f, 0.6f));
    exp->imgExpFill = UiFactory::AddImage(fillBg->gameObject(), "ExpFill", UiPlacement::Stretch(),
                                          Color(0.4f, 0.85f, 0.4f, 1));
    exp->imgExpFill->type = engine::Image::Type::Filled;
    exp->imgExpFill->fillMethod = engine::Image::FillMethod::Horizontal;
    exp->objMax =
        UiFactory::AddLabel(fillBg->gameObject(), "Max", UiPlacement::Stretch(), "MAX", 32)->gameObject();
    top->UiTopExp = exp;

    // The full-screen blocker while an experience gain plays.
    auto* blocker =
        UiFactory::AddImage(root, "NoInteractPanel", UiPlacement::Stretch(), Color(0, 0, 0, 0.01f));
    blocker->gameObject()->SetActive(false);

    // Right side: the star panel.
    SceneObject* right =
        UiFactory::AddImage(root, "RightSide", UiPlacement::At({1, 1}, {top->pendingPosX, -300}, {420, 150}),
                            Color(1, 1, 1, 0.95f))
            ->gameObject();
    top->rightSideHolder = Rect(right);
    UiFactory::AddImage(right, "Star", UiPlacement::At({0, 0.5f}, {20, 0}, {100, 100}), "icon_star", kGold);
    top->txtStarsRightSide =
        UiFactory::AddLabel(right, "TxtStars", UiPlacement::Center({40, 0}, {240, 100}), "0", 56);
    top->txtAddedAmount = UiFactory::AddLabel(
        right, "TxtAdded", UiPlacement::Center({0, top->txtPendingPosY}, {240, 70}), "", 44);
    top->iconAddedAmount =
        UiFactory::AddImage(top->txtAddedAmount->gameObject(), "Icon",
                            UiPlacement::At({1, 0.5f}, {40, 0}, {60, 60}), "icon_star", kGold);
    for (int i = 0; i < 6; ++i) {
        auto* preset = UiFactory::AddPanel(
            root, "StarPreset" + std::to_string(i),
            UiPlacement::Center({-250.0f + 100.0f * i, 200.0f - 40.0f * (i % 3)}, {10, 10}));
        preset->transform()->setLocalEulerAngles({0, 0, -30.0f + 12.0f * i});
        top->arrPresetPos.push_back(Rect(preset));
        auto* star = UiFactory::AddImage(root, "MovingStar" + std::to_string(i),
                                         UiPlacement::Center({0, 0}, {80, 80}), "icon_star", kGold);
        star->raycastTarget = false;
        star->gameObject()->SetActive(false);
        top->arrMovingStars.push_back(Rect(star->gameObject()));
    }

    // Left side: the experience panel.
    auto* left = root->AddComponent<UL::UiTopLeftSide>();
    left->noInteractPanel = blocker->gameObject();
    SceneObject* leftPanel =
        UiFactory::AddImage(root, "LeftSide", UiPlacement::At({0, 1}, {left->pendingPosX, -300}, {460, 150}),
                            Color(1, 1, 1, 0.95f))
            ->gameObject();
    left->leftSideHolder = Rect(leftPanel);
    left->txtLevelLeft =
        UiFactory::AddLabel(leftPanel, "TxtLevel", UiPlacement::At({0, 0.5f}, {20, 0}, {100, 100}), "1", 56);
    auto* barBg = UiFactory::AddImage(leftPanel, "Bar", UiPlacement::At({0, 0.5f}, {140, 0}, {280, 44}),
                                      Color(0.3f, 0.3f, 0.3f, 0.6f));
    left->expFill =
        UiFactory::AddImage(barBg->gameObject(), "Fill", UiPlacement::Stretch(), Color(0.4f, 0.85f, 0.4f, 1));
    left->expFill->type = engine::Image::Type::Filled;
    left->expFill->fillMethod = engine::Image::FillMethod::Horizontal;
    left->iconExp = Rect(UiFactory::AddImage(barBg->gameObject(), "IconExp",
                                             UiPlacement::At({0, 0.5f}, {0, 0}, {70, 70}), "icon_exp")
                             ->gameObject());
    left->txtAddedAmount = UiFactory::AddLabel(
        leftPanel, "TxtAdded", UiPlacement::Center({0, left->txtPendingPosY}, {240, 70}), "", 44);
    left->iconAddedAmount = UiFactory::AddImage(left->txtAddedAmount->gameObject(), "Icon",
                                                UiPlacement::At({1, 0.5f}, {40, 0}, {60, 60}), "icon_exp");
    for (int i = 0; i < 5; ++i) {
        auto* preset = UiFactory::AddPanel(
            root, "ExpPreset" + std::to_string(i),
            UiPlacement::Center({-200.0f + 100.0f * i, 100.0f + 30.0f * (i % 2)}, {10, 10}));
        left->arrPresetPos.push_back(Rect(preset));
        auto* icon = UiFactory::AddImage(root, "MovingExp" + std::to_string(i),
                                         UiPlacement::Center({0, 0}, {70, 70}), "icon_exp");
        icon->raycastTarget = false;
        icon->gameObject()->SetActive(false);
        left->arrMovingExp.push_back(Rect(icon->gameObject()));
    }
    top->UiTopLeftSide = left;
    ui.UiTop = top;
}

// ---------------------------------------------------------------- navigation bar

NavBarButton* TabButton(SceneObject* bar, const char* name, const char* label, float x) {
    SceneObject* o = UiFactory::AddPanel(bar, name, UiPlacement::At({0.5f, 0}, {x, 20}, {320, 200}));
    auto* tab = o->AddComponent<NavBarButton>();
    tab->button = UiFactory::AddButton(o, "Button", UiPlacement::Stretch(), "", {}, Color(1, 1, 1, 0.01f));
    tab->imgInteract =
        UiFactory::AddImage(o, "ImgInteract", UiPlacement::At({0.5f, 0}, {0, 0}, {300, 150}), "tab_normal");
    tab->imgInteract->raycastTarget = false;
    tab->activeObject = UiFactory::AddLabel(o, "Active", UiPlacement::Stretch(), label, 42)->gameObject();
    tab->inactiveObject = UiFactory::AddLabel(o, "Inactive", UiPlacement::Stretch(), label, 52)->gameObject();
    tab->lockObject =
        UiFactory::AddImage(o, "Lock", UiPlacement::At({1, 1}, {-20, -20}, {70, 70}), "icon_lock")
            ->gameObject();
    tab->lockObject->GetComponent<engine::Image>()->raycastTarget = false;
    // A locked tab hides both labels: its name stays on it with the lock (placed from the lock's corner
    // onto the tab's centre).
    UiFactory::AddLabel(tab->lockObject.get(), "Name", UiPlacement::Center({-105, -45}, {300, 150}), label, 46)
        ->raycastTarget = false;
    tab->inactiveObject->SetActive(false);
    tab->lockObject->SetActive(false);
    return tab;
}

void BuildNavigationBar(SceneObject* canvas, UI::UiController& ui) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "NavigationBar", 10);
    UiFactory::Place(root, UiPlacement::Stretch());
    auto* nav = root->AddComponent<NavigationBar>();
    nav->arrTypeMenu = {TypeMenu::LIST_LEVEL, TypeMenu::HOME_DECOR, TypeMenu::BLIND_BAG};
    nav->arrSpriteBtnInteract = {engine::SpriteLibrary::Load("tab_normal"),
                                 engine::SpriteLibrary::Load("tab_selected")};
    SceneObject* barRoot = UiFactory::AddPanel(root, "ObjectNavBar", UiPlacement::Stretch());
    nav->objectNavBar = barRoot;
    nav->objBg = UiFactory::AddImage(barRoot, "Bg", UiPlacement::Band(0.0f, NavigationBar::kBannerHeight),
                                     Color(0.1f, 0.1f, 0.1f, 1))
                     ->gameObject();
    nav->objBg->SetActive(false);
    nav->rectTransformBar = Rect(UiFactory::AddPanel(barRoot, "LayoutBar", UiPlacement::Band(0.0f, 240.0f)));
    SceneObject* bar =
        UiFactory::AddImage(barRoot, "RealBar", UiPlacement::Band(0.0f, 240.0f), kCream)->gameObject();
    nav->rectTransformRealBar = Rect(bar);
    nav->arrBtn = {TabButton(bar, "BtnListLevel", "GAMES", -340), TabButton(bar, "BtnHomeDecor", "HOME", 0),
                   TabButton(bar, "BtnBlindBag", "BAGS", 340)};
    nav->notiStory =
        UiFactory::AddImage(nav->arrBtn[1]->gameObject(), "NotiStory",
                            UiPlacement::At({1, 1}, {-30, -10}, {44, 44}), Color(1, 0.2f, 0.2f, 1))
            ->gameObject();
    nav->notiBlindBag =
        UiFactory::AddImage(nav->arrBtn[2]->gameObject(), "NotiBlindBag",
                            UiPlacement::At({1, 1}, {-30, -10}, {44, 44}), Color(1, 0.2f, 0.2f, 1))
            ->gameObject();
    nav->decorTutHand = UiFactory::AddImage(nav->arrBtn[1]->gameObject(), "DecorTutHand",
                                            UiPlacement::Center({60, 160}, {120, 120}), "tut_hand")
                            ->gameObject();
    nav->blindBagTutHand = UiFactory::AddImage(nav->arrBtn[2]->gameObject(), "BlindBagTutHand",
                                               UiPlacement::Center({60, 160}, {120, 120}), "tut_hand")
                               ->gameObject();
    for (auto* o : {nav->notiStory.get(), nav->notiBlindBag.get(), nav->decorTutHand.get(),
                    nav->blindBagTutHand.get()}) {
        o->GetComponent<engine::Image>()->raycastTarget = false;
        o->SetActive(false);
    }
    // The lock card: a tap anywhere on it closes it.
    auto* card = UiFactory::AddButton(root, "CardNotiLockBlindBag", UiPlacement::Center({0, 500}, {760, 300}),
                                      "", {}, kCream);
    UiFactory::AddLabel(card->gameObject(), "Text", UiPlacement::Stretch(20),
                        "REACH LEVEL 4 TO UNLOCK BLIND BAGS!", 46);
    engine::Ref<SceneObject> cardObj = card->gameObject();
    card->onClick.AddListener([cardObj] {
        if (cardObj) cardObj->SetActive(false);
    });
    card->gameObject()->SetActive(false);
    nav->cardNotiLockBlindBag = card->gameObject();
    ui.NavigationBar = nav;
}

// ---------------------------------------------------------------- hub views and managers

void BuildHubViews(SceneObject* canvas, UI::UiController& ui) {
    SceneObject* managers = canvas->CreateChild("HubManagers");
    auto* currency = managers->AddComponent<CurrencyManager>();
    currency->dataCurrency = &HubTables::Currency();
    currency->dataPlayerLevel = &HubTables::PlayerLevel();
    auto* decor = managers->AddComponent<DecorManager>();
    managers->AddComponent<DecorTutorialManager>();
    auto* interact = managers->CreateChild("RoomInteract")->AddComponent<InteractManager>();

    Quillo::Minigame::LobbyDecoration::DecorRoomBuilder::Build(*canvas->scene(), *decor, *interact);
    Quillo::Minigame::LobbyDecoration::DecorScreensBuilder::Build(canvas, *decor, *interact);

    TobiRK::Minigame::BlindBag::BlindBagScreensBuilder::Build(canvas, ui);
}

// ---------------------------------------------------------------- profile and level rewards

void BuildProfile(SceneObject* canvas, UI::UiController& ui) {
    auto* screen = Screen<UiChooseAvatar>(canvas, "UiChooseAvatar", 20);
    screen->dataAvatars = &HubTables::Avatars();
    SceneObject* window = Window(screen->gameObject(), {980, 1500}, "PROFILE");
    screen->btnClose = CloseButton(window);
    const char* tabNames[] = {"PROFILE", "LEVEL"};
    for (int i = 0; i < 2; ++i) {
        auto* btn = UiFactory::AddButton(window, std::string("Tab") + tabNames[i],
                                         UiPlacement::At({0.5f, 1}, {-220.0f + 440.0f * i, -150}, {400, 100}),
                                         tabNames[i]);
        ButtonTabAvatar tab;
        tab.buttonChoose = btn;
        tab.arrVisuals = {
            UiFactory::AddImage(btn->gameObject(), "Normal", UiPlacement::Stretch(), Color(1, 1, 1, 0.2f))
                ->gameObject(),
            UiFactory::AddImage(btn->gameObject(), "Selected", UiPlacement::Stretch(),
                                Color(0.86f, 0.39f, 0.56f, 0.5f))
                ->gameObject()};
        for (auto& v : tab.arrVisuals) v->GetComponent<engine::Image>()->raycastTarget = false;
        screen->arrButtonTabs.push_back(tab);
    }
    screen->notiLevel =
        UiFactory::AddImage(screen->arrButtonTabs[1].buttonChoose->gameObject(), "NotiLevel",
                            UiPlacement::At({1, 1}, {0, 0}, {44, 44}), Color(1, 0.2f, 0.2f, 1))
            ->gameObject();

    // PROFILE content: name, avatar and the avatar and frame lists.
    SceneObject* profileContent = UiFactory::AddPanel(window, "ContentProfile", UiPlacement::Stretch(30));
    auto* profile = profileContent->AddComponent<UL::UIProfile>();
    profile->dataAvatars = &HubTables::Avatars();
    profile->dataFrames = &HubTables::Frames();
    SceneObject* face =
        UiFactory::AddPanel(profileContent, "Avatar", UiPlacement::At({0, 1}, {40, -240}, {240, 240}));
    auto* uiAvatar = face->AddComponent<UL::UiAvatar>();
    uiAvatar->dataAvatars = profile->dataAvatars;
    uiAvatar->dataFrames = profile->dataFrames;
    uiAvatar->imgBgAvatar = UiFactory::AddImage(face, "Bg", UiPlacement::Stretch(), "");
    uiAvatar->imgAvatar = UiFactory::AddImage(face, "Avatar", UiPlacement::Stretch(16), "");
    uiAvatar->imgMaskFrame = UiFactory::AddImage(face, "Mask", UiPlacement::Stretch(), "");
    uiAvatar->imgFrame = UiFactory::AddImage(face, "Frame", UiPlacement::Stretch(), "");
    profile->uiAvatar = uiAvatar;
    auto* nameBox = UiFactory::AddImage(profileContent, "InputName",
                                        UiPlacement::At({0, 1}, {320, -300}, {560, 110}), Color(1, 1, 1, 1));
    auto* field = nameBox->gameObject()->AddComponent<engine::InputField>();
    field->textComponent =
        UiFactory::AddLabel(nameBox->gameObject(), "Text", UiPlacement::Stretch(10), "", 48);
    field->targetGraphic = nameBox;
    field->characterLimit = UL::UIProfile::kNameLimit;
    profile->inputFieldName = field;
    const char* listTabs[] = {"AVATARS", "FRAMES"};
    for (int i = 0; i < 2; ++i) {
        auto* btn = UiFactory::AddButton(profileContent, std::string("Tab") + listTabs[i],
                                         UiPlacement::At({0.5f, 1}, {-220.0f + 440.0f * i, -440}, {400, 90}),
                                         listTabs[i]);
        ButtonTabAvatar tab;
        tab.buttonChoose = btn;
        profile->arrButtonTabs.push_back(tab);
    }
    SceneObject* avatarList =
        UiFactory::AddPanel(profileContent, "ListAvatars", UiPlacement::At({0.5f, 0}, {0, 20}, {900, 820}));
    SceneObject* frameList =
        UiFactory::AddPanel(profileContent, "ListFrames", UiPlacement::At({0.5f, 0}, {0, 20}, {900, 820}));
    profile->arrContents = {avatarList, frameList};
    for (int i = 0; i < 16; ++i)
        profile->arrAvatars.push_back(CosmeticCellBuilder::Build<ItemChooseAvatar>(
            avatarList, "Avatar" + std::to_string(i), {20.0f + 220.0f * (i % 4), -20.0f - 200.0f * (i / 4)},
            {190, 190}));
    for (int i = 0; i < 16; ++i)
        profile->arrFrames.push_back(CosmeticCellBuilder::Build<ItemChooseFrames>(
            frameList, "Frame" + std::to_string(i), {20.0f + 220.0f * (i % 4), -20.0f - 200.0f * (i / 4)},
            {190, 190}));
    screen->uIProfile = profile;

    // LEVEL content: the level road.
    SceneObject* levelContent = UiFactory::AddPanel(window, "ContentLevel", UiPlacement::Stretch(30));
    auto* road = levelContent->AddComponent<UL::ContentLevel>();
    road->dataPlayerLevel = &HubTables::PlayerLevel();
    engine::ScrollRect* scroll =
        UiFactory::AddScrollView(levelContent, "Scroll", UiPlacement::At({0.5f, 0}, {0, 20}, {900, 1200}),
                                 false, true, {900, 8 * 260.0f});
    road->scrollbar = scroll;
    SceneObject* content = UiFactory::ContentOf(scroll);
    for (int i = 0; i < 8; ++i) {
        SceneObject* nodeObj =
            UiFactory::AddPanel(content, "Node" + std::to_string(i),
                                UiPlacement::At({0.5f, 1}, {0, -40.0f - 260.0f * i}, {860, 240}));
        auto* node = nodeObj->AddComponent<UL::ItemContentLevel>();
        node->dataAvatar = &HubTables::Avatars();
        node->dataTexture = &HubLevelData();
        node->arrSpriteBorder = {"node_border_last", "node_border_first", "node_border"};
        node->imgNodeBorder = UiFactory::AddImage(
            nodeObj, "Border", UiPlacement::At({0, 0.5f}, {20, 0}, {130, 130}), "node_border");
        node->imgNodeYellow =
            UiFactory::AddImage(nodeObj, "Yellow", UiPlacement::At({0, 0.5f}, {35, 0}, {100, 100}), kGold)
                ->gameObject();
        node->txtLevel =
            UiFactory::AddLabel(nodeObj, "TxtLevel", UiPlacement::At({0, 0.5f}, {35, 0}, {100, 100}), "", 48);
        node->xpBar = UiFactory::AddImage(nodeObj, "XpBar", UiPlacement::At({0, 0}, {75, -120}, {24, 140}),
                                          Color(0.3f, 0.3f, 0.3f, 0.6f))
                          ->gameObject();
        node->xpFill = UiFactory::AddImage(node->xpBar.get(), "Fill", UiPlacement::Stretch(),
                                           Color(0.4f, 0.85f, 0.4f, 1));
        node->xpFill->type = engine::Image::Type::Filled;
        node->xpFill->fillMethod = engine::Image::FillMethod::Vertical;
        node->xpFill->fillOrigin = 1;
        node->barStartPoint =
            Rect(UiFactory::AddPanel(nodeObj, "BarStart", UiPlacement::At({0, 0}, {140, 0}, {4, 4})));
        node->barEndPoint =
            Rect(UiFactory::AddPanel(nodeObj, "BarEnd", UiPlacement::At({0, 0}, {140, -260}, {4, 4})));
        auto* bubble =
            UiFactory::AddImage(nodeObj, "Bubble", UiPlacement::At({0, 0}, {140, 0}, {90, 70}), kPink);
        node->currentLevelBubble = Rect(bubble->gameObject());
        node->currentLevel =
            UiFactory::AddLabel(bubble->gameObject(), "Text", UiPlacement::Stretch(), "", 40);
        node->newGameHolder =
            UiFactory::AddPanel(nodeObj, "NewGame", UiPlacement::At({0, 0.5f}, {260, 0}, {560, 220}));
        node->iconNewGame = UiFactory::AddImage(node->newGameHolder.get(), "Icon",
                                                UiPlacement::At({0, 0.5f}, {0, 0}, {180, 180}), "");
        node->txtNameGame = UiFactory::AddLabel(node->newGameHolder.get(), "Name",
                                                UiPlacement::At({0, 0.5f}, {200, 0}, {360, 200}), "", 34);
        node->newAvaHolder =
            UiFactory::AddPanel(nodeObj, "NewAvatar", UiPlacement::At({0, 0.5f}, {260, 0}, {560, 220}));
        for (int k = 0; k < 3; ++k) {
            SceneObject* slot = UiFactory::AddPanel(node->newAvaHolder.get(), "Reward" + std::to_string(k),
                                                    UiPlacement::At({0, 0.5f}, {180.0f * k, 0}, {160, 160}));
            auto* reward = slot->AddComponent<UL::ItemDisplayReward>();
            reward->imgBg = UiFactory::AddImage(slot, "Bg", UiPlacement::Stretch(), "");
            reward->imgIcon = UiFactory::AddImage(slot, "Icon", UiPlacement::Stretch(12), "");
            node->arrItemsDisplayRewards.push_back(reward);
        }
        node->unlockedObject =
            UiFactory::AddLabel(nodeObj, "Received", UiPlacement::At({1, 0.5f}, {-10, 0}, {160, 60}), "DONE",
                                34)
                ->gameObject();
        road->arrItems.push_back(node);
    }
    screen->arrContents = {profileContent, levelContent};
    screen->contentLevel = road;
    ui.UiChooseAvatar = screen;

    // The gift popup of the level-up chain.
    auto* gift = Screen<UL::UiDisplayLevelReward>(canvas, "UiDisplayLevelReward", 30);
    gift->dataAvatar = &HubTables::Avatars();
    gift->dataTexture = &HubLevelData();
    SceneObject* giftRoot = gift->gameObject();
    gift->btnTapToClose =
        UiFactory::AddButton(giftRoot, "BtnTapToClose", UiPlacement::Stretch(), "", {}, kDim);
    UiFactory::AddLabel(giftRoot, "Title", UiPlacement::Center({0, 650}, {900, 140}), "LEVEL UP!", 80);
    UiFactory::AddImage(giftRoot, "Gift", UiPlacement::Center({0, 250}, {360, 360}), "gift_box");
    gift->fxOpen = UiFactory::AddImage(giftRoot, "FxOpen", UiPlacement::Center({0, 250}, {560, 560}),
                                       Color(1, 1, 0.6f, 0.4f))
                       ->gameObject();
    gift->rewardAvatar =
        UiFactory::AddPanel(giftRoot, "RewardAvatar", UiPlacement::Center({0, -200}, {900, 260}));
    for (int k = 0; k < 3; ++k) {
        SceneObject* slot = UiFactory::AddPanel(gift->rewardAvatar.get(), "Reward" + std::to_string(k),
                                                UiPlacement::Center({-280.0f + 280.0f * k, 0}, {240, 240}));
        auto* reward = slot->AddComponent<UL::ItemDisplayReward>();
        reward->imgBg = UiFactory::AddImage(slot, "Bg", UiPlacement::Stretch(), "");
        reward->imgIcon = UiFactory::AddImage(slot, "Icon", UiPlacement::Stretch(16), "");
        gift->arrItems.push_back(reward);
    }
    gift->rewardMinigame =
        UiFactory::AddPanel(giftRoot, "RewardMinigame", UiPlacement::Center({0, -200}, {900, 420}));
    gift->iconGame =
        UiFactory::AddImage(gift->rewardMinigame.get(), "Icon", UiPlacement::Center({0, 60}, {260, 260}), "");
    gift->txtGameName = UiFactory::AddLabel(gift->rewardMinigame.get(), "Name",
                                            UiPlacement::Center({0, -150}, {900, 140}), "", 56);
    gift->objTapToClose = UiFactory::AddLabel(giftRoot, "TapToClose",
                                              UiPlacement::Center({0, -700}, {900, 100}), "TAP TO CLOSE", 48)
                              ->gameObject();
    for (auto* img : giftRoot->GetComponentsInChildren<engine::Image>(true))
        if (img->gameObject() != gift->btnTapToClose->gameObject()) img->raycastTarget = false;
    ui.UiTop->UiTopLeftSide->UiDisplayLevelReward = gift;
}

// ---------------------------------------------------------------- popups

void BuildPopups(SceneObject* canvas, UI::UiController& ui) {
    // Settings.
    auto* setting = Screen<UI::UISetting>(canvas, "UISetting", 25);
    SceneObject* window = Window(setting->gameObject(), {860, 1000}, "SETTINGS");
    engine::Ref<UI::UISetting> settingRef = setting;
    CloseButton(window)->onClick.AddListener([settingRef] {
        if (settingRef) settingRef->Close();
    });
    const char* names[] = {"MUSIC", "SOUND", "VIBRATION"};
    for (int i = 0; i < 3; ++i) {
        float y = 200.0f - 220.0f * i;
        UiFactory::AddLabel(window, std::string("Label") + names[i],
                            UiPlacement::Center({-180, y}, {400, 100}), names[i], 52,
                            engine::TextAnchor::MiddleLeft);
        auto* btn =
            UiFactory::AddButton(window, std::string("Btn") + names[i],
                                 UiPlacement::Center({220, y}, {260, 110}), "", {}, Color(1, 1, 1, 1));
        auto* label = UiFactory::AddLabel(btn->gameObject(), "Text", UiPlacement::Stretch(), "ON", 48);
        auto* image = btn->gameObject()->GetComponent<engine::Image>();
        if (i == 0) {
            setting->btnMusic = btn, setting->txtMusic = label, setting->imgMusic = image;
        } else if (i == 1) {
            setting->btnSound = btn, setting->txtSound = label, setting->imgSound = image;
        } else {
            setting->btnVibration = btn, setting->txtVibro = label, setting->imgVibro = image;
        }
    }
    setting->Setup();
    ui.uISetting = setting;

    // Mode unlock.
    auto* unlock = Screen<PopupUnlockMode>(canvas, "PopupUnlockMode", 25);
    unlock->data = &HubTables::UnlockModes();
    window = Window(unlock->gameObject(), {860, 1100}, "UNLOCK MODE");
    unlock->btnClosePopUp = CloseButton(window);
    unlock->imgIconLevel = UiFactory::AddImage(window, "Icon", UiPlacement::Center({0, 220}, {260, 260}), "");
    unlock->txtLimitLevel =
        UiFactory::AddLabel(window, "TxtLimitLevel", UiPlacement::Center({0, 20}, {700, 90}), "", 52);
    unlock->txtProgress =
        UiFactory::AddLabel(window, "TxtProgress", UiPlacement::Center({0, -80}, {700, 80}), "", 40);
    unlock->txtVideo =
        UiFactory::AddLabel(window, "TxtVideo", UiPlacement::Center({0, -180}, {700, 80}), "", 44);
    unlock->btnUnlockVideo = UiFactory::AddButton(window, "BtnUnlockVideo",
                                                  UiPlacement::Center({0, -340}, {460, 130}), "", {}, kPink);
    unlock->txtVideoBtn =
        UiFactory::AddLabel(unlock->btnUnlockVideo->gameObject(), "Text", UiPlacement::Stretch(), "", 52);
    ui.PopupUnlockMode = unlock;

    // Notice.
    SceneObject* notice = UiFactory::CreateSubCanvas(canvas, "UiPopupNoti", 40);
    UiFactory::Place(notice, UiPlacement::Stretch());
    auto* noti = notice->AddComponent<UiPopupNoti>();
    noti->group = notice->AddComponent<engine::CanvasGroup>();
    noti->group->blocksRaycasts = false;
    auto* panel = UiFactory::AddImage(notice, "Panel", UiPlacement::Center({0, noti->startY}, {900, 160}),
                                      Color(0.15f, 0.15f, 0.2f, 0.9f));
    panel->raycastTarget = false;
    noti->panel = Rect(panel->gameObject());
    noti->txtNoti = UiFactory::AddLabel(panel->gameObject(), "Text", UiPlacement::Stretch(10), "", 48);
    notice->SetActive(false);
    ui.uiPopupNoti = noti;

    // Emoji and confetti overlay.
    auto* emoji = Screen<UIInGame>(canvas, "UIEmoji", 30, true);
    emoji->isAutoSetSortingLayer = false;
    emoji->imgCamThan =
        UiFactory::AddImage(emoji->gameObject(), "ImgCamThan", UiPlacement::Center({0, 400}, {500, 300}), "");
    emoji->imgCamThan->raycastTarget = false;
    emoji->exclamation = emoji->imgCamThan->gameObject();
    emoji->exclamation->SetActive(false);
    emoji->spriteCamThan = {"emoji_wow", "emoji_cool", "emoji_great", "emoji_amazing"};
    emoji->psConfetti1 =
        emoji->gameObject()->CreateChild("Confetti1")->AddComponent<engine::ParticleSystem>();
    emoji->psConfetti2 =
        emoji->gameObject()->CreateChild("Confetti2")->AddComponent<engine::ParticleSystem>();
    for (auto* ps : {emoji->psConfetti1.get(), emoji->psConfetti2.get()}) {
        ps->playOnAwake = false;
        ps->looping = false;
        ps->duration = 1.0f;
    }
    ui.UIEmoji = emoji;

    // Offline pause: a full-screen panel over everything.
    SceneObject* offline = UiFactory::CreateSubCanvas(canvas, "PopupNoInternet", 60);
    UiFactory::Place(offline, UiPlacement::Stretch());
    SceneObject* offlinePanel =
        UiFactory::AddImage(offline, "Panel", UiPlacement::Stretch(), kDim)->gameObject();
    SceneObject* box =
        UiFactory::AddImage(offlinePanel, "Window", UiPlacement::Center({0, 0}, {860, 700}), kCream)
            ->gameObject();
    UiFactory::AddLabel(box, "Title", UiPlacement::Center({0, 200}, {800, 120}), "NO INTERNET!", 64);
    UiFactory::AddLabel(box, "Text", UiPlacement::Center({0, 40}, {800, 160}),
                        "Please check your connection.", 44);
    auto* popup = offline->AddComponent<UI::PopupNoInternet>();
    popup->panel = offlinePanel;
    popup->btnOpenSetting = UiFactory::AddButton(
        box, "BtnOpenSetting", UiPlacement::Center({0, -200}, {460, 130}), "OPEN SETTINGS", {}, kPink);
    offlinePanel->SetActive(false);
}

// A popup singleton's template: its own canvas and a message window.
template <typename T>
SceneObject* PopupTemplate(engine::Engine& e, engine::Transform* parent, const char* name, int order) {
    SceneObject* root = e.CreateObject(name, parent);
    root->SetActive(false);  // fields first, then the creation step
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->sortingOrder = order;
    root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<engine::GraphicRaycaster>();
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), kDim);
    root->AddComponent<T>();
    return root;
}

}  // namespace

void BuildHubScreens(engine::SceneObject* canvas, UI::UiController& ui) {
    BuildHubViews(canvas, ui);
    BuildTopBar(canvas, ui);
    BuildNavigationBar(canvas, ui);
    BuildProfile(canvas, ui);
    BuildPopups(canvas, ui);
    canvas->AddComponent<UI::MinigameLayering>()->ui = &ui;
}

namespace {

// The hub list's rows come from the list's data source, whose row count the game manager keeps.
void InstallHubRows(GameManager& gm, engine::RecyclingListView& list) {
    if (list.gameObject()->GetComponent<ScrollerController>()) return;
    auto* rows = list.gameObject()->AddComponent<ScrollerController>();
    rows->myScroller = &list;
    rows->heightSize = TileRowCell::kRowHeight;
    rows->animalCellViewPrefab = [](engine::Transform* parent) -> engine::RecyclingListCell* {
        return TileRowCell::Create(parent);
    };
    gm.hubScroller = rows;
    gm.CheckChangeShowLevelMusicBox();
}

}  // namespace

void RunHubSetUp() {
    auto* gm = GameManager::Instance();
    UI::UiController* ui = gm ? gm->UiController() : nullptr;
    if (!ui) {
        engine::Log::Warning("The hub set-up runs without a UI controller.");
        return;
    }
    if (ui->UiTop) ui->UiTop->Init();
    if (auto* interact = InteractManager::Instance()) {
        if (!interact->camera) interact->camera = engine::Camera::main(gm->engine());
        interact->Init();
    }
    if (auto* tutorial = DecorTutorialManager::Instance()) tutorial->InitializeActions();
    if (auto* decor = DecorManager::Instance()) decor->InitializeUi();
    if (ui->uiChooseLevel && ui->uiChooseLevel->enhancedScroller)
        InstallHubRows(*gm, *ui->uiChooseLevel->enhancedScroller);
    if (gm->iap && ui->NavigationBar) {
        engine::Ref<NavigationBar> nav = ui->NavigationBar;
        gm->iap->EventPurchaseSuccess.Add([nav](IdPack pack, bool isSuccess) {
            if (nav) nav->OnPurchaseSuccess(static_cast<int>(pack), isSuccess);
        });
    }
    // Touches on the hub list's background spawn the tap effect.
    engine::Transform* backgroundT =
        ui->uiChooseLevel ? ui->uiChooseLevel->transform()->Find("Background") : nullptr;
    if (SceneObject* background = backgroundT ? backgroundT->gameObject() : nullptr) {
        if (!background->GetComponent<Quillo::InputHandler>()) {
            auto* relay = background->AddComponent<Quillo::InputHandler>();
            auto* tap = background->AddComponent<TapEffect>();
            tap->inputHandler = relay;
            tap->fxTapPrefab = kTapEffectTemplate;
            tap->camera = engine::Camera::main(gm->engine());
        }
    }
    // Trouble with the saved game (set aside, or nothing can be saved) is told once, when the hub is up.
    if (std::optional<std::string> notice = gm->engine().prefs().TakeNotice()) {
        engine::Log::Warning("notice: " + *notice);
        if (UI::PopupDialogCanvas* dialog = UI::PopupDialogCanvas::Instance()) dialog->Show(*notice);
    }
}

void RegisterHubTemplates(engine::TemplateRegistry& templates) {
    templates.Register(kTapEffectTemplate, [](engine::Engine& e, engine::Transform* parent) {
        SceneObject* fx = e.CreateObject("TapEffect", parent);
        auto* sprite = fx->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = engine::SpriteLibrary::Of(e).Get("fx_tap_circle");
        sprite->color = engine::Color(1.0f, 1.0f, 1.0f, 0.8f);
        sprite->sortingOrder = 100;
        auto* life = fx->AddComponent<Utilities::AutoDestructor>();
        life->timeDestroy = 0.4f;
        life->typeDestroy = Utilities::TypeDestroy::Disable;
        return fx;
    });
    templates.Register("Popup/PopupDialogCanvas", [](engine::Engine& e, engine::Transform* parent) {
        SceneObject* root = PopupTemplate<UI::PopupDialogCanvas>(e, parent, "PopupDialogCanvas", 70);
        auto* popup = root->GetComponent<UI::PopupDialogCanvas>();
        SceneObject* box =
            UiFactory::AddImage(root, "Window", UiPlacement::Center({0, 0}, {800, 420}), kCream)
                ->gameObject();
        popup->text = UiFactory::AddLabel(box, "Text", UiPlacement::Center({0, 60}, {740, 160}), "", 56);
        popup->btnClose = UiFactory::AddButton(box, "BtnClose", UiPlacement::Center({0, -120}, {300, 110}),
                                               "OK", {}, kPink);
        root->SetActive(true);
        return root;
    });
    templates.Register("Popup/WaitingCanvas", [](engine::Engine& e, engine::Transform* parent) {
        SceneObject* root = PopupTemplate<UI::WaitingCanvas>(e, parent, "WaitingCanvas", 80);
        UiFactory::AddLabel(root, "Text", UiPlacement::Center({0, 0}, {800, 120}), "PLEASE WAIT...", 56);
        root->SetActive(true);
        return root;
    });
    templates.Register("Popup/PopupRateGame", [](engine::Engine& e, engine::Transform* parent) {
        SceneObject* root = PopupTemplate<UI::PopupRateGame>(e, parent, "PopupRateGame", 70);
        auto* popup = root->GetComponent<UI::PopupRateGame>();
        SceneObject* box =
            UiFactory::AddImage(root, "Window", UiPlacement::Center({0, 0}, {900, 700}), kCream)
                ->gameObject();
        UiFactory::AddLabel(box, "Title", UiPlacement::Center({0, 230}, {800, 120}), "DO YOU LIKE THE GAME?",
                            52);
        popup->listSprStar = {"star_empty", "star_full"};
        for (int i = 0; i < 5; ++i) {
            auto* star = UiFactory::AddButton(box, "Star" + std::to_string(i),
                                              UiPlacement::Center({-320.0f + 160.0f * i, 40}, {140, 140}), "",
                                              {}, kGold);
            popup->listBtnStar.push_back(star);
            popup->listImgStar.push_back(star->gameObject()->GetComponent<engine::Image>());
        }
        popup->btnConfirm = UiFactory::AddButton(
            box, "BtnConfirm", UiPlacement::Center({0, -200}, {360, 120}), "RATE", {}, kPink);
        popup->btnNoThanks = UiFactory::AddButton(box, "BtnNoThanks",
                                                  UiPlacement::Center({0, -200}, {360, 120}), "NO, THANKS");
        root->SetActive(true);
        return root;
    });
}

}  // namespace Pelican
