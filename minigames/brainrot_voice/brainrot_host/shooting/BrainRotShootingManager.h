#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/brainrot_voice/brainrot_host/BrainRotData.h"
#include "minigames/brainrot_voice/brainrot_host/BrainrotShuffle.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace Minigame::ValdekJO {
class SoundController;
}

namespace Minigame::ValdekJO::BrainrotShooting {

class AimShooting;
class BrainrotMoving;
class BrainrotWanted;

// The shooting gameplay: the wanted brainrots come one at a time, announced by their song, and move along
// a pattern; a tap when one is under the crosshair shoots it. All shot before the countdown ends wins.
class BrainRotShootingManager : public engine::Component {
public:
    static engine::Ref<BrainRotShootingManager> Instance;

    bool isBlockInput = false;  // kept with the scene data; the gameplay does not read it
    int currentGameState = 0;
    engine::Ref<AimShooting> aimShooting;
    BrainRotData brainRotCharacterData;
    BrainRotCharacterData brainRotGOData;
    BrainrotMemeLevelData brainrotLevelData;
    engine::Ref<engine::SceneObject> lobbyPanel;
    engine::Ref<engine::SceneObject> gameplayPanel;
    engine::Ref<engine::Button> tapToPlayButton;
    float playTime = 30.0f;
    engine::Ref<engine::Image> fillBar;
    std::vector<engine::Ref<BrainrotWanted>> brainrotWanteds;
    std::vector<std::string> brainrotInLevel;
    int currentLevelIndex = 1;
    engine::Ref<BrainrotMoving> brainrotMoving;
    std::function<BrainrotWanted*(engine::SceneObject* parent, int index)> brainrotWantedPrefab;
    engine::Ref<engine::SceneObject> brainrotWantedListParent;
    engine::Ref<engine::SceneObject> fxShoot;
    int currentKill = 0;
    int killRequire = 0;
    std::vector<std::string> options;
    engine::Ref<engine::SceneObject> objTime;
    engine::Ref<SoundController> soundController;
    float cameraSize = 5.5f;

    static constexpr const char* kLevelKey = "BrainrotShootingLvl";

    void CheckGameStart();
    void LoadLevelData();
    void SetUpWantedList();
    void LoadBrainRot();
    void SetBrainRotMoving();
    void CurrentBrainRotGetHit();
    void WinGame();
    void LoseGame();
    void DisplayWin();
    void DisplayLose();
    void UpdateTimerDisplay(float seconds);
    bool TargetShown() const;

    // Shuffles a list in place with the game's random draws.
    template <typename T>
    void ShuffleList(std::vector<T>& list) {
        BrainrotShuffle::ShuffleList(list, engine().random());
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The hit burst, played where it stands.
    void PlayFxShoot();
    bool counting_ = false;
    bool firstTick_ = false;
    float cameraBefore_ = -1.0f;
};

}  // namespace Minigame::ValdekJO::BrainrotShooting
