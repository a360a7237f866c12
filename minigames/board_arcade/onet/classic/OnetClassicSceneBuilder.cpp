/*
 * Assembles the classic scene in code and wires its components to each other. The game manager
 * comes first, with its mode and grid size, then the shared Onet parts, then the timer and the
 * screen switcher on the same object, and last the bar, menu and popups that those components
 * write to. All of it happens inside one activation batch, because several components subscribe or
 * hook buttons in Awake and OnEnable through references that are filled in here. Controls go in
 * with their callbacks, or with an empty one where a component adds its own listener.
 */
#include "minigames/board_arcade/onet/classic/OnetClassicSceneBuilder.h"

#include "core/game/LevelManager.h"
#include "core/ui/BannerBand.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiRevive.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/board_arcade/onet/ExtraTime.h"
#include "minigames/board_arcade/onet/OnetSceneKit.h"
#include "minigames/board_arcade/onet/TilePathFinder.h"
#include "minigames/board_arcade/onet/UIChooseThemeOnet.h"
#include "minigames/board_arcade/onet/classic/ArrowAnimation.h"
#include "minigames/board_arcade/onet/classic/BuyItemPopup.h"
#include "minigames/board_arcade/onet/classic/GameManager.h"
#include "minigames/board_arcade/onet/classic/GameUI.h"
#include "minigames/board_arcade/onet/classic/Timer.h"
#include "minigames/board_arcade/onet/classic/UIManager.h"
#include "minigames/board_arcade/onet/classic/WinScreen.h"

namespace OnetPuzzleClassic::SamoLD {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

const Color kBarColor{0.22f, 0.18f, 0.42f, 0.96f};
const Color kButtonColor{0.98f, 0.76f, 0.2f, 1.0f};

// The offer of more time once the clock has run out, with an arrow pulsing at its confirm button; nothing
// in the classic flow opens it, so it waits hidden above the game screen.
BuyItemPopup* BuildBuyItemPopup(SceneObject* canvas, GameManager* gm, Onet::ExtraTime* extraTime,
                                Timer* timer) {
    SceneObject* root = UiFactory::AddPanel(canvas, "BuyItemPopup");
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 0}, {860, 700}), kBarColor)->gameObject();
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -110}, {760, 110}), "TIME'S UP!",
                        80);
    // Fixed text: it does not read the booster's seconds, so a change to that amount has to be
    // made here as well.
    UiFactory::AddLabel(panel, "Text", UiPlacement::Center({0, 40}, {760, 100}), "+30 SECONDS?", 56);
    // No callback is given here; the popup component receives the button below and is what handles
    // the press.
    engine::Button* confirm = UiFactory::AddButton(
        panel, "BtnConfirm", UiPlacement::Center({0, -200}, {440, 150}), "ADD TIME", {}, kButtonColor);
    engine::Image* arrow =
        UiFactory::AddImage(panel, "Arrow", UiPlacement::Center({300, -200}, {110, 110}), "arrow");
    // The arrow is decoration and must not take touches.
    arrow->raycastTarget = false;
    arrow->gameObject()->AddComponent<ArrowAnimation>();
    auto* popup = root->AddComponent<BuyItemPopup>();
    popup->gameManager = gm;
    popup->extraTime = extraTime;
    popup->timer = timer;
    popup->buyItemConfirmButton = confirm;
    // Hidden last, once the popup holds all its references.
    root->SetActive(false);
    return popup;
}

// The level-won screen over the board, hidden: the endless mode goes on to the next level by itself.
SceneObject* BuildWinScreen(SceneObject* game, GameManager* gm, Timer* timer) {
    SceneObject* root = UiFactory::AddPanel(game, "WinScreen", UiPlacement::Stretch());
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    UiFactory::AddLabel(root, "Title", UiPlacement::Center({0, 250}, {900, 160}), "LEVEL CLEAR!", 100);
    // The callback stays empty because WinScreen::Awake adds the listener. It does so only if
    // nextLevelButton is set by then, so the assignment below must come before Awake runs.
    engine::Button* next =
        UiFactory::AddButton(root, "BtnNextLevel", UiPlacement::Center({0, -150}, {560, 170}), "NEXT LEVEL",
                             {}, Color(0.3f, 0.85f, 0.4f, 1.0f));
    auto* screen = root->AddComponent<WinScreen>();
    screen->gameManager = gm;
    screen->timer = timer;
    screen->nextLevelButton = next;
    root->SetActive(false);
    return root;
}

}  // namespace

void OnetClassicSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // Opens the batch that EndActivationBatch closes at the bottom. Timer and UIManager subscribe
    // in OnEnable through gameManager and skip it when that is null, so a component enabled before
    // its wiring would miss its events. New components belong between the two calls.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* gmObj = scene.CreateObject("GameManager");
    auto* gm = gmObj->AddComponent<GameManager>();
    // Awake sets the mode too, but the kit receives the manager a few lines below, and it should
    // find the mode, grid size and grid centre already there.
    gm->mode = &Onet::OnetMode::Classic();
    // Counted as the puzzle mode counts its tiles, without the outer ring of cells, 8 x 12 leaves
    // (8 - 2) * (12 - 2) = 60 tiles.
    gm->gridWidth = 8;
    gm->gridHeight = 12;
    gm->gridCenter = scene.CreateObject("GridCenter");
    Onet::OnetSceneKit::Parts parts = Onet::OnetSceneKit::Build(scene, gm);

    auto* timer = gmObj->AddComponent<Timer>();
    timer->gameManager = gm;
    gm->timer = timer;
    // The shared booster works on this mode's clock, whose ExtraTime override refills the bar.
    parts.extraTime->timer = timer;
    auto* warning = gmObj->AddComponent<engine::AudioSource>();
    // The beep belongs to the low-time warning, so it must wait for Timer::StartShaking.
    warning->playOnAwake = false;
    warning->clip = engine::AudioClipLibrary::Of(engine).Get("Onet_Beep");
    timer->audioSource = warning;
    auto* ui = gmObj->AddComponent<UIManager>();
    ui->gameManager = gm;
    ui->startMenu = parts.chooser;
    gm->uiManager = ui;
    auto* gameUI = gmObj->AddComponent<GameUI>();
    gameUI->gameManager = gm;

    SceneObject* canvas = parts.canvas;
    SceneObject* game = parts.gameScreen;
    // UIManager files this object under its own name, and ShowGameUI asks for "Game", so the game
    // screen has to carry that name. Being on the list is also what hides it when another screen
    // is asked for.
    ui->uiElements.emplace_back(game);

    // The top bar: home, level, score, best, and the time bar with its clock.
    SceneObject* top = UiFactory::AddPanel(game, "TopBar", UiPlacement::Band(1.0f, 300.0f));
    UiFactory::AddImage(top, "Background", UiPlacement::Stretch(), kBarColor);
    // The button callbacks hold a Ref and test it, so a press after the manager is gone does
    // nothing.
    engine::Ref<UIManager> uiRef(ui);
    gm->HomeButton = UiFactory::AddButton(
        top, "BtnHome", UiPlacement::At({0.0f, 0.5f}, {120, 50}, {180, 110}), "MENU",
        [uiRef] {
            if (uiRef) uiRef->ShowMainMenu();
        },
        kButtonColor);
    gm->levelCurrentText = UiFactory::AddLabel(
        top, "Level", UiPlacement::At({0.5f, 1.0f}, {-40, -55}, {360, 70}), "Level 1", 50);
    gameUI->scoreText = UiFactory::AddLabel(
        top, "Score", UiPlacement::At({0.5f, 1.0f}, {-40, -115}, {360, 80}), "000000", 64);
    UiFactory::AddLabel(top, "BestTitle", UiPlacement::At({1.0f, 1.0f}, {-150, -60}, {260, 60}), "BEST", 40);
    gm->highestScoreInGame = UiFactory::AddLabel(
        top, "Best", UiPlacement::At({1.0f, 1.0f}, {-150, -125}, {260, 70}), "000000", 50);
    engine::Image* frame = UiFactory::AddImage(
        top, "TimeBar", UiPlacement::At({0.5f, 0.0f}, {40, 55}, {700, 44}), Color(0.1f, 0.08f, 0.2f, 1));
    engine::Image* fill =
        UiFactory::AddImage(frame->gameObject(), "Fill", UiPlacement::Stretch(4), Color(0.4f, 0.9f, 0.5f, 1));
    // With a horizontal fill the timer can shorten the bar by setting one number between 0 and 1.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->setFillAmount(1.0f);
    fill->raycastTarget = false;
    timer->image = fill;
    engine::Image* clock = UiFactory::AddImage(
        top, "Clock", UiPlacement::At({0.5f, 0.0f}, {-390, 50}, {60, 60}), Color(1.0f, 0.85f, 0.3f, 1));
    clock->raycastTarget = false;
    // The timer shakes the whole icon object, not just its image.
    timer->clockIcon = clock->gameObject();
    // Needs the score label made above, whose rectangle becomes the finder's target.
    parts.finder->targetUI = gameUI->scoreText->gameObject()->GetComponent<engine::RectTransform>();
    // A child of the game screen, so it disappears together with it.
    gameUI->WinScreen = BuildWinScreen(game, gm, timer);
    // The game screen starts hidden and comes up through ShowGameUI when play begins.
    game->SetActive(false);

    // The menu: the best score and the start control.
    SceneObject* menu = parts.menu;
    // The offset starts from the banner band's height, so the label moves up with the band if that
    // grows.
    gm->highScoreText = UiFactory::AddLabel(
        menu, "HighScore", UiPlacement::At({0.5f, 0.0f}, {0, kBannerBandHeight + 20.0f}, {560, 130}),
        "High Score\n000000", 52);
    engine::Button* play = UiFactory::AddButton(menu, "BtnPlay", UiPlacement::Center({0, -480}, {520, 170}),
                                                "PLAY", {}, Color(0.3f, 0.85f, 0.4f, 1.0f));
    // GameManager::Start adds a second listener to this button, which marks the run as started and
    // enables Continue. The listener below starts the level and swaps the screens.
    gm->StartButton = play;
    engine::Ref<GameManager> gmRef(gm);
    play->onClick.AddListener([gmRef, uiRef] {
        if (!gmRef || !uiRef) return;
        // The level is loaded before the game screen opens, so the level label is already set when
        // it appears.
        gmRef->StartNewLevel();
        uiRef->ShowGameUI();
    });

    BuildBuyItemPopup(canvas, gm, parts.extraTime, timer);
    // ShowLoseScreen gives up quietly without loseUI, so a time-out would show no result if this
    // were left out.
    gm->loseUI = Pelican::BuildUILoseHighscore(canvas);
    gm->uiRevive = Pelican::BuildUiRevive(canvas);
    engine.EndActivationBatch();
}

}  // namespace OnetPuzzleClassic::SamoLD
