/*
 * Adapts the shared tap-timing manager to the fruit game by overriding its settings, character
 * values and end-of-game steps. On first enabling it swaps the camera's background colour and
 * keeps the old one, which RestoreSceneLook puts back. Fruit clearing and the turning of racers
 * run over the character lists and skip empty entries.
 */
#include "minigames/tap_timing/pierce_fruit/PierceFruitGameManager.h"

#include <algorithm>

#include "core/kits/horse_racing/SoundManager.h"
#include "core/kits/valdek/PoolType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/tap_timing/core/Character.h"
#include "minigames/tap_timing/core/EventManager.h"
#include "minigames/tap_timing/core/FocusObjectTut.h"
#include "minigames/tap_timing/core/Player.h"

namespace MiniGame::HorseRacing {

PierceFruitGameManager* PierceFruitGameManager::Instance() {
    // The cast gives null when no manager is running or when the running one belongs to another
    // game.
    return dynamic_cast<PierceFruitGameManager*>(TapTimingManager::Instance());
}

TapTimingSettings PierceFruitGameManager::Settings() const {
    TapTimingSettings s;
    s.tutStep1Key = "tut_pierce_fruit_step1";
    s.tutStep2Key = "tut_pierce_fruit_step2";
    s.focusDelay = 2.1f;
    s.winDelayTutorial = 3.0f;
    s.winDelay = 3.0f;
    s.loseDelay = 3.0f;
    return s;
}

void PierceFruitGameManager::Awake() {
    TapTimingManager::Awake();
    // The focus overlay belongs to the tutorial only.
    if (LevelNow() >= 1 && focusTut) focusTut->gameObject()->SetActive(false);
}

void PierceFruitGameManager::ConfigureCharacter(Character& c) {
    c.niceHitRadius = 0.4f;
    c.gameoffset = -1.0f;
}

void PierceFruitGameManager::OnEnable() {
    // Only the first enabling counts. A second pass would save customSkybox as the original
    // colour, and the scene's own could no longer be restored.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    engine().time().targetFrameRate = 60;
    // The game's sky replaces the scene's while it plays.
    if (mainCamera) {
        originalSkybox = mainCamera->backgroundColor;
        mainCamera->backgroundColor = customSkybox;
    }
}

// Relies on OnEnable having saved the colour with the camera already set.
void PierceFruitGameManager::RestoreSceneLook() {
    if (mainCamera) mainCamera->backgroundColor = originalSkybox;
}

void PierceFruitGameManager::ClearFruit() {
    for (auto& c : characters)
        if (c) c->ClearFruit();
}

void PierceFruitGameManager::SetCharactersEndGame(int maxscore) {
    TapTimingManager::SetCharactersEndGame(maxscore);
    // The racers turn round to face the camera.
    for (auto& c : characters)
        if (c) c->transform()->setRotation(engine::Quaternion::identity());
}

void PierceFruitGameManager::RotateCharacter() {
    // Stops at the shorter of the two lists. The local rotation is cleared, so each model faces
    // the way its parent does.
    for (size_t i = 0; i < characters.size() && i < characterModels.size(); ++i)
        if (characterModels[i])
            characterModels[i]->transform()->setLocalRotation(engine::Quaternion::identity());
}

void PierceFruitGameManager::EndGame() {
    // Once the state is End, further calls do nothing, so the wave is not ended twice.
    if (gameState == GameState::End) return;
    EndWaveGame();
    RotateCharacter();
}

}  // namespace MiniGame::HorseRacing
