#include "services/ads/PelicanAdManager.h"

#include "engine/core/Log.h"

namespace Pelican {

void PelicanAdManager::Init() {}
void PelicanAdManager::InitCappingTime() {}
void PelicanAdManager::ShowInterstitial(const std::string& placement) { engine::Log::Info("interstitial " + placement); }
void PelicanAdManager::ShowInterstitialInGame(const std::string& placement) {
    engine::Log::Info("interstitial in game " + placement);
}
int PelicanAdManager::ShowAdsReward(std::function<void()>, const std::string&, bool) { return 3; }
bool PelicanAdManager::IsCappingCollab() { return false; }
void PelicanAdManager::ShowBannerCollab(bool) {}

}  // namespace Pelican
