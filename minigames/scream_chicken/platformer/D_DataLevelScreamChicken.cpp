/*
 * Looks up a control mode's map paths. A mode without an entry is logged and gets one static empty
 * list, so the returned reference does not dangle in that case either.
 */
#include "minigames/scream_chicken/platformer/D_DataLevelScreamChicken.h"

#include "engine/core/Log.h"

namespace Quillo::Minigame::HoriEndless {

const std::vector<std::string>& D_DataLevelScreamChicken::GetMaps(SC_TypeLevel typeLevel) const {
    static const std::vector<std::string> kNone;
    auto it = dictLevels.find(typeLevel);
    if (it == dictLevels.end()) {
        engine::Log::Warning("D_DataLevelScreamChicken: no maps for the mode " +
                             std::to_string(static_cast<int>(typeLevel)));
        return kNone;
    }
    return it->second;
}

}  // namespace Quillo::Minigame::HoriEndless
