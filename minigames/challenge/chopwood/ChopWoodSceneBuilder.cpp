/*
 * Builds the scene in code: placeholder sprites first, then camera, canvas, game object and end
 * screens, and last the manager with the objects it works on. BuildPlank makes the first plank and
 * is also handed to the manager, which calls it for each later one, so all planks share one
 * layout. The positions here and the swing angle and slide distance in ChopWoodManager depend on
 * each other and must be changed together.
 */
#include "minigames/challenge/chopwood/ChopWoodSceneBuilder.h"

#include "core/game/LevelManager.h"
#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/chopwood/ChopWoodManager.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"

namespace Challenge::ChopWood {
namespace {

using engine::SceneObject;

constexpr float kCountdownSeconds = 10.0f;
constexpr int kBlowsMin = 10;  // also the blows per plank in free play
constexpr int kBlowsMax = 16;

void RegisterSprites(engine::Engine& engine) {
    SceneKit::UnitSprite(engine, "Chop_Plank", {5.0f, 1.0f}, {0.7f, 0.48f, 0.28f, 1});
    SceneKit::UnitSprite(engine, "Chop_Screw", {0.3f, 1.2f}, {0.78f, 0.78f, 0.84f, 1});
    SceneKit::UnitSprite(engine, "Chop_ScrewHead", {0.6f, 0.16f}, {0.65f, 0.65f, 0.72f, 1});
    SceneKit::UnitSprite(engine, "Chop_Handle", {2.2f, 0.22f}, {0.55f, 0.36f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "Chop_Head", {0.7f, 0.9f}, {0.35f, 0.36f, 0.42f, 1});
}

NailWood* BuildPlank(SceneObject* parent) {
    SceneObject* root = parent->CreateChild("NailWood");
    // The x of -0.05 and the screw's own 0.05 cancel out, which puts the screw at x 0 under the
    // hammer. A later plank gets a new position from the manager and slides back to this x.
    root->transform()->setLocalPosition({-0.05f, -3.0f, 0});
    auto* plank = root->AddComponent<NailWood>();
    SceneKit::SpriteAt(root, "Plank", "Chop_Plank", {0, 0, 0}, 2);
    // The shank is 1.2 high and centred 0.95 above the plank's centre, so its tip sits at 0.35,
    // which is 0.15 below the plank's top at 0.5. Ten blows of 0.0136 sink it by another 0.136.
    auto* screw = SceneKit::SpriteAt(root, "PointNail", "Chop_Screw", {0.05f, 0.95f, 0}, 1);
    SceneKit::SpriteAt(screw->gameObject(), "Head", "Chop_ScrewHead", {0, 0.6f, 0}, 1);
    plank->pointNail = screw->gameObject();
    return plank;
}

}  // namespace

void ChopWoodSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // ChopWoodManager::Start reads game, the holder, the hammer and the screw, so the batch is
    // closed only after all of them are set.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    ChallengeSceneKit::Camera(scene, 6.0f, {0.2f, 0.26f, 0.22f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "ChopWood";
    game->missionTime = ChallengeSceneKit::Countdown(canvas, kCountdownSeconds);
    // The label takes no pointer hits, so a tap on the text isn't caught by it.
    engine::UiFactory::AddLabel(canvas, "Hint", engine::UiPlacement::At({0.5f, 0.0f}, {0, 300}, {1000, 90}),
                                "Tap to hammer the screw in", 44)
        ->raycastTarget = false;
    ChallengeSceneKit::EndScreens(canvas, game);

    auto* manager = scene.CreateObject("ChopWoodManager")->AddComponent<ChopWoodManager>();
    manager->game = game;
    manager->missionCount = TapSceneParts::Counter(canvas, kBlowsMin, kBlowsMax);
    manager->soundAll = SceneKit::Sounds(scene, "SoundAll", {"Chop_Blow"});
    manager->buildNailWood = BuildPlank;
    manager->nailWoodNow = BuildPlank(manager->gameObject());
    manager->pointScrew = manager->nailWoodNow->pointNail;
    // Left at its default local position, because Reset moves the holder back to {0, 0, 0}; an
    // offset given here would be lost at the first plank change.
    manager->pointDadReady = manager->gameObject()->CreateChild("PointDadReady");

    // The hammer turns about its handle's end; at 36 degrees its head lands on the screw.
    SceneObject* hammer = manager->gameObject()->CreateChild("PointHammer");
    hammer->transform()->setLocalPosition({1.85f, 0.45f, 0});
    SceneKit::SpriteAt(hammer, "Handle", "Chop_Handle", {-1.1f, 0, 0}, 3);
    // At rest the head is at (-0.35, 0.45). Turned by 36 degrees, the offset (-2.2, 0) becomes
    // about (-1.78, -1.29), so its centre lands near (0.07, -0.84), just over the screw head at
    // (0, -1.45).
    SceneKit::SpriteAt(hammer, "Head", "Chop_Head", {-2.2f, 0, 0}, 4);
    manager->pointHammer = hammer;
    manager->fxMetal = TapSceneParts::Burst(manager->gameObject(), "FxMetal", {1.0f, 0.95f, 0.6f, 1});
    manager->fxMetal->transform()->setLocalPosition({0, -1.4f, 0});
    engine.EndActivationBatch();
}

}  // namespace Challenge::ChopWood
