/*
 * Sizes, shows and hides the bar behind the bottom banner. GetHeightInPixel works out the height,
 * which Start applies once and ToggleBorder applies again on each show. GetBorderBannerHeight then
 * gives the height the bar takes up, or zero while it is hidden.
 */
#include "services/ads/BlackBorderBanner.h"

#include <typeinfo>

#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdPlayerData.h"
#include "services/ads/MaxMediationController.h"
#include "services/ads/PopupPackIAP.h"

namespace Pelican {
namespace {
engine::Ref<BlackBorderBanner> g_blackBorderBanner;
}

// Null before Awake and after OnDestroy, so callers must check it.
BlackBorderBanner* BlackBorderBanner::Instance() {
    return g_blackBorderBanner.get();
}

void BlackBorderBanner::Awake() {
    g_blackBorderBanner = this;
    // Only a root object is marked to outlive scene loads; a child shares the lifetime of its
    // parent.
    if (!gameObject()->parentObject()) engine().DontDestroyOnLoad(gameObject());
    engine::Log::Info("screen dpi " + std::to_string(engine().screen().dpi));
}

void BlackBorderBanner::OnDestroy() {
    // A later instance may have taken over in Awake, so only the registered one clears the
    // reference.
    if (g_blackBorderBanner.get() == this) g_blackBorderBanner.reset();
}

void BlackBorderBanner::Start() {
    if (btnNoAds) {
        btnNoAds->onClick.AddListener([] {
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
            GameManager* gm = GameManager::Instance();
            if (gm && gm->uiController && gm->uiController->PopupPackIAP)
                gm->uiController->PopupPackIAP->Show(true, true);
        });
    }
    if (borderBanner) {
        engine::Vector2 size = borderBanner->sizeDelta();
        size.y = GetHeightInPixel();
        borderBanner->setSizeDelta(size);
    }
    ToggleBorder(false);
}

float BlackBorderBanner::GetHeightInPixel() {
    float dpi = engine().screen().dpi;
    AdManager* ads = AdManager::Instance();
    // Only the plain mediation controller's banner layout is read; the preloading and hybrid controllers
    // share its code but keep the standard banner heights here.
    auto* max = ads ? dynamic_cast<MaxMediationController*>(ads->Mediation) : nullptr;
    if (max && typeid(*max) == typeid(MaxMediationController)) {
        float h = max->GetHeightBannerView();
        // A height that is not positive falls through to the standard sizes below.
        if (h > 0.0f) return h * (dpi / 100.0f);
    }
    // A screen 1080 wide at 320 dpi gets 90 * 3.2 = 288; one 720 wide at the same dpi gets 50 *
    // 3.2 = 160.
    bannerHeight = engine().screen().width >= 728 ? 90.0f : 50.0f;
    return bannerHeight * (dpi / 100.0f);
}

void BlackBorderBanner::ToggleBorder(bool isToggle) {
    if (!borderBanner) return;
    // For a player without ads the bar is hidden whatever isToggle says.
    if (AdPlayerData::IsNoAds()) {
        borderBanner->gameObject()->SetActive(false);
        return;
    }
    // The height is worked out again on each show, since the mediation banner's layout may have
    // changed since Start.
    if (isToggle) {
        engine::Vector2 size = borderBanner->sizeDelta();
        size.y = GetHeightInPixel();
        borderBanner->setSizeDelta(size);
    }
    borderBanner->gameObject()->SetActive(isToggle);
}

// Tests the whole hierarchy, so a hidden parent gives zero as well.
float BlackBorderBanner::GetBorderBannerHeight() const {
    if (!borderBanner || !borderBanner->gameObject()->activeInHierarchy()) return 0.0f;
    return borderBanner->sizeDelta().y;
}

}  // namespace Pelican
