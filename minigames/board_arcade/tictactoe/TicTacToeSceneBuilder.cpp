/*
 * Assembles the scene's objects in code and connects their components through pointers and
 * callbacks. Build calls the helpers in the order their data needs: BuildBoard fills Built with
 * the game manager and the board's parts, the start menu's panel and component then go to the skin
 * popup and the difficulty menu, and the difficulty controller goes on to the top bar. Apart from
 * the start menu, the popups and the in-game panels are filled while active and then switched off.
 * Many buttons are made without a callback and just stored in a component's field; SkinPopup, for
 * one, attaches its listeners in Start.
 */
#include "minigames/board_arcade/tictactoe/TicTacToeSceneBuilder.h"

#include <memory>
#include <string>

#include "core/game/GameManager.h"
#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/board_arcade/tictactoe/AvatarInGameSetUp.h"
#include "minigames/board_arcade/tictactoe/BoardSceneBuilder.h"
#include "minigames/board_arcade/tictactoe/BoardView.h"
#include "minigames/board_arcade/tictactoe/CheckGameState.h"
#include "minigames/board_arcade/tictactoe/DifficultyController.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"
#include "minigames/board_arcade/tictactoe/GridController.h"
#include "minigames/board_arcade/tictactoe/MenuPopup.h"
#include "minigames/board_arcade/tictactoe/PlayerTurnController.h"
#include "minigames/board_arcade/tictactoe/ResultPopup.h"
#include "minigames/board_arcade/tictactoe/SizeBoardController.h"
#include "minigames/board_arcade/tictactoe/SkinChoose.h"
#include "minigames/board_arcade/tictactoe/SkinPopup.h"
#include "minigames/board_arcade/tictactoe/TargetWin.h"

namespace TicTacToe::SamoLD {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;

const Color kPanelColor{0.16f, 0.12f, 0.3f, 0.96f};
const Color kShadeColor{0.0f, 0.0f, 0.0f, 0.7f};
const Color kButtonColor{0.98f, 0.76f, 0.2f, 1.0f};
const Color kBarColor{0.25f, 0.2f, 0.45f, 1.0f};

// A sprite registered under its name with a placeholder size and colour, once.
void Sprite(engine::SpriteLibrary& library, const std::string& name, float pixels, Color color) {
    SceneKit::Sprite(library, name, {pixels, pixels}, color);
}

// A full-screen popup root: a shade that takes the touches behind it and a panel in the middle.
SceneObject* Popup(SceneObject* canvas, const std::string& name, Vector2 panelSize, SceneObject** panel) {
    // A canvas of its own, so that its shade covers the shared in-game bar too.
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, name, 0);
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), kShadeColor);
    *panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 0}, panelSize), kPanelColor)->gameObject();
    // The root is returned still active. The start menu stays that way, while the callers for the
    // other popups switch it off after filling it.
    return root;
}

// A square image centred in its parent. It ignores touches, so a symbol laid on a button leaves
// the press to that button.
engine::Image* Symbol(SceneObject* parent, const std::string& name, Vector2 position, float size,
                      const std::string& sprite) {
    engine::Image* image =
        UiFactory::AddImage(parent, name, UiPlacement::Center(position, {size, size}), sprite);
    image->raycastTarget = false;
    return image;
}

// Carries what BuildBoard makes to the helpers that run after it. Until then gm is null;
// afterwards it is the same pointer as board.gameManager.
struct Built {
    GameManager* gm = nullptr;
    BoardSceneBuilder::Parts board;
};

// Sets up the effect player and gives the game manager its sound and vibration callbacks and its
// music source. It writes through built.gm, so the board must have been built.
void BuildSound(engine::Scene& scene, Built& built) {
    engine::Engine& engine = scene.engine();
    SceneObject* obj = scene.CreateObject("SoundManager");
    auto* player = obj->AddComponent<MiniGame::HorseRacing::SoundManager>();
    auto* source = obj->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    player->audioSource = source;
    auto data = std::make_shared<MiniGame::HorseRacing::SoundData>();
    // The table is indexed by effect number, so its size is the Connect number plus one.
    // kSoundXO_Tap must not be the higher of the two, or the lookup below would run past the end.
    // Entries for other numbers stay default-constructed.
    data->sounds.resize(static_cast<size_t>(GameManager::kSoundXO_Connect) + 1);
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(engine);
    // This reference and the next point into the vector, so it must not be resized again while
    // they are in use.
    auto& tap = data->sounds[static_cast<size_t>(GameManager::kSoundXO_Tap)];
    tap.name = "XO_Tap";
    tap.sounds = {clips.Get("XO_Tap_1"), clips.Get("XO_Tap_2")};
    auto& connect = data->sounds[static_cast<size_t>(GameManager::kSoundXO_Connect)];
    connect.name = "XO_Connect";
    connect.sounds = {clips.Get("XO_Connect")};
    player->SoundData = data;

    GameManager* gm = built.gm;
    // The game manager passes effects as plain ints. The cast turns them into the player's enum,
    // so they must be the same numbers that index the table above.
    gm->playSound = [](int effect) {
        MiniGame::HorseRacing::SoundManager::PlaySound(
            static_cast<MiniGame::HorseRacing::SoundEffect>(effect));
    };
    // The callback keeps a bare pointer to the engine, so the engine must outlive the game
    // manager's copy of it.
    engine::Engine* e = &engine;
    gm->vibrate = [e](int milliseconds) { Pelican::GameManager::Vibrate(*e, milliseconds); };
    // The scene's music.
    auto* music = built.board.gameManager->gameObject()->AddComponent<engine::AudioSource>();
    music->clip = clips.Get("TicTacToe_Music");
    music->loop = true;
    // With this off the music does not start by itself; the game manager receives the source and
    // with it the control over playback.
    music->playOnAwake = false;
    gm->audioSource = music;
}

// Makes the main and the win camera and gives both to the view. The view's camera size comes from
// the grid, so this runs after BuildBoard.
void BuildCameras(engine::Scene& scene, Built& built, BoardView* view) {
    SceneObject* cam = scene.CreateObject("TicTacToeCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    // Read once, while the grid still has the smallest board it was built with. The view gets the
    // camera too, so it can be adjusted later.
    camera->orthographicSize = built.board.grid->mainCameraSize;
    camera->backgroundColor = Color(0.36f, 0.28f, 0.62f, 1.0f);
    view->mainCamera = camera;
    // The win camera frames the board at half the size for the end screens; it draws only while shown.
    SceneObject* winCam = scene.CreateObject("WinCamera");
    winCam->transform()->setPosition({0, 0, -10});
    auto* winCamera = winCam->AddComponent<engine::Camera>();
    // The viewport set below runs from 0.3 to 0.3 + 0.4 = 0.7 across the screen and from 0.76 to
    // 0.76 + 0.22 = 0.98 up it.
    winCamera->depth = 1;
    // A close-up of the final board above the end screen's panel.
    winCamera->rect = engine::Rect(0.3f, 0.76f, 0.4f, 0.22f);
    // The object starts switched off; BuildWinScreen passes it to the win screen as objCamWin.
    winCam->SetActive(false);
    view->winCamera = winCamera;
}

// Builds the bar and hands its labels to the components that own their text: the level label to
// the level control, the difficulty label to its controller and the score label to the view. All
// three must exist already, which is why Build calls this after the difficulty menu.
void BuildTopBar(SceneObject* canvas, Built& built, BoardView* view, LevelControl* level,
                 DifficultyController* difficulty) {
    GameManager* gm = built.gm;
    SceneObject* top = UiFactory::AddPanel(canvas, "InGameTopUp", UiPlacement::Band(1.0f, 420.0f));
    UiFactory::AddImage(top, "Background", UiPlacement::Stretch(), kBarColor);
    gm->inGameTopUp = top;

    auto* avatars = top->AddComponent<AvatarInGameSetUp>();
    // The sides sit inwards of the corners, where the shared in-game bar has its home and next buttons.
    SceneObject* first = UiFactory::AddPanel(top, "FirstTurn", UiPlacement::Center({-190, 30}, {200, 200}));
    avatars->fristTurnObj = first;
    // The sprite names come from the piece templates, which BuildBoard has already set to the
    // first skin of each side.
    avatars->fristTurnImage = Symbol(first, "Image", {0, 20}, 130, gm->XPrefab.sprite);
    UiFactory::AddLabel(first, "Text", UiPlacement::Band(0.0f, 50.0f, -40.0f), "You", 36)->raycastTarget =
        false;
    SceneObject* last = UiFactory::AddPanel(top, "LastTurn", UiPlacement::Center({190, 30}, {200, 200}));
    avatars->lastTurnObj = last;
    avatars->lastTurnImage = Symbol(last, "Image", {0, 20}, 130, gm->OPrefab.sprite);
    // This label is kept in the component so its text can be changed later. The "You" label on the
    // other side is not stored and stays as written.
    avatars->lastTurnText =
        UiFactory::AddLabel(last, "Text", UiPlacement::Band(0.0f, 50.0f, -40.0f), "AI", 36);

    // The checker starts with the same text as the label, because the label follows the checker's
    // text from then on.
    built.board.checker->textScore = "0 : 0";
    auto* score = UiFactory::AddLabel(top, "Score", UiPlacement::Center({0, 60}, {360, 110}), "0 : 0", 90);
    auto* difficultyText =
        UiFactory::AddLabel(top, "Difficulty", UiPlacement::Center({0, -40}, {360, 60}), "Easy", 44);
    // The label starts hidden; the controller keeps the pointer and can reach it from there.
    difficultyText->gameObject()->SetActive(false);
    difficulty->difficultyText = difficultyText;
    level->levelText =
        UiFactory::AddLabel(top, "Level", UiPlacement::At({0.5f, 1.0f}, {0, -20}, {400, 60}), "LEVEL 1", 40);

    // The win-length display sits under the score.
    SceneObject* target = built.board.targetWin->gameObject();
    // The display comes with the board's parts, so it is moved under the bar first and placed
    // second: the placement is meant relative to the new parent.
    target->transform()->SetParent(top->transform(), false);
    UiFactory::Place(target, UiPlacement::Center({0, -130}, {180, 60}));
    int i = 0;
    for (const auto& marker : built.board.targetWin->listGO) {
        if (!marker) continue;
        // Offsets from the left anchor are -120 + 150 = 30 for the first marker, then 90 and 150,
        // one kMarkerWidth apart. The counter i advances just for markers that exist, so a null
        // entry leaves no gap in the row.
        float x = -120.0f + 60.0f * static_cast<float>(i++);
        UiFactory::Place(marker.get(), UiPlacement::At({0.0f, 0.5f}, {x + 150.0f, 0}, {50, 50}));
        marker->AddComponent<engine::Image>()->color = kButtonColor;
    }
    top->SetActive(false);
    // The score label follows the win check's text.
    view->scoreText = score;
}

// The board with its background, its view (line and score) and the win check's line.
BoardView* BuildBoard(engine::Scene& scene, Built& built) {
    // The scene starts with the smallest board. The other fields of Built, and nearly everything
    // later in Build, depend on this result.
    built.board = BoardSceneBuilder::Build(scene, BoardSceneBuilder::kMinBoardSize);
    built.gm = built.board.gameManager;
    GameManager* gm = built.gm;
    // The default skins go into the templates before the top bar and the start menu are made,
    // since both read their symbols' sprite names from here.
    gm->XPrefab.sprite = TicTacToeSceneBuilder::kXSkins[0];
    gm->OPrefab.sprite = TicTacToeSceneBuilder::kOSkins[0];
    // The background is optional: when the grid has no board object, this step is skipped and the
    // rest is built as usual.
    if (SceneObject* background = built.board.grid->board.get()) {
        auto* renderer = background->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = engine::SpriteLibrary::Of(scene.engine()).Get("BoardBackground");
        // Order -1 keeps the background at the back, while the line's order of 3 below draws it
        // over the board.
        renderer->sortingOrder = -1;
    }

    auto* view = scene.CreateObject("BoardView")->AddComponent<BoardView>();
    view->grid = built.board.grid;
    view->checker = built.board.checker;
    view->targetWin = built.board.targetWin;
    auto* line = built.board.checker->gameObject()->AddComponent<engine::LineRenderer>();
    line->sortingOrder = 3;
    view->line = line;
    return view;
}

// In-game view: the buttons under the board and the first-play hand.
void BuildInGame(SceneObject* canvas, GameManager* gm) {
    SceneObject* inGame = UiFactory::AddPanel(canvas, "InGame");
    gm->inGame = inGame;
    // Undo is made without a callback and handed to the game manager as a pointer, whereas HINT
    // and MENU are bound right here.
    gm->undoButton = UiFactory::AddButton(
        inGame, "BtnUndo", UiPlacement::At({0.5f, 0.0f}, {-300, 330}, {240, 150}), "UNDO", {}, kButtonColor);
    // Both callbacks capture this Ref and test it, so a press after the game manager is gone is
    // ignored.
    engine::Ref<GameManager> gmRef(gm);
    UiFactory::AddButton(
        inGame, "BtnHint", UiPlacement::At({0.5f, 0.0f}, {0, 330}, {240, 150}), "HINT",
        [gmRef] {
            if (gmRef) gmRef->Hint();
        },
        kButtonColor);
    UiFactory::AddButton(
        inGame, "BtnHome", UiPlacement::At({0.5f, 0.0f}, {300, 330}, {240, 150}), "MENU",
        [gmRef] {
            if (gmRef) gmRef->Home();
        },
        kButtonColor);
    engine::Image* hand =
        UiFactory::AddImage(inGame, "TutTap", UiPlacement::At({0.5f, 0.0f}, {0, 560}, {120, 120}), "TutHand");
    // The hand is just a picture over the view and must let touches through to whatever lies under
    // it.
    hand->raycastTarget = false;
    gm->tutTaps.emplace_back(hand->gameObject());
    // Switching off the panel hides the buttons and the hand together; the game manager holds it
    // as inGame to show it again.
    inGame->SetActive(false);
}

// Start menu: the two modes, the board size and who moves first. Answers the menu; `panel` is its window.
MenuPopup* BuildStartMenu(SceneObject* canvas, GameManager* gm, SceneObject** panel) {
    // Popup fills this in. The pointer is passed on to the caller because BuildSkinPopup later
    // adds its SKINS button to the same window.
    SceneObject* menuPanel = nullptr;
    SceneObject* menuRoot = Popup(canvas, "MenuPopup", {900, 1400}, &menuPanel);
    *panel = menuPanel;
    auto* menu = menuRoot->AddComponent<MenuPopup>();
    gm->menuPopup = menu;
    UiFactory::AddLabel(menuPanel, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -60}, {800, 140}),
                        "TIC TAC TOE", 96);
    // Neither mode button has a callback here; MenuPopup receives them as fields.
    menu->PVP_Button = UiFactory::AddButton(menuPanel, "BtnPVP", UiPlacement::Center({0, 420}, {640, 170}),
                                            "2 PLAYERS", {}, kButtonColor);
    menu->PVE_Button = UiFactory::AddButton(menuPanel, "BtnPVE", UiPlacement::Center({0, 220}, {640, 170}),
                                            "VS COMPUTER", {}, kButtonColor);

    // This controller and the turn controller below are components of the window itself, so hiding
    // the popup makes them inactive as well.
    auto* size = menuPanel->AddComponent<SizeBoardController>();
    UiFactory::AddLabel(menuPanel, "SizeTitle", UiPlacement::Center({0, 60}, {600, 70}), "BOARD", 44);
    size->prevButton = UiFactory::AddButton(
        menuPanel, "BtnPrev", UiPlacement::Center({-260, -40}, {130, 130}), "-", {}, kButtonColor);
    // The starting text is written out and not derived from kMinBoardSize, so a change to that
    // constant does not reach it.
    size->sizeBoardText =
        UiFactory::AddLabel(menuPanel, "SizeText", UiPlacement::Center({0, -40}, {340, 130}), "3 x 3", 72);
    size->nextButton = UiFactory::AddButton(menuPanel, "BtnNext", UiPlacement::Center({260, -40}, {130, 130}),
                                            "+", {}, kButtonColor);

    auto* turns = menuPanel->AddComponent<PlayerTurnController>();
    UiFactory::AddLabel(menuPanel, "TurnTitle", UiPlacement::Center({0, -170}, {600, 70}), "FIRST MOVE", 44);
    turns->switchTurnButton = UiFactory::AddButton(
        menuPanel, "BtnSwitchTurn", UiPlacement::Center({0, -300}, {420, 160}), "", {}, kBarColor);
    // The button has an empty caption; its face is the two symbols placed on it side by side,
    // first mover's image on the left. They ignore touches, so a press on either one still reaches
    // the button.
    SceneObject* switchFace = turns->switchTurnButton->gameObject();
    turns->fristTurnImage = Symbol(switchFace, "FirstImage", {-110, 0}, 120, gm->XPrefab.sprite);
    turns->lastTurnImage = Symbol(switchFace, "LastImage", {110, 0}, 120, gm->OPrefab.sprite);
    return menu;
}

// One side's page of the skin popup: four skins in a square.
void BuildSkinList(SkinPopup* skins, SceneObject* skinPanel, bool x) {
    SceneObject* list = UiFactory::AddPanel(skinPanel, x ? "XSkinList" : "OSkinList",
                                            UiPlacement::Center({0, -20}, {820, 620}));
    (x ? skins->xSkinList : skins->oSkinList) = list;
    // The bound of 4 must match the number of names in kXSkins and kOSkins, as both are indexed
    // with i below.
    for (int i = 0; i < 4; ++i) {
        // The parity of i picks the column and its half the row: 0 is upper left at (-200, 150), 1
        // upper right at (200, 150), 2 lower left at (-200, -150) and 3 lower right at (200,
        // -150).
        float px = (i % 2 == 0) ? -200.0f : 200.0f;
        float py = (i < 2) ? 150.0f : -150.0f;
        std::string name = std::string(x ? "SkinX" : "SkinO") + std::to_string(i);
        SceneObject* cell = UiFactory::AddPanel(list, name, UiPlacement::Center({px, py}, {280, 280}));
        auto* choose = cell->AddComponent<SkinChoose>();
        choose->type = x ? SkinChoose::SkinType::X : SkinChoose::SkinType::O;
        choose->backGround = UiFactory::AddImage(cell, "Background", UiPlacement::Stretch(), kButtonColor);
        // Only the alpha is cleared. The colour itself stays, so raising the alpha is enough to
        // make the background visible.
        choose->backGround->color.a = 0.0f;
        choose->frameSelected =
            UiFactory::AddImage(cell, "Selected", UiPlacement::Stretch(-8), Color(1, 1, 1, 0.5f))
                ->gameObject();
        // No cell is marked at the start, not even the one with the default skin.
        choose->frameSelected->SetActive(false);
        choose->choiceButton =
            UiFactory::AddButton(cell, "BtnChoose", UiPlacement::Stretch(20), "", {}, kBarColor);
        // The index that named the cell also picks the sprite, so cell SkinX2 shows kXSkins[2],
        // "X_Heart".
        const char* sprite = x ? TicTacToeSceneBuilder::kXSkins[i] : TicTacToeSceneBuilder::kOSkins[i];
        // Just the image field of the cell's own side is set here, skinX or skinO; type tells
        // which side that is.
        engine::Image* skin = Symbol(choose->choiceButton->gameObject(), "Skin", {0, 0}, 180, sprite);
        (x ? choose->skinX : choose->skinO) = skin;
    }
}

// Skin popup, opened from the start menu's SKINS button.
void BuildSkinPopup(SceneObject* canvas, SceneObject* menuPanel) {
    SceneObject* skinPanel = nullptr;
    SceneObject* skinRoot = Popup(canvas, "SkinPopup", {900, 1100}, &skinPanel);
    auto* skins = skinRoot->AddComponent<SkinPopup>();
    // The frames are made before the tab buttons because they are the buttons' parents. Their
    // colour here is temporary: OpenTab sets both whenever a tab is opened.
    skins->Xframe =
        UiFactory::AddImage(skinPanel, "XFrame", UiPlacement::Center({-200, 420}, {260, 160}), kBarColor);
    skins->Oframe =
        UiFactory::AddImage(skinPanel, "OFrame", UiPlacement::Center({200, 420}, {260, 160}), kBarColor);
    skins->xButton = UiFactory::AddButton(skins->Xframe->gameObject(), "BtnX", UiPlacement::Stretch(10), "");
    skins->oButton = UiFactory::AddButton(skins->Oframe->gameObject(), "BtnO", UiPlacement::Stretch(10), "");
    skins->X = Symbol(skins->xButton->gameObject(), "Icon", {0, 0}, 110, TicTacToeSceneBuilder::kXSkins[0]);
    skins->O = Symbol(skins->oButton->gameObject(), "Icon", {0, 0}, 110, TicTacToeSceneBuilder::kOSkins[0]);
    skins->backButton = UiFactory::AddButton(
        skinPanel, "BtnBack", UiPlacement::At({0.5f, 0.0f}, {0, 110}, {360, 140}), "BACK", {}, kButtonColor);
    // Both lists are left active after building; opening the popup shows the X list and hides the
    // other.
    BuildSkinList(skins, skinPanel, true);
    BuildSkinList(skins, skinPanel, false);
    engine::Ref<SkinPopup> skinRef(skins);
    UiFactory::AddButton(
        menuPanel, "BtnSkins", UiPlacement::Center({0, -520}, {420, 150}), "SKINS",
        [skinRef] {
            // Activating the root is all it takes to open the popup, since its OnEnable plays the
            // click and selects the X tab.
            if (skinRef) skinRef->gameObject()->SetActive(true);
        },
        kButtonColor);
    skinRoot->SetActive(false);
}

// Difficulty menu over the start menu, before a game against the computer.
DifficultyController* BuildDifficultyMenu(SceneObject* canvas, MenuPopup* menu) {
    SceneObject* difficultyPanel = nullptr;
    SceneObject* difficultyRoot = Popup(canvas, "DifficultyMenu", {800, 900}, &difficultyPanel);
    auto* difficulty = difficultyRoot->AddComponent<DifficultyController>();
    // The link goes both ways: the controller gets the menu, and the menu gets this popup's root
    // as chooseDifficultMenu.
    difficulty->menuPopup = menu;
    menu->chooseDifficultMenu = difficultyRoot;
    UiFactory::AddLabel(difficultyPanel, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -50}, {700, 110}),
                        "LEVEL", 72);
    // The three buttons take their colours from ColorOf, so they follow any change made in the
    // controller.
    difficulty->easyButton =
        UiFactory::AddButton(difficultyPanel, "BtnEasy", UiPlacement::Center({0, 180}, {560, 150}), "EASY",
                             {}, DifficultyController::ColorOf(AIDifficulty::Easy));
    difficulty->mediumButton =
        UiFactory::AddButton(difficultyPanel, "BtnMedium", UiPlacement::Center({0, 0}, {560, 150}), "MEDIUM",
                             {}, DifficultyController::ColorOf(AIDifficulty::Medium));
    difficulty->hardButton =
        UiFactory::AddButton(difficultyPanel, "BtnHard", UiPlacement::Center({0, -180}, {560, 150}), "HARD",
                             {}, DifficultyController::ColorOf(AIDifficulty::Hard));
    // The close button captures the root object and not the controller, as it does nothing more
    // than click and hide it. The start menu lies underneath and is not touched.
    engine::Ref<SceneObject> difficultyObj(difficultyRoot);
    UiFactory::AddButton(difficultyPanel, "BtnClose", UiPlacement::At({1.0f, 1.0f}, {-20, -20}, {100, 100}),
                         "X", [difficultyObj] {
                             GameManager::ButtonClick();
                             if (difficultyObj) difficultyObj->SetActive(false);
                         });
    difficultyRoot->SetActive(false);
    // The caller needs the controller because its text label does not exist yet; BuildTopBar sets
    // it.
    return difficulty;
}

// The scene's own result popup (the flow ends games with the shared screens instead).
void BuildResultPopup(SceneObject* canvas, GameManager* gm) {
    SceneObject* resultPanel = nullptr;
    SceneObject* resultRoot = Popup(canvas, "ResultPopup", {800, 800}, &resultPanel);
    auto* result = resultRoot->AddComponent<ResultPopup>();
    // The images begin with the default skins and the text below begins empty. The popup component
    // holds pointers to all three, so they can be replaced with the real result.
    result->fristImageResult =
        Symbol(resultPanel, "FirstImage", {-150, 180}, 200, TicTacToeSceneBuilder::kXSkins[0]);
    result->lastImageResult =
        Symbol(resultPanel, "LastImage", {150, 180}, 200, TicTacToeSceneBuilder::kOSkins[0]);
    result->resultText =
        UiFactory::AddLabel(resultPanel, "ResultText", UiPlacement::Center({0, -20}, {600, 120}), "", 90);
    result->tryAgainButton = UiFactory::AddButton(
        resultPanel, "BtnTryAgain", UiPlacement::Center({-170, -250}, {300, 140}), "AGAIN", {}, kButtonColor);
    result->homeButton = UiFactory::AddButton(
        resultPanel, "BtnHome", UiPlacement::Center({170, -250}, {300, 140}), "MENU", {}, kButtonColor);
    gm->resultPopup = result;
    resultRoot->SetActive(false);
}

// The end screens' buttons, from their panel's centre: above the bottom ad area, whichever ad fills it (the
// collab natives reach 600 px up the screen, the medium rectangle about as high), so they stay put when a
// medium rectangle takes the collab natives' place.
constexpr float kEndButtonY = -200.0f;

// An end screen's root and its titled panel, between the bottom ad area and the win camera's view of the
// final board at the top.
SceneObject* EndScreen(SceneObject* canvas, const char* name, const char* title, SceneObject** panel) {
    SceneObject* root = Popup(canvas, name, {860, 700}, panel);
    // Popup has put the panel in the middle, and this moves it up by 70. At a height of 700 it
    // then spans from 70 - 350 = -280 to 70 + 350 = 420 around the centre, and buttons at
    // kEndButtonY sit at 70 - 200 = -130.
    UiFactory::Place(*panel, UiPlacement::Center({0, 70}, {860, 700}));
    UiFactory::AddLabel(*panel, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -80}, {760, 160}), title, 110);
    return root;
}

// The shared win screen.
void BuildWinScreen(SceneObject* canvas, GameManager* gm, BoardView* view) {
    SceneObject* winPanel = nullptr;
    SceneObject* winRoot = EndScreen(canvas, "UIGameWin", "YOU WIN!", &winPanel);
    auto* win = winRoot->AddComponent<UIGameWin>();
    win->btnReplay =
        UiFactory::AddButton(winPanel, "BtnReplay", UiPlacement::Center({-210, kEndButtonY}, {380, 160}),
                             "REPLAY", {}, kButtonColor);
    win->btnHome = UiFactory::AddButton(
        winPanel, "BtnHome", UiPlacement::Center({210, kEndButtonY}, {380, 160}), "HOME", {}, kButtonColor);
    // The screen wants the rectangles as well as the buttons. They are looked up on the finished
    // button objects, so this must follow the two assignments above.
    win->btnReplayRect = win->btnReplay->gameObject()->GetComponent<engine::RectTransform>();
    win->btnHomeRect = win->btnHome->gameObject()->GetComponent<engine::RectTransform>();
    // A medium rectangle leaves them where they are.
    win->mrecButtonPosY = kEndButtonY;
    // The view's camera pointer is used without a test, so BuildCameras must have run before this
    // helper.
    win->objCamWin = view->winCamera->gameObject();
    gm->winUI = win;
    winRoot->SetActive(false);
}

// The shared lose screen.
void BuildLoseScreen(SceneObject* canvas, GameManager* gm, LevelControl* level) {
    SceneObject* losePanel = nullptr;
    SceneObject* loseRoot = EndScreen(canvas, "UILoseNormal", "YOU LOSE", &losePanel);
    auto* lose = loseRoot->AddComponent<UILoseNormal>();
    // The shared screen's field names differ from the captions used here: btnKeepGoing reads TRY
    // AGAIN and btnNoThanks reads HOME.
    lose->btnKeepGoing =
        UiFactory::AddButton(losePanel, "BtnKeepGoing", UiPlacement::Center({-210, kEndButtonY}, {380, 160}),
                             "TRY AGAIN", {}, kButtonColor);
    lose->btnNoThanks =
        UiFactory::AddButton(losePanel, "BtnNoThanks", UiPlacement::Center({210, kEndButtonY}, {380, 160}),
                             "HOME", {}, kButtonColor);
    lose->btnKeepGoingRect = lose->btnKeepGoing->gameObject()->GetComponent<engine::RectTransform>();
    lose->btnNoThanksRect = lose->btnNoThanks->gameObject()->GetComponent<engine::RectTransform>();
    // As on the win screen, this equals the height the buttons are built at, so applying it does
    // not move them.
    lose->mrecButtonPosY = kEndButtonY;
    // The lose screen also needs the level control, which Build creates before the canvas.
    lose->levelControl = level;
    gm->loseUI = lose;
    loseRoot->SetActive(false);
}

}  // namespace

// Registers the names that later steps look up, such as "BoardBackground" in BuildBoard, which is
// why Build calls it before making any object.
void TicTacToeSceneBuilder::RegisterSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    Sprite(library, "Tile", 96, Color(0.95f, 0.93f, 1.0f, 1.0f));
    Sprite(library, "TileWinGlow", 96, Color(1.0f, 0.9f, 0.4f, 1.0f));
    Sprite(library, "TileHint", 60, Color(0.4f, 0.9f, 1.0f, 0.8f));
    Sprite(library, "TileChoose", 90, Color(0.8f, 0.8f, 0.95f, 1.0f));
    Sprite(library, "BoardBackground", 100, Color(0.3f, 0.22f, 0.5f, 1.0f));
    // Colours and skin names are paired by index: xColors[2] goes to "X_Heart" and oColors[1] to
    // "O_Ring". A new skin needs an entry in both the name and the colour array, and a higher loop
    // bound.
    const Color xColors[] = {
        {0.95f, 0.3f, 0.35f, 1}, {1.0f, 0.5f, 0.1f, 1}, {1.0f, 0.35f, 0.7f, 1}, {0.9f, 0.8f, 0.1f, 1}};
    const Color oColors[] = {
        {0.25f, 0.5f, 0.95f, 1}, {0.2f, 0.8f, 0.8f, 1}, {0.4f, 0.8f, 0.3f, 1}, {0.6f, 0.4f, 0.95f, 1}};
    for (int i = 0; i < 4; ++i) {
        Sprite(library, kXSkins[i], 80, xColors[i]);
        Sprite(library, kOSkins[i], 80, oColors[i]);
    }
}

void TicTacToeSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // All objects are created, wired and, where needed, switched off between this call and
    // EndActivationBatch. The two calls must stay paired, so a return added in between would have
    // to end the batch first.
    engine.BeginActivationBatch();

    // Registers the scene with the core's game manager on its first frame.
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    // Lives just for this call. The components and callbacks keep the pointers they were given,
    // never a reference to Built itself.
    Built built;
    BoardView* view = BuildBoard(scene, built);
    GameManager* gm = built.gm;
    BuildCameras(scene, built, view);
    BuildSound(scene, built);

    auto* level = scene.CreateObject("LevelControl")->AddComponent<LevelControl>();
    // The key is set before the level control is handed to the game manager and, later, to the
    // lose screen.
    level->LEVEL_KEY = kLevelKey;
    gm->levelControl = level;

    // The canvas gets order -1, below the 0 that Popup gives to its sub-canvases.
    SceneObject* canvas = UiFactory::CreateCanvas(scene, "TicTacToeCanvas", -1);
    BuildInGame(canvas, gm);
    SceneObject* menuPanel = nullptr;
    // The menu comes before the skin popup, which needs its panel, and before the difficulty menu,
    // which needs its component.
    MenuPopup* menu = BuildStartMenu(canvas, gm, &menuPanel);
    BuildSkinPopup(canvas, menuPanel);
    DifficultyController* difficulty = BuildDifficultyMenu(canvas, menu);
    BuildTopBar(canvas, built, view, level, difficulty);
    BuildResultPopup(canvas, gm);
    BuildWinScreen(canvas, gm, view);
    BuildLoseScreen(canvas, gm, level);

    engine.EndActivationBatch();
}

}  // namespace TicTacToe::SamoLD
