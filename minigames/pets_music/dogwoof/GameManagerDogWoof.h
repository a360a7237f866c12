#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/pets_music/dogwoof/DogWoofTypes.h"

class LevelControl;
class SoundAll;
class UIChooseSkinAll;

namespace Minigame::DogWoof {

class BattleManager;
class PlayerBark;
class EnemyAI;

// The barking contest: asks for the microphone, offers a skin for the player's dog from the second level
// on, counts down, lets both dogs push the bar and opens the shared end screens. The saved level counter
// picks the computer dog from a repeating list.
class GameManagerDogWoof : public engine::Component {
public:
    static inline engine::Ref<GameManagerDogWoof> Instance;
    static constexpr const char* kLevelKey = "DogWoof_Level";

    StateGame GameState = StateGame::None;
    std::vector<LevelDogWoof> levels;
    std::vector<LevelDogWoof> skinPlayer;
    engine::Ref<BattleManager> battleManager;
    engine::Ref<PlayerBark> player;
    engine::Ref<EnemyAI> enemy;
    engine::Ref<LevelControl> level;
    engine::Ref<UIChooseSkinAll> uiChooseSkin;  // may be absent: the countdown then starts at once
    // The countdown sounds, one per countdown word.
    engine::Ref<SoundAll> sound;
    int indexSkin = 0;
    bool firstPlay = false;
    bool hasRequestedPermissionThisSession = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    void LoadLevel(int index);
    void LoadEnemy(const LevelDogWoof& lvl);
    void RequestMicrophonePermission();
    void PermissionGrantedCallback(const std::string& permissionName);
    void PermissionDeniedCallback(const std::string& permissionName);
    // Asked just now: waits for the focus back, half a second and up to 3 s of frames for a microphone;
    // granted before: one look at once. Then the game starts, or a warning says no microphone came.
    engine::Routine WaitAndInitMicrophone(bool isAskMicro);
    void InitGame();
    void StartGameFirst();
    void ShowChooseTheme();
    void OnChooseTheme();
    void CloseChooseTheme();
    void ChangeTheme(int numTheme);
    void StartGame();
    // Entry point for scene data: reads the level again, reloads the dogs and counts down.
    void SetNextLevel(bool isRevive);
    int LevelNow() const;

private:
    // Lets the app-open advertisement back in and starts recording, a second after the game started.
    engine::Routine DelaySetPermissionShowAOA();
    bool hasFocus_ = true;

    bool HasMicrophone();
    void ShowTextWarningNoMic(bool isShow);
};

}  // namespace Minigame::DogWoof
