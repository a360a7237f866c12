/*
 * Loads both sprites by name and sets them on the images; an image that is not assigned is skipped
 * along with its load.
 */
#include "hub/level/ItemDisplayReward.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"

namespace Quillo::Minigame::UserLevel {

void ItemDisplayReward::Display(const std::string& icon, const std::string& background) {
    if (imgIcon) imgIcon->setSprite(engine::SpriteLibrary::Load(icon));
    if (imgBg) imgBg->setSprite(engine::SpriteLibrary::Load(background));
}

}  // namespace Quillo::Minigame::UserLevel
