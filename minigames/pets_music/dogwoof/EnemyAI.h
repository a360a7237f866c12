#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/pets_music/dogwoof/DogWoofTypes.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Minigame::DogWoof {

class BattleManager;

// The computer dog: barks in random bursts of its difficulty's strength and rhythm, resting between them.
class EnemyAI : public engine::Component {
public:
    engine::Ref<BattleManager> battleManager;
    DifficultyLevel currentDifficulty = DifficultyLevel::Easy;
    float maxScaleBonus = 0.5f;
    float pulseTimer = 0.0f;
    float minBarkForce = 30, maxBarkForce = 50;
    float minBarkDuration = 0.4f, maxBarkDuration = 1.0f;
    float minRestDuration = 0.3f, maxRestDuration = 0.7f;
    float stateTimer = 0.0f;
    bool isBarking = false;
    float currentTargetForce = 0.0f;
    float currentSmoothForce = 0.0f;
    float forceChangeTimer = 0.0f;
    float pulseSpeed = 18.0f;
    CharacterState currentState = CharacterState::Idle;
    // The tutorial bark of level 0 is over.
    bool dogWoofFirstPlay = false;
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Text> poseLabel;
    engine::Ref<engine::Text> nameLabel;
    engine::Ref<engine::SceneObject> fxWoof;

    // The bark and rest bounds of a difficulty; false for a value outside the table.
    static bool StatsOf(DifficultyLevel level, BarkStats& out);

    void LoadDataEnemy(const LevelDogWoof& level);
    void Init();
    void SetupDifficulty();
    void SetNextState();
    void ChangeState(CharacterState newState);
    void SetStats(float forceMin, float forceMax, float barkMin, float barkMax, float restMin, float restMax);
    void Update() override;
    void HandleEndGame(bool isWinner);
};

}  // namespace Minigame::DogWoof
