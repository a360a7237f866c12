#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/pets_music/dogwoof/DogWoofTypes.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace Minigame::DogWoof {

// What both dogs share: their picture by pose, the ground shadow, the woof effect and the end-of-battle
// places of the picture.
class DogActor : public engine::Component {
public:
    static constexpr float kEndSlide = 0.5f;

    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Image> shadowImage;
    engine::SpriteRef shadow;
    engine::SpriteRef shadowDefault;
    std::vector<StateSprite> stateSprites;
    CharacterState currentState = CharacterState::Idle;
    engine::Ref<engine::ParticleSystem> fxWoof;
    engine::Vector2 posWin;
    engine::Vector2 posLose;
    // The pose written under the dog, where the pictures of the poses are alike.
    engine::Ref<engine::Text> poseLabel;

protected:
    // Scale one, the record's looks and end places, the play shadow, the dog at posActor and its picture
    // at posImageActor.
    void TakeLook(const LevelDogWoof& level);
    void ShowPose(CharacterState state);
    // The end of the battle: the dog slides to `x` in half a second, the end shadow shows and the picture
    // takes its win or lose place.
    void SlideToEnd(bool isWinner, float x);
};

// The words a dog's pose shows under it.
const char* PoseWord(CharacterState state);

}  // namespace Minigame::DogWoof
