/*
 * Changes the gold and key balances in the store and then notifies the top bar. The write comes
 * first, so listeners read the new balance, and without a manager only the notice is skipped.
 */
#include "core/data/Profile.h"

#include "core/data/PlayerDataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Saturate.h"

namespace Pelican {
namespace {
engine::PreferenceStore& Prefs() {
    return engine::Engine::Current()->prefs();
}
}  // namespace

void Profile::AddGold(int goldBonus, const std::string&) {
    // The sum stops at the int limit instead of wrapping: 2147483600 plus 100 gives 2147483647.
    Prefs().SetInt(PlayerDataManager::GoldKey,
                   engine::AddSaturated(Prefs().GetInt(PlayerDataManager::GoldKey, 0), goldBonus));
    if (auto* store = PlayerDataManager::Instance()) store->actionUITop.Invoke(TypeItem::Coin);
}

int Profile::GetGold() const {
    return Prefs().GetInt(PlayerDataManager::GoldKey, 0);
}

void Profile::AddKey(int amount, const std::string&) {
    Prefs().SetInt(PlayerDataManager::KeysKey,
                   engine::AddSaturated(Prefs().GetInt(PlayerDataManager::KeysKey, 0), amount));
    if (amount == 1)
        if (auto* store = PlayerDataManager::Instance()) store->actionUITop.Invoke(TypeItem::Key);
}

int Profile::GetKey() const {
    return Prefs().GetInt(PlayerDataManager::KeysKey, 0);
}

}  // namespace Pelican
