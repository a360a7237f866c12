/*
 * Forwards the core's ad requests to the static ad facade, the ad manager, the native-ad manager
 * and two offer popups. The gateway keeps no state and looks up its target again at each call, so
 * it holds no pointer to an object that may go away. When a looked-up target is absent, void calls
 * do nothing, the popup openers return false and the handler registrations return 0. A token from
 * an Add call belongs to the event that issued it and goes back through the matching Remove call.
 */
#include "services/ads/PelicanAdsGateway.h"

#include <utility>

#include "core/game/GameManager.h"
#include "core/ui/UiController.h"
#include "services/ads/AdManager.h"
#include "services/ads/NativeAdsMananger.h"
#include "services/ads/OddeAdsController.h"
#include "services/ads/PelicanAdManager.h"
#include "services/ads/PopUpPackSpam.h"
#include "services/ads/PopupPackIAP.h"

namespace Pelican {

namespace {

// May be null, so both popup openers test the result before they touch a popup.
UI::UiController* Ui() {
    return Pelican::UI::UiController::Current();
}

class Gateway final : public AdsGateway {
public:
    void ShowInterstitial(const std::string& placement) override {
        PelicanAdManager::ShowInterstitial(placement);
    }
    void ShowInterstitialInGame(const std::string& placement) override {
        PelicanAdManager::ShowInterstitialInGame(placement);
    }
    int ShowAdsReward(std::function<void()> onRewarded, const std::string& placement,
                      bool isShowLoading) override {
        return PelicanAdManager::ShowAdsReward(std::move(onRewarded), placement, isShowLoading);
    }
    void ShowBannerCollab(bool isForceShow) override { PelicanAdManager::ShowBannerCollab(isForceShow); }
    bool IsCappingCollab() override { return PelicanAdManager::IsCappingCollab(); }
    void CloseCollab() override {
        if (NativeAdsMananger* native = NativeAdsMananger::Instance()) native->CloseCollab();
    }
    bool HasAdManager() override { return AdManager::Instance() != nullptr; }
    void ShowMREC(bool isActive) override {
        if (AdManager* ads = AdManager::Instance()) ads->ShowMREC(isActive);
    }
    void ShowIconAd() override {
        if (OddeAdsController* audio = OddeAdsController::Instance()) audio->ShowIconAd();
    }
    bool OpenNoAdsPopup() override {
        UI::UiController* ui = Ui();
        // False tells the caller that nothing was opened, either because there is no controller or
        // because its popup reference is empty.
        if (!ui || !ui->PopupPackIAP) return false;
        ui->PopupPackIAP->Show(true, true);
        return true;
    }
    bool OpenNoAdsForeverOffer() override {
        UI::UiController* ui = Ui();
        if (!ui || !ui->PopUpPackSpam) return false;
        ui->PopUpPackSpam->Show(true, true);
        // Show does not choose a pass for this popup, so this call must follow it to switch on the
        // permanent panel and set its prices.
        ui->PopUpPackSpam->InitPackForever();
        return true;
    }

    Token AddRevenuePaidHandler(std::function<void(const ImpressionData&)> handler) override {
        AdManager* ads = AdManager::Instance();
        // With no ad manager the handler is dropped, not queued. A caller that gets 0 has to
        // register again once the manager exists.
        return ads ? ads->OnRevenuePaid.Add(std::move(handler)) : 0;
    }
    void RemoveRevenuePaidHandler(Token token) override {
        if (AdManager* ads = AdManager::Instance()) ads->OnRevenuePaid.Remove(token);
    }
    Token AddCollabClosedHandler(std::function<void()> handler) override {
        NativeAdsMananger* native = NativeAdsMananger::Instance();
        return native ? native->ActCollabClose.Add(std::move(handler)) : 0;
    }
    void RemoveCollabClosedHandler(Token token) override {
        if (NativeAdsMananger* native = NativeAdsMananger::Instance()) native->ActCollabClose.Remove(token);
    }
    Token AddAdFinishedHandler(std::function<void()> handler) override {
        AdManager* ads = AdManager::Instance();
        return ads ? ads->OnFinishShowAds.Add(std::move(handler)) : 0;
    }
    void RemoveAdFinishedHandler(Token token) override {
        if (AdManager* ads = AdManager::Instance()) ads->OnFinishShowAds.Remove(token);
    }
};

}  // namespace

AdsGateway& PelicanAdsGateway() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static Gateway gateway;
    return gateway;
}

}  // namespace Pelican
