#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/pets_music/dogwoof/DogWoofTypes.h"

class MicrophoneInput;

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Minigame::DogWoof {

class BattleManager;

// The player's dog: barks while the microphone hears the player above the noise threshold.
class PlayerBark : public engine::Component {
public:
    engine::Ref<MicrophoneInput> micInput;
    engine::Ref<BattleManager> battleManager;
    float noiseThreshold = 0.02f;
    float maxLoudness = 0.5f;
    float forceMultiplier = 150.0f;
    float maxScaleBonus = 0.5f;
    bool isBarking = false;
    CharacterState currentState = CharacterState::Idle;
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Text> poseLabel;
    engine::Ref<engine::SceneObject> fxWoof;
    engine::Ref<engine::Image> fillMicro;

    void LoadPlayerData(const LevelDogWoof& level);
    void Update() override;
    void ChangeState(CharacterState newState);
    void HandleEndGame(bool isWinner);
    // How strongly a loudness (already times 5) barks: 0 at the threshold, 1 at maxLoudness.
    float Intensity(float v) const;

private:
    void ScaleTowards(float target);
    void SetMeter(float value);
};

// The words a dog's pose shows under it.
const char* PoseWord(CharacterState state);

}  // namespace Minigame::DogWoof
