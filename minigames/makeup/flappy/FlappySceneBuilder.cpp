/*
 * Assembles the scene of a tap-to-fly game in code: camera, bird, floor, pipes, and the intro,
 * death and score displays. Build registers the sprites, then creates the objects and links their
 * scripts inside one activation batch. FlappyScript sits on the bird and is handed the camera,
 * both panels, the restart collider and the callbacks for reloading. Things that must stay in view
 * are children of the camera, while spawned pipes hang under a separate object in the world.
 */
#include "minigames/makeup/flappy/FlappySceneBuilder.h"

#include <algorithm>
#include <string>

#include "core/LevelName.h"
#include "core/game/GameManager.h"
#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/makeup/flappy/FlappyScript.h"
#include "minigames/makeup/flappy/FlappyWorld.h"
#include "minigames/makeup/flappy/GameStateManager.h"
#include "minigames/makeup/flappy/ScoreManagerScript.h"

namespace Flappy {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr float kPipeWidth = 0.9f;
constexpr float kPipeLength = 8.0f;
constexpr float kFloorY = -4.4f;

// Sprite sizes are in pixels at 100 to the unit, and the colliders below repeat them in units: the
// floor's 2000 by 120 matches its box of 20 by 1.2, and the restart button's 240 by 100 matches
// 2.4 by 1. Change the two together, or the picture and the area that reacts drift apart.
void RegisterSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    SceneKit::Sprite(library, "Flappy_Bird_Round", {50, 40}, Color(1.0f, 0.85f, 0.2f, 1));
    SceneKit::Sprite(library, "Flappy_Pipe", {kPipeWidth * 100, kPipeLength * 100},
                     Color(0.3f, 0.75f, 0.3f, 1));
    SceneKit::Sprite(library, "Flappy_Floor", {2000, 120}, Color(0.85f, 0.75f, 0.45f, 1));
    SceneKit::Sprite(library, "Flappy_Day", {700, 1100}, Color(0.45f, 0.78f, 0.9f, 1));
    SceneKit::Sprite(library, "Flappy_Night", {700, 1100}, Color(0.12f, 0.2f, 0.4f, 1));
    SceneKit::Sprite(library, "Flappy_GetReady", {360, 120}, Color(1.0f, 0.6f, 0.2f, 1));
    SceneKit::Sprite(library, "Flappy_Restart", {240, 100}, Color(0.95f, 0.45f, 0.25f, 1));
}

engine::TextMeshWorld* Words(engine::Engine& e, engine::Transform* parent, const std::string& name,
                             Vector3 at, const std::string& text, float size, Color color) {
    SceneObject* o = e.CreateObject(name, parent);
    o->transform()->setLocalPosition(at);
    auto* words = o->AddComponent<engine::TextMeshWorld>();
    words->text = text;
    words->fontSize = size;
    words->color = color;
    words->sortingOrder = 20;
    return words;
}

// One pipe: its sprite and trigger reach away from the gap, up for the top pipe and down for the other.
SceneObject* Pipe(engine::Engine& e, engine::Transform* parent, const std::string& name, float direction) {
    SceneObject* pipe = e.CreateObject(name, parent);
    pipe->setTag("Pipe");
    auto* box = pipe->AddComponent<engine::BoxCollider2D>();
    box->setSize({kPipeWidth, kPipeLength});
    // The box is shifted by half its length, so the object's own origin is the pipe's mouth. With
    // a length of 8 the top pipe covers y from 0 to 8 and the bottom one from -8 to 0, and moving
    // the object moves the edge of the gap.
    box->setOffset({0, direction * kPipeLength / 2});
    box->setIsTrigger(true);
    SceneObject* body = e.CreateObject("Sprite", pipe->transform());
    body->transform()->setLocalPosition({0, direction * kPipeLength / 2, 0});
    SceneKit::Draw(body, "Flappy_Pipe", 2);
    return pipe;
}

// The gap carries a thin trigger with its own tag, which tells passing between the pipes from
// touching one. Its height is read from the PipeRandomizer just added, so that component has to be
// made first.
SceneObject* PipePair(engine::Engine& e, engine::Transform* parent) {
    SceneObject* pair = e.CreateObject("PipePair", parent);
    auto* pipes = pair->AddComponent<PipeRandomizer>();
    pipes->topPipe = Pipe(e, pair->transform(), "TopPipe", 1.0f);
    pipes->bottomPipe = Pipe(e, pair->transform(), "BottomPipe", -1.0f);
    SceneObject* gap = e.CreateObject("Gap", pair->transform());
    gap->setTag("Pipeblank");
    auto* box = gap->AddComponent<engine::BoxCollider2D>();
    box->setSize({0.2f, pipes->minGap});
    box->setIsTrigger(true);
    return pair;
}

// Reloads the scene through the core's scene list when the hub opened it, else by its own name.
void Reload(engine::Engine& e, const std::string& sceneName) {
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) {
        const auto& words = gm->listUnnamed;
        auto at = std::find(words.begin(), words.end(), FlappySceneBuilder::kWord);
        if (at != words.end()) {
            // Scenes in listUnnamed are numbered after the named levels, so a word found at
            // position 2 loads as kLevelNameCount + 2. The word has to be looked up each time, as
            // its number depends on its place in the list.
            gm->LoadAddressbleLevel(kLevelNameCount + static_cast<int>(at - words.begin()));
            return;
        }
    }
    e.scenes().LoadSceneAsync(sceneName);
}

SceneObject* BuildBird(engine::Scene& scene) {
    SceneObject* bird = scene.CreateObject("Bird");
    bird->setTag("Player");
    bird->transform()->setPosition({-0.5f, 0.5f, 0});
    SceneKit::Draw(bird, "Flappy_Bird_Round", 5);
    auto* body = bird->AddComponent<engine::Rigidbody2D>();
    // Without gravity the bird hangs at its starting place during the intro; frozen rotation keeps
    // a contact from spinning it.
    body->setGravityScale(0.0f);
    body->setFreezeRotation(true);
    // Continuous detection checks the path between physics steps, so a fast fall meets the floor's
    // solid box instead of skipping past it.
    body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    // The radius is half the sprite's height of 0.4 units, so the picture, 0.5 wide, reaches 0.05
    // beyond the circle at the left and right.
    bird->AddComponent<engine::CircleCollider2D>()->setRadius(0.2f);
    auto* source = bird->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    return bird;
}

void BuildIntro(engine::Engine& e, engine::Transform* cam, FlappyScript* flappy) {
    SceneObject* intro = e.CreateObject("IntroGUI", cam);
    // The camera stands at z = -10, so a local z of 10 puts the panel in the world's z = 0 plane.
    // The death panel and the score use the same offset.
    intro->transform()->setLocalPosition({0, 0, 10});
    SceneObject* ready = e.CreateObject("GetReady", intro->transform());
    ready->transform()->setLocalPosition({0, 2.2f, 0});
    SceneKit::Draw(ready, flappy->GetReadySprite, 10);
    Words(e, ready->transform(), "Title", {0, 0, 0}, "GET READY", 40, Color::white());
    Words(e, intro->transform(), "Hint", {0, -1.6f, 0}, "TAP TO FLY", 34, Color::white());
    flappy->IntroGUI = intro;
}

void BuildDeath(engine::Engine& e, engine::Transform* cam, FlappyScript* flappy) {
    SceneObject* death = e.CreateObject("DeathGUI", cam);
    death->transform()->setLocalPosition({0, 0, 10});
    Words(e, death->transform(), "GameOver", {0, 2.2f, 0}, "GAME OVER", 52, Color(1.0f, 0.5f, 0.2f, 1));
    SceneObject* restart = e.CreateObject("BtnRestart", death->transform());
    restart->transform()->setLocalPosition({0, -0.6f, 0});
    SceneKit::Draw(restart, "Flappy_Restart", 10);
    auto* box = restart->AddComponent<engine::BoxCollider2D>();
    box->setSize({2.4f, 1.0f});
    // Only the pointer reads it; the falling bird passes through.
    box->setIsTrigger(true);
    Words(e, restart->transform(), "Label", {0, 0, 0}, "RESTART", 34, Color::white());
    // FlappyScript gets the collider itself, so it can test a tap against the button without
    // searching the scene for it.
    flappy->restartButtonGameCollider = box;
    flappy->DeathGUI = death;
}

// Three separate texts, 0.45 apart with the tens in the middle, let each digit be changed without
// moving the others.
void BuildScore(engine::Engine& e, engine::Transform* cam) {
    SceneObject* board = e.CreateObject("Score", cam);
    board->transform()->setLocalPosition({0, 3.6f, 10});
    auto* score = board->AddComponent<ScoreManagerScript>();
    const Color white = Color::white();
    score->Hundreds = Words(e, board->transform(), "Hundreds", {-0.45f, 0, 0}, "0", 64, white);
    score->Tens = Words(e, board->transform(), "Tens", {0, 0, 0}, "0", 64, white);
    score->Units = Words(e, board->transform(), "Units", {0.45f, 0, 0}, "0", 64, white);
}

}  // namespace

void FlappySceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();
    // The core's minimal level manager: the hub's loading cover and home button see the scene.
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    // GameState is static and keeps its value across a scene reload, so it is put back to Intro
    // here, before the batch ends, or a restart would begin in the state the last round ended in.
    GameStateManager::GameState = GameState::Intro;

    SceneObject* cam = scene.CreateObject("FlappyCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = kOrthoSize;
    camera->backgroundColor = Color(0.45f, 0.78f, 0.9f, 1);

    SceneObject* background = engine.CreateObject("Background", cam->transform());
    background->transform()->setLocalPosition({0, 0, 20});
    SceneKit::Draw(background, "Flappy_Day", -10);
    // The names must match those given in RegisterSprites. Flappy_Day is drawn first, so the
    // background has a picture before the script makes its choice.
    background->AddComponent<RandomBackgroundScript>()->Backgrounds = {"Flappy_Day", "Flappy_Night"};

    SceneObject* bird = BuildBird(scene);
    auto* flappy = bird->AddComponent<FlappyScript>();
    flappy->gameCamera = camera;
    // The name is copied into the callback, which then needs no access to the scene object that
    // the reload replaces.
    std::string sceneName = scene.name();
    engine::Engine* e = &engine;
    flappy->reloadScene = [e, sceneName] { Reload(*e, sceneName); };
    // Asks at the time of the call instead of storing an answer, so it follows whether a
    // GameManager exists at that moment.
    flappy->isHosted = [] { return Pelican::GameManager::Instance() != nullptr; };
    auto* follow = cam->AddComponent<CameraFollow>();
    follow->Player = bird;

    SceneObject* floor = engine.CreateObject("Floor", cam->transform());
    floor->setTag("Floor");
    floor->transform()->setLocalPosition({0, kFloorY, 5});
    // Order 8 lies over the pipes at 2 and the bird at 5, so the lower pipes seem to rise from
    // behind the floor.
    SceneKit::Draw(floor, "Flappy_Floor", 8);
    floor->AddComponent<engine::BoxCollider2D>()->setSize({20.0f, 1.2f});
    floor->AddComponent<FloorMoveScript>();

    SceneObject* pipes = scene.CreateObject("Pipes");
    SceneObject* spawner = engine.CreateObject("Spawner", cam->transform());
    spawner->transform()->setLocalPosition({4.0f, 0, 10});
    auto* spawn = spawner->AddComponent<SpawnerScript>();
    // Pipes go under an object outside the camera, so they stay where they were spawned while the
    // spawner, a child of the camera, travels ahead of them.
    spawn->spawnParent = pipes;
    spawn->SpawnObjects = {[e](engine::Transform* parent) { return PipePair(*e, parent); }};

    SceneObject* destroyer = engine.CreateObject("PipeDestroyer", cam->transform());
    destroyer->transform()->setLocalPosition({-4.0f, 0, 10});
    // The pipes have no Rigidbody2D of their own, so the body is placed on this side of the
    // contact. Zero gravity keeps it from falling away from its place at the camera's left.
    auto* destroyerBody = destroyer->AddComponent<engine::Rigidbody2D>();
    destroyerBody->setGravityScale(0.0f);
    auto* destroyerBox = destroyer->AddComponent<engine::BoxCollider2D>();
    // At 20 units the box is tall enough to meet a pair of pipes wherever its gap lies within the
    // view.
    destroyerBox->setSize({0.5f, 20.0f});
    destroyerBox->setIsTrigger(true);
    destroyer->AddComponent<PipeDestroyerScript>();

    // The panels come after the bird because they write into its FlappyScript, and before the
    // batch ends so that its fields are filled by then.
    BuildIntro(engine, cam->transform(), flappy);
    BuildDeath(engine, cam->transform(), flappy);
    BuildScore(engine, cam->transform());
    engine.EndActivationBatch();
}

}  // namespace Flappy
