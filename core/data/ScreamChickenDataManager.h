#pragma once

#include "core/data/TypeSkin.h"

namespace Quillo::Minigame::HoriEndless {

// Saved skins of the scream-chicken family: every operation reads or writes the preference store at once.
class ScreamChickenDataManager {
public:
    static bool GetSkinUnlocked(TypeSkin skin);
    static void SetSkinUnlocked(TypeSkin skin, bool isEquipNow);
    static TypeSkin GetEquipSkin();
    static void SetEquipSkin(TypeSkin skin);
};

}  // namespace Quillo::Minigame::HoriEndless
