#include "services/ads/AdManager.h"

namespace Pelican {
namespace {
AdManager* g_instance = nullptr;
}

AdManager* AdManager::Instance() { return g_instance; }
void AdManager::Awake() { g_instance = this; }
void AdManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
void AdManager::Init() {}
void AdManager::ShowAOA() {}
void AdManager::LoadAds() {}
void AdManager::ShowMREC(bool) {}
int AdManager::ShowAdsReward(std::function<void()>, const std::string&, bool) { return 3; }

}  // namespace Pelican
