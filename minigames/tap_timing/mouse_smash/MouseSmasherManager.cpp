/*
 * Runs the waves of the mouse game on top of WaveGameManager: each wave announces rows through
 * EventManager, and the last one calls them all at a shorter interval. Enabling it also dresses
 * the scene, tinting the camera's background and fitting its field of view to the screen, and
 * RestoreSceneLook puts the saved background back.
 */
#include "minigames/tap_timing/mouse_smash/MouseSmasherManager.h"

#include <algorithm>

#include "core/game/Yielders.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "minigames/tap_timing/core/EventManager.h"
#include "minigames/tap_timing/core/Player.h"

namespace MiniGame::HorseRacing {

MouseSmasherManager* MouseSmasherManager::Instance() {
    return dynamic_cast<MouseSmasherManager*>(TapTimingManager::Instance());
}

TapTimingSettings MouseSmasherManager::Settings() const {
    TapTimingSettings s;
    s.tutStep1Key = "tut_smash_mouse_step1";
    s.tutStep2Key = "tut_smash_mouse_step2";
    s.focusDelay = 1.0f;
    s.winDelayTutorial = 3.0f;
    s.winDelay = 3.0f;
    s.loseDelay = 3.0f;
    return s;
}

void MouseSmasherManager::OnEnable() {
    // A second pass would save the tint as originalColor, and the real background would be lost.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    engine().time().targetFrameRate = 60;
    // The game's light is its camera's background while it plays.
    if (gameCamera) {
        originalColor = gameCamera->backgroundColor;
        gameCamera->backgroundColor = customColor;
    }
    AdjustCameraToFitWidth(gameCamera.get());
}

void MouseSmasherManager::RestoreSceneLook() {
    if (gameCamera) gameCamera->backgroundColor = originalColor;
}

float MouseSmasherManager::FieldOfViewForWidth(float safeWidth) {
    // A width of 1080 gives 38 degrees and 1440 gives 28.5; 540 would give 76 and is held at 50. A
    // zero or negative width counts as 1080, which also avoids dividing by zero.
    float w = safeWidth > 0.0f ? safeWidth : 1080.0f;
    return std::clamp(38.0f / (w / 1080.0f), 25.0f, 50.0f);
}

void MouseSmasherManager::AdjustCameraToFitWidth(engine::Camera* cam) {
    if (!cam) return;
    cam->fieldOfView = FieldOfViewForWidth(engine().screen().safeArea.width);
}

void MouseSmasherManager::OnGameStart() {
    PlayMusic();
    WaveGameManager::OnGameStart();
}

int MouseSmasherManager::OrdinaryWaveSize() {
    return engine().random().Range(1, 3);
}

void MouseSmasherManager::OnLastWave() {
    EventManager::CallOnSpawnMouse(0, kLastRunInterval);
}

engine::Routine MouseSmasherManager::ShootWave(int ballsInWave, float, int index) {
    const float gap = ballsInWave >= 2 ? 1.5f : 0.0f;
    for (int i = 0; i < ballsInWave; ++i) {
        EventManager::CallOnSpawnMouse(index, kRowInterval);
        // The gap follows the last call too, so a wave of two takes 3 s, while a single call ends
        // without waiting.
        if (gap > 0.0f) co_await engine::WaitSeconds(gap);
    }
}

void MouseSmasherManager::EndGame() {
    if (gameState == GameState::End) return;
    EndWaveGame();
}

}  // namespace MiniGame::HorseRacing
