#include "core/kits/ScreenAds.h"

#include <utility>

#include "core/game/GameManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/NativeAdsMananger.h"
#include "services/ads/OddeAdsController.h"
#include "services/ads/PelicanAdManager.h"

namespace {

ScreenAds::Sink FacadeSink() {
    ScreenAds::Sink sink;
    sink.interstitial = [](ScreenAds::Kind kind, const std::string& placement) {
        if (kind == ScreenAds::Kind::InterstitialInGame)
            Pelican::PelicanAdManager::ShowInterstitialInGame(placement);
        else
            Pelican::PelicanAdManager::ShowInterstitial(placement);
    };
    sink.rewarded = [](std::function<void()> onRewarded, const std::string& placement) {
        return Pelican::PelicanAdManager::ShowAdsReward(std::move(onRewarded), placement, true);
    };
    return sink;
}

}  // namespace

ScreenAds::Sink& ScreenAds::Current() {
    static Sink sink = FacadeSink();
    return sink;
}

void ScreenAds::SetSink(Sink sink) {
    Current() = std::move(sink);
}
void ScreenAds::ResetSink() {
    Current() = FacadeSink();
}

std::string ScreenAds::Placement(const std::string& format) {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    std::string name(ToString(gm ? gm->CurrentMinigamePlaying : LEVEL_NAME::NONE));
    std::string out = format;
    for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + name.size()))
        out.replace(at, 3, name);
    return out;
}

void ScreenAds::Interstitial(const std::string& format) {
    if (Current().interstitial) Current().interstitial(Kind::Interstitial, Placement(format));
}

void ScreenAds::InterstitialInGame(const std::string& format) {
    if (Current().interstitial) Current().interstitial(Kind::InterstitialInGame, Placement(format));
}

int ScreenAds::Reward(std::function<void()> onRewarded, const std::string& placement) {
    if (!Current().rewarded) return 3;
    return Current().rewarded(std::move(onRewarded), placement);
}

void ScreenAds::ShowMREC(bool isActive) {
    if (Pelican::AdManager* ads = Pelican::AdManager::Instance()) ads->ShowMREC(isActive);
}

void ScreenAds::ShowBannerCollab() {
    Pelican::PelicanAdManager::ShowBannerCollab(true);
}

void ScreenAds::CloseCollab() {
    if (Pelican::NativeAdsMananger* native = Pelican::NativeAdsMananger::Instance()) native->CloseCollab();
}

bool ScreenAds::IsCappingCollab() {
    return Pelican::PelicanAdManager::IsCappingCollab();
}

void ScreenAds::ShowIconAd() {
    if (Pelican::OddeAdsController* audio = Pelican::OddeAdsController::Instance()) audio->ShowIconAd();
}
