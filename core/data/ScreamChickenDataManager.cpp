#include "core/data/ScreamChickenDataManager.h"

#include <string>

#include "engine/core/Engine.h"

namespace Quillo::Minigame::HoriEndless {
namespace {
engine::PreferenceStore& Prefs() {
    return engine::Engine::Current()->prefs();
}
std::string UnlockKey(TypeSkin skin) {
    return std::string("DATA_SKIN_UNLOCK_").append(ToString(skin));
}
}  // namespace

bool ScreamChickenDataManager::GetSkinUnlocked(TypeSkin skin) {
    return Prefs().GetInt(UnlockKey(skin), 0) != 0;
}

void ScreamChickenDataManager::SetSkinUnlocked(TypeSkin skin, bool isEquipNow) {
    Prefs().SetInt(UnlockKey(skin), 1);
    if (isEquipNow) SetEquipSkin(skin);
}

TypeSkin ScreamChickenDataManager::GetEquipSkin() {
    return static_cast<TypeSkin>(Prefs().GetInt("DATA_CURRENT_SKIN_EQUIPPED_", 0));
}

void ScreamChickenDataManager::SetEquipSkin(TypeSkin skin) {
    Prefs().SetInt("DATA_CURRENT_SKIN_EQUIPPED_", static_cast<int>(skin));
}

}  // namespace Quillo::Minigame::HoriEndless
