/*
 * Looks up a reward skin's picture and turns the catalogue's out_of_range exception into a null
 * sprite, so callers need only a null test.
 */
#include "hub/legacy/SkinRewardIcon.h"

#include <stdexcept>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/ui/DataTextureSkin.h"
#include "engine/core/Log.h"

namespace Pelican::UI {

engine::SpriteRef SkinRewardIcon(TypeEquipment type, int id) {
    auto* store = PlayerDataManager::Instance();
    // A missing store or catalogue returns null here, before the try, and logs nothing.
    if (!store || !store->dataTextureSkin) return nullptr;
    try {
        return store->dataTextureSkin->GetIcon(type, id);
    } catch (const std::out_of_range&) {
        engine::Log::Warning("The skin catalogue has no icon for reward skin " + std::to_string(id) +
                             " of slot " + std::to_string(static_cast<int>(type)) + ".");
        return nullptr;
    }
}

}  // namespace Pelican::UI
