#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/SharedEnums.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/pets_music/voice_runner/AnimalSoundData.h"

class MicrophoneInput;

namespace engine {
class SceneObject;
}

namespace Minigame::KirPA {

class AnimalSoundPlayer;
class AnimalSoundUIControl;
class AnimalSoundWall;

// The voice runner's stage: the level (predefined, then generated and stored), the start with the
// microphone, the walls one after another with an assist when the player is stuck, and the win.
class AnimalSoundStageControl : public engine::Component {
public:
    static constexpr const char* kWord = "ANIMAL_SOUND";
    static constexpr const char* kTitle = "Voice Runner";
    static constexpr const char* kLevelKey = "AnimalSoundLevel";
    static constexpr const char* kLevelDataKey = "AnimalSoundLevelData";
    static constexpr float kWallSpacing = 18.0f;
    static constexpr float kFirstWall = 8.0f;
    static constexpr int kGaugeItems = 5;
    static inline engine::Ref<AnimalSoundStageControl> Instance;

    GameState currentState = GameState::LOBBY;
    ASGameMode currentGameMode = ASGameMode::Animal;
    engine::Color skyboxMat{0.45f, 0.7f, 0.95f, 1};  // the sky: the colour the scene camera clears to
    engine::Ref<MicrophoneInput> micInput;
    engine::Ref<AnimalSoundUIControl> uiControl;
    engine::Ref<AnimalSoundPlayer> player;
    std::map<ASGameMode, std::vector<AnimalSoundData>> soundData;
    std::vector<AnimalSoundData> currentSoundData;
    std::vector<AnimalSoundLevel> levels;
    std::vector<engine::Ref<AnimalSoundWall>> walls;
    int currentWallIndex = -1;
    engine::Ref<engine::SceneObject> boxFinish;
    float currentSoundValue = 0.0f;
    float targetSoundValue = 0.0f;
    float smoothSoundVelocity = 0.0f;
    float switchCheckInterval = 0.1f;
    float switchCheckTime = 0.0f;
    std::optional<AnimalSoundData> currentDataValue;  // the item the loudness selects now
    float aidTime = 0.0f;
    int aidTarget = 1;
    std::vector<engine::Ref<engine::SceneObject>> listGameObjIngame;

    int currentLevelIndex() const;
    void setCurrentLevelIndex(int value);
    // The walls the level uses (the first ones of `walls`).
    int LevelWallCount() const { return levelWalls_; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void InitLevel();
    void GenerateLevelData();
    void SwitchGameMode(ASGameMode mode);
    void StartGame();
    void EnterLevel();
    void Advance();
    void WinGame();
    void ActiveObjInGame(bool active);
    void OnThemeOpen();
    void OnThemeClose();
    void UpdateInGame();

    // The smoothing step of the loudness value (critically damped, smoothing time `smoothTime`).
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
    // The gauge slot a value selects (0-based), or -1 between two slots and below 0.6.
    static int SelectedSlot(float value, int slots);
    // The target value for a loudness of 0..1.
    static float TargetFor(float loudness, int slots);

private:
    bool LoadGeneratedLevel(std::vector<AnimalSoundData>& wallItems);
    void SetUpWall(int i, const AnimalSoundData& item);
    engine::Routine HideWallLater(int index);
    engine::Routine EnterNextFrame();
    engine::Routine ShowWinLater();
    int levelWalls_ = 0;
    bool advancedThisLevel_ = false;
    bool won_ = false;
};

}  // namespace Minigame::KirPA
