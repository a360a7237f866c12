#include "core/data/Profile.h"

#include "core/data/PlayerDataManager.h"
#include "engine/core/Engine.h"

namespace Pelican {
namespace {
engine::PreferenceStore& Prefs() { return engine::Engine::Current()->prefs(); }
}

void Profile::AddGold(int goldBonus, const std::string&) {
    Prefs().SetInt("GOLD", Prefs().GetInt("GOLD", 0) + goldBonus);
    if (auto* store = PlayerDataManager::Instance()) store->actionUITop.Invoke(TypeItem::Coin);
}

int Profile::GetGold() const { return Prefs().GetInt("GOLD", 0); }

void Profile::AddKey(int amount, const std::string&) {
    Prefs().SetInt("KEY", Prefs().GetInt("KEY", 0) + amount);
    if (amount == 1)
        if (auto* store = PlayerDataManager::Instance()) store->actionUITop.Invoke(TypeItem::Key);
}

int Profile::GetKey() const { return Prefs().GetInt("KEY", 0); }

}  // namespace Pelican
