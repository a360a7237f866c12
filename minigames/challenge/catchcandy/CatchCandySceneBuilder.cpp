/*
 * Builds the whole catch scene in code. Sprites are registered first, since the objects and the
 * manager refer to them by name. Build then creates the game, the manager and the interface, and
 * fills the manager with its lists and callbacks; candies and catch effects are made later, during
 * play, through those callbacks. The box gets its trigger and its mover in BuildBox, both linked
 * to the same manager.
 */
#include "minigames/challenge/catchcandy/CatchCandySceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/LabelBackdrop.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/catchcandy/BoxCatchEvent.h"
#include "minigames/challenge/catchcandy/BoxMoveLeftRight.h"
#include "minigames/challenge/catchcandy/CandyDown.h"
#include "minigames/challenge/catchcandy/CatchCandyManager.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"

namespace Challenge::CatchCandy {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

// The index of an entry in the table below is the kind number used by the manager and by
// MakeCandy, so the order must be the same for sprites and templates.
struct Kind {
    const char* sprite;
    Color color;
};
// The candy kinds; the names pick the drawn shape.
const Kind kKinds[] = {
    {"Candy_star", {1.0f, 0.8f, 0.15f, 1}},
    {"Candy_heart", {0.95f, 0.35f, 0.55f, 1}},
    {"Candy_ball", {0.3f, 0.6f, 0.95f, 1}},
    {"Candy_Cube", {0.35f, 0.8f, 0.4f, 1}},
};
constexpr float kCandySize = 1.2f;
constexpr float kCandyGravity = 0.6f;
constexpr int kAllowance = 3;  // unwanted candies before the first forced wanted one

void RegisterSprites(engine::Engine& engine) {
    for (const Kind& k : kKinds) SceneKit::UnitSprite(engine, k.sprite, {kCandySize, kCandySize}, k.color);
    SceneKit::UnitSprite(engine, "Candy_BoxBack", {2.6f, 1.4f}, {0.55f, 0.35f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "Candy_BoxFront", {2.8f, 0.9f}, {0.75f, 0.5f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "Candy_Tut_arrow_left", {1.0f, 1.0f}, {0.3f, 0.2f, 0.35f, 1});
    SceneKit::UnitSprite(engine, "Candy_Tut_arrow_right", {1.0f, 1.0f}, {0.3f, 0.2f, 0.35f, 1});
}

// Called by the manager for each spawn, with the manager's object as parent. It sets only the
// height; Spawn then keeps that y and picks x and the rotation.
CandyDown* MakeCandy(SceneObject* parent, int kind) {
    SceneObject* obj = parent->CreateChild(std::string("CandyDown_").append(kKinds[kind].sprite));
    // Without this tag the box's trigger would ignore the candy.
    obj->setTag(BoxCatchEvent::kCandyTag);
    obj->transform()->setLocalPosition({0, CatchCandySceneBuilder::kTop, 0});
    // The last argument, 3, lies between the box's Back at 1 and Front at 5, so a candy seems to
    // drop into the box.
    SceneKit::SpriteAt(obj, "Sprite", kKinds[kind].sprite, {0, 0, 0}, 3);
    auto* body = obj->AddComponent<engine::Rigidbody2D>();
    body->setGravityScale(kCandyGravity);
    // The radius is 1.2 * 0.4 = 0.48, less than half the sprite's size (0.6), so a candy must
    // overlap the box a little before it counts.
    obj->AddComponent<engine::CircleCollider2D>()->setRadius(kCandySize * 0.4f);
    return obj->AddComponent<CandyDown>();
}

void FxSpawn(SceneObject* parent, engine::Vector3 at) {
    engine::ParticleSystem* ps = TapSceneParts::Burst(parent, "FxSpawn", {1.0f, 0.95f, 0.5f, 1});
    ps->transform()->setPosition(at);
    ps->Play();
    // Each catch makes a burst of its own; the delayed destroy keeps them from piling up and
    // leaves a second for the particles to show.
    parent->engine().Destroy(ps->gameObject(), 1.0f);
}

void BuildBox(engine::Scene& scene, CatchCandyManager* manager, engine::Camera* camera) {
    SceneObject* box = scene.CreateObject("BoxCatch");
    box->transform()->setPosition({0, CatchCandySceneBuilder::kBoxY, 0});
    manager->spriteBoxCatch = SceneKit::SpriteAt(box, "Back", "Candy_BoxBack", {0, 0.2f, 0}, 1);
    manager->spriteBoxCatch1 = SceneKit::SpriteAt(box, "Front", "Candy_BoxFront", {0, -0.3f, 0}, 5);
    auto* body = box->AddComponent<engine::Rigidbody2D>();
    // Kinematic, so gravity does not pull the box down and only the mover shifts it.
    body->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* trigger = box->AddComponent<engine::BoxCollider2D>();
    trigger->setSize({2.4f, 0.8f});
    // With the box at y -7.5, the trigger is centred on -7.2 and spans -7.6 to -6.8. That is well
    // above CandyDown's limit of -14, so a candy reaches the box before it is removed.
    trigger->setOffset({0, 0.3f});
    trigger->setIsTrigger(true);
    box->AddComponent<BoxCatchEvent>()->catchCandyManager = manager;
    // The mover sits on an object of its own and moves the box through pointMove; the manager
    // keeps a reference so that it can stop the drag when the round ends.
    auto* mover = scene.CreateObject("MoveBoxCatch")->AddComponent<BoxMoveLeftRight>();
    mover->pointMove = box;
    mover->camera = camera;
    manager->moveBoxCatch = mover;
}

void BuildWanted(SceneObject* canvas, CatchCandyManager* manager) {
    SceneObject* panel =
        UiFactory::AddPanel(canvas, "CandyWanted", UiPlacement::At({0.5f, 1.0f}, {0, -470}, {360, 130}));
    // Decoration must not take the pointer: the manager ignores a first touch that lies over the
    // UI, so a raycast target here would block the start.
    UiFactory::AddImage(panel, "Background", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 0.6f))
        ->raycastTarget = false;
    manager->imgCandy = UiFactory::AddImage(panel, "ImgCandy", UiPlacement::Center({-80, 0}, {110, 110}), "");
    manager->imgCandy->raycastTarget = false;
    // "X 5" is only a placeholder; the manager's Start writes the drawn target over it.
    manager->txtNumCorrect =
        UiFactory::AddLabel(panel, "TxtNumCorrect", UiPlacement::Center({70, 0}, {170, 110}), "X 5", 64);
}

}  // namespace

void CatchCandySceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // The manager's Start reads the game, the kind lists and the labels, which are assigned
    // further down, so the objects are created and wired inside one activation batch.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    engine::Camera* camera = ChallengeSceneKit::Camera(scene, 11.0f, {0.98f, 0.88f, 0.9f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "CatchCandy";
    game->ownProgress = true;  // one level, kept by no key
    game->winDelay = CatchCandyManager::kWinDelay;
    game->loseDelay = CatchCandyManager::kLoseDelay;
    game->missionTime = ChallengeSceneKit::Countdown(canvas, kCountdownSeconds);

    auto* manager = scene.CreateObject("CatchCandyManager")->AddComponent<CatchCandyManager>();
    manager->game = game;
    // Serves as both the wait before the first candy and the interval, since Start copies it.
    manager->timeNow = kSpawnSeconds;
    // Bounds the worst luck: if every draw is unwanted, the wanted candies are numbers 3, 7, 11
    // and so on. The seventh, the most a round can ask for, is number 3 + 6 * 4 = 27 and appears
    // after a little over 27 * 0.6 = 16.2 seconds of play, within the 25-second countdown.
    manager->countNumCorrect = kAllowance;
    for (int i = 0; i < static_cast<int>(std::size(kKinds)); ++i) {
        manager->spriteCandys.push_back(kKinds[i].sprite);
        // The index is captured by value because the callback runs during play, long after the
        // loop variable is gone.
        manager->CandyDowns.push_back([i](SceneObject* parent) { return MakeCandy(parent, i); });
    }
    manager->fxSpawn = FxSpawn;
    // The order counts: the manager plays sound 0 for a wanted catch and 1 for a fail.
    manager->soundAll = SceneKit::Sounds(scene, "SoundAll", {"Candy_Correct", "Candy_Fail"});
    BuildWanted(canvas, manager);
    BuildBox(scene, manager, camera);
    SceneObject* hint =
        UiFactory::AddPanel(canvas, "TxtHint", UiPlacement::At({0.5f, 1.0f}, {0, -620}, {900, 100}));
    engine::Text* hintText = UiFactory::AddLabel(hint, "Text", UiPlacement::Stretch(),
                                                 "Drag the box: catch only the candy above", 44);
    hintText->raycastTarget = false;
    LabelBackdrop::Add(hintText);
    // Arrows either side of the box until the finger goes down.
    SceneObject* tut =
        UiFactory::AddPanel(canvas, "ObjTut", UiPlacement::At({0.5f, 0.0f}, {0, 305}, {700, 120}));
    UiFactory::AddImage(tut, "Left", UiPlacement::Center({-270, 0}, {110, 110}), "Candy_Tut_arrow_left")
        ->raycastTarget = false;
    UiFactory::AddImage(tut, "Right", UiPlacement::Center({270, 0}, {110, 110}), "Candy_Tut_arrow_right")
        ->raycastTarget = false;
    manager->objTut = tut;
    ChallengeSceneKit::EndScreens(canvas, game);
    engine.EndActivationBatch();
}

}  // namespace Challenge::CatchCandy
