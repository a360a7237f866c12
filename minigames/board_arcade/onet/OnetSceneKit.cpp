/*
 * Assembles a tile-matching scene in code: camera, board, spawner, path finder, selection,
 * boosters, audio and the user interface. Build creates the objects and links them to each other
 * and to the game, collecting them in a Parts record that BuildBoosters and BuildMenu then read
 * and extend. Pooled pieces are registered as templates and made later, when the engine asks for
 * one. The mode of the game chooses between the classic and the level layout, so it must be set
 * before Build runs.
 */
#include "minigames/board_arcade/onet/OnetSceneKit.h"

#include "core/kits/ParticlePool.h"
#include "core/ui/BannerBand.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/board_arcade/onet/AudioManager.h"
#include "minigames/board_arcade/onet/Board.h"
#include "minigames/board_arcade/onet/ConnectStar.h"
#include "minigames/board_arcade/onet/ExtraTime.h"
#include "minigames/board_arcade/onet/MainMenu.h"
#include "minigames/board_arcade/onet/OnetGame.h"
#include "minigames/board_arcade/onet/OnetSelectThemeButton.h"
#include "minigames/board_arcade/onet/OnetThemes.h"
#include "minigames/board_arcade/onet/PathRenderer.h"
#include "minigames/board_arcade/onet/PopingTile.h"
#include "minigames/board_arcade/onet/ReshuffleTiles.h"
#include "minigames/board_arcade/onet/ScreenShake.h"
#include "minigames/board_arcade/onet/SwitchButtons.h"
#include "minigames/board_arcade/onet/TilePathFinder.h"
#include "minigames/board_arcade/onet/TileSelectionHandler.h"
#include "minigames/board_arcade/onet/TileSpawner.h"
#include "minigames/board_arcade/onet/TilesMatchChecker.h"
#include "minigames/board_arcade/onet/UIChooseThemeOnet.h"

namespace Onet {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using MiniGame::ValdekJO::PoolType;

const Color kButtonColor{0.98f, 0.76f, 0.2f, 1.0f};
const Color kBarColor{0.22f, 0.18f, 0.42f, 0.96f};
const Color kBadgeColor{0.9f, 0.2f, 0.3f, 1.0f};
const Color kVideoColor{0.2f, 0.6f, 0.95f, 1.0f};
const Color kShadeColor{0.1f, 0.08f, 0.2f, 0.96f};

// Registers a pooled template whose factory creates an object, dresses it and adds the Unit
// component with its pool type. The type is stored on each unit because two paths can share the
// same Unit class and dressing and differ only in their pool.
template <typename Unit>
void RegisterUnit(engine::Engine& engine, const std::string& path, PoolType type,
                  void (*dress)(engine::Engine&, SceneObject*)) {
    // Build runs again for each new scene, so a path that is already known keeps its first
    // factory.
    if (engine.templates().Has(path)) return;
    // The factory outlives this call, so it captures by value; a reference to path would dangle.
    engine.templates().Register(path, [path, type, dress](engine::Engine& e, engine::Transform* parent) {
        // The object is named after the last part of the path: "Pool/OnetStar" gives "OnetStar",
        // and a path without a slash is used whole, since npos + 1 wraps to 0.
        SceneObject* o = e.CreateObject(path.substr(path.rfind('/') + 1), parent);
        // Dressing comes first, so the renderer is already on the object when the unit component
        // is added.
        dress(e, o);
        auto* unit = o->AddComponent<Unit>();
        unit->poolType = type;
        return o;
    });
}

// Dresses a popped tile with a placeholder-free default sprite and a body for physics. Its sorting
// order of 4 puts it below the path line at 5 and the stars at 6.
void DressPop(engine::Engine& e, SceneObject* o) {
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::Of(e).Get("OnetPop");
    sr->sortingOrder = 4;
    o->AddComponent<engine::Rigidbody2D>();
}

// Dresses a path line with one colour at both ends, so it shows no gradient. The points are not
// set here.
void DressLine(engine::Engine&, SceneObject* o) {
    auto* line = o->AddComponent<engine::LineRenderer>();
    line->widthMultiplier = 0.12f;
    line->startColor = Color(1.0f, 0.95f, 0.3f, 1.0f);
    line->endColor = Color(1.0f, 0.95f, 0.3f, 1.0f);
    line->sortingOrder = 5;
}

void DressStar(engine::Engine& e, SceneObject* o) {
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::Of(e).Get("OnetStar");
    sr->sortingOrder = 6;
}

// A count badge and a video badge at a button's top right corner.
void Badges(SceneObject* button, SceneObject*& quantity, engine::Text*& count, SceneObject*& video) {
    // Both badges take the same spot, because the booster shows one or the other: the count while
    // uses remain, the video badge at zero.
    engine::Image* q =
        UiFactory::AddImage(button, "Quantity", UiPlacement::At({1, 1}, {25, 25}, {70, 70}), kBadgeColor);
    // The badges and their labels ignore raycasts, so a tap on them still reaches the button
    // beneath.
    q->raycastTarget = false;
    count = UiFactory::AddLabel(q->gameObject(), "Count", UiPlacement::Stretch(), "1", 44);
    count->raycastTarget = false;
    quantity = q->gameObject();
    engine::Image* v =
        UiFactory::AddImage(button, "Video", UiPlacement::At({1, 1}, {25, 25}, {70, 70}), kVideoColor);
    v->raycastTarget = false;
    auto* label = UiFactory::AddLabel(v->gameObject(), "Label", UiPlacement::Stretch(), "AD", 36);
    label->raycastTarget = false;
    video = v->gameObject();
    // The count badge is the one shown at first; the booster's own text update switches the pair
    // afterwards, as ExtraTime::UpdateTextExtraTime does.
    video->SetActive(false);
}

}  // namespace

SceneObject* OnetSceneKit::Button(SceneObject* parent, const std::string& name, engine::Vector2 position,
                                  engine::Vector2 size, const std::string& label) {
    return UiFactory::AddButton(parent, name, UiPlacement::Center(position, size), label, {}, kButtonColor)
        ->gameObject();
}

// Registers the templates of both games whichever one is being built. Each pair shares a class and
// a look, and the separate pool types keep the two games' units in separate pools.
void OnetSceneKit::RegisterTemplates(engine::Engine& engine) {
    RegisterUnit<PopingTile>(engine, "Pool/OnetPopTile", PoolType::PopTile, DressPop);
    RegisterUnit<PopingTile>(engine, "Pool/OnetPopTileClassic", PoolType::PopTileClassic, DressPop);
    RegisterUnit<PathRenderer>(engine, "Pool/OnetPathLine", PoolType::ConnectPathMatch, DressLine);
    RegisterUnit<PathRenderer>(engine, "Pool/OnetPathLineClassic", PoolType::ConnectPathMatchClassic,
                               DressLine);
    RegisterUnit<ConnectStar>(engine, "Pool/OnetStar", PoolType::ConnectStarMatch, DressStar);
    RegisterUnit<ConnectStar>(engine, "Pool/OnetStarClassic", PoolType::ConnectStarClassic, DressStar);
    const std::string effect = "Onet/PopTileEffect";
    if (!engine.templates().Has(effect))
        engine.templates().Register(effect, [](engine::Engine& e, engine::Transform* parent) {
            SceneObject* o = e.CreateObject("PopTileEffect", parent);
            auto* ps = o->AddComponent<engine::ParticleSystem>();
            // The effect is a single burst of 0.4 s that waits to be played: it neither loops nor
            // starts when the object is created.
            ps->looping = false;
            ps->duration = 0.4f;
            ps->startLifetime = 0.4f;
            ps->startSpeed = 2.0f;
            ps->startSize = 0.2f;
            ps->playOnAwake = false;
            ps->startColor = Color(1.0f, 0.95f, 0.5f, 1.0f);
            return o;
        });
    // The shortcut is set on each call, outside the check above, and ties the effect type to the
    // template's path.
    ParticlePool::Shortcut(ParticleType::PopTileEffect, effect);
}

// Creates the scene's objects and links them, then adds the canvas with its game screen and menu.
// The game must be non-null. Its timer, HomeButton and uiRevive are not assigned here, nor is the
// timer of the extra-time booster.
OnetSceneKit::Parts OnetSceneKit::Build(engine::Scene& scene, OnetGame* game) {
    engine::Engine& engine = scene.engine();
    // Sprites are registered first because the background below looks one up by name during this
    // same call.
    OnetThemes::RegisterSprites(engine);
    RegisterTemplates(engine);
    bool classic = game->IsClassic();
    Parts parts;
    parts.game = game;

    SceneObject* cam = scene.CreateObject("OnetCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({3.5f, 6.0f, -10.0f});
    parts.camera = cam->AddComponent<engine::Camera>();
    parts.camera->orthographicSize = 8.0f;
    parts.camera->backgroundColor = Color(0.36f, 0.3f, 0.62f, 1.0f);
    game->mainCamera = parts.camera;

    // The classic board sits under its spawner, which raises it once it is built.
    SceneObject* spawnerObj = scene.CreateObject("TileSpawner");
    SceneObject* boardObj = classic ? spawnerObj->CreateChild("Board") : scene.CreateObject("Board");
    parts.board = boardObj->AddComponent<Board>();
    parts.board->gameManager = game;
    parts.spawner = spawnerObj->AddComponent<TileSpawner>();
    parts.spawner->board = parts.board;
    parts.spawner->gameManager = game;
    parts.spawner->themes = OnetThemes::Themes();
    parts.spawner->themesBackGround = OnetThemes::Backgrounds();
    // Only the classic spawner gets its tile set here, from the first theme. The theme list must
    // not be empty, since front() on an empty vector is undefined; the background below relies on
    // the same rule.
    if (classic) parts.spawner->tilePrefabs = OnetThemes::Themes().front().tilePrefabs;

    // The theme's picture behind the board, large enough for any board.
    SceneObject* background = scene.CreateObject("Background");
    // At z 1 the picture lies farther from the camera at z -10 than tiles at z 0, and its sorting
    // order of -5 also puts it under the other sprites.
    background->transform()->setPosition({4.5f, 6.5f, 1.0f});
    background->transform()->setLocalScale({40, 40, 1});
    auto* bg = background->AddComponent<engine::SpriteRenderer>();
    bg->sprite = engine::SpriteLibrary::Of(engine).Get(OnetThemes::Themes().front().background);
    bg->sortingOrder = -5;
    (classic ? parts.spawner->backgroundRenderer : parts.spawner->backgroundTheme) = bg;

    SceneObject* finderObj = scene.CreateObject("TilePathFinder");
    parts.finder = finderObj->AddComponent<TilePathFinder>();
    parts.finder->board = parts.board;

    SceneObject* selectionObj = scene.CreateObject("TileSelectionHandler");
    parts.selection = selectionObj->AddComponent<TileSelectionHandler>();
    parts.selection->matchingPathFinder = parts.finder;
    parts.selection->board = parts.board;
    parts.selection->gameManager = game;
    selectionObj->AddComponent<ScreenShake>();

    SceneObject* boosters = scene.CreateObject("Boosters");
    // The three boosters share one object and are all created before any is linked, because the
    // hint checker needs the reshuffle component.
    parts.checker = boosters->AddComponent<TilesMatchChecker>();
    parts.reshuffle = boosters->AddComponent<ReshuffleTiles>();
    parts.extraTime = boosters->AddComponent<ExtraTime>();
    parts.checker->board = parts.board;
    parts.checker->tilePathFinder = parts.finder;
    parts.checker->reshuffleTiles = parts.reshuffle;
    parts.checker->gameManager = game;
    parts.reshuffle->board = parts.board;
    parts.reshuffle->tilePathFinder = parts.finder;
    parts.reshuffle->tileSelectionHandler = parts.selection;
    parts.reshuffle->gameManager = game;
    parts.extraTime->gameManager = game;
    // These links point back from the selection and the board to the checker, so they can be made
    // only now that it exists.
    parts.selection->tilesMatchChecker = parts.checker;
    parts.board->tilesMatchChecker = parts.checker;

    SceneObject* audioObj = scene.CreateObject("AudioManager");
    parts.audio = audioObj->AddComponent<AudioManager>();
    parts.audio->classic = classic;
    parts.audio->gameManager = game;
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(engine);
    AudioManager* a = parts.audio;
    a->buttonSound = clips.Get("Onet_Button");
    a->matchSound = clips.Get("Onet_Match");
    a->backgroundMusic = clips.Get("Onet_Music");
    a->levelCompleteSound = clips.Get("Onet_LevelComplete");
    a->gameOverSound = clips.Get("Onet_GameOver");
    a->rewardSound = clips.Get("Onet_Reward");
    a->tapSound = clips.Get("Onet_Tap");
    a->popSound = clips.Get("Onet_Pop");
    a->starClaimSound = clips.Get("Onet_Star");
    a->reshuffleSound = clips.Get("Onet_Reshuffle");
    a->wrongSelect = clips.Get("Onet_Wrong");
    a->brainRotData = OnetThemes::BrainRotSongs(engine);
    // Each slot gets a source of its own on the one audio object, so effects, music and character
    // songs can sound together without cutting each other off. None starts by itself.
    for (engine::Ref<engine::AudioSource>* slot :
         {&a->soundEffectsSource, &a->musicSource, &a->brainrotSoundSource}) {
        auto* source = audioObj->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        *slot = source;
    }

    // The game receives the finished parts last; shared code such as OnetGame::UpdateUIItem
    // reaches the boosters through these references.
    game->board = parts.board;
    game->tileSpawner = parts.spawner;
    game->tileSelectionHandler = parts.selection;
    game->tilesMatchChecker = parts.checker;
    game->reshuffleTiles = parts.reshuffle;
    game->extraTime = parts.extraTime;

    parts.canvas = UiFactory::CreateCanvas(scene, kCanvasName, -1);
    parts.gameScreen = UiFactory::AddPanel(parts.canvas, "Game");
    parts.combo = UiFactory::AddLabel(parts.gameScreen, "Combo",
                                      UiPlacement::At({0.5f, 1.0f}, {0, -470}, {900, 110}), "", 80);
    parts.combo->raycastTarget = false;
    parts.combo->color = Color(1.0f, 0.92f, 0.3f, 1.0f);
    // The combo label starts empty and hidden, and the selection handler receives it for later
    // use.
    parts.combo->gameObject()->SetActive(false);
    parts.selection->textCombo = parts.combo;
    // Both calls depend on fields filled in above: the boosters need the game screen, the canvas
    // and the three booster components, and the menu needs the canvas and the spawner.
    BuildBoosters(parts);
    BuildMenu(parts, classic);
    return parts;
}

namespace {
// With a banner band of height b, the free strip runs from b to 360 and its middle is (b + 360) /
// 2, which is b / 2 above the bar's centre at 180. A band of 100 would put the buttons 50 above
// the centre. They are 150 tall, so they fit the strip while b is at most 210.
constexpr float kBoosterBarHeight = 360.0f;
// The buttons' centre, from the bar's centre: halfway up what the banner band leaves of the bar.
constexpr float kBoosterY = kBannerBandHeight * 0.5f;
}  // namespace

// Builds the bar with its three buttons and badges, and hands each booster the widgets it updates.
// It also creates the label that announces added time.
void OnetSceneKit::BuildBoosters(Parts& parts) {
    // The bar's band reaches the screen's bottom edge; its buttons sit above the banner band there.
    SceneObject* bar =
        UiFactory::AddPanel(parts.gameScreen, "BoosterBar", UiPlacement::Band(0.0f, kBoosterBarHeight, 0.0f));
    UiFactory::AddImage(bar, "Background", UiPlacement::Stretch(), kBarColor);
    parts.boosterBar = bar;
    // The click handlers hold references and test them, so a tap after a booster has been
    // destroyed does nothing.
    engine::Ref<TilesMatchChecker> checker(parts.checker);
    engine::Ref<ReshuffleTiles> reshuffle(parts.reshuffle);
    engine::Ref<ExtraTime> extra(parts.extraTime);
    // The three buttons are 280 wide with centres 330 apart, which leaves gaps of 50 and spans
    // -470 to 470.
    SceneObject* hint = Button(bar, "BtnHint", {-330, kBoosterY}, {280, 150}, "HINT");
    hint->GetComponent<engine::Button>()->onClick.AddListener([checker] {
        if (checker) checker->CheckAndHighlight();
    });
    SceneObject* shuffle = Button(bar, "BtnShuffle", {0, kBoosterY}, {280, 150}, "SHUFFLE");
    shuffle->GetComponent<engine::Button>()->onClick.AddListener([reshuffle] {
        if (reshuffle) reshuffle->ReshuffleButton();
    });
    SceneObject* time = Button(bar, "BtnAddTime", {330, kBoosterY}, {280, 150}, "+TIME");
    time->GetComponent<engine::Button>()->onClick.AddListener([extra] {
        // Passing false selects the ordinary use, which goes through the repeat guard and costs a
        // saved use or a video.
        if (extra) extra->AddMoreTime(false);
    });
    // These three variables are refilled by each Badges call, so a booster must take its pointers
    // before the next call overwrites them.
    SceneObject *q = nullptr, *v = nullptr;
    engine::Text* count = nullptr;
    Badges(hint, q, count, v);
    parts.checker->quantityObj = q;
    parts.checker->addItemObj = v;
    parts.checker->remainedHintsText = count;
    Badges(shuffle, q, count, v);
    parts.reshuffle->quantityObj = q;
    parts.reshuffle->addItemObj = v;
    parts.reshuffle->remainedShuffelsText = count;
    Badges(time, q, count, v);
    parts.extraTime->quantityObj = q;
    parts.extraTime->addItemObj = v;
    parts.extraTime->remainedExtraTimeText = count;
    // The label hangs on the canvas rather than the bar, at the same horizontal offset as the time
    // button. Its text is only a starting value: AddMoreTimeAction writes the real number of
    // seconds and shows it.
    auto* plus = UiFactory::AddLabel(parts.canvas, "ExtraTimeText",
                                     UiPlacement::At({0.5f, 0.0f}, {330, 330}, {300, 100}), "+30s", 70);
    plus->raycastTarget = false;
    plus->color = Color(0.5f, 1.0f, 0.5f, 1.0f);
    plus->gameObject()->SetActive(false);
    parts.extraTime->extraTimeText = plus;
}

// Builds the start menu: the shade, the titles, one button per theme and the two audio switches.
// It needs parts.canvas and parts.spawner, and it fills parts.menu and parts.chooser.
void OnetSceneKit::BuildMenu(Parts& parts, bool classic) {
    SceneObject* menu = UiFactory::AddPanel(parts.canvas, "Menu");
    UiFactory::AddImage(menu, "Shade", UiPlacement::Stretch(), kShadeColor);
    auto* chooser = menu->AddComponent<UIChooseThemeOnet>();
    menu->AddComponent<MainMenu>();
    chooser->isDisableWhenClosed = true;
    parts.menu = menu;
    parts.chooser = chooser;
    UiFactory::AddLabel(menu, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -260}, {1000, 150}),
                        classic ? "TILE MATCH CLASSIC" : "TILE MATCH", 90);
    UiFactory::AddLabel(menu, "ThemeTitle", UiPlacement::At({0.5f, 1.0f}, {0, -470}, {800, 80}),
                        "CHOOSE A THEME", 50);
    for (int i = 0; i < kThemeCount; ++i) {
        // Rows go down in steps of 140 and are 130 tall, which leaves gaps of 10: theme 0 sits at
        // 300, theme 1 at 160 and theme 2 at 20.
        float y = 300.0f - 140.0f * static_cast<float>(i);
        SceneObject* b = UiFactory::AddPanel(menu, std::string("Theme") + std::to_string(i),
                                             UiPlacement::Center({0, y}, {600, 130}));
        auto* backGround = UiFactory::AddImage(b, "Background", UiPlacement::Stretch(), Color::white());
        auto* button = b->AddComponent<engine::Button>();
        // The button is put together by hand here, so it has to be told which image is its
        // graphic; the theme component below shares that image.
        button->targetGraphic = backGround;
        auto* label = UiFactory::AddLabel(b, "Label", UiPlacement::Stretch(), OnetThemes::ThemeTitle(i), 56);
        label->color = Color(0.15f, 0.12f, 0.3f, 1.0f);
        label->raycastTarget = false;
        auto* theme = b->AddComponent<OnetSelectThemeButton>();
        theme->chooseThemeButton = button;
        theme->backGround = backGround;
        theme->tileSpawner = parts.spawner;
        theme->classic = classic;
        // Buttons are appended in theme order, so a button's place in the chooser's list equals
        // the index used for its title.
        chooser->selectThemeButtons.emplace_back(theme);
    }
    SceneObject* sound =
        UiFactory::AddImage(menu, "BtnSound", UiPlacement::At({0.0f, 0.0f}, {130, 200}, {150, 150}),
                            "OnetSoundOn")
            ->gameObject();
    auto* soundButton = sound->AddComponent<SoundButton>();
    // The handler captures a plain pointer; the switch and the button that calls it sit on the
    // same object and are destroyed with it.
    sound->AddComponent<engine::Button>()->onClick.AddListener([soundButton] { soundButton->ToggleSound(); });
    UiFactory::AddLabel(sound, "Label", UiPlacement::Stretch(), "SFX", 40)->raycastTarget = false;
    // The music switch mirrors the sound switch: the same size and height, with the offset of 130
    // measured inward from the right edge instead of the left.
    SceneObject* music =
        UiFactory::AddImage(menu, "BtnMusic", UiPlacement::At({1.0f, 0.0f}, {-130, 200}, {150, 150}),
                            "OnetMusicOn")
            ->gameObject();
    auto* musicButton = music->AddComponent<MusicButton>();
    music->AddComponent<engine::Button>()->onClick.AddListener([musicButton] { musicButton->ToggleMusic(); });
    UiFactory::AddLabel(music, "Label", UiPlacement::Stretch(), "MUSIC", 34)->raycastTarget = false;
}

}  // namespace Onet
