#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "minigames/pets_music/dogwoof/DogActor.h"

class MicrophoneInput;

namespace Minigame::DogWoof {

class BattleManager;

// The player's dog: barks while the microphone hears the player above the noise threshold.
class PlayerBark : public DogActor {
public:
    // Where the player's dog stands, whatever its record says.
    static constexpr engine::Vector2 kPosition{-453, -394};
    static constexpr float kWinX = -313;
    static constexpr float kLoseX = -456;
    static constexpr float kWinScale = 1.5f;

    engine::Ref<MicrophoneInput> micInput;
    engine::Ref<BattleManager> battleManager;
    float noiseThreshold = 0.02f;
    float maxLoudness = 0.5f;
    float forceMultiplier = 150.0f;
    float maxScaleBonus = 0.5f;
    engine::Vector3 baseScale{1, 1, 1};
    bool isBarking = false;

    void LoadPlayerData(const LevelDogWoof& level);
    void Init();
    void Update() override;
    void ChangeState(CharacterState newState);
    void HandleEndGame(bool isWinner);
    // How strongly a loudness (already times 5) barks: 0 at the threshold, 1 at maxLoudness.
    float Intensity(float v) const;

private:
    void ScaleTowards(float factor);
    void PlayWoof();
};

}  // namespace Minigame::DogWoof
