/*
 * Loads collapsible banners through the ad network and decides whether they or the mediation
 * banner are on screen. LoadBannerAd creates a view that answers through callbacks: a collapsible
 * ad is shown and starts a timer, while a plain one gives way to the mediation banner, as does a
 * failure outside an MREC. Views collect in _listBannerView with currentBannerView as the newest,
 * and showing or hiding goes over the whole list.
 */
#include "services/ads/AdmobMediationController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdPlayerData.h"
#include "services/ads/AdSettings.h"
#include "services/ads/PelicanAdManager.h"

namespace Pelican {
namespace {
engine::Ref<AdmobMediationController> g_admobMediationController;
}

AdmobMediationController* AdmobMediationController::Instance() {
    return g_admobMediationController.get();
}

void AdmobMediationController::Awake() {
    g_admobMediationController = this;
    // The name must match the one given to Invoke in OnLoaded, since the timer finds the method by
    // it.
    RegisterInvokable("AutoDestroyCollabBanner", [this] { AutoDestroyCollabBanner(); });
}

void AdmobMediationController::OnDestroy() {
    // The test keeps a newer instance registered when an older one is destroyed after it.
    if (g_admobMediationController.get() == this) g_admobMediationController.reset();
    for (auto& view : _listBannerView)
        if (view) view->Destroy();
    _listBannerView.clear();
    currentBannerView.reset();
}

void AdmobMediationController::LoadBannerAd() {
    if (AdPlayerData::IsNoAds()) return;
    DestroyBannerView(false);
    engine::Log::Info("Creating banner view");
    auto& sdk = engine().System<engine::PlatformServices>().adNetwork();
    // Converts pixels to density-independent units, 160 to the inch: 1080 pixels at 480 dpi give
    // 1080 / 3 = 360.
    int width = static_cast<int>(engine().screen().width / (engine().screen().dpi / 160.0f));
    std::shared_ptr<BannerView> view =
        sdk.CreateBannerView(adUnitId, engine::sdk::AdNetworkSdk::AdSize::AnchoredAdaptive(width),
                             engine::sdk::AdNetworkSdk::AdPosition::Bottom);
    if (!view) return;
    _listBannerView.push_back(view);
    currentBannerView = view;
    engine::Ref<AdmobMediationController> self = this;
    // The callback is handed to the view itself, so a shared pointer in it could keep the view
    // alive through its own callback. With the weak one, a call after the view is gone does
    // nothing.
    std::weak_ptr<BannerView> weak = view;
    BannerView::Callbacks cb;
    cb.onLoaded = [self, weak] {
        auto v = weak.lock();
        if (self && v) self->OnLoaded(v);
    };
    cb.onLoadFailed = [self](const engine::sdk::AdNetworkSdk::AdError& error) {
        if (self) self->OnLoadFailed(error);
    };
    cb.onPaid = [](const engine::sdk::AdNetworkSdk::AdValue& value) {
        engine::Log::Info("Banner view paid " + std::to_string(value.valueMicros) + " " + value.currencyCode +
                          ".");
    };
    cb.onImpressionRecorded = [] { engine::Log::Info("Banner view recorded an impression."); };
    cb.onClicked = [] { engine::Log::Info("Banner view was clicked."); };
    cb.onFullScreenContentOpened = [] { engine::Log::Info("Banner view full screen content opened."); };
    cb.onFullScreenContentClosed = [] { engine::Log::Info("Banner view full screen content closed."); };
    // Callbacks are set before LoadAd so that even a quick result finds them in place.
    view->SetCallbacks(cb);
    engine::sdk::AdNetworkSdk::AdRequest request;
    request.extras["collapsible"] = "bottom";
    view->LoadAd(request);
}

void AdmobMediationController::DestroyBannerView(bool isForceDestroy) {
    if (isForceDestroy) {
        _listBannerView.clear();
        isLoaded = false;
        currentBannerView.reset();
        return;
    }
    // Trims only above ten views: at eleven the list shrinks to the current one, and LoadBannerAd
    // then adds its new view, making two.
    if (_listBannerView.size() > 10) {
        _listBannerView.clear();
        if (currentBannerView) _listBannerView.push_back(currentBannerView);
    }
}

void AdmobMediationController::ShowBanner() {
    for (auto& v : _listBannerView)
        if (v) v->Show();
    if (currentBannerView) currentBannerView->Show();
}

void AdmobMediationController::HideBanner() {
    for (auto& v : _listBannerView)
        if (v) v->Hide();
    if (currentBannerView) currentBannerView->Hide();
}

void AdmobMediationController::OnLoaded(const std::shared_ptr<BannerView>& view) {
    engine::Log::Info("Banner view loaded an ad with response : " + view->GetResponseInfo().ToString());
    if (ActAdsLoaded) ActAdsLoaded();
    PelicanAdManager::cappedTimeCollab() = PelicanAdManager::Now();
    isLoaded = true;
    AdManager* ads = AdManager::Instance();
    // A collapsible banner takes the place of the mediation banner and the MREC, and may be
    // removed again after 3 seconds.
    if (view->IsCollapsible()) {
        if (ads) ads->HideBanner();
        ShowBanner();
        if (ads) ads->ShowMREC(false);
        if (ActAdsCollabLoaded) ActAdsCollabLoaded();
        Invoke("AutoDestroyCollabBanner", 3.0f);
    } else {
        PelicanAdManager::ShowBannerMediation();
        HideBanner();
    }
}

void AdmobMediationController::OnLoadFailed(const engine::sdk::AdNetworkSdk::AdError& error) {
    engine::Log::Error("Banner view failed to load an ad with error : " + error.message);
    AdManager* ads = AdManager::Instance();
    // While an MREC is showing, a failed load leaves the screen as it is.
    if (ads && ads->IsShowingMrec()) return;
    PelicanAdManager::ShowBannerMediation();
    HideBanner();
}

void AdmobMediationController::AutoDestroyCollabBanner() {
    // With the setting off, which is the default, the banner stays when the timer fires.
    if (!AdSettings::GetBool("config_auto_destroy_collab", false)) return;
    if (!currentBannerView) return;
    // Has to come before the reset below, since the entry is found by comparing it with
    // currentBannerView.
    std::erase(_listBannerView, currentBannerView);
    currentBannerView->Destroy();
    currentBannerView.reset();
    PelicanAdManager::ShowBannerMediation();
}

}  // namespace Pelican
