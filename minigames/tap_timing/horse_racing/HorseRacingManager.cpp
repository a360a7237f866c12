/*
 * Sets up and runs one horse race. Start picks the ring layout, the sky and the theme; MapInit
 * builds a lane for each racer from one shared layout and moves the finish to match. OnGameStart
 * then releases the player and announces the start, and EndGame stops the player and the music.
 * The level number, together with isShowTut, decides whether layout and theme are fixed or drawn
 * at random.
 */
#include "minigames/tap_timing/horse_racing/HorseRacingManager.h"

#include "core/kits/horse_racing/SoundManager.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/tap_timing/core/Character.h"
#include "minigames/tap_timing/core/CharacterStepController.h"
#include "minigames/tap_timing/core/EventManager.h"
#include "minigames/tap_timing/core/Player.h"
#include "minigames/tap_timing/core/RaceCamera.h"

namespace MiniGame::HorseRacing {

HorseRacingManager* HorseRacingManager::Instance() {
    // Null when there is no manager or the current one belongs to another tap game, so callers
    // check the result.
    return dynamic_cast<HorseRacingManager*>(TapTimingManager::Instance());
}

TapTimingSettings HorseRacingManager::Settings() const {
    TapTimingSettings s;
    s.tutStep1Key = "tut_horse_racing_step1";
    s.tutStep2Key = "tut_horse_racing_step2";
    s.focusDelay = 1.5f;
    s.winDelayTutorial = 2.0f;
    s.winDelay = 5.0f;
    s.loseDelay = 5.0f;
    return s;
}

void HorseRacingManager::ConfigureCharacter(Character& c) {
    // 197 is the tutorial finish at 187 plus 10, just as the scene builder's 210 is the race
    // finish at 200 plus 10.
    if (LevelNow() == 0) c.zOffset = 197.0f;
}

int HorseRacingManager::RacersKept(int level) const {
    // Level 0 keeps one racer, levels 1 and 2 keep three, and from level 3 the whole field runs.
    if (level <= 0) return 1;
    if (level <= 2) return 3;
    return static_cast<int>(characters.size());
}

void HorseRacingManager::Start() {
    if (cameraFollow) cameraFollow->CameraInLobby();
    MapInit();
    engine().time().targetFrameRate = 60;
    // The upper bound is excluded, so this draws 0 or 1. One draw serves both sky and theme: 1
    // means night and snow, though at level 0 the theme may be reset to 0 after the sky is chosen.
    int a = engine().random().Range(0, 2);
    isNight = a == 1;
    if (skyCamera) skyCamera->backgroundColor = isNight ? nightSkybox : daySkybox;
    if (LevelNow() == 0 && !isShowTut) a = 0;
    SelectTheme(a);
    // The tutorial race keeps the plain theme.
    if (themePanel && LevelNow() == 0) themePanel->SetActive(false);
}

void HorseRacingManager::SelectTheme(int i) {
    for (size_t k = 0; k < themes.size(); ++k)
        if (themes[k]) themes[k]->SetActive(static_cast<int>(k) == i);
    isSelectedTheme = true;
    if (snowStorm) snowStorm->SetActive(i == 1);
}

void HorseRacingManager::MapInit() {
    if (stepsPrefab.empty()) return;
    const int count = static_cast<int>(stepsPrefab.size());
    // With four layouts this draws 1 to 3, leaving entry 0 to the tutorial; a lone layout is used
    // as it is.
    int a = count > 1 ? engine().random().Range(1, count) : 0;
    if (LevelNow() == 0 && !isShowTut) a = 0;
    layoutIndex = a;
    for (auto& c : characters) {
        if (!c) continue;
        CharacterStepController* lane = stepsPrefab[static_cast<size_t>(a)](transform());
        if (!lane) continue;
        engine::Vector3 at = c->transform()->position();
        lane->transform()->setPosition({at.x, 0, 0});
        lane->Init();
        c->SetSteps(lane);
        lanes.emplace_back(lane);
    }
    // finishZ runs parallel to stepsPrefab; a layout with no entry there leaves the finish where
    // it stands.
    if (finish && static_cast<size_t>(a) < finishZ.size()) {
        engine::Vector3 p = finish->transform()->position();
        finish->transform()->setPosition({p.x, p.y, finishZ[static_cast<size_t>(a)]});
    }
}

void HorseRacingManager::SetPlayerAnimal(AnimalRider animalRider) {
    if (playerHorse) playerHorse->SetAnimalModel(animalRider);
}

void HorseRacingManager::OnGameStart() {
    if (cameraFollow) cameraFollow->CameraInPlaying();
    if (playerHorse) {
        playerHorse->ResetRigid();
        playerHorse->StartGame();
    }
    EventManager::CallOnStartRacing();
    PlayMusic();
}

void HorseRacingManager::EndGame() {
    gameState = GameState::End;
    if (cameraFollow) cameraFollow->CameraInEnding();
    if (fadingPanel) fadingPanel->SetActive(true);
    if (playerHorse) playerHorse->StopMoving();
    if (audioSource) audioSource->Stop();
    SoundManager::PlaySound(SoundEffect::Finish);
}

}  // namespace MiniGame::HorseRacing
