/*
 * Builds the hub's screens, wires them to the running game and registers the hub's pooled effect
 * and popup templates. BuildHubScreens creates the screens under one canvas and leaves pointers to
 * parts on the UiController. RunHubSetUp later reads those pointers to initialise managers, fill
 * the game list and connect purchases and touches, so the building has to come first. The
 * templates are only stored as functions by name and create their objects when asked for.
 */
#include "hub/HubScreens.h"

#include <optional>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/PopupDialogCanvas.h"
#include "core/ui/SaveNoticeRelay.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "core/utilities/input/InputHandler.h"
#include "core/utilities/menu/ScrollerController.h"
#include "core/utilities/scene/AutoDestructor.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/blindbag/BlindBagScreensBuilder.h"
#include "hub/blindbag/UIBlindBag.h"
#include "hub/chooser/TileRowCell.h"
#include "hub/currency/CurrencyManager.h"
#include "hub/data/HubTables.h"
#include "hub/decor/DecorManager.h"
#include "hub/decor/DecorRoomBuilder.h"
#include "hub/decor/DecorScreensBuilder.h"
#include "hub/decor/DecorTutorialManager.h"
#include "hub/decor/InteractManager.h"
#include "hub/legacy/LegacyScreensBuilder.h"
#include "hub/level/LevelRewardPopupBuilder.h"
#include "hub/navigation/LockNoticeCard.h"
#include "hub/navigation/NavBarButton.h"
#include "hub/navigation/NavigationBar.h"
#include "hub/navigation/TapEffect.h"
#include "hub/profile/ProfileScreenBuilder.h"
#include "hub/top/TopBarBuilder.h"
#include "hub/top/UiTop.h"
#include "hub/ui/HubPopupsBuilder.h"
#include "hub/ui/HubScreenKit.h"
#include "hub/ui/MinigameLayering.h"
#include "hub/ui/PopupRateGame.h"
#include "hub/ui/WaitingCanvas.h"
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
using namespace HubScreenKit;

// ---------------------------------------------------------------- navigation bar

NavBarButton* TabButton(SceneObject* bar, const char* name, const char* label, float x) {
    // The tab hangs from the bar's bottom centre and x shifts it sideways. At -340, 0 and 340 with
    // a width of 320, neighbouring tabs are 20 apart.
    SceneObject* o = UiFactory::AddPanel(bar, name, UiPlacement::At({0.5f, 0}, {x, 20}, {320, 200}));
    auto* tab = o->AddComponent<NavBarButton>();
    // A nearly clear button over the whole tab takes the taps. The images and labels added after
    // it have raycasts off, so they do not block it.
    tab->button = UiFactory::AddButton(o, "Button", UiPlacement::Stretch(), "", {}, Color(1, 1, 1, 0.01f));
    tab->imgInteract =
        UiFactory::AddImage(o, "ImgInteract", UiPlacement::At({0.5f, 0}, {0, 0}, {300, 150}), "tab_normal");
    tab->imgInteract->raycastTarget = false;
    // Both labels carry the same text in different sizes and fill the same area, so only one of
    // them should be active at a time.
    tab->activeObject = UiFactory::AddLabel(o, "Active", UiPlacement::Stretch(), label, 42)->gameObject();
    tab->inactiveObject = UiFactory::AddLabel(o, "Inactive", UiPlacement::Stretch(), label, 52)->gameObject();
    // In a 320 x 200 tab the lock's centre lies at (265, 145): its 70 x 70 box ends 20 inside the
    // top right corner. The name label's offset of (-105, -45) from there gives (160, 100), the
    // middle of the tab.
    tab->lockObject =
        UiFactory::AddImage(o, "Lock", UiPlacement::At({1, 1}, {-20, -20}, {70, 70}), "icon_lock")
            ->gameObject();
    tab->lockObject->GetComponent<engine::Image>()->raycastTarget = false;
    // A locked tab hides both labels: its name stays on it with the lock (placed from the lock's corner
    // onto the tab's centre).
    UiFactory::AddLabel(tab->lockObject.get(), "Name", UiPlacement::Center({-105, -45}, {300, 150}), label,
                        46)
        ->raycastTarget = false;
    // A new tab starts unlocked with its Active label showing.
    tab->inactiveObject->SetActive(false);
    tab->lockObject->SetActive(false);
    return tab;
}

void BuildNavigationBar(SceneObject* canvas, UI::UiController& ui) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "NavigationBar", 10);
    UiFactory::Place(root, UiPlacement::Stretch());
    auto* nav = root->AddComponent<NavigationBar>();
    // Entries follow the order of arrBtn below: games, home, bags. A change to one list needs the
    // same change in the other.
    nav->arrTypeMenu = {TypeMenu::LIST_LEVEL, TypeMenu::HOME_DECOR, TypeMenu::BLIND_BAG};
    // Index 0 is the normal look and index 1 the selected one.
    nav->arrSpriteBtnInteract = {engine::SpriteLibrary::Load("tab_normal"),
                                 engine::SpriteLibrary::Load("tab_selected")};
    // Holds the background, the bar and its tabs. The lock card is added to root instead, so
    // hiding this panel alone would leave the card as it is.
    SceneObject* barRoot = UiFactory::AddPanel(root, "ObjectNavBar", UiPlacement::Stretch());
    nav->objectNavBar = barRoot;
    nav->objBg = UiFactory::AddImage(barRoot, "Bg", UiPlacement::Band(0.0f, NavigationBar::kBannerHeight),
                                     Color(0.1f, 0.1f, 0.1f, 1))
                     ->gameObject();
    nav->objBg->SetActive(false);
    // LayoutBar is an empty rectangle and RealBar the visible one that carries the tabs. Both
    // start as the same band, full width and 240 high on the bottom edge.
    nav->rectTransformBar = Rect(UiFactory::AddPanel(barRoot, "LayoutBar", UiPlacement::Band(0.0f, 240.0f)));
    SceneObject* bar =
        UiFactory::AddImage(barRoot, "RealBar", UiPlacement::Band(0.0f, 240.0f), kCream)->gameObject();
    nav->rectTransformRealBar = Rect(bar);
    // The tabs must exist before the markers and hands below, which are parented to arrBtn[1]
    // (home) and arrBtn[2] (bags).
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
    // These four lie on or near the tabs, so their raycasts are turned off to let taps through to
    // the buttons. They stay hidden until something activates them.
    for (auto* o : {nav->notiStory.get(), nav->notiBlindBag.get(), nav->decorTutHand.get(),
                    nav->blindBagTutHand.get()}) {
        o->GetComponent<engine::Image>()->raycastTarget = false;
        o->SetActive(false);
    }
    // The lock card: a tap anywhere on it, the back button or another tab closes it.
    auto* card = UiFactory::AddButton(root, "CardNotiLockBlindBag", UiPlacement::Center({0, 500}, {760, 300}),
                                      "", {}, kCream);
    UiFactory::AddLabel(card->gameObject(), "Text", UiPlacement::Stretch(20),
                        "REACH LEVEL 4 TO UNLOCK BLIND BAGS!", 46);
    engine::Ref<LockNoticeCard> notice = card->gameObject()->AddComponent<LockNoticeCard>();
    // The listener holds a Ref and tests it, so a click arriving after the component is gone does
    // nothing.
    card->onClick.AddListener([notice] {
        if (notice) notice->Close();
    });
    card->gameObject()->SetActive(false);
    nav->cardNotiLockBlindBag = card->gameObject();
    // This pointer is how RunHubSetUp finds the bar when it connects purchases.
    ui.NavigationBar = nav;
}

// ---------------------------------------------------------------- challenge button

// The hub's CHALLENGE button starts the challenge sequence at the saved displayed level. It sits in the row
// above the minigame list, beside NO ADS and right of the challenge notice, and shows with the list.
void BuildChallengeButton(UI::UiController& ui) {
    // Without the list screen there is nowhere to put the button. The search by name below makes a
    // repeated set-up leave an existing button alone, along with the list padding.
    if (!ui.uiChooseLevel) return;
    SceneObject* parent = ui.uiChooseLevel->gameObject();
    if (parent->transform()->Find("BtnChallenge")) return;
    // The list's last row can scroll up clear of the tab bar from the lowest bottom edge the list takes.
    if (engine::RecyclingListView* list = ui.uiChooseLevel->enhancedScroller.get())
        list->paddingEnd =
            240.0f + NavigationBar::kBannerHeight - UIChooseLevel::kListBottomWithoutAds + 20.0f;
    // Anchor and pivot are the parent's top left corner, so the button covers x from 110 to 570
    // and its top edge is 290 below the parent's.
    auto* button =
        UiFactory::AddButton(parent, "BtnChallenge", UiPlacement::At({0, 1}, {110, -290}, {460, 150}),
                             "CHALLENGE", {}, Color(1.0f, 0.45f, 0.3f, 1));
    button->onClick.AddListener([] {
        Pelican::SoundManager::PlayClick();
        // The game manager is looked up at the moment of the click, so the listener holds no
        // pointer that could go stale.
        if (auto* gm = GameManager::Instance()) gm->StartChallenge();
    });
}

// ---------------------------------------------------------------- hub views and managers

void BuildHubViews(SceneObject* canvas, UI::UiController& ui) {
    SceneObject* managers = canvas->CreateChild("HubManagers");
    auto* currency = managers->AddComponent<CurrencyManager>();
    // The managers point at the shared tables and take no copy here, so the tables have to outlive
    // them.
    currency->dataCurrency = &HubTables::Currency();
    currency->dataPlayerLevel = &HubTables::PlayerLevel();
    // The decor and interact managers are created before the two decor builders run, because both
    // builders take them by reference.
    auto* decor = managers->AddComponent<DecorManager>();
    managers->AddComponent<DecorTutorialManager>();
    auto* interact = managers->CreateChild("RoomInteract")->AddComponent<InteractManager>();

    Quillo::Minigame::LobbyDecoration::DecorRoomBuilder::Build(*canvas->scene(), *decor, *interact);
    Quillo::Minigame::LobbyDecoration::DecorScreensBuilder::Build(canvas, *decor, *interact);

    TobiRK::Minigame::BlindBag::BlindBagScreensBuilder::Build(canvas, ui);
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
    // The dim sheet covers the whole canvas and is added before the window that the caller puts on
    // the same root.
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), kDim);
    // The root is returned still inactive. The caller fills in the popup's fields and then has to
    // activate it.
    root->AddComponent<T>();
    return root;
}

}  // namespace

// Creates the hub's views and their managers first, then the bars and popups. The controller is
// passed along for builders to store their parts on. MinigameLayering keeps its address, so the
// controller has to live as long as that component.
void BuildHubScreens(engine::SceneObject* canvas, UI::UiController& ui) {
    BuildHubViews(canvas, ui);
    TopBarBuilder::Build(canvas, ui);
    BuildNavigationBar(canvas, ui);
    ProfileScreenBuilder::Build(canvas, ui);
    LevelRewardPopupBuilder::Build(canvas, ui);
    HubPopupsBuilder::Build(canvas, ui);
    UI::LegacyScreensBuilder::Build(canvas);
    canvas->AddComponent<UI::MinigameLayering>()->ui = &ui;
}

namespace {

// The hub list's rows come from the list's data source, whose row count the game manager keeps.
void InstallHubRows(GameManager& gm, engine::RecyclingListView& list) {
    // A list that already has its data source is left alone, so running the set-up again does not
    // add a second one.
    if (list.gameObject()->GetComponent<ScrollerController>()) return;
    auto* rows = list.gameObject()->AddComponent<ScrollerController>();
    rows->myScroller = &list;
    rows->heightSize = TileRowCell::kRowHeight;
    // This is a factory in spite of its name: each call creates a row cell under the given parent.
    rows->animalCellViewPrefab = [](engine::Transform* parent) -> engine::RecyclingListCell* {
        return TileRowCell::Create(parent);
    };
    // The manager gets the data source before the check that follows, so that the check can
    // already reach the new rows.
    gm.hubScroller = rows;
    gm.CheckChangeShowLevelMusicBox();
}

}  // namespace

// Starts what BuildHubScreens created and needs a live GameManager. Without a UI controller it
// warns and stops; after that, each part that is missing only skips its own step.
void RunHubSetUp() {
    auto* gm = GameManager::Instance();
    UI::UiController* ui = UI::UiController::Current();
    if (!ui) {
        engine::Log::Warning("The hub set-up runs without a UI controller.");
        return;
    }
    if (ui->UiTop) ui->UiTop->Init();
    if (auto* interact = InteractManager::Instance()) {
        // A camera that was assigned earlier is kept. The main camera fills the gap before Init
        // runs.
        if (!interact->camera) interact->camera = engine::Camera::main(gm->engine());
        interact->Init();
    }
    if (auto* tutorial = DecorTutorialManager::Instance()) tutorial->InitializeActions();
    if (auto* decor = DecorManager::Instance()) decor->InitializeUi();
    if (ui->uiChooseLevel && ui->uiChooseLevel->enhancedScroller)
        InstallHubRows(*gm, *ui->uiChooseLevel->enhancedScroller);
    BuildChallengeButton(*ui);
    if (gm->iap && ui->NavigationBar) {
        engine::Ref<NavigationBar> nav = ui->NavigationBar;
        // The handler captures a Ref and not a plain pointer, because a purchase may complete
        // after the bar is gone. The pack is passed on as its integer value.
        gm->iap->EventPurchaseSuccess.Add([nav](IdPack pack, bool isSuccess) {
            if (nav) nav->OnPurchaseSuccess(static_cast<int>(pack), isSuccess);
        });
    }
    // Touches on the hub list's background spawn the tap effect.
    engine::Transform* backgroundT =
        ui->uiChooseLevel ? ui->uiChooseLevel->transform()->Find("Background") : nullptr;
    if (SceneObject* background = backgroundT ? backgroundT->gameObject() : nullptr) {
        // The relay's presence marks the background as done, so relay and tap effect are added
        // together and once.
        if (!background->GetComponent<Quillo::InputHandler>()) {
            auto* relay = background->AddComponent<Quillo::InputHandler>();
            auto* tap = background->AddComponent<TapEffect>();
            // The effect gets its touches through the relay on the same object. Its prefab is a
            // template name, the same constant RegisterHubTemplates uses, so the two stay matched.
            tap->inputHandler = relay;
            tap->fxTapPrefab = kTapEffectTemplate;
            tap->camera = engine::Camera::main(gm->engine());
        }
    }
    // Trouble with the saved game (set aside, restored, or not saved) is told once, from the hub's first
    // frame on, and whenever the disk stops taking writes while playing.
    if (!ui->gameObject()->GetComponent<UI::SaveNoticeRelay>())
        ui->gameObject()->AddComponent<UI::SaveNoticeRelay>();
}

// Stores one factory for each name. The lambdas capture nothing and get the engine and parent on
// each call, so they can run long after this method returns.
void RegisterHubTemplates(engine::TemplateRegistry& templates) {
    templates.Register(kTapEffectTemplate, [](engine::Engine& e, engine::Transform* parent) {
        SceneObject* fx = e.CreateObject("TapEffect", parent);
        auto* sprite = fx->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = engine::SpriteLibrary::Of(e).Get("fx_tap_circle");
        sprite->color = engine::Color(1.0f, 1.0f, 1.0f, 0.8f);
        sprite->sortingOrder = 100;
        auto* life = fx->AddComponent<Utilities::AutoDestructor>();
        life->timeDestroy = 0.4f;
        life->typeDestroy = Utilities::TypeDestroy::PutToPool;  // the next tap takes it again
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
        // Activated last, so the popup's text and close button are already set when it comes to
        // life.
        root->SetActive(true);
        return root;
    });
    templates.Register("Popup/WaitingCanvas", [](engine::Engine& e, engine::Transform* parent) {
        // Order 80 puts the waiting screen over the dialog and rating popups, which both use 70.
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
        // Index 0 is the empty star and index 1 the full one.
        popup->listSprStar = {"star_empty", "star_full"};
        for (int i = 0; i < 5; ++i) {
            // Star centres run from -320 for i = 0 to 320 for i = 4 in steps of 160. At 140 wide
            // they leave gaps of 20 and span -390 to 390, inside the 900 wide window.
            auto* star = UiFactory::AddButton(box, "Star" + std::to_string(i),
                                              UiPlacement::Center({-320.0f + 160.0f * i, 40}, {140, 140}), "",
                                              {}, kGold);
            // The two lists share their index: entry i of each belongs to the same star. The image
            // is found on the button's own object because AddButton puts its target graphic there.
            popup->listBtnStar.push_back(star);
            popup->listImgStar.push_back(star->gameObject()->GetComponent<engine::Image>());
        }
        popup->btnConfirm = UiFactory::AddButton(
            box, "BtnConfirm", UiPlacement::Center({0, -200}, {360, 120}), "RATE", {}, kPink);
        // Takes the same rectangle as the RATE button, so showing both at once would lay one over
        // the other.
        popup->btnNoThanks = UiFactory::AddButton(box, "BtnNoThanks",
                                                  UiPlacement::Center({0, -200}, {360, 120}), "NO, THANKS");
        root->SetActive(true);
        return root;
    });
}

}  // namespace Pelican
