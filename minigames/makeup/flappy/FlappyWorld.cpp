/*
 * Moves and fills the world around the bird: pipe pairs, floor, camera and background.
 * SpawnerScript creates a pair, places it and lets its PipeRandomizer open the gap;
 * PipeDestroyerScript later removes the whole pair. The spawner and the floor read the shared
 * GameStateManager::GameState, which the bird's script changes.
 */
#include "minigames/makeup/flappy/FlappyWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/makeup/flappy/GameStateManager.h"

namespace Flappy {

void PipeRandomizer::RandomizePipes() {
    float gap = engine().random().Range(minGap, maxGap);
    // Each pipe moves half the gap away from the pair's centre: a gap of 2.6 puts them at 1.3 and
    // -1.3.
    if (topPipe) topPipe->transform()->setLocalPosition({0.0f, gap / 2.0f, 0.0f});
    if (bottomPipe) bottomPipe->transform()->setLocalPosition({0.0f, -gap / 2.0f, 0.0f});
}

void SpawnerScript::Awake() {
    // Spawn reschedules itself by this name, so the name must be registered before Start makes the
    // first call.
    RegisterInvokable("Spawn", [this] { Spawn(); });
}

void SpawnerScript::Start() {
    // A filled list replaces SpawnObject with one pick, kept for the spawner's whole life.
    if (!SpawnObjects.empty()) {
        int pick = engine().random().Range(0, static_cast<int>(SpawnObjects.size()));
        SpawnObject = SpawnObjects[static_cast<size_t>(pick)];
    }
    Spawn();
}

void SpawnerScript::Spawn() {
    if (GameStateManager::GameState == GameState::Playing && SpawnObject) {
        engine::Vector3 at = transform()->position();
        // The whole pair shifts up or down, so the opening's height varies as well as its size.
        at.y += engine().random().Range(-0.5f, 1.0f);
        if (engine::SceneObject* pair = SpawnObject(spawnParent ? spawnParent->transform() : nullptr)) {
            pair->transform()->setPosition(at);
            if (auto* pipes = pair->GetComponent<PipeRandomizer>()) pipes->RandomizePipes();
        }
    }
    // Before the first tap nothing spawns; the spawner keeps asking.
    Invoke("Spawn", engine().random().Range(timeMin, timeMax));
}

void FloorMoveScript::Update() {
    // The floor slides during the intro too and stops only on death.
    if (GameStateManager::GameState == GameState::Dead) return;
    engine::Vector3 p = transform()->localPosition();
    // The wrap is tested before the step, so the strip can pass -3.9 by one frame's travel before
    // it jumps back to 0.
    if (p.x < -3.9f) p.x = 0.0f;
    p.x -= engine().time().deltaTime;
    transform()->setLocalPosition(p);
}

void CameraFollow::Start() {
    // Keeps the depth the camera was placed at, since Update rewrites the full position.
    cameraZ = transform()->position().z;
}

void CameraFollow::Update() {
    if (!Player) return;
    transform()->setPosition({Player->transform()->position().x + 0.5f, 0.0f, cameraZ});
}

void RandomBackgroundScript::Start() {
    if (Backgrounds.empty()) return;
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    int pick = engine().random().Range(0, static_cast<int>(Backgrounds.size()));
    renderer->sprite = engine::SpriteLibrary::Of(engine()).Get(Backgrounds[static_cast<size_t>(pick)]);
}

void PipeDestroyerScript::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    const std::string& tag = other->gameObject()->tag();
    if (tag != "Pipe" && tag != "Pipeblank") return;
    // Both pipes and the scoring gap are expected under one parent, so destroying it clears the
    // pair at the first touch.
    if (engine::Transform* parent = other->transform()->parent()) engine().Destroy(parent->gameObject());
}

}  // namespace Flappy
