#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/pets_music/dogwoof/DogWoofTypes.h"

class LevelControl;
class UIChooseSkinAll;
class UILoseNormal;
class MicrophoneInput;
class UIGameWin;

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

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
    engine::Ref<UIGameWin> uIGameWin;
    engine::Ref<UILoseNormal> uILoseNormal;
    int indexSkin = 0;
    bool firstPlay = false;
    bool hasRequestedPermissionThisSession = false;

    // In-game labels and flashes.
    engine::Ref<engine::Text> txtReadyGo;
    std::vector<std::string> strDes = {"READY", "SET", "WOOF!"};
    engine::Ref<engine::Text> txtTut;
    engine::Ref<engine::Text> textWarning;
    engine::Ref<engine::Image> imagePlayer;
    engine::Ref<engine::Image> imageEnemy;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void LoadLevel(int index);
    void RequestMicrophonePermission();
    void PermissionGrantedCallback(const std::string& permissionName);
    void PermissionDeniedCallback(const std::string& permissionName);
    void InitGame();
    void StartGameFirst();
    void ShowChooseTheme();
    void OnChooseTheme();
    void CloseChooseTheme();
    void ChangeTheme(int numTheme);
    void StartGame();
    // Entry point for scene data: reads the level again, reloads the dogs and counts down.
    void SetNextLevel(bool isRevive);
    void ShowTut(bool isShow);
    void ShowTextWarningNoMic(bool isShow);
    void OnPlayerBark();
    void FlashPlayer();
    void FlashEnemy();
    // Ends the battle with the player as winner or loser, then opens the matching end screen.
    void EndBattle(bool playerWins);
    int LevelNow() const;

private:
    enum class Wait { None, Microphone, Countdown, ShowWin, ShowLose };
    // Lets the app-open advertisement back in and starts recording, a second after the game started.
    engine::Routine DelaySetPermissionShowAOA();
    Wait wait_ = Wait::None;
    float waitTimer_ = 0.0f;
    float micLookTimer_ = 0.0f;
    int countdownIndex_ = 0;
    float playerFlash_ = 0.0f;
    float enemyFlash_ = 0.0f;
    bool ended_ = false;

    bool HasMicrophone();
    void StepCountdown();
    void OpenWin();
    void OpenLose();
};

}  // namespace Minigame::DogWoof
