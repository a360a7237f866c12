/*
 * Runs the beat jumping race on top of TapTimingManager. Start lays one lane for each racer and
 * places the finish, OnGameStart sets the camera, player and UI going, and EndGame shuts play down
 * before the scores are compared. Level 0 is the tutorial and has its own lane layout, finish and
 * target distance.
 */
#include "minigames/tap_timing/beat_jumping/JumpingQuabiGameManager.h"

#include "core/kits/horse_racing/SoundManager.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/tap_timing/core/Character.h"
#include "minigames/tap_timing/core/Const.h"
#include "minigames/tap_timing/core/EventManager.h"
#include "minigames/tap_timing/core/Player.h"
#include "minigames/tap_timing/core/RaceCamera.h"

namespace MiniGame::HorseRacing {

JumpingQuabiGameManager* JumpingQuabiGameManager::Instance() {
    // Gives null when the running manager belongs to another game or there is none, so callers
    // check the result.
    return dynamic_cast<JumpingQuabiGameManager*>(TapTimingManager::Instance());
}

TapTimingSettings JumpingQuabiGameManager::Settings() const {
    TapTimingSettings s;
    s.tutStep1Key = "tut_jumping_quabi_step1";
    s.tutStep2Key = "tut_jumping_quabi_step2";
    s.focusDelay = 1.0f;
    s.winDelayTutorial = 2.0f;
    s.winDelay = 5.0f;
    s.loseDelay = 5.0f;
    s.nextLevelAtEveryEnd = true;
    return s;
}

void JumpingQuabiGameManager::ConfigureCharacter(Character& c) {
    // Level 0 ends at z = 92 in this scene, so the target is pulled in to 100, just past it.
    if (LevelNow() == 0) c.zOffset = 100.0f;
}

void JumpingQuabiGameManager::Start() {
    MapInit();
    engine().time().targetFrameRate = 60;
    if (skyCamera) skyCamera->backgroundColor = engine().random().Range(0, 2) == 1 ? nightSkybox : daySkybox;
    if (cameraFollow) cameraFollow->CameraInLobby();
}

void JumpingQuabiGameManager::SelectTheme(int i) {
    for (size_t k = 0; k < themes.size(); ++k)
        if (themes[k]) themes[k]->SetActive(static_cast<int>(k) == i);
    isSelectedTheme = true;
    if (snowStorm) snowStorm->SetActive(i == 1);
}

void JumpingQuabiGameManager::MapInit() {
    if (stepsPrefab.empty()) return;
    const int count = static_cast<int>(stepsPrefab.size());
    for (auto& c : characters) {
        if (!c) continue;
        // Layout 0 is kept out of the draw when there are others, and level 0 then forces it. The
        // result indexes stepsPrefab, so it has to stay below count.
        int a = count > 1 ? engine().random().Range(1, count) : 0;
        if (LevelNow() == 0) a = 0;
        engine::SceneObject* lane = stepsPrefab[static_cast<size_t>(a)](transform());
        // Only x comes from the racer; the ring distances count from z = 0.
        if (lane) lane->transform()->setPosition({c->transform()->position().x, 0, 0});
        laneLayouts.push_back(a);
    }
    // There is one finish for all lanes, so the first racer's layout places it.
    if (finish && !laneLayouts.empty() && static_cast<size_t>(laneLayouts.front()) < finishZ.size()) {
        engine::Vector3 p = finish->transform()->position();
        finish->transform()->setPosition({p.x, p.y, finishZ[static_cast<size_t>(laneLayouts.front())]});
    }
}

void JumpingQuabiGameManager::OnGameStart() {
    if (cameraFollow) cameraFollow->CameraInPlaying();
    if (playerHorse) {
        playerHorse->ResetRigid();
        playerHorse->ChangeAnim(Const::WALK_ANIM);
    }
    if (gameplayUI) gameplayUI->SetActive(true);
    EventManager::CallOnStartRacing();
}

void JumpingQuabiGameManager::EndGame() {
    // Set first, because EndingJump calls EndGame only while the state is Playing.
    gameState = GameState::End;
    if (cameraFollow) cameraFollow->CameraInEnding();
    if (fadingPanel) fadingPanel->SetActive(true);
    if (playerHorse) playerHorse->StopMoving();
    if (gameplayUI) gameplayUI->SetActive(false);
    // The level moves on before EndByScore, so the step does not depend on winning.
    if (levelControl) levelControl->SetNextLevel();
    SoundManager::PlaySound(SoundEffect::Finish);
    if (audioSource) audioSource->Stop();
    EndByScore();
}

}  // namespace MiniGame::HorseRacing
