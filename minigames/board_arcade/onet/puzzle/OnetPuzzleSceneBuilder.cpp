/*
 * Assembles the scene in one pass. It creates the manager first, has the shared kit build the
 * board parts around it, then adds the clock, score, screen switcher and GameUI components to the
 * manager's object and links them back to it. The top bar follows once the components it writes
 * into and the game screen that holds it exist. The win, lose and revive screens are built last,
 * on the same canvas.
 */
#include "minigames/board_arcade/onet/puzzle/OnetPuzzleSceneBuilder.h"

#include "core/game/GameManager.h"
#include "core/game/LevelManager.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiRevive.h"
#include "core/utilities/level/LevelControl.h"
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
#include "minigames/board_arcade/onet/puzzle/GameManager.h"
#include "minigames/board_arcade/onet/puzzle/GameUI.h"
#include "minigames/board_arcade/onet/puzzle/Score.h"
#include "minigames/board_arcade/onet/puzzle/Timer.h"
#include "minigames/board_arcade/onet/puzzle/UIManager.h"

namespace OnetPuzzle::SamoLD {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

const Color kBarColor{0.22f, 0.18f, 0.42f, 0.96f};

// Carries the half-built scene from Build to BuildTopBar. game stays null until Build copies it
// from the kit's gameScreen, so that copy has to come before the top bar is built.
struct Built {
    GameManager* gm = nullptr;
    Onet::OnetSceneKit::Parts parts;
    SceneObject* game = nullptr;
};

// The top bar: home, the level, the clock and the star bar.
void BuildTopBar(Built& b, LevelControl* level) {
    GameManager* gm = b.gm;
    SceneObject* top = UiFactory::AddPanel(b.game, "TopBar", UiPlacement::Band(1.0f, 300.0f));
    UiFactory::AddImage(top, "Background", UiPlacement::Stretch(), kBarColor);
    // The click handler runs long after this function has returned, so it captures its own copy of
    // the Ref and tests it before use.
    engine::Ref<UIManager> ui = gm->uiManager;
    engine::Button* home = UiFactory::AddButton(
        top, "BtnHome", UiPlacement::At({0.0f, 0.5f}, {120, 50}, {180, 110}), "MENU",
        [ui] {
            if (ui) ui->ShowMainMenu(true);
        },
        Color(0.98f, 0.76f, 0.2f, 1.0f));
    gm->HomeButton = home;
    level->levelText =
        UiFactory::AddLabel(top, "Level", UiPlacement::At({0.5f, 1.0f}, {0, -60}, {400, 80}), "LEVEL 1", 56);
    // The timer, the score and the manager's UI reference are used here without null checks, as is
    // the level control above, so Build must create all of them before it calls this function.
    auto* timer = gm->LevelTimer();
    timer->timerText = UiFactory::AddLabel(
        top, "Clock", UiPlacement::At({1.0f, 0.5f}, {-150, 40}, {260, 100}), "01 : 00", 56);

    auto* score = gm->score.get();
    engine::Image* frame = UiFactory::AddImage(
        top, "StarBar", UiPlacement::At({0.5f, 0.0f}, {0, 70}, {620, 50}), Color(0.1f, 0.08f, 0.2f, 1));
    engine::Image* fill =
        UiFactory::AddImage(frame->gameObject(), "Fill", UiPlacement::Stretch(4), Color(1.0f, 0.8f, 0.2f, 1));
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    // Score::Awake takes the bar's current fill as its first target, so an empty bar here keeps
    // the level from opening with stars lit.
    fill->setFillAmount(0.0f);
    fill->raycastTarget = false;
    score->scoreFillImage = fill;
    for (int i = 0; i < 3; ++i) {
        // x is the threshold's place measured from the centre of the 620-wide bar; the star is
        // anchored to the left edge, so 310 is added back. Threshold 0.45 gives x = -31 and an
        // offset of 279.
        float x = -310.0f + 620.0f * Score::kThresholds[i];
        engine::Image* star =
            UiFactory::AddImage(frame->gameObject(), "Star" + std::to_string(i + 1),
                                UiPlacement::At({0.0f, 0.5f}, {x + 310.0f, 0}, {80, 80}), "OnetStarIcon");
        star->raycastTarget = false;
        score->stars[static_cast<size_t>(i)] = star->gameObject();
    }
    b.parts.finder->targetUI = frame->gameObject()->GetComponent<engine::RectTransform>();
    gm->uiManager->topGameUI = top;
}

}  // namespace

void OnetPuzzleSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // Awake and OnEnable of the components below read references that are assigned only after
    // AddComponent, such as uiElements and gameManager. The batch therefore has to stay open until
    // the last link is made.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    Built b;
    SceneObject* gmObj = scene.CreateObject("GameManager");
    b.gm = gmObj->AddComponent<GameManager>();
    GameManager* gm = b.gm;
    gm->mode = &Onet::OnetMode::Level();
    gm->levels = AuthoredLevels();
    gm->gridCenter = scene.CreateObject("GridCenter");
    b.parts = Onet::OnetSceneKit::Build(scene, gm);

    auto* level = scene.CreateObject("LevelControl")->AddComponent<LevelControl>();
    level->LEVEL_KEY = kLevelKey;
    gm->levelControl = level;
    auto* timer = gmObj->AddComponent<Timer>();
    timer->gameManager = gm;
    gm->timer = timer;
    // The manager and the extra-time part share one clock, so there is a single remaining time to
    // add to.
    b.parts.extraTime->timer = timer;
    auto* timerBeep = gmObj->AddComponent<engine::AudioSource>();
    // The beep belongs to the last seconds and is started by Timer::StartWarning; playing on awake
    // would sound it as the scene loads.
    timerBeep->playOnAwake = false;
    timerBeep->clip = engine::AudioClipLibrary::Of(engine).Get("Onet_Beep");
    timer->audioSource = timerBeep;
    auto* score = gmObj->AddComponent<Score>();
    score->gameManager = gm;
    gm->score = score;
    auto* ui = gmObj->AddComponent<UIManager>();
    ui->gameManager = gm;
    gm->uiManager = ui;
    auto* gameUI = gmObj->AddComponent<GameUI>();
    gameUI->gameManager = gm;
    gm->gameUI = gameUI;

    SceneObject* canvas = b.parts.canvas;
    b.game = b.parts.gameScreen;
    // UIManager::Awake files this object under its name, which is how ShowScreen finds it later.
    // It is hidden below until that name is asked for.
    ui->uiElements.emplace_back(b.game);
    ui->boosterGameUI = b.parts.boosterBar;
    BuildTopBar(b, level);
    b.game->SetActive(false);

    // The start control under the theme buttons.
    SceneObject* menu = b.parts.menu;
    // The handler is left empty because UIManager::Start adds its own listener through
    // startButton.
    engine::Button* play = UiFactory::AddButton(menu, "BtnPlay", UiPlacement::Center({0, -480}, {520, 170}),
                                                "PLAY", {}, Color(0.3f, 0.85f, 0.4f, 1.0f));
    ui->startButton = play;
    ui->startMenu = b.parts.chooser;
    // A replayed level keeps the theme chosen last and skips the menu.
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    // A missing core manager counts as a fresh entry. UIManager::Start makes the same test to
    // decide whether to open the menu, so the two conditions have to change together.
    b.parts.chooser->selectFirstOnEntry = !core || core->isPlaying == 0;

    // The shared screens over everything else of the scene.
    UIGameWin* win = Pelican::BuildUIGameWin(canvas);
    gameUI->winUI = win;
    // GameUI and the level control hold the same label, made in BuildTopBar, so this line must
    // come after that call.
    gameUI->levelText = level->levelText;
    UILoseNormal* lose = Pelican::BuildUILoseNormal(canvas);
    lose->levelControl = level;
    ui->loseUI = lose;
    gm->uiRevive = Pelican::BuildUiRevive(canvas);
    engine.EndActivationBatch();
}

}  // namespace OnetPuzzle::SamoLD
