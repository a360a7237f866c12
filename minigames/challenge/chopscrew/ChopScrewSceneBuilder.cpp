/*
 * Builds the nail game's scene: a long plank that carries its nails as children, a fixed striking
 * spot, a hammer that turns above it, and the counter, sounds and end screens. The manager
 * receives them all by reference and drives them from its Start and Update. The layout rests on
 * shared numbers: plank height, spot, hammer pivot and nail spacing have to be changed together.
 */
#include "minigames/challenge/chopscrew/ChopScrewSceneBuilder.h"

#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/MissionCount.h"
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
#include "minigames/challenge/chopscrew/ChopScrewManager.h"
#include "minigames/challenge/chopscrew/DadNails.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"

namespace Challenge::ChopScrew {
namespace {

using engine::SceneObject;

// Nail i sits at 2.0 + 2.4 * i, so the last is at 42.8. At the plank's 4 units per second a nail
// passes x 0 every 0.6 s, the first after 0.5 s. In nine seconds the plank moves 36 units, which
// brings nails 0 to 14 (x 35.6) past the spot: 15 chances for a target of 6 to 9.
constexpr int kNails = 18;
constexpr float kFirstNail = 2.0f;
constexpr float kNailStep = 2.4f;
constexpr int kTargetMin = 6;
constexpr int kTargetMax = 9;

// Registered before anything is built, because SpriteAt refers to these shapes by name.
void RegisterSprites(engine::Engine& engine) {
    SceneKit::UnitSprite(engine, "ChopScrew_Plank", {48.0f, 1.0f}, {0.7f, 0.5f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "ChopScrew_Nail", {0.24f, 1.4f}, {0.8f, 0.8f, 0.86f, 1});
    SceneKit::UnitSprite(engine, "ChopScrew_NailHead", {0.56f, 0.16f}, {0.68f, 0.68f, 0.75f, 1});
    SceneKit::UnitSprite(engine, "ChopScrew_Spot", {1.5f, 1.6f}, {1.0f, 0.9f, 0.3f, 0.18f});
    SceneKit::UnitSprite(engine, "ChopScrew_Handle", {2.2f, 0.22f}, {0.55f, 0.36f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "ChopScrew_HammerHead", {0.9f, 0.7f}, {0.35f, 0.36f, 0.42f, 1});
}

DadNails* BuildPlank(engine::Scene& scene) {
    SceneObject* root = scene.CreateObject("DadNails");
    root->transform()->setPosition({0, -2.0f, 0});
    auto* plank = root->AddComponent<DadNails>();
    // Centred at 23 with a width of 48, the plank runs from x -1 to 47 and so lies under the whole
    // row of nails.
    SceneKit::SpriteAt(root, "Plank", "ChopScrew_Plank", {23.0f, -0.3f, 0}, 2);
    for (int i = 0; i < kNails; ++i) {
        auto* nail = SceneKit::SpriteAt(root, std::string("Nail").append(std::to_string(i)), "ChopScrew_Nail",
                                        {kFirstNail + kNailStep * static_cast<float>(i), 1.0f, 0}, 1);
        // The head is a child of its nail, so it follows whatever moves the nail; only the nail
        // itself goes into pointNails.
        SceneKit::SpriteAt(nail->gameObject(), "Head", "ChopScrew_NailHead", {0, 0.7f, 0}, 1);
        plank->pointNails.push_back(nail->gameObject());
    }
    return plank;
}

}  // namespace

void ChopScrewSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // The manager's Start reads game, missionCount and dadNails, which are assigned after the
    // component is added; the batch stays open until they are all in place.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    ChallengeSceneKit::Camera(scene, 7.0f, {0.22f, 0.2f, 0.28f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "ChopScrew";
    engine::UiFactory::AddLabel(canvas, "Hint", engine::UiPlacement::At({0.5f, 0.0f}, {0, 300}, {1000, 90}),
                                "Tap when a nail is under the hammer", 44)
        ->raycastTarget = false;
    ChallengeSceneKit::EndScreens(canvas, game);

    auto* manager = scene.CreateObject("ChopScrewManager")->AddComponent<ChopScrewManager>();
    manager->game = game;
    manager->missionCount = TapSceneParts::Counter(canvas, kTargetMin, kTargetMax);
    // A single sound, played as index 0 by NailStruck.
    manager->soundAll = SceneKit::Sounds(scene, "SoundAll", {"ChopScrew_Blow"});
    manager->dadNails = BuildPlank(scene);
    // The spot's parent is the world origin: its local position is compared with the nails' world ones.
    SceneObject* spot = scene.CreateObject("PointCheckNails");
    // Level with the nails: the plank's y of -2 plus a nail's local 1 gives -1.
    spot->transform()->setPosition({0, -1.0f, 0});
    SceneKit::SpriteAt(spot, "Mark", "ChopScrew_Spot", {0, 0, 0}, 0);
    manager->pointCheckNails = spot;
    // The hammer turns about its handle's end; at -42 degrees its head comes down on the spot.
    SceneObject* hammer = scene.CreateObject("PointHammer");
    // The head is 2.2 from the pivot. At -42 degrees that is 1.63 to the right and 1.47 down,
    // which puts it at about x 0, y -0.57, right above the spot. Moving the pivot or changing the
    // swing angle in ChopScrewManager breaks this match.
    hammer->transform()->setPosition({-1.63f, 0.9f, 0});
    SceneKit::SpriteAt(hammer, "Handle", "ChopScrew_Handle", {1.1f, 0, 0}, 3);
    SceneKit::SpriteAt(hammer, "Head", "ChopScrew_HammerHead", {2.2f, 0, 0}, 4);
    manager->pointHammer = hammer;
    manager->fxMetal = TapSceneParts::Burst(spot, "FxMetal", {1.0f, 0.95f, 0.6f, 1});
    // World y -0.3, the top of a nail, where the hammer meets it.
    manager->fxMetal->transform()->setLocalPosition({0, 0.7f, 0});
    engine.EndActivationBatch();
}

}  // namespace Challenge::ChopScrew
