/*
 * Builds the rope-drawing game's scene in code, from sprites, camera and sounds to the HUD and end
 * screens. Build makes no level itself: it gives LevelManager one closure per entry of
 * RopeLevels(), and calling a closure with a parent makes that level through BuildLevel.
 * BuildLevel turns the plain data of a RopeLevel into objects and joins them by references, so
 * that the hand knows RopeBack, RopeBack knows the hand's body and LevelController knows the views
 * and the hint. Tags, layers and sprite names are the other links and must agree with what the
 * game's classes look up.
 */
#include "minigames/board_arcade/drawstickman/DrawStickManSceneBuilder.h"

#include <memory>
#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "core/ui/BannerBand.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Layers.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rope/Rope.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/board_arcade/common/SceneKit.h"
#include "minigames/board_arcade/drawstickman/CheckTargetAndWin.h"
#include "minigames/board_arcade/drawstickman/GameManager.h"
#include "minigames/board_arcade/drawstickman/HandController.h"
#include "minigames/board_arcade/drawstickman/LevelController.h"
#include "minigames/board_arcade/drawstickman/LevelManager.h"
#include "minigames/board_arcade/drawstickman/LosePopup.h"
#include "minigames/board_arcade/drawstickman/Mover.h"
#include "minigames/board_arcade/drawstickman/RopeBack.h"
#include "minigames/board_arcade/drawstickman/RopeCollider.h"
#include "minigames/board_arcade/drawstickman/RopeLevel.h"
#include "minigames/board_arcade/drawstickman/TargetController.h"
#include "minigames/board_arcade/drawstickman/WinPopup.h"

namespace DrawStickMan::SamoLD {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using engine::Vector3;
using MiniGame::HorseRacing::SoundEffect;
using SceneKit::Sprite;

const Color kButtonColor{0.98f, 0.62f, 0.2f, 1.0f};

// The position is in the scene's coordinates, not an offset from the parent: the hand, a child of
// the rope, is given its full place in the level.
SceneObject* Obj(engine::Engine& e, const std::string& name, SceneObject* parent, Vector2 at) {
    SceneObject* o = e.CreateObject(name, parent->transform());
    o->transform()->setPosition({at.x, at.y, 0});
    return o;
}

// A box drawn with a stretched one-unit sprite.
SceneObject* Box(engine::Engine& e, const std::string& name, SceneObject* parent, const LevelBox& box,
                 const std::string& sprite, int order, bool trigger) {
    SceneObject* o = Obj(e, name, parent, box.centre);
    // The stretched sprite is a child so that its scale stays off the collider: a 4 by 2 box gets
    // a look scaled to (4, 2) and, on the unscaled outer object, a collider of size (4, 2).
    SceneObject* look = Obj(e, "Look", o, box.centre);
    look->transform()->setLocalScale({box.size.x, box.size.y, 1});
    SceneKit::Draw(look, sprite, order);
    auto* collider = o->AddComponent<engine::BoxCollider2D>();
    collider->setSize(box.size);
    collider->setIsTrigger(trigger);
    return o;
}

// Order 30 draws the burst above everything else in a level. It is destroyed after one second, so
// the zone that keeps it need not clear it away; placing it is left to the caller.
SceneObject* Burst(engine::Engine& e, engine::Transform* parent, const std::string& sprite) {
    SceneObject* fx = e.CreateObject("Burst", parent);
    SceneKit::Draw(fx, sprite, 30);
    e.Destroy(fx, 1.0f);
    return fx;
}

SceneObject* Hazard(engine::Engine& e, SceneObject* parent, const LevelBox& box, const std::string& name) {
    SceneObject* h = Box(e, name, parent, box, "Hazard_Lava", 5, true);
    // The closure outlives this call, so it keeps a pointer to the engine, which must outlive the
    // level.
    engine::Engine* ep = &e;
    h->AddComponent<LosingArena>()->failSpawn = [ep](engine::Transform* p) {
        return Burst(*ep, p, "FailBurst_Round");
    };
    return h;
}

void BuildSound(engine::Scene& scene) {
    // The goal and the hazards play CorrectSound and WrongSound by their effect; these pairs say
    // which clip each one stands for.
    MiniGame::HorseRacing::SoundManager::Build(scene, {{SoundEffect::SketchHand, "SketchHand"},
                                                       {SoundEffect::CorrectSound, "CorrectSound"},
                                                       {SoundEffect::WrongSound, "WrongSound"}});
}

// Fills the text and button references of GameManager and LevelManager, so both components must
// exist before it is called.
void BuildHud(SceneObject* canvas, GameManager* gm, LevelManager* levels) {
    SceneObject* hud = UiFactory::AddPanel(canvas, "Hud");
    levels->levelText = UiFactory::AddLabel(
        hud, "LevelText", UiPlacement::At({0.5f, 1.0f}, {0, -60}, {500, 110}), "Level 1", 70);
    levels->levelText->raycastTarget = false;
    gm->missionText =
        // Under the in-game bar's HOME and NEXT, which take the top corners.
        UiFactory::AddLabel(hud, "MissionText", UiPlacement::At({0.5f, 1.0f}, {0, -260}, {960, 90}), "", 42);
    gm->missionText->raycastTarget = false;
    // Hint and skip share one panel, handed to GameManager as buttonUI, so the two can be switched
    // together.
    SceneObject* buttons = UiFactory::AddPanel(hud, "ButtonUI");
    gm->buttonUI = buttons;
    // The presses hold this Ref and test it, so a press after the LevelManager is gone does
    // nothing.
    engine::Ref<LevelManager> ref(levels);
    // The banner band's height is added to a margin of 30, which keeps the button clear of a
    // banner at the bottom of the screen.
    engine::Button* hint = UiFactory::AddButton(
        buttons, "BtnHint", UiPlacement::At({0.0f, 0.0f}, {60, kBannerBandHeight + 30.0f}, {300, 130}),
        "HINT",
        [ref] {
            if (ref) ref->HintLevel();
        },
        kButtonColor);
    // The icon overlaps the button's corner and lets presses through to it.
    UiFactory::AddImage(hint->gameObject(), "icon_video", UiPlacement::At({1, 1}, {10, 10}, {60, 60}),
                        "icon_video")
        ->raycastTarget = false;
    engine::Button* skip = UiFactory::AddButton(
        buttons, "BtnSkip", UiPlacement::At({1.0f, 0.0f}, {-60, kBannerBandHeight + 30.0f}, {300, 130}),
        "SKIP",
        [ref] {
            if (ref) ref->SkipLevel();
        },
        Color(0.3f, 0.75f, 0.35f, 1));
    UiFactory::AddImage(skip->gameObject(), "icon_video", UiPlacement::At({1, 1}, {10, 10}, {60, 60}),
                        "icon_video")
        ->raycastTarget = false;
}

// A hidden panel of the game's own look with its title; the buttons go on the returned card.
SceneObject* Panel(SceneObject* screens, const std::string& name, const std::string& title) {
    SceneObject* root = UiFactory::AddPanel(screens, name);
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    SceneObject* card = UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 0}, {820, 760}),
                                            Color(0.16f, 0.19f, 0.3f, 1))
                            ->gameObject();
    UiFactory::AddLabel(card, "Title", UiPlacement::Center({0, 240}, {740, 130}), title, 90);
    // Hiding the root takes the shade and the card with it. The caller gets the card, and reaches
    // the root as the card's parent.
    root->SetActive(false);
    return card;
}

// The game's own win and lose panels. The shared end screens close a level, so nothing opens these;
// they wait hidden over the level.
void BuildOwnPanels(SceneObject* screens) {
    SceneObject* winCard = Panel(screens, "WinPopup", "LEVEL CLEAR!");
    // The component goes on the card's parent, the root that Panel has hidden, and not on the
    // card, which does not hold the shade.
    auto* win = winCard->transform()->parent()->gameObject()->AddComponent<WinPopup>();
    engine::Ref<WinPopup> winRef(win);
    UiFactory::AddButton(
        winCard, "BtnNextLevel", UiPlacement::Center({0, 0}, {520, 150}), "NEXT LEVEL",
        [winRef] {
            if (winRef) winRef->OnNextLevelButton();
        },
        kButtonColor);
    UiFactory::AddButton(
        winCard, "BtnTryAgain", UiPlacement::Center({0, -190}, {520, 150}), "TRY AGAIN",
        [winRef] {
            if (winRef) winRef->OnTryAgainButton();
        },
        Color(0.35f, 0.45f, 0.75f, 1));
    SceneObject* loseCard = Panel(screens, "LosePopup", "OOPS!");
    auto* lose = loseCard->transform()->parent()->gameObject()->AddComponent<LosePopup>();
    engine::Ref<LosePopup> loseRef(lose);
    UiFactory::AddButton(
        loseCard, "BtnTryAgain", UiPlacement::Center({0, -60}, {520, 150}), "TRY AGAIN",
        [loseRef] {
            if (loseRef) loseRef->OnTryAgainButton();
        },
        kButtonColor);
}

}  // namespace

// Makes one level from its data, all of it under a single root, bursts included, so destroying the
// returned root removes the whole level.
SceneObject* DrawStickManSceneBuilder::BuildLevel(engine::Engine& e, engine::Transform* parent,
                                                  const RopeLevel& level) {
    SceneObject* root = e.CreateObject("Level", parent);
    auto* controller = root->AddComponent<LevelController>();
    controller->missionLevel = level.mission;

    // The stick man whose arm is the rope: three looks.
    Vector2 body{level.anchor.x, level.anchor.y + 1.3f};
    // The two arrays run in step: 0 is the playing view, 1 the winning and 2 the losing one. They
    // stand at the same spot, so just the first starts active.
    const char* looks[3] = {"StickMan_Play_Round", "StickMan_Win_Round", "StickMan_Lose_Round"};
    const char* names[3] = {"GamePlay", "GameWin", "GameLose"};
    SceneObject* views[3];
    for (int i = 0; i < 3; ++i) {
        views[i] = Obj(e, names[i], root, body);
        SceneKit::Draw(views[i], looks[i], 20);
        if (i > 0) views[i]->SetActive(false);
    }
    controller->gamePlay = views[0];
    controller->gameWin = views[1];
    controller->gameLose = views[2];
    // The source belongs to the losing view, so it is inactive along with it until that view is
    // shown.
    auto* loseSound = views[2]->AddComponent<engine::AudioSource>();
    loseSound->clip = engine::AudioClipLibrary::Of(e).Get("WrongSound");
    controller->loseSound = loseSound;

    // Walls are the only boxes here that are not triggers: hazards, saws, lasers and the goal
    // report a contact without stopping what enters them.
    for (size_t i = 0; i < level.walls.size(); ++i)
        Box(e, "Wall_" + std::to_string(i), root, level.walls[i], "Wall", 4, false);
    for (size_t i = 0; i < level.hazards.size(); ++i)
        Hazard(e, root, level.hazards[i], "Hazard_" + std::to_string(i));
    for (size_t i = 0; i < level.movers.size(); ++i) {
        const MovingHazard& m = level.movers[i];
        // A saw starts at point A; of the box in its data, the size alone counts here.
        LevelBox at{m.pointA, m.box.size};
        SceneObject* saw = Box(e, "Saw_" + std::to_string(i), root, at, "Saw_Round", 6, true);
        engine::Engine* ep = &e;
        saw->AddComponent<LosingArena>()->failSpawn = [ep](engine::Transform* p) {
            return Burst(*ep, p, "FailBurst_Round");
        };
        auto* mover = saw->AddComponent<Mover>();
        // The end points hang on the level's root and not on the saw, or they would travel along
        // with it.
        mover->pointA = Obj(e, "PointA", root, m.pointA);
        mover->pointB = Obj(e, "PointB", root, m.pointB);
        mover->moveDuration = m.moveDuration;
    }
    for (size_t i = 0; i < level.blinkers.size(); ++i) {
        SceneObject* holder = Obj(e, "Blinker_" + std::to_string(i), root, level.blinkers[i].centre);
        SceneObject* laser = Hazard(e, holder, level.blinkers[i], "Laser");
        // The switching component sits on the holder around the laser: on the laser itself it
        // would go inactive together with what it switches.
        auto* blink = holder->AddComponent<AutoActiveTrueFalse>();
        blink->GO = laser;
    }

    // The goal zone around the shoulder.
    SceneObject* goal = Box(e, "Goal", root, level.goal, "GoalZone", 1, true);
    engine::Engine* ep = &e;
    goal->AddComponent<CheckTargetAndWin>()->succesSpawn = [ep](engine::Transform* p) {
        return Burst(*ep, p, "WinBurst_Star");
    };

    // The target.
    SceneObject* target = Obj(e, "Target", root, level.target);
    // CheckTargetAndWin knows the target by this tag; without it, reaching the goal would not win
    // the level.
    target->setTag(TargetController::kTag);
    SceneKit::Draw(target, "Gem_Round", 12);
    auto* targetBody = target->AddComponent<engine::Rigidbody2D>();
    // Without gravity or turning, the gem stays as the level places it until something moves it.
    targetBody->setGravityScale(0.0f);
    targetBody->setFreezeRotation(true);
    auto* targetCollider = target->AddComponent<engine::CircleCollider2D>();
    targetCollider->setRadius(kTargetRadius);
    // As a trigger the gem neither pushes the hand away nor is held up by walls.
    targetCollider->setIsTrigger(true);
    target->AddComponent<TargetController>();

    // The rope from the shoulder, with the hand at its end.
    SceneObject* ropeObj = Obj(e, "Rope", root, level.anchor);
    // The hand starts 2 below the shoulder: an anchor at (0, 5) puts it at (0, 3).
    SceneObject* hand = Obj(e, "Hand", ropeObj, {level.anchor.x, level.anchor.y - 2.0f});
    hand->setTag(HandController::kTag);
    // LosingArena tests the layer, not the tag, so the hand needs this to lose the level on a
    // hazard.
    hand->setLayer(kHandLayer);
    SceneKit::Draw(hand, "Hand_Round", 14);
    auto* handBody = hand->AddComponent<engine::Rigidbody2D>();
    handBody->setGravityScale(0.0f);
    handBody->setFreezeRotation(true);
    handBody->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* handCollider = hand->AddComponent<engine::CircleCollider2D>();
    handCollider->setRadius(kHandRadius);
    handCollider->setIsTrigger(true);
    auto* rope = ropeObj->AddComponent<engine::Rope>();
    rope->width = 0.25f;
    rope->color = Color(0.95f, 0.8f, 0.65f, 1);
    // A mask has one bit per layer, so the layer's index is shifted into place. The default layer
    // is the only one in it.
    rope->wrapLayerMask = 1 << engine::Layers::kDefault;
    // Order 10 draws the rope over walls (4), hazards (5) and saws (6), and under the target (12),
    // the hand (14) and the figure (20).
    rope->sortingOrder = 10;
    // Only the stretch behind the hand collides, through the rope's own edge.
    rope->pieceColliders = false;
    // The edge goes on before RopeCollider, so it is already on the object when that component is
    // added.
    ropeObj->AddComponent<engine::EdgeCollider2D>();
    ropeObj->AddComponent<RopeCollider>();
    auto* back = ropeObj->AddComponent<RopeBack>();
    // RopeBack gets both ends of the rope, the shoulder's object and the hand's body.
    // HandController in turn needs RopeBack, which is why it is added last.
    back->fixedPos = ropeObj;
    back->frontEndRigidbody = handBody;
    hand->AddComponent<HandController>()->ropeBack = back;

    // The hint: the way to drag, in dots.
    SceneObject* hint = Obj(e, "TutorialHint", root, level.anchor);
    // Starts at 1 because each step joins a point to the one before it; a solution of fewer than
    // two points leaves the hint empty.
    for (size_t i = 1; i < level.solution.size(); ++i) {
        Vector2 a = level.solution[i - 1], b = level.solution[i];
        // Aims at a gap of about 0.9: a stretch of 4 gives 4.4, cut to 4 parts, so five dots stand
        // 1 apart. The minimum of 2 gives a short stretch three dots and keeps the division below
        // from being by zero.
        int dots = std::max(2, static_cast<int>(Vector2::Distance(a, b) / 0.9f));
        // Both ends are included, so t runs from 0 to 1 and the dots reach each corner of the
        // path.
        for (int k = 0; k <= dots; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(dots);
            SceneKit::Draw(Obj(e, "Dot", hint, a + (b - a) * t), "HintDot_Round", 3);
        }
    }
    controller->tutorialHint = hint;
    return root;
}

// Gives each sprite name its size and colour. The names are the only link to the drawing calls, so
// a name changed here must change there too, and Build runs this before a level can be made.
void DrawStickManSceneBuilder::RegisterSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    Sprite(library, "Wall", {100, 100}, Color(0.45f, 0.38f, 0.32f, 1));
    Sprite(library, "Hazard_Lava", {100, 100}, Color(0.95f, 0.3f, 0.1f, 0.9f));
    Sprite(library, "Saw_Round", {160, 160}, Color(0.6f, 0.62f, 0.68f, 1));
    Sprite(library, "GoalZone", {100, 100}, Color(0.3f, 0.85f, 0.4f, 0.3f));
    Sprite(library, "Gem_Round", {100, 100}, Color(0.3f, 0.9f, 1.0f, 1));
    Sprite(library, "Hand_Round", {90, 90}, Color(0.98f, 0.85f, 0.7f, 1));
    Sprite(library, "HandHolding_Round", {100, 100}, Color(1.0f, 0.8f, 0.2f, 1));
    Sprite(library, "StickMan_Play_Round", {160, 160}, Color(0.95f, 0.95f, 0.95f, 1));
    Sprite(library, "StickMan_Win_Round", {160, 160}, Color(0.5f, 0.95f, 0.5f, 1));
    Sprite(library, "StickMan_Lose_Round", {160, 160}, Color(0.6f, 0.6f, 0.65f, 1));
    Sprite(library, "HintDot_Round", {22, 22}, Color(1, 1, 1, 0.8f));
    Sprite(library, "FailBurst_Round", {120, 120}, Color(1.0f, 0.2f, 0.1f, 0.8f));
    Sprite(library, "WinBurst_Star", {140, 140}, Color(1.0f, 0.9f, 0.3f, 1));
}

void DrawStickManSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // LosingArena finds the hand's layer by this name, so it must be set before a level is played.
    // A layer that already has a name, as on a second visit, is left as it is.
    if (engine::Layers::LayerToName(kHandLayer).empty())
        engine::Layers::SetName(kHandLayer, HandController::kLayer);
    // The flag is static and outlives the scene, so a value left from an earlier visit has to be
    // cleared.
    TargetController::isTarget = false;
    // Many references below are set only after their component has been added, such as the camera,
    // the level list and the popups. The batch stays open until all of them are in place.
    engine.BeginActivationBatch();

    // The object named LevelManager carries the LobbyManager; this game's own LevelManager class
    // sits on Levels, below.
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    auto* camera =
        BoardArcade::CreateMainCamera(scene, "DrawStickManCamera", 16.0f, Color(0.2f, 0.24f, 0.32f, 1.0f));
    BuildSound(scene);

    SceneObject* levelsObj = scene.CreateObject("Levels");
    auto* levels = levelsObj->AddComponent<LevelManager>();
    levels->cam = camera;
    engine::Engine* ep = &engine;
    // Each closure keeps the index by value and reads the level's data when called, so every call
    // builds a new copy of that level and nothing is built here.
    for (size_t i = 0; i < RopeLevels().size(); ++i)
        levels->levelPrefabs.push_back([ep, i](engine::Transform* parent) {
            return DrawStickManSceneBuilder::BuildLevel(*ep, parent, RopeLevels()[i]);
        });

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "DrawStickManCanvas", -1);
    SceneObject* managerObj = scene.CreateObject("GameManager");
    auto* level = managerObj->AddComponent<LevelControl>();
    // The key comes from GameManager's constant, so LevelControl and the rest of the game name the
    // level alike.
    level->LEVEL_KEY = GameManager::kLevelKey;
    auto* gm = managerObj->AddComponent<GameManager>();
    gm->levelControl = level;
    BuildHud(canvas, gm, levels);
    // The end screens get their own sub-canvas, made after the HUD, to lie over it.
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    // GameManager is given these shared screens as its popups; the panels from BuildOwnPanels are
    // not handed to it.
    gm->winPopup = Pelican::BuildUIGameWin(screens);
    gm->losePopup = Pelican::BuildUILoseNormal(screens);
    BuildOwnPanels(screens);

    engine.EndActivationBatch();
}

}  // namespace DrawStickMan::SamoLD
