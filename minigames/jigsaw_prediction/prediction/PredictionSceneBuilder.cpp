/*
 * Assembles the prediction scene in code: the bouncing-ball arena and containers in the world, the
 * chooser, overlay and win screen on a canvas, and the managers that tie them together. Build
 * registers sprites first, then creates and links everything inside one activation batch.
 * GameManager receives the level list, the world objects and the chooser, while UIBrain receives
 * the point display, the overlay and the win screen. Chooser rows are not built here but by a
 * callback handed to the list controller.
 */
#include "minigames/jigsaw_prediction/prediction/PredictionSceneBuilder.h"

#include <memory>
#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/AnimalCellViewCustom.h"
#include "hub/chooser/ScrollerControllerCustom.h"
#include "minigames/jigsaw_prediction/common/SoundController.h"
#include "minigames/jigsaw_prediction/prediction/Barrier.h"
#include "minigames/jigsaw_prediction/prediction/DiagonalBackground.h"
#include "minigames/jigsaw_prediction/prediction/GameManager.h"
#include "minigames/jigsaw_prediction/prediction/ItemChooseLevel.h"
#include "minigames/jigsaw_prediction/prediction/PredictionLevels.h"
#include "minigames/jigsaw_prediction/prediction/PredictionProgress.h"
#include "minigames/jigsaw_prediction/prediction/PredictionTemplates.h"
#include "minigames/jigsaw_prediction/prediction/UIBrain.h"
#include "minigames/jigsaw_prediction/prediction/UIPoint.h"
#include "minigames/jigsaw_prediction/prediction/UIPrediction.h"

namespace Minigame::Prediction {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;

// A null parent gives a root object of the scene; otherwise the object is created through the
// engine under that parent. z is always 0.
SceneObject* Obj(engine::Scene& scene, const std::string& name, engine::Transform* parent, Vector2 at) {
    SceneObject* o = parent ? scene.engine().CreateObject(name, parent) : scene.CreateObject(name);
    o->transform()->setPosition({at.x, at.y, 0});
    return o;
}

// The bouncing-ball arena: side walls and a ceiling, a peg over the gap between the barriers, and the cup
// whose mouth is the goal.
SceneObject* BuildArena(engine::Scene& scene) {
    // The root stays at the origin with no scale of its own, so the coordinates below can be read
    // directly as world positions.
    SceneObject* arena = Obj(scene, "NormalArena", nullptr, {0, 0});
    auto wall = [&](const char* name, Vector2 at, Vector2 size, bool visible) {
        SceneObject* o = Obj(scene, name, arena->transform(), at);
        o->setTag("Wall");
        // The collider stays a unit square and the scale carries the size, so collider and picture
        // stretch together: a side wall becomes 0.2 wide and 16 high.
        o->transform()->setLocalScale({size.x, size.y, 1});
        o->AddComponent<engine::BoxCollider2D>()->setSize({1, 1});
        if (visible) SceneKit::Draw(o, "Prediction_Wall", 2);
    };
    wall("WallLeft", {-4.4f, 0}, {0.2f, 16}, true);
    wall("WallRight", {4.4f, 0}, {0.2f, 16}, true);
    // The ceiling reaches from x -4.5 to 4.5, which is exactly the outer edges of the side walls
    // (4.4 plus half of 0.2), so the top corners are closed.
    wall("Ceiling", {0, 7.7f}, {9, 0.2f}, false);
    SceneObject* peg = Obj(scene, "Peg", arena->transform(), {0, 3.2f});
    peg->setTag("Wall");
    peg->AddComponent<engine::CircleCollider2D>()->setRadius(0.45f);
    SceneKit::Draw(peg, "Prediction_Peg_round", 3);
    SceneKit::Draw(Obj(scene, "Cup", arena->transform(), {0, -1.7f}), "Prediction_Cup", 3);
    // These three invisible pieces give the drawn cup its solid shape. The inner faces of the
    // sides are at x -1.175 and 1.175, leaving a mouth 2.35 wide, and nothing closes the top.
    // Moving the cup means moving the picture, these pieces and the goal together.
    wall("CupLeft", {-1.25f, -1.7f}, {0.15f, 1.2f}, false);
    wall("CupRight", {1.25f, -1.7f}, {0.15f, 1.2f}, false);
    wall("CupBottom", {0, -2.3f}, {2.6f, 0.15f}, false);
    SceneObject* goal = Obj(scene, "Goal", arena->transform(), {0, -1.7f});
    auto* trigger = goal->AddComponent<engine::BoxCollider2D>();
    // Fits inside the cup: x -1.1 to 1.1 and y -2.15 to -1.25, below the rim at -1.1 and above the
    // floor's surface at -2.225. A ball passing beside the cup or just over the rim's height
    // doesn't have its centre in it.
    trigger->setSize({2.2f, 0.9f});
    // A trigger reports contact without pushing back, so the ball can drop into the goal area.
    trigger->setIsTrigger(true);
    arena->SetActive(false);
    return arena;
}

// The scene's own instance of the jigsaw's sound player, through which the toys play their effects.
Tessarine::SoundController* BuildSound(engine::Scene& scene) {
    SceneObject* o = scene.CreateObject("SoundController");
    auto* sound = o->AddComponent<Tessarine::SoundController>();
    // Each channel is a source on its own child object, so music and effects can sound at once.
    // playOnAwake is off so that a channel waits to be told to play.
    auto channel = [o](const char* name) {
        auto* source = o->CreateChild(name)->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        return source;
    };
    sound->bgmSound = channel("BgmSound");
    sound->fxSound = channel("FxSound");
    sound->fxSound1 = channel("FxSound1");
    sound->fxSound2 = channel("FxSound2");
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(scene.engine());
    sound->drop = clips.Get("Prediction_Drop");
    sound->pop = clips.Get("Prediction_Pop");
    sound->swap = clips.Get("Prediction_Swap");
    sound->completeImage = clips.Get("Prediction_Complete");
    sound->AudioClickBtn = clips.Get("Prediction_Click");
    return sound;
}

// One chooser cell: frame, icon, name, the lock band with its price, the select button and the finger.
ItemChooseLevel* BuildCell(SceneObject* row, int side) {
    // Any side other than 0 is the right one. In the 1000-wide row the pages cover x -480 to -20
    // and 20 to 480, which leaves a gap of 40 between them.
    SceneObject* page =
        UiFactory::AddPanel(row, side == 0 ? "PageLeft" : "PageRight",
                            UiPlacement::Center({side == 0 ? -250.0f : 250.0f, 0.0f}, {460, 540}));
    // Pictures in the cell are taken out of raycasts so that they can't catch a tap meant for the
    // select button.
    UiFactory::AddImage(page, "Frame", UiPlacement::Stretch(), Color(1, 1, 1, 0.95f))->raycastTarget = false;
    auto* cell = page->AddComponent<ItemChooseLevel>();
    cell->icon = UiFactory::AddImage(page, "Icon", UiPlacement::Center({0, 70}, {300, 280}), "");
    cell->icon->raycastTarget = false;
    cell->txtLevel =
        UiFactory::AddLabel(page, "TxtLevel", UiPlacement::At({0.5f, 0.0f}, {0, 70}, {440, 80}), "", 40);
    cell->txtLevel->color = Color(0.2f, 0.15f, 0.35f, 1);
    engine::Image* lock = UiFactory::AddImage(page, "LockGroup", UiPlacement::Center({0, 70}, {300, 100}),
                                              Color(0.15f, 0.12f, 0.25f, 0.9f));
    lock->raycastTarget = false;
    cell->lockGroup = lock->gameObject();
    // Icon and price are children of the lock band, so switching lockGroup off hides all three.
    cell->lockIcon = UiFactory::AddImage(lock->gameObject(), "LockIcon",
                                         UiPlacement::Center({-80, 0}, {100, 80}), "Prediction_IconVideo");
    cell->lockIcon->raycastTarget = false;
    cell->txtPrice =
        UiFactory::AddLabel(lock->gameObject(), "TxtPrice", UiPlacement::Center({50, 0}, {170, 80}), "", 44);
    // Fully transparent and stretched over the page, so the whole cell acts as the button while
    // the pictures stay visible.
    cell->btnSelect =
        UiFactory::AddButton(page, "BtnSelect", UiPlacement::Stretch(), "", {}, Color(1, 1, 1, 0));
    engine::Image* finger = UiFactory::AddImage(
        page, "TapFinger", UiPlacement::Center({150, -20}, {110, 110}), "Prediction_Hand_arrow_up");
    // The finger is added after the button and overlaps it, so it must let taps through.
    finger->raycastTarget = false;
    cell->tapFinger = finger->gameObject();
    return cell;
}

SceneObject* BuildChooser(SceneObject* canvas, int levelCount, GameManager* manager) {
    SceneObject* root = UiFactory::AddPanel(canvas, "ChooseLevel");
    SceneObject* tiles = UiFactory::AddPanel(root, "Background");
    auto* raw = tiles->AddComponent<engine::RawImage>();
    raw->textureName = "Prediction_Tiles";
    raw->textureSize = {256, 256};
    raw->color = Color(0.42f, 0.36f, 0.75f, 1);
    raw->raycastTarget = false;
    tiles->AddComponent<DiagonalBackground>()->rawImage = raw;
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -330}, {960, 120}), "PREDICTION",
                        80);
    auto* controller = Pelican::ScrollerControllerCustom::Build(root, 450, 200, 560.0f);
    engine::RecyclingListView* list = controller->myScroller.get();
    // Counts levels, not rows. Each row holds two cells, so nine levels need five rows and leave
    // the last right-hand cell without a level.
    controller->SetPageCount(levelCount);
    engine::Engine* e = &canvas->engine();
    // The template is stored in the controller and runs after this function has returned, so it
    // holds a Ref to the manager and reads it anew for each row.
    engine::Ref<GameManager> owner(manager);
    controller->animalCellViewTemplate = [e, owner](engine::Transform* parent) -> engine::RecyclingListCell* {
        SceneObject* row = e->CreateObject("LevelRow", parent);
        // The row height equals the 560 passed to the controller's Build above; change both
        // together.
        UiFactory::Place(row, UiPlacement::At({0.5f, 1.0f}, {0, 0}, {1000, 560}));
        auto* cell = row->AddComponent<Pelican::AnimalCellViewCustom>();
        ItemChooseLevel* left = BuildCell(row, 0);
        ItemChooseLevel* right = BuildCell(row, 1);
        left->manager = owner.get();
        right->manager = owner.get();
        cell->itemLevel1 = left;
        cell->itemLevel2 = right;
        return cell;
    };
    engine::Ref<engine::RecyclingListView> listRef(list);
    manager->onChooserShown = [listRef] {
        // The callback lives in the manager, apart from the list, so it checks that the list still
        // exists before reloading it.
        if (listRef) listRef->ReloadData(0);
    };
    return root;
}

UIPrediction* BuildOverlay(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UIPrediction");
    auto* overlay = root->AddComponent<UIPrediction>();
    overlay->btnBack = UiFactory::AddButton(root, "BtnBack", UiPlacement::At({0, 1}, {95, -70}, {170, 100}),
                                            "BACK", {}, Color(0.35f, 0.55f, 0.95f, 1));
    root->SetActive(false);
    return overlay;
}

}  // namespace

void PredictionSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& e = scene.engine();
    // Registration comes first because the objects and levels below ask for their sprites by name.
    PredictionTemplates::RegisterSprites(e);
    RegisterPredictionLevelSprites(e);
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(e);
    for (const char* name : {"Prediction_IconVideo", "Prediction_IconTicket"})
        if (!library.Contains(name)) {
            engine::Sprite sprite(name, {100, 80});
            sprite.color = name[11] == 'V' ? Color(0.9f, 0.3f, 0.3f, 1) : Color(1.0f, 0.82f, 0.2f, 1);
            library.Register(sprite);
        }
    // Many components get their references only after AddComponent returns, so creation and wiring
    // are kept within one batch that closes at the end of Build.
    e.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* cam = scene.CreateObject("PredictionCamera");
    cam->setTag("MainCamera");
    // Set back along z from the world objects, which Obj places at 0. The size of 8 goes with the
    // side walls, which run from y -8 to 8.
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 8.0f;
    camera->backgroundColor = Color(0.35f, 0.4f, 0.65f, 1);

    SceneObject* managerObj = scene.CreateObject("PredictionManager");
    auto* manager = managerObj->AddComponent<GameManager>();
    // Shared and const: holders of the pointer see one level list and can't change it.
    manager->levels = std::make_shared<const std::vector<Level>>(PredictionLevels());
    manager->sceneCamera = camera;
    manager->predictionProgress = managerObj->AddComponent<PredictionProgress>();
    manager->barrierManager = managerObj->AddComponent<BarrierManager>();
    manager->background = SceneKit::Draw(Obj(scene, "Backdrop", nullptr, {0, 0}), "Prediction_Sky", -10);
    manager->normalArena = BuildArena(scene);
    // Same height as BoxLeft and BoxRight, midway between them, and above the peg at 3.2; move the
    // three together.
    manager->playerParentTransform = Obj(scene, "PlayerParent", nullptr, {0, 5.6f})->transform();
    manager->barrierParentTransform = Obj(scene, "BarrierParent", nullptr, {0, 0})->transform();
    manager->pointTrans = Obj(scene, "PointTrans", nullptr, {0, 0})->transform();
    manager->blessingContainer = Obj(scene, "BlessingContainer", nullptr, {0, 0})->transform();
    manager->monthContainer = Obj(scene, "MonthContainer", nullptr, {0, 0})->transform();
    manager->ricochetContainer = Obj(scene, "RicochetContainer", nullptr, {0, 0})->transform();
    manager->boxLeft = Obj(scene, "BoxLeft", nullptr, {-0.9f, 5.6f})->transform();
    manager->boxRight = Obj(scene, "BoxRight", nullptr, {0.9f, 5.6f})->transform();
    BuildSound(scene);

    SceneObject* brainObj = scene.CreateObject("UIBrain");
    auto* brain = brainObj->AddComponent<UIBrain>();
    brain->uiPoint = Obj(scene, "UIPoint", nullptr, {0, 0})->AddComponent<UIPoint>();

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "PredictionCanvas", -1);
    // The chooser takes its page count from the manager, so the levels must already be assigned by
    // now.
    SceneObject* chooser = BuildChooser(canvas, static_cast<int>(manager->Levels().size()), manager);
    chooser->SetActive(false);
    manager->objChooseLevel = chooser;
    brain->uiPrediction = BuildOverlay(canvas);
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    UIGameWin* win = Pelican::BuildUIGameWin(screens);
    // Set after the shared win screen is built, so that this scene's choice is the one that
    // stands.
    win->typeWin = TypeWin::REPLAY_LEVEL;
    brain->uIGameWin = win;
    e.EndActivationBatch();
}

}  // namespace Minigame::Prediction
