#pragma once

#include "core/SharedEnums.h"
#include "engine/render/Sprite.h"

namespace Pelican::UI {

// The skin catalogue's icon of a reward skin; none (with a logged warning) when there is no catalogue or
// the catalogue has no such slot or id, so a bad reward table leaves the picture as it was.
engine::SpriteRef SkinRewardIcon(TypeEquipment type, int id);

}  // namespace Pelican::UI
