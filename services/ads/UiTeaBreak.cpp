/*
 * Freezes the game through the engine's time scale, drains a progress image and a countdown, then
 * asks for a native ad and falls back to the interstitial. ShowTeaBreak starts the routine only if
 * an interstitial is loaded and no break is running. The routine sets and clears running_, which
 * OnDestroy reads to unfreeze the game when a break is cut short.
 */
#include "services/ads/UiTeaBreak.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/AdManager.h"
#include "services/ads/NativeAdsMananger.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/Analytics.h"

namespace {
engine::Ref<UiTeaBreak> g_uiTeaBreak;
}

UiTeaBreak* UiTeaBreak::Instance() {
    return g_uiTeaBreak.get();
}

void UiTeaBreak::Awake() {
    g_uiTeaBreak = this;
}

void UiTeaBreak::OnDestroy() {
    if (g_uiTeaBreak.get() == this) g_uiTeaBreak.reset();
    if (running_) engine().time().timeScale = 1.0f;  // never leave the game frozen
}

void UiTeaBreak::ShowTeaBreak(const std::string& placement) {
    Pelican::AdManager* ads = Pelican::AdManager::Instance();
    if (!ads || !ads->IsInterstitialLoaded(AdEnums::ShowType::INTERSTITIAL)) return;
    if (running_) return;
    // The cap time is taken when the break starts, not when the ad appears.
    Pelican::PelicanAdManager::cappedTimeTeaBreak() = Pelican::PelicanAdManager::Now();
    StartCoroutine(TeaBreakRoutine(placement, kDuration));
}

void UiTeaBreak::SetCountDown(float secondsLeft) {
    // Adding 1 before the cut to an integer shows started seconds: 2.5 left gives 3 and 0.4 gives
    // 1, while an overshoot of -0.01 gives 0.
    if (txtTeaBreakCountDown)
        txtTeaBreakCountDown->setText(std::to_string(static_cast<int>(secondsLeft + 1.0f)));
}

engine::Routine UiTeaBreak::TeaBreakRoutine(std::string placement, float duration) {
    running_ = true;
    if (teaBreakPanel) teaBreakPanel->SetActive(true);
    engine().time().timeScale = 0.0f;
    float t = 0.0f;
    if (imgProgress) imgProgress->setFillAmount(1.0f);
    SetCountDown(duration);
    while (t < duration) {
        co_await engine::NextFrame();
        // Scaled time stands still at a time scale of 0, so the loop would not end without the
        // unscaled delta.
        t += engine().time().unscaledDeltaTime;
        if (imgProgress) imgProgress->setFillAmount(t >= duration ? 0.0f : 1.0f - t / duration);
        SetCountDown(duration - t);
    }
    Pelican::NativeAdsMananger* native = Pelican::NativeAdsMananger::Instance();
    if (!native || !native->ShowAds(placement, Pelican::PlacementAdsNative::NATIVE_INTER))
        if (Pelican::AdManager* ads = Pelican::AdManager::Instance())
            ads->ShowAd(placement, AdEnums::ShowType::INTERSTITIAL);
    Analytics::LogEventByName(placement);
    // This wait must also run on real time, because the game is still frozen here.
    engine::WaitRealtime settle(0.5f);
    co_await settle;
    engine().time().timeScale = 1.0f;
    if (teaBreakPanel) teaBreakPanel->SetActive(false);
    running_ = false;
}
