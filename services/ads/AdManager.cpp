/*
 * Stands between the game and whichever mediation controller is active. Init picks the controller
 * among the child objects; until it succeeds, Mediation is null and requests for real
 * advertisements fail quietly. A show request first checks that the ad is loaded, and a miss
 * starts loading for a later try. Callbacks live in single slots, so each new request replaces
 * those of the one before, and controllers hand out the reward through RaiseGetReward.
 */
#include "services/ads/AdManager.h"

#include "core/data/SaveStep.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "services/ads/AdPlayerData.h"
#include "services/ads/AdReports.h"
#include "services/ads/AdSettings.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/analytics/Analytics.h"

namespace Pelican {
namespace {
// The one live manager; set in Awake and cleared in OnDestroy.
engine::Ref<AdManager> g_adManager;
}

AdManager* AdManager::Instance() {
    return g_adManager.get();
}

// The first manager to wake stays. A later one, for example from a scene loaded again, destroys
// its own object and leaves the first untouched. Only a root object is marked to survive scene
// loads here; under a parent, its lifetime follows the parent.
void AdManager::Awake() {
    if (g_adManager && g_adManager.get() != this) {
        engine().Destroy(gameObject());
        return;
    }
    g_adManager = this;
    if (!gameObject()->parentObject()) engine().DontDestroyOnLoad(gameObject());
}

// The check matters for duplicates: when a surplus manager is destroyed, the reference to the
// living one must stay.
void AdManager::OnDestroy() {
    if (g_adManager.get() == this) g_adManager.reset();
}

// The flag picks the child by position: true, also the default, takes child 1, false takes child
// 0. The order of the children is therefore part of the set-up. On either error Mediation keeps
// its former value, null on a first call.
void AdManager::Init() {
    bool preloading = AdSettings::GetBool("config_load_rv_preloading", true);
    int index = preloading ? 1 : 0;
    engine::Transform* t = transform();
    if (index >= t->childCount()) {
        engine::Log::Error("The ad manager has no mediation controller at child " + std::to_string(index) +
                           ".");
        return;
    }
    engine::SceneObject* child = t->GetChild(index)->gameObject();
    // Controllers are found by interface, whatever their class: the first component that also
    // implements IMediationManager is used. Mediation does not own it, so the child must live as
    // long as this manager uses it.
    IMediationManager* found = nullptr;
    for (auto* c : child->GetComponents<engine::Component>())
        if ((found = dynamic_cast<IMediationManager*>(c))) break;
    if (!found) {
        engine::Log::Error("The ad manager's child " + child->name() + " holds no mediation controller.");
        return;
    }
    Mediation = found;
    Mediation->Init();
}

// More than a question: if the ad is missing it starts loading and still answers false, so a later
// call can succeed. Types without a case, such as BANNER, are always false.
bool AdManager::IsInterstitialLoaded(ShowType type) {
    if (!Mediation && type != ShowType::NO_AD) return false;
    switch (type) {
        case ShowType::VIDEO_REWARD:
            if (Mediation->IsLoadRewardedAd()) return true;
            Mediation->LoadRewardedAd();
            return false;
        case ShowType::INTERSTITIAL:
            if (Mediation->IsLoadInterstitial()) return true;
            Mediation->LoadInterstitial();
            return false;
        case ShowType::NO_AD:
            // With no ad to be closed, the close action runs right here, so asking about NO_AD
            // already completes the request. That needs no controller, which is why the null check
            // above lets this type through.
            if (onClosed) onClosed();
            return true;
        default:
            return false;
    }
}

bool AdManager::ShowAd(const std::string& placement, ShowType type) {
    if (!IsInterstitialLoaded(type)) {
        if (type == ShowType::INTERSTITIAL) Analytics::LogEventByName("Monetize_no_interstitial");
        return false;
    }
    switch (type) {
        case ShowType::VIDEO_REWARD:
            AppOpenAdManager::Instance().IsShowAds = false;
            // Listeners hear of a rewarded video before the controller is asked to show it, but of
            // an interstitial only after that call.
            OnStartShowAds.Invoke();
            Mediation->ShowRewardedAd(placement);
            return true;
        case ShowType::INTERSTITIAL:
            AppOpenAdManager::Instance().IsShowAds = false;
            Mediation->ShowInterstitial(placement);
            OnStartShowAds.Invoke();
            return true;
        // Nothing is left to do, as the close action already ran during the loaded check above.
        case ShowType::NO_AD:
            return true;
        default:
            return false;
    }
}

// The callbacks are stored before the show call because NO_AD runs onClosed inside it. They stay
// in place even when the result is false, until another request replaces them.
bool AdManager::ShowAd(const std::string& placement, ShowType type, std::function<void()> onOpened,
                       std::function<void()> onClosedAction, std::function<void()> onLeaving,
                       std::function<void()> onReward) {
    RegisterInterstitialListener(std::move(onOpened), std::move(onClosedAction), std::move(onLeaving),
                                 std::move(onReward));
    return ShowAd(placement, type);
}

void AdManager::RegisterInterstitialListener(std::function<void()> onOpened,
                                             std::function<void()> onClosedAction,
                                             std::function<void()> onLeaving,
                                             std::function<void()> onReward) {
    onOpening = std::move(onOpened);
    onClosed = std::move(onClosedAction);
    onLeavingApplication = std::move(onLeaving);
    onGetReward = std::move(onReward);
}

bool AdManager::IsReady() {
    if (!Mediation) return false;
    if (Mediation->IsLoadRewardedAd()) return true;
    Mediation->LoadInterstitial();
    return false;
}

bool AdManager::IsOnline() const {
    return engine().System<engine::PlatformServices>().http().Reachability() !=
           engine::NetworkReachability::NotReachable;
}

// Tries a rewarded video, then an interstitial in its place. Results 0 and 3 return before any
// callback is touched, so onRewarded is not run and an earlier request's callbacks stay as they
// were. isAutoLog governs only the events about a missing connection or ad, not those of a reward.
int AdManager::ShowAdsReward(std::function<void()> onRewarded, const std::string& placement, bool isAutoLog) {
    if (!IsOnline()) {
        if (isAutoLog) {
            Analytics::LogEventByName("Monetize_reward_no_internet");
            Analytics::LogEventByName("Monetize_interstitial_no_internet");
        }
        return 0;
    }
    // The reward action of this request runs at most once, whatever the controller reports later.
    auto fired = std::make_shared<bool>(false);
    // The flag is shared by pointer because std::function copies its captures, and RaiseGetReward
    // runs a copy; a plain bool would be fresh in each one and the reward could be given twice.
    std::function<void()> action;
    int result;
    ShowType type;
    if (IsReady()) {
        action = [fired, onRewarded, placement] {
            // The flag is set before the reward runs, so a second report that arrives during it is
            // ignored as well.
            if (*fired || !onRewarded) return;
            *fired = true;
            // What the video gives and the video's counts are saved as one step.
            Pelican::SaveStep::Run("Video reward", [&] {
                Analytics::LogEventByName("vd_" + placement);
                onRewarded();
                AdReports::LogSpendVideo(1, placement);
            });
        };
        result = 1;
        type = ShowType::VIDEO_REWARD;
    } else {
        if (isAutoLog) Analytics::LogEventByName("Monetize_no_reward");
        if (!Mediation || !Mediation->IsLoadInterstitial()) {
            if (isAutoLog) {
                Analytics::LogEventByName("Monetize_no_interstitial");
                Analytics::LogEventByName("Monetize_no_reward_no_interstitial");
            }
            return 3;
        }
        Mediation->SetInterBackup();
        // The same reward, but without the "vd_" event and the video count, since no video was
        // watched.
        action = [fired, onRewarded] {
            if (*fired || !onRewarded) return;
            *fired = true;
            Pelican::SaveStep::Run("Video reward", onRewarded);
        };
        result = 2;
        type = ShowType::INTERSTITIAL;
    }
    // Clears what an earlier request left behind, so that its open or close actions do not run for
    // this ad. This has to come before ShowAd, which may lead to callbacks.
    onOpening = nullptr;
    onClosed = nullptr;
    onLeavingApplication = nullptr;
    onGetReward = action;
    ShowAd(placement, type);
    return result;
}

// The slot is not emptied afterwards, so a second raise reaches the same action again. Actions
// from ShowAdsReward guard themselves with their flag; one passed to ShowAd directly has no such
// guard.
void AdManager::RaiseGetReward() {
    auto reward = onGetReward;  // the action may start another request
    if (reward) reward();
}

bool AdManager::IsShowingAds() {
    return Mediation && Mediation->IsShowingAds();
}
bool AdManager::IsShowingMrec() {
    return Mediation && Mediation->IsShowingMrec();
}

// Preloads the banner and the interstitial, and neither for a player without ads. Rewarded videos
// are not requested here; they are loaded when IsInterstitialLoaded misses one.
void AdManager::LoadAds() {
    if (AdPlayerData::IsNoAds() || !Mediation) return;
    Mediation->LoadBanner();
    Mediation->LoadInterstitial();
}

void AdManager::ShowAOA() {
    if (Mediation) Mediation->ShowAdIfReady();
}

bool AdManager::ShowBanner() {
    if (!Mediation) return false;
    // A standard exception from the controller counts as a banner not shown, so a failing banner
    // does not stop the caller.
    try {
        return Mediation->ShowBanner();
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("show banner failed: ") + e.what());
        return false;
    }
}

// True even without a controller, since then there is no banner left to hide.
bool AdManager::HideBanner() {
    if (Mediation) Mediation->HideBanner();
    return true;
}

void AdManager::ShowMREC(bool isActive) {
    engine::Log::Info(std::string("show mrec ---- ") + (isActive ? "True" : "False"));
    if (Mediation) Mediation->ShowMRecVisibility(isActive);
}

bool AdManager::IsBannerLoaded() const {
    return Mediation && Mediation->IsBannerLoaded();
}

}  // namespace Pelican
