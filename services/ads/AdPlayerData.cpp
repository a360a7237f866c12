/*
 * Reads and writes the player's ad flags and user type through whichever storage is available at
 * the moment of the call. The choice is made anew each time, so answers move from the raw
 * preferences to the player data store as soon as an instance exists. Ad records skip that choice
 * and go straight to the preferences.
 */
#include "services/ads/AdPlayerData.h"

#include "core/data/PlayerDataManager.h"
#include "engine/core/Engine.h"
#include "engine/storage/Json.h"
#include "engine/storage/PreferenceStore.h"
#include "services/analytics/Analytics.h"

namespace Pelican {
namespace {

engine::PreferenceStore& Prefs() {
    return engine::Engine::Current()->prefs();
}
PlayerDataManager* Store() {
    return PlayerDataManager::Instance();
}

}  // namespace

bool AdPlayerData::IsNoAds() {
    if (PlayerDataManager* s = Store()) return s->IsNoAds();
    // Without the store, one flag saved as 1 is enough; the two timed flags are taken as they
    // stand, with no check of an end date.
    auto& p = Prefs();
    return p.GetInt(Pelican::PlayerDataManager::NoAdsKey, 0) == 1 || p.GetInt("NoAds7Days", 0) == 1 ||
           p.GetInt("NoAds30Days", 0) == 1;
}

bool AdPlayerData::IsShowMax() {
    if (PlayerDataManager* s = Store()) return s->IsShowMax();
    return Prefs().GetInt(Pelican::PlayerDataManager::ShowMaxKey, 0) == 1;
}

bool AdPlayerData::CheckNoShowAds60sFirst() {
    if (PlayerDataManager* s = Store()) return s->CheckNoShowAds60sFirst();
    // The sense is inverted: a missing or 0 value answers true, and once SetCheckNoShowAds60sFirst
    // has saved 1 the answer is false.
    return Prefs().GetInt(Pelican::PlayerDataManager::NoShowAds60sKey, 0) == 0;
}

void AdPlayerData::SetCheckNoShowAds60sFirst() {
    if (PlayerDataManager* s = Store()) return s->SetCheckNoShowAds60sFirst();
    Prefs().SetInt(Pelican::PlayerDataManager::NoShowAds60sKey, 1);
}

int AdPlayerData::GetUserType() {
    if (PlayerDataManager* s = Store()) return s->GetUserType();
    return Prefs().GetInt(Pelican::PlayerDataManager::UserTypeKey, 0);
}

void AdPlayerData::SetUserType(USER_TYPE type, const std::string& label) {
    if (PlayerDataManager* s = Store()) {
        s->SetUserType(static_cast<int>(type));
    } else {
        Prefs().SetInt(Pelican::PlayerDataManager::UserTypeKey, static_cast<int>(type));
    }
    Analytics::SetUserType(label);
}

void AdPlayerData::SaveAdInfo(const std::string& location, int adsType, const std::string& source) {
    AdInfo::Save(Prefs(), location, adsType, source);
}

std::optional<AdInfo> AdPlayerData::LoadAdInfo() {
    return AdInfo::Take(Prefs());
}

}  // namespace Pelican
