/*
 * Adapts the shared wave game to baseball: it supplies the timings and hit settings, tints the
 * camera background while the game runs and poses the animal models at the end. The waves and the
 * scoring come from the base classes.
 */
#include "minigames/tap_timing/baseball/BaseballManager.h"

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
#include "minigames/tap_timing/core/Player.h"

namespace MiniGame::HorseRacing {

BaseballManager* BaseballManager::Instance() {
    // Gives null when there is no manager or the running one belongs to another tap-timing game.
    return dynamic_cast<BaseballManager*>(TapTimingManager::Instance());
}

TapTimingSettings BaseballManager::Settings() const {
    TapTimingSettings s;
    s.tutStep1Key = "tut_baseball_step1";
    s.tutStep2Key = "tut_baseball_step2";
    s.focusDelay = 2.0f;
    s.winDelayTutorial = 3.0f;
    s.winDelay = 3.0f;
    s.loseDelay = 3.0f;
    return s;
}

void BaseballManager::ConfigureCharacter(Character& c) {
    c.niceHitRadius = 0.4f;
    c.gameoffset = -1.0f;
}

void BaseballManager::Start() {
    engine().time().targetFrameRate = 60;
    if (lookCamera) {
        // The old colour must be saved before it is overwritten, as RestoreSceneLook puts it back
        // from here.
        originalColor = lookCamera->backgroundColor;
        lookCamera->backgroundColor = customColor;
    }
}

void BaseballManager::RestoreSceneLook() {
    if (lookCamera) lookCamera->backgroundColor = originalColor;
}

void BaseballManager::SetCharactersEndGame(int maxscore) {
    TapTimingManager::SetCharactersEndGame(maxscore);
    // Comes after the base class has done its part, so this offset has the last word on the
    // model's position.
    for (auto& c : characters)
        if (c && c->currentAnimalModel) c->currentAnimalModel->transform()->setLocalPosition({-0.2f, 0, 0});
}

void BaseballManager::RotateCharacter() {
    for (auto& c : characters)
        if (c && c->currentAnimalModel)
            c->currentAnimalModel->transform()->setLocalRotation(engine::Quaternion::identity());
}

void BaseballManager::EndGame() {
    // A repeated call does nothing once the state is End, so the wave game is not ended twice.
    if (gameState == GameState::End) return;
    EndWaveGame();
    RotateCharacter();
}

}  // namespace MiniGame::HorseRacing
