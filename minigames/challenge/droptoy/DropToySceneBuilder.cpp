/*
 * Builds the whole drop-toy scene in code and wires it to its controller. Build registers the
 * placeholder sprites first, because the later steps refer to them by name, then creates the
 * controller, the game, the countdown and the counter, and lets BuildClaw and BuildGround fill in
 * the controller's references. All objects are made inside one activation batch, which ends only
 * after the last reference is set. The sizes of toy, gap, platforms and claw swing depend on each
 * other.
 */
#include "minigames/challenge/droptoy/DropToySceneBuilder.h"

#include <string>
#include <vector>

#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/droptoy/DropToyController.h"
#include "minigames/challenge/droptoy/SoundManager.h"
#include "minigames/challenge/droptoy/Toy.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/GameSoundPlayer.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"

namespace Challenge::DropToy {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using engine::Vector3;

constexpr float kCountdownSeconds = 30.0f;
constexpr int kTargetMin = 2;
constexpr int kTargetMax = 5;
// The opening between the platforms. A toy is 0.9 wide, so 1.5 leaves 0.6 of leeway; the
// platforms, the mark and the trigger all take their measures from this value.
constexpr float kGap = 1.5f;
constexpr float kClawY = 2.8f;
constexpr float kGroundY = -6.0f;
constexpr float kClawSwing = 3.0f;
// Names and colours pair up by index, and RegisterSprites loops over exactly five. A new toy needs
// an entry in both arrays and a higher loop bound.
const char* kToys[] = {"Red", "Blue", "Green", "Yellow", "Purple"};
const Color kToyColors[] = {{0.95f, 0.3f, 0.3f, 1},
                            {0.3f, 0.5f, 0.95f, 1},
                            {0.35f, 0.8f, 0.4f, 1},
                            {0.98f, 0.85f, 0.25f, 1},
                            {0.65f, 0.4f, 0.85f, 1}};

void RegisterSprites(engine::Engine& engine) {
    for (int i = 0; i < 5; ++i)
        SceneKit::UnitSprite(engine, std::string("DT_ToyBall_") + kToys[i], {0.9f, 0.9f}, kToyColors[i]);
    SceneKit::UnitSprite(engine, "DT_Rail", {11.4f, 0.12f}, {0.3f, 0.3f, 0.35f, 1});
    SceneKit::UnitSprite(engine, "DT_ClawClosed", {1.6f, 0.8f}, {0.55f, 0.55f, 0.6f, 1});
    SceneKit::UnitSprite(engine, "DT_ClawOpen", {2.0f, 0.5f}, {0.7f, 0.7f, 0.75f, 1});
    SceneKit::UnitSprite(engine, "DT_Platform", {6.0f, 0.6f}, {0.5f, 0.35f, 0.25f, 1});
    SceneKit::UnitSprite(engine, "DT_GapMark", {kGap, 0.12f}, {0.3f, 0.95f, 0.4f, 1});
}

// Makes a toy that falls as soon as it exists. The red sprite is only a default, as Drop puts the
// claw's sprite over it, and the radius of 0.45 is half the sprite's 0.9 width.
Toy* NewToy(SceneObject* parent) {
    SceneObject* obj = parent->CreateChild("Toy");
    auto* toy = obj->AddComponent<Toy>();
    toy->sprRenderer = SceneKit::SpriteAt(obj, "Look", "DT_ToyBall_Red", {0, 0, 0}, 6);
    obj->AddComponent<engine::Rigidbody2D>()->setGravityScale(1.5f);
    obj->AddComponent<engine::CircleCollider2D>()->setRadius(0.45f);
    return toy;
}

void BuildClaw(engine::Scene& scene, DropToyController* c) {
    SceneObject* rail = scene.CreateObject("Rail");
    SceneKit::SpriteAt(rail, "Bar", "DT_Rail", {0, kClawY + 0.5f, 0}, 1);
    SceneObject* claw = scene.CreateObject("Claw");
    claw->transform()->setPosition({-kClawSwing, kClawY, 0});
    // ShowClaw picks claws by index, so the closed one has to be pushed first and the open one
    // second.
    c->listObjClaws.push_back(
        SceneKit::SpriteAt(claw, "Closed", "DT_ClawClosed", {0, 0, 0}, 3)->gameObject());
    c->listObjClaws.push_back(SceneKit::SpriteAt(claw, "Open", "DT_ClawOpen", {0, 0.1f, 0}, 3)->gameObject());
    c->listObjClaws[1]->SetActive(false);
    c->sprSpawnToy = SceneKit::SpriteAt(claw, "SpawnToy", "DT_ToyBall_Red", {0, -0.8f, 0}, 4);
    // The claw starts at x -3 and the tween takes it to 3 in 1.2 seconds, then back, without end.
    // The toy is its child and swings along at y 2.0, which is 2.8 less 0.8.
    engine::Tweens::DOMoveX(claw->transform(), kClawSwing, 1.2f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    // These names have to match the ones built in RegisterSprites, since SpawnToy loads sprites by
    // them.
    for (const char* toy : kToys) c->listSprToys.push_back(std::string("DT_ToyBall_") + toy);
}

// Platforms, mark and trigger are children of one ground object, so the controller's sideways
// tween moves the gap as a whole.
void BuildGround(engine::Scene& scene, DropToyController* c) {
    SceneObject* ground = scene.CreateObject("Ground");
    ground->transform()->setPosition({1.5f, kGroundY, 0});
    for (float side : {-1.0f, 1.0f}) {
        // Each platform's centre lies 0.75 + 3.0 = 3.75 from the middle. Being 6 wide, it reaches
        // from 0.75 to 6.75, which leaves the 1.5 gap. With the ground shifted to 2.5, the left
        // platform still begins at -4.25, beyond the claw's -3.
        SceneObject* platform = SceneKit::SpriteAt(ground, side < 0 ? "PlatformLeft" : "PlatformRight",
                                                   "DT_Platform", {side * (kGap / 2 + 3.0f), 0, 0}, 2)
                                    ->gameObject();
        platform->AddComponent<engine::BoxCollider2D>()->setSize({6.0f, 0.6f});
    }
    SceneKit::SpriteAt(ground, "GapMark", "DT_GapMark", {0, 0.25f, 0}, 2);
    SceneObject* finish = ground->CreateChild("Gap");
    // Toy recognises the gap by this tag alone. The trigger's top edge is 1.1 below the ground's
    // centre and the platforms end at 0.3 below it, so a toy resting on a platform can't touch it.
    finish->setTag("Finish");
    finish->transform()->setLocalPosition({0, -1.4f, 0});
    auto* box = finish->AddComponent<engine::BoxCollider2D>();
    box->setSize({kGap - 0.1f, 0.6f});
    box->setIsTrigger(true);
    // Catches toys that came through the gap, so they lie still while they fade. It has no sprite.
    SceneObject* floor = scene.CreateObject("Floor");
    floor->transform()->setPosition({0, -11.0f, 0});
    floor->AddComponent<engine::BoxCollider2D>()->setSize({30, 1});
    c->objGround = ground;
}

}  // namespace

void DropToySceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();
    auto* c = scene.CreateObject("DropToyController")->AddComponent<DropToyController>();
    ChallengeSceneKit::Camera(scene, 10.0f, {0.3f, 0.25f, 0.45f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "DropToy";
    game->ownProgress = true;
    game->missionTime = ChallengeSceneKit::Countdown(canvas, kCountdownSeconds);
    // Controller and game share one countdown: the game gets it first and the controller copies
    // the reference.
    c->game = game;
    c->missionTime = game->missionTime;
    c->missionCount = TapSceneParts::Counter(canvas, kTargetMin, kTargetMax);
    auto* sound = GameSoundPlayer::Create<SoundManager>(scene, "SoundManager");
    sound->audioDrop = sound->Clip("DT_Drop");
    sound->audioHit = sound->Clip("DT_Hit");
    sound->audioExit = sound->Clip("DT_Exit");
    // Drop calls this function for each toy, so toys are built on demand and none is placed in the
    // scene beforehand.
    c->prefabToy = NewToy;
    BuildClaw(scene, c);
    BuildGround(scene, c);
    c->objTut = UiFactory::AddLabel(canvas, "TxtTut", UiPlacement::At({0.5f, 0}, {0, 260}, {1000, 90}),
                                    "TAP TO DROP THE TOY INTO THE GAP", 52)
                    ->gameObject();
    ChallengeSceneKit::EndScreens(canvas, game);
    // The game opens its own lose screen on a time-out.
    game->missionTime->uIGameLose = nullptr;
    engine.EndActivationBatch();
}

}  // namespace Challenge::DropToy
