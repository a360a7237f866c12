/*
 * Sends a screen's ad requests on to the ads gateway. Interstitials and rewarded ads pass through
 * a replaceable Sink, whose default forwards to the gateway, while the MREC, banner and icon calls
 * go to the gateway directly and are not affected by SetSink. Interstitial placement names are
 * first filled in with the running minigame's name.
 */
#include "core/kits/ScreenAds.h"

#include <utility>

#include "core/game/GameManager.h"
#include "core/gateways/AdsGateway.h"

namespace {

ScreenAds::Sink FacadeSink() {
    ScreenAds::Sink sink;
    sink.interstitial = [](ScreenAds::Kind kind, const std::string& placement) {
        if (kind == ScreenAds::Kind::InterstitialInGame)
            Pelican::AdsGateway::Get().ShowInterstitialInGame(placement);
        else
            Pelican::AdsGateway::Get().ShowInterstitial(placement);
    };
    sink.rewarded = [](std::function<void()> onRewarded, const std::string& placement) {
        return Pelican::AdsGateway::Get().ShowAdsReward(std::move(onRewarded), placement, true);
    };
    return sink;
}

}  // namespace

ScreenAds::Sink& ScreenAds::Current() {
    // Built on first use and shared by all callers; SetSink and ResetSink replace its contents as
    // a whole.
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
    std::string name = gm ? gm->RunningMinigameName() : std::string("NONE");
    std::string out = format;
    // Replaces every {0}: with no game manager, "{0}_end" becomes "NONE_end". The search resumes
    // after the inserted name, so a name that itself contains {0} cannot loop forever.
    for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + name.size()))
        out.replace(at, 3, name);
    return out;
}

void ScreenAds::Interstitial(const std::string& format) {
    // A sink may leave a handler empty, and calling an empty std::function would throw, so the
    // request is dropped instead.
    if (Current().interstitial) Current().interstitial(Kind::Interstitial, Placement(format));
}

void ScreenAds::InterstitialInGame(const std::string& format) {
    if (Current().interstitial) Current().interstitial(Kind::InterstitialInGame, Placement(format));
}

int ScreenAds::Reward(std::function<void()> onRewarded, const std::string& placement) {
    // Without a rewarded handler the answer is 3 and onRewarded is never called. The placement is
    // passed on as given, with no {0} replaced.
    if (!Current().rewarded) return 3;
    return Current().rewarded(std::move(onRewarded), placement);
}

void ScreenAds::ShowMREC(bool isActive) {
    Pelican::AdsGateway::Get().ShowMREC(isActive);
}

void ScreenAds::ShowBannerCollab() {
    Pelican::AdsGateway::Get().ShowBannerCollab(true);
}

void ScreenAds::CloseCollab() {
    Pelican::AdsGateway::Get().CloseCollab();
}

bool ScreenAds::IsCappingCollab() {
    return Pelican::AdsGateway::Get().IsCappingCollab();
}

void ScreenAds::ShowIconAd() {
    Pelican::AdsGateway::Get().ShowIconAd();
}
