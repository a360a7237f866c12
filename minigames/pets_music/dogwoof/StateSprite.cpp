/*
 * Swaps an image to the sprite listed for a pose.
 */
#include "minigames/pets_music/dogwoof/StateSprite.h"

#include "engine/ui/Image.h"

namespace Minigame::DogWoof {

void ShowStateSprite(engine::Image* image, const std::vector<StateSprite>& sprites, CharacterState state) {
    if (!image) return;
    for (const StateSprite& entry : sprites) {
        if (entry.state != state) continue;
        // A match with an empty sprite ends the search, so later duplicates are not tried.
        if (!entry.sprite) return;
        image->setSprite(entry.sprite);
        image->SetNativeSize();
        return;
    }
}

}  // namespace Minigame::DogWoof
