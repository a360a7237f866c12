/*
 * Shows one wanted character by its sprite name and switches on the overlay that marks it as shot;
 * an unset image or overlay is skipped.
 */
#include "minigames/brainrot_voice/brainrot_host/shooting/BrainrotWanted.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Minigame::ValdekJO::BrainrotShooting {

void BrainrotWanted::SetUp(const std::string& sprite) {
    if (characterImage) characterImage->setSprite(engine::SpriteLibrary::Of(engine()).Get(sprite));
}

void BrainrotWanted::KilledEffect() {
    if (gotKilledEffect) gotKilledEffect->SetActive(true);
}

}  // namespace Minigame::ValdekJO::BrainrotShooting
