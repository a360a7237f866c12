#include "services/ads/NativeAdsMananger.h"

namespace Pelican {
namespace {
NativeAdsMananger* g_instance = nullptr;
}

NativeAdsMananger* NativeAdsMananger::Instance() { return g_instance; }
void NativeAdsMananger::Awake() { g_instance = this; }
void NativeAdsMananger::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
void NativeAdsMananger::Init() { isInit_ = true; }
bool NativeAdsMananger::ShowAds(const std::string&, PlacementAdsNative) { return false; }
void NativeAdsMananger::CloseCollab() {}

}  // namespace Pelican
