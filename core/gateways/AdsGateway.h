#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Pelican {

struct ImpressionData;

// What the core asks of the ad layer. The ad room installs its implementation at start-up; until it does
// (and in tests that run without the ad layer) every call does nothing and shows nothing.
class AdsGateway {
public:
    using Token = uint64_t;  // 0: nothing was subscribed

    virtual ~AdsGateway() = default;

    // The installed gateway, or the one that does nothing.
    static AdsGateway& Get();
    // Installs a gateway (null puts back the one that does nothing). The gateway outlives the engine.
    static void Install(AdsGateway* gateway);

    virtual void ShowInterstitial(const std::string&) {}
    virtual void ShowInterstitialInGame(const std::string&) {}
    // Answers the facade's code for the rewarded video (3: no ad layer, nothing shown).
    virtual int ShowAdsReward(std::function<void()>, const std::string&, bool) { return 3; }
    virtual void ShowBannerCollab(bool) {}
    virtual bool IsCappingCollab() { return false; }
    virtual void CloseCollab() {}
    virtual bool HasAdManager() { return false; }
    virtual void ShowMREC(bool) {}
    virtual void ShowIconAd() {}
    // The no-ads pack popup, and the no-ads offer with only the permanent pass; false when the UI
    // controller has none.
    virtual bool OpenNoAdsPopup() { return false; }
    virtual bool OpenNoAdsForeverOffer() { return false; }

    // A paid impression.
    virtual Token AddRevenuePaidHandler(std::function<void(const ImpressionData&)>) { return 0; }
    virtual void RemoveRevenuePaidHandler(Token) {}
    // The collab banner was closed.
    virtual Token AddCollabClosedHandler(std::function<void()>) { return 0; }
    virtual void RemoveCollabClosedHandler(Token) {}
    // A full-screen advertisement finished showing.
    virtual Token AddAdFinishedHandler(std::function<void()>) { return 0; }
    virtual void RemoveAdFinishedHandler(Token) {}
};

}  // namespace Pelican
