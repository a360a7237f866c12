/*
 * Takes the app from the consent check to the hub. LoadingRoutine waits a limited time for the
 * services, sets up the ads and starts the master scene load, while the bar fills on its own
 * tween. When the bar reaches 0.9 it launches FadeRoutine, which opens the hub, waits for
 * finishLoading_ and fades the loading screen out. Start clears IsPermissionShowAOA, and the end
 * of the fade sets it.
 */
#include "scenes/LoadingStartManager.h"

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/ui/EndScreenKit.h"
#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "services/ads/AdManager.h"
#include "services/ads/GoogleMobileAdsController.h"
#include "services/ads/NativeAdsMananger.h"
#include "services/ads/PelicanAdManager.h"
#include "services/ads/UMPSdkManager.h"
#include "services/analytics/GameService.h"

namespace Pelican {
namespace {
engine::Ref<LoadingStartManager> g_loadingStartManager;
constexpr int kMaxMasterLoadAttempts = 3;
}  // namespace

LoadingStartManager* LoadingStartManager::Instance() {
    return g_loadingStartManager.get();
}

void LoadingStartManager::Awake() {
    g_loadingStartManager = this;
}

void LoadingStartManager::OnDestroy() {}

void LoadingStartManager::Start() {
    // The master scene loads in Single mode, which unloads the current scene, so a root object
    // must be kept for the retries and the fade to go on.
    if (!gameObject()->parentObject()) engine().DontDestroyOnLoad(gameObject());
    Utilities::Helper::IsPermissionShowAOA = false;
    if (!popupGDPR) {
        engine::Log::Error("The consent manager is missing; starting without the consent check.");
        Init();
        return;
    }
    engine::Ref<LoadingStartManager> self = this;
    // Set before the check starts, so that a check which finishes at once still reaches Init.
    popupGDPR->InitDone = [self] {
        if (self) self->Init();
    };
    popupGDPR->CheckGDPR();
}

void LoadingStartManager::Init() {
    engine::Log::Info("Init Splash");
    StartCoroutine(LoadingRoutine());
    PelicanAdManager::InitCappingTime();
}

bool LoadingStartManager::ServicesReady() const {
    GameService* gs = GameService::Instance();
    // A missing service counts as not ready, which leaves the time limit to end the wait.
    return gs && gs->IsGetConfigDone && gs->FirebaseInitialized;
}

engine::Routine LoadingStartManager::LoadingRoutine() {
    co_await engine::NextFrame();
    co_await Yielders::EndOfFrame();
    // Must come before the loop: timeLoading is also the bar's duration, and the loop counts it
    // down.
    StartBar();
    while (timeLoading > 0.0f) {
        // The time is taken off before the wait, so a timeLoading of 0.5 allows three waits, about
        // 0.6 seconds, unless the services are ready sooner.
        timeLoading -= 0.2f;
        co_await Yielders::Get(0.2f);
        if (ServicesReady()) break;
    }
    if (NativeAdsMananger* native = NativeAdsMananger::Instance()) native->Init();
    PelicanAdManager::Init();
    GoogleMobileAdsController::Init();
    LoadMasterScene();
}

void LoadingStartManager::StartBar() {
    if (!imgLoading) {
        StartCoroutine(FadeRoutine());
        return;
    }
    engine::Image* img = imgLoading.get();
    engine::Ref<LoadingStartManager> self = this;
    // The fill stops at 0.9; FadeRoutine adds the last tenth once the master scene has loaded.
    engine::Tween::To(
        img, [img] { return img->fillAmount(); }, [img](float v) { img->setFillAmount(v); }, 0.9f,
        timeLoading)
        .SetEase(engine::Ease::OutQuint)
        .SetUpdate(true)
        .OnComplete([self] {
            if (self) self->StartCoroutine(self->FadeRoutine());
        });
}

void LoadingStartManager::LoadMasterScene() {
    // The first try counts too, so the first and second failures each lead to a retry one second
    // later, and the third only logs an error.
    ++masterLoadAttempts_;
    auto op = engine().scenes().LoadSceneAsync(masterScene, engine::LoadSceneMode::Single);
    engine::Ref<LoadingStartManager> self = this;
    op->OnCompleted([self](engine::AsyncOperation& o) {
        if (!self) return;
        if (o.succeeded()) {
            self->finishLoading_ = true;
            return;
        }
        // The master scene is the whole app: try again a few times before giving up with an error.
        if (self->masterLoadAttempts_ < kMaxMasterLoadAttempts) {
            engine::Log::Error("The master scene failed to load; trying again.");
            self->StartCoroutine(self->RetryMasterLoad());
        } else {
            engine::Log::Error("The master scene could not be loaded.");
        }
    });
}

engine::Routine LoadingStartManager::RetryMasterLoad() {
    co_await Yielders::Get(1.0f);
    LoadMasterScene();
}

void LoadingStartManager::OpenHubOnce() {
    // The flag is set only after a GameManager was found, so a call that comes too early changes
    // nothing and a later one can still open the hub.
    if (isOpenDone_) return;
    if (GameManager* gm = GameManager::Instance()) {
        gm->OpenUIMain();
        isOpenDone_ = true;
    }
}

engine::Routine LoadingStartManager::FadeRoutine() {
    GameService* gs = GameService::Instance();
    if (gs && gs->IsGetConfigDone) {
        auto& prefs = engine().prefs();
        // The first pass with a config finds 0, shows no ad and stores 1; later launches try the
        // native ad first and fall back to ShowAOA.
        if (prefs.GetInt("showAOA", 0) == 1) {
            NativeAdsMananger* native = NativeAdsMananger::Instance();
            bool shown = native && native->ShowAds("AOA_start", PlacementAdsNative::AOA);
            if (!shown)
                if (AdManager* ads = AdManager::Instance()) ads->ShowAOA();
        }
        prefs.SetInt("showAOA", 1);
    }
    OpenHubOnce();
    co_await Yielders::Get(1.0f);
    if (loadingCharacter) loadingCharacter->SetActive(false);
    OpenHubOnce();
    engine::Ref<LoadingStartManager> self = this;
    engine::WaitUntil loaded([self] { return !self || self->finishLoading_; });
    co_await loaded;
    if (imgLoading) {
        engine::Image* img = imgLoading.get();
        engine::Tween::To(
            img, [img] { return img->fillAmount(); }, [img](float v) { img->setFillAmount(v); }, 1.0f, 0.1f)
            .SetUpdate(true);
    }
    auto finish = [self] {
        if (!self) return;
        LoadingStartManager* m = self.get();
        if (AdManager* ads = AdManager::Instance()) ads->LoadAds();
        PelicanAdManager::InitCappingTime();
        m->isOpenDoneLoading = true;
        if (m->group) m->engine().Destroy(m->group->gameObject());
        m->OpenHubOnce();
        Utilities::Helper::IsPermissionShowAOA = true;
    };
    // Without a group there is nothing to fade, so the closing steps run at once instead of after
    // 0.2 seconds.
    if (group) {
        engine::CanvasGroup* g = group.get();
        engine::Tween::To(
            g, [g] { return g->alpha(); }, [g](float a) { g->setAlpha(a); }, 0.0f, 0.2f)
            .SetUpdate(true)
            .OnComplete(finish);
    } else {
        finish();
    }
}

void LoadingStartManager::ShowPopupSale() {
    PlayerDataManager* store = PlayerDataManager::Instance();
    auto& prefs = engine().prefs();
    if (store && !store->IsNoAds()) {
        // Read before the increment below: the first two calls see 0 and 1, and the third sees 2
        // and opens the offer.
        int count = prefs.GetInt("ShowPopupSale", 0);
        if (count > 1) EndScreenKit::OpenNoAdsForeverOffer();
    }
    // Counts calls by players without ads too, and stops at the largest int, as a wrap to a
    // negative count would silence the offer.
    prefs.SetInt("ShowPopupSale", engine::AddSaturated(prefs.GetInt("ShowPopupSale", 0), 1));
}

}  // namespace Pelican
