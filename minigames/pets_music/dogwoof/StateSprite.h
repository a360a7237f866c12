#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "minigames/pets_music/dogwoof/CharacterState.h"

namespace engine {
class Image;
}

namespace Minigame::DogWoof {

// The look of one pose of a dog.
struct StateSprite {
    CharacterState state = CharacterState::Idle;
    engine::SpriteRef sprite;
};

// Shows the first look listed for the pose at its native size; a pose without a look leaves the image as it
// was.
void ShowStateSprite(engine::Image* image, const std::vector<StateSprite>& sprites, CharacterState state);

}  // namespace Minigame::DogWoof
