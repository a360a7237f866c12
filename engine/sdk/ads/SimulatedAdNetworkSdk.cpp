/*
 * Plays an ad network without a server: loads, revenue, rewards and consent follow the settings in
 * knobs_, and callbacks run from tasks on queue_. Rewarded ads are counted into a buffer per unit
 * by a chain of loads and become objects when dequeued, while app-open ads become objects when
 * their load ends. Both kinds share one showing slot, whose token lets a late close see that its
 * show is over. Banner views use a generation counter for the same purpose. UpdateConsentInfo sets
 * the consent status, and dismissing the form turns it into Obtained.
 */
#include "engine/sdk/ads/SimulatedAdNetworkSdk.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/sdk/ads/SecretText.h"

namespace engine::sdk {
namespace {

constexpr int kErrorNoFill = 3;
constexpr int kErrorAlreadyUsed = 1;
constexpr int kErrorAnotherAdShowing = 2;
constexpr int kErrorInternal = 0;
const char* const kDomain = "simulated.ads";

}  // namespace

// --- Full-screen ad object ---

class SimulatedAdNetworkSdk::FullScreenAdImpl : public AdNetworkSdk::FullScreenAd,
                                                public std::enable_shared_from_this<FullScreenAdImpl> {
public:
    // Keeps a plain reference to the SDK, which must therefore outlive any call to Show.
    FullScreenAdImpl(SimulatedAdNetworkSdk& sdk, std::string adUnitId, bool rewarded, ResponseInfo info)
        : sdk_(sdk), adUnitId_(std::move(adUnitId)), rewarded_(rewarded), info_(std::move(info)) {}

    void SetCallbacks(Callbacks callbacks) override { callbacks_ = std::move(callbacks); }
    std::string AdUnitId() const override { return adUnitId_; }
    ResponseInfo GetResponseInfo() const override { return info_; }
    // Only blocks a later Show; an ad already on screen stays there until FinishShowing.
    void Destroy() override { destroyed_ = true; }
    bool IsRewarded() const { return rewarded_; }
    const Callbacks& GetCallbacks() const { return callbacks_; }

    void Show(std::function<void(const Reward&)> onUserEarnedReward) override {
        // Queued tasks hold this pointer, so the ad lives until they have run even if the caller
        // lets go of it. The ad must be owned by a shared_ptr.
        auto self = shared_from_this();
        auto fail = [this, self](AdError error) {
            sdk_.queue_.Post(sdk_.knobs_.showLatency, [self, error]() {
                if (self->callbacks_.onFailedToShow) self->callbacks_.onFailedToShow(error);
            });
        };
        if (destroyed_ || used_) {
            fail(AdError{kErrorAlreadyUsed, "The ad has already been shown or destroyed.", kDomain});
            return;
        }
        // A busy slot refuses the ad without using it up, so the same ad can be shown later.
        if (sdk_.showing_) {
            fail(AdError{kErrorAnotherAdShowing, "Another full-screen ad is showing.", kDomain});
            return;
        }
        // Set before the forced error, so an ad that fails that way is spent and a second Show
        // reports it as already shown.
        used_ = true;
        if (sdk_.knobs_.showError) {
            fail(*sdk_.knobs_.showError);
            return;
        }
        Log::Info("[AdNetwork] showing ad of unit " + SecretText::Mask(adUnitId_));
        // The slot is taken at once rather than when the ad opens, so another Show during the
        // latency is refused.
        sdk_.showing_ = self;
        sdk_.showingReward_ = rewarded_ ? std::move(onUserEarnedReward) : nullptr;
        // Numbers the shows: a close timer carrying token 1 finds 2 here once the next ad is up,
        // and leaves that ad alone.
        uint64_t token = ++sdk_.showToken_;
        SimulatedAdNetworkSdk& sdk = sdk_;
        sdk_.queue_.Post(sdk_.knobs_.showLatency, [&sdk, self, token]() {
            // The ad may have been closed during the latency, and then it must not open.
            if (sdk.showing_ != self || sdk.showToken_ != token) return;
            // Copied so that a handler calling SetCallbacks does not destroy the function that is
            // running.
            const Callbacks cb = self->callbacks_;
            if (cb.onOpened) cb.onOpened();
            if (cb.onImpressionRecorded) cb.onImpressionRecorded();
            if (cb.onPaid) {
                cb.onPaid(
                    AdValue{sdk.knobs_.paidValueMicros, sdk.knobs_.currencyCode, sdk.knobs_.paidPrecision});
            }
            // The time counts from the opening: a latency of 0.5 and a setting of 5 close the ad
            // about 5.5 seconds after Show. Without the setting it stays up until CloseShowingAd.
            if (sdk.knobs_.autoCloseSeconds) {
                sdk.queue_.Post(*sdk.knobs_.autoCloseSeconds,
                                [&sdk, token]() { sdk.FinishShowing(token, true); });
            }
        });
    }

private:
    SimulatedAdNetworkSdk& sdk_;
    std::string adUnitId_;
    bool rewarded_;
    ResponseInfo info_;
    Callbacks callbacks_;
    bool used_ = false;
    bool destroyed_ = false;
};

// --- Banner view ---

class SimulatedAdNetworkSdk::BannerViewImpl : public AdNetworkSdk::BannerView,
                                              public std::enable_shared_from_this<BannerViewImpl> {
public:
    BannerViewImpl(SimulatedAdNetworkSdk& sdk, std::string adUnitId, AdSize size)
        : sdk_(sdk), adUnitId_(std::move(adUnitId)), size_(size) {}

    void SetCallbacks(Callbacks callbacks) override { callbacks_ = std::move(callbacks); }
    // Turns false again when a reload fails, because FinishLoad clears loaded_.
    bool IsCollapsible() const override { return loaded_ && collapsible_; }
    ResponseInfo GetResponseInfo() const override { return info_; }
    // A height of 50 at a density of 2 gives 100 pixels.
    float GetHeightInPixels() const override {
        return static_cast<float>(size_.height) * sdk_.knobs_.screenDensity;
    }
    bool IsLive() const { return !destroyed_; }
    bool IsVisible() const { return !destroyed_ && visible_; }

    void LoadAd(const AdRequest& request) override {
        if (destroyed_) {
            Log::Warning("[AdNetwork] load on a destroyed banner view");
            return;
        }
        auto extra = request.extras.find("collapsible");
        // The presence of the key decides; its value, such as "bottom", only goes to the log.
        wantsCollapsible_ = extra != request.extras.end();
        Log::Info("[AdNetwork] loading banner of unit " + SecretText::Mask(adUnitId_) +
                  (wantsCollapsible_ ? " (collapsible " + extra->second + ")" : std::string()));
        // Outdates the load in flight and the pending impression or collapse of the previous ad.
        // After two quick calls on a new view the counter is 2, so the first result, carrying 1,
        // is dropped.
        uint64_t generation = ++generation_;
        std::weak_ptr<BannerViewImpl> weak = shared_from_this();
        sdk_.queue_.Post(sdk_.knobs_.loadLatency, [weak, generation]() {
            if (auto self = weak.lock()) self->FinishLoad(generation);
        });
    }

    void Show() override {
        if (destroyed_) return;
        visible_ = true;
        // With no ad yet, FinishLoad records the impression when one arrives.
        if (loaded_) Impression();
    }

    void Hide() override { visible_ = false; }

    void Destroy() override {
        destroyed_ = true;
        visible_ = false;
        ++generation_;
    }

private:
    void FinishLoad(uint64_t generation) {
        if (destroyed_ || generation != generation_) return;
        if (std::optional<AdError> error = sdk_.DrawLoadError()) {
            // A later Show must not record an impression for an ad that failed to load.
            loaded_ = false;
            if (callbacks_.onLoadFailed) callbacks_.onLoadFailed(*error);
            return;
        }
        loaded_ = true;
        // The marks of the previous ad are cleared, so the new one earns its own impression and
        // can expand again.
        impressed_ = false;
        expanded_ = false;
        collapsible_ = wantsCollapsible_ && sdk_.knobs_.serveCollapsible;
        info_ = ResponseInfo{"banner-" + std::to_string(sdk_.nextResponseId_++), "SimulatedAdapter"};
        if (callbacks_.onLoaded) callbacks_.onLoaded();
        // The handler may have destroyed the view, hidden it or started another load, so
        // everything is tested again. If it called Show, the impression is already marked and is
        // not repeated.
        if (visible_ && !destroyed_ && generation == generation_) Impression();
    }

    // Reports impression and revenue once per loaded ad: hiding and showing the same ad again pays
    // nothing more. The mark is set before the task is queued, so two Show calls in a row queue
    // one report.
    void Impression() {
        if (impressed_) return;
        impressed_ = true;
        uint64_t generation = generation_;
        std::weak_ptr<BannerViewImpl> weak = shared_from_this();
        sdk_.queue_.Post(0.0, [weak, generation]() {
            auto self = weak.lock();
            if (!self || self->destroyed_ || self->generation_ != generation) return;
            const Knobs& k = self->sdk_.knobs_;
            if (self->callbacks_.onImpressionRecorded) self->callbacks_.onImpressionRecorded();
            if (self->callbacks_.onPaid)
                self->callbacks_.onPaid(AdValue{k.paidValueMicros, k.currencyCode, k.paidPrecision});
            if (self->collapsible_ && !self->expanded_) self->Expand(generation);
        });
    }

    // Opens the large form and, if collapseAfterSeconds is set, queues the return to the strip. A
    // reload or Destroy in between makes that task do nothing.
    void Expand(uint64_t generation) {
        expanded_ = true;
        if (callbacks_.onExpanded) callbacks_.onExpanded();
        if (!sdk_.knobs_.collapseAfterSeconds) return;
        std::weak_ptr<BannerViewImpl> weak = shared_from_this();
        sdk_.queue_.Post(*sdk_.knobs_.collapseAfterSeconds, [weak, generation]() {
            auto self = weak.lock();
            if (!self || self->destroyed_ || self->generation_ != generation || !self->expanded_) return;
            self->expanded_ = false;
            if (self->callbacks_.onCollapsed) self->callbacks_.onCollapsed();
        });
    }

    SimulatedAdNetworkSdk& sdk_;
    std::string adUnitId_;
    AdSize size_;
    Callbacks callbacks_;
    ResponseInfo info_;
    // What the latest request asked for; collapsible_ tells what the loaded ad is, and the two
    // differ while a load is running or when serveCollapsible is off.
    bool wantsCollapsible_ = false;
    bool collapsible_ = false;
    bool loaded_ = false;
    bool visible_ = false;
    bool impressed_ = false;
    bool expanded_ = false;
    bool destroyed_ = false;
    // Raised by each accepted LoadAd and by Destroy; queued tasks compare it with the value they
    // captured.
    uint64_t generation_ = 0;
};

// --- SDK ---

SimulatedAdNetworkSdk::SimulatedAdNetworkSdk(MainThreadDispatcher& dispatcher, Random& random)
    : queue_(dispatcher), random_(random) {}

// random_ binds to the generator held by ownRandom_, so ownRandom_ has to be declared before it in
// the class.
SimulatedAdNetworkSdk::SimulatedAdNetworkSdk(MainThreadDispatcher& dispatcher, uint32_t seed)
    : queue_(dispatcher), ownRandom_(std::make_unique<Random>(seed)), random_(*ownRandom_) {}

SimulatedAdNetworkSdk::~SimulatedAdNetworkSdk() = default;

void SimulatedAdNetworkSdk::Initialize(InitCallback onInitialized) {
    Log::Info("[AdNetwork] starting SDK");
    // Tasks can capture this because queue_ is a member and drops waiting tasks when it is
    // destroyed. Settings read inside a task are those in force when it runs, so a change during
    // the latency counts.
    queue_.Post(knobs_.initLatency, [this, cb = std::move(onInitialized)]() {
        if (knobs_.initFails) {
            if (cb) cb(std::nullopt);
            return;
        }
        initialized_ = true;
        if (cb) cb(knobs_.adapters);
    });
}

void SimulatedAdNetworkSdk::RunOnMainThread(std::function<void()> task) {
    queue_.Post(0.0, std::move(task));
}

void SimulatedAdNetworkSdk::OpenAdInspector(std::function<void(const std::optional<AdError>&)> onClosed) {
    queue_.Post(knobs_.showLatency, [this, cb = std::move(onClosed)]() {
        if (!cb) return;
        if (knobs_.inspectorFails) {
            cb(AdError{kErrorInternal, "Ad inspector could not open.", kDomain});
        } else {
            cb(std::nullopt);
        }
    });
}

// Decides the outcome of one rewarded, app-open or banner load: a set loadError wins, then
// forceNoFill, then fillRate. Rates of 1 and above or 0 and below draw no random number and leave
// the sequence untouched; at 0.3 a draw of 0.25 fills and one of 0.5 does not.
std::optional<AdNetworkSdk::AdError> SimulatedAdNetworkSdk::DrawLoadError() {
    if (knobs_.loadError) return knobs_.loadError;
    bool fills = !knobs_.forceNoFill &&
                 (knobs_.fillRate >= 1.0f || (knobs_.fillRate > 0.0f && random_.Value() < knobs_.fillRate));
    if (!fills) return AdError{kErrorNoFill, "No fill.", kDomain};
    return std::nullopt;
}

// --- Rewarded preloading ---

bool SimulatedAdNetworkSdk::StartRewardedPreload(const PreloadConfiguration& configuration,
                                                 PreloadCallbacks callbacks) {
    const std::string& unit = configuration.adUnitId;
    if (preloads_.count(unit)) {
        Log::Warning("[AdNetwork] preload already running for unit " + SecretText::Mask(unit));
        return false;
    }
    Preload& preload = preloads_[unit];
    preload.configuration = configuration;
    // With a size of 0 FillPreload would never start a load, so at least one ad is buffered.
    preload.configuration.bufferSize = std::max(1, configuration.bufferSize);
    preload.callbacks = std::move(callbacks);
    Log::Info("[AdNetwork] preloading " + std::to_string(preload.configuration.bufferSize) +
              " rewarded ads of unit " + SecretText::Mask(unit));
    FillPreload(unit);
    return true;
}

void SimulatedAdNetworkSdk::FillPreload(const std::string& adUnitId) {
    auto it = preloads_.find(adUnitId);
    if (it == preloads_.end()) return;
    Preload& preload = it->second;
    // One load runs at a time. FinishPreload calls this method again, so a buffer of 2 is filled
    // by two loads in a row.
    if (preload.loading || preload.buffered >= preload.configuration.bufferSize) return;
    preload.loading = true;
    uint64_t generation = preload.generation;
    // The task keeps the unit id rather than the entry, which StopRewardedPreload may erase before
    // it runs.
    queue_.Post(knobs_.loadLatency, [this, adUnitId, generation]() { FinishPreload(adUnitId, generation); });
}

void SimulatedAdNetworkSdk::FinishPreload(const std::string& adUnitId, uint64_t generation) {
    auto it = preloads_.find(adUnitId);
    if (it == preloads_.end() || it->second.generation != generation) return;
    it->second.loading = false;
    if (std::optional<AdError> error = DrawLoadError()) {
        // Copied because the handler may call StopRewardedPreload, which erases the entry that
        // holds the callbacks.
        PreloadCallbacks callbacks = it->second.callbacks;
        if (callbacks.onAdFailedToPreload) callbacks.onAdFailedToPreload(adUnitId, *error);
        // The loading flag is already clear during this wait, so a dequeue can start a load
        // sooner. FillPreload then ignores the retry if a load is running or the buffer is full.
        queue_.Post(knobs_.preloadRetrySeconds, [this, adUnitId, generation]() {
            auto again = preloads_.find(adUnitId);
            if (again != preloads_.end() && again->second.generation == generation) FillPreload(adUnitId);
        });
        return;
    }
    // Counted before the handler runs, so the handler can dequeue the new ad at once.
    it->second.buffered++;
    PreloadCallbacks callbacks = it->second.callbacks;
    ResponseInfo info{"rewarded-" + std::to_string(nextResponseId_++), "SimulatedAdapter"};
    if (callbacks.onAdPreloaded) callbacks.onAdPreloaded(adUnitId, info);
    // Finds the entry anew, since the handler may have stopped the preload.
    FillPreload(adUnitId);
}

bool SimulatedAdNetworkSdk::IsRewardedAdAvailable(const std::string& adUnitId) const {
    auto it = preloads_.find(adUnitId);
    return it != preloads_.end() && it->second.buffered > 0;
}

int SimulatedAdNetworkSdk::BufferedRewardedAds(const std::string& adUnitId) const {
    auto it = preloads_.find(adUnitId);
    return it == preloads_.end() ? 0 : it->second.buffered;
}

std::shared_ptr<AdNetworkSdk::FullScreenAd> SimulatedAdNetworkSdk::DequeueRewardedAd(
    const std::string& adUnitId) {
    auto it = preloads_.find(adUnitId);
    if (it == preloads_.end() || it->second.buffered == 0) return nullptr;
    Preload& preload = it->second;
    preload.buffered--;
    // Going from 1 to 0 reports exhaustion, although the refill below starts right away; going
    // from 2 to 1 does not.
    if (preload.buffered == 0) {
        uint64_t generation = preload.generation;
        queue_.Post(0.0, [this, adUnitId, generation]() {
            auto again = preloads_.find(adUnitId);
            if (again == preloads_.end() || again->second.generation != generation) return;
            PreloadCallbacks callbacks = again->second.callbacks;
            if (callbacks.onAdsExhausted) callbacks.onAdsExhausted(adUnitId);
        });
    }
    FillPreload(adUnitId);
    ResponseInfo info{"rewarded-" + std::to_string(nextResponseId_++), "SimulatedAdapter"};
    // The buffer is only a count, so the ad object is made at this point.
    return std::make_shared<FullScreenAdImpl>(*this, adUnitId, true, info);
}

// The buffered count and the callbacks go with the entry. A load that ends while the unit has no
// entry reports nothing.
void SimulatedAdNetworkSdk::StopRewardedPreload(const std::string& adUnitId) {
    preloads_.erase(adUnitId);
}

// Ends the show that carries this token. An ad closed by hand and then by its timer closes once,
// because the second call finds an empty slot or a newer token.
void SimulatedAdNetworkSdk::FinishShowing(uint64_t token, bool completed) {
    if (!showing_ || showToken_ != token) return;
    // The slot is emptied before any handler runs, so the reward or close handler can show the
    // next ad immediately.
    std::shared_ptr<FullScreenAdImpl> ad = std::move(showing_);
    showing_.reset();
    std::function<void(const Reward&)> onReward = std::move(showingReward_);
    showingReward_ = nullptr;
    const Reward reward = knobs_.reward;
    // Never also stands for an ad that is not rewarded, a close before completion and a missing
    // handler, so the calls below need no test of onReward.
    RewardMisbehaviour mode =
        (ad->IsRewarded() && completed && onReward) ? knobs_.rewardMisbehaviour : RewardMisbehaviour::Never;
    if (mode == RewardMisbehaviour::None || mode == RewardMisbehaviour::Twice) onReward(reward);
    if (mode == RewardMisbehaviour::Twice) onReward(reward);
    if (ad->GetCallbacks().onClosed) ad->GetCallbacks().onClosed();
    if (mode == RewardMisbehaviour::AfterDismiss) {
        // The task carries its own copies, since the slot may belong to another ad by then.
        queue_.Post(knobs_.showLatency, [onReward, reward]() { onReward(reward); });
    }
}

void SimulatedAdNetworkSdk::CloseShowingAd(bool completed) {
    if (!showing_) return;
    // Ties the close to the ad showing now; if a newer ad has taken the slot when the task runs,
    // it stays open.
    uint64_t token = showToken_;
    queue_.Post(0.0, [this, token, completed]() { FinishShowing(token, completed); });
}

void SimulatedAdNetworkSdk::ClickShowingAd() {
    if (!showing_) return;
    // The task holds the ad itself, so the click still reaches it if it closes first.
    std::shared_ptr<FullScreenAdImpl> ad = showing_;
    queue_.Post(0.0, [ad]() {
        if (ad->GetCallbacks().onClicked) ad->GetCallbacks().onClicked();
    });
}

// --- App-open ads ---

void SimulatedAdNetworkSdk::LoadAppOpenAd(const std::string& adUnitId, const AdRequest&,
                                          AppOpenCallback onLoaded) {
    Log::Info("[AdNetwork] loading app-open ad of unit " + SecretText::Mask(adUnitId));
    queue_.Post(knobs_.loadLatency, [this, adUnitId, cb = std::move(onLoaded)]() {
        // Without a handler nobody could receive the ad, so no random number or response id is
        // used up.
        if (!cb) return;
        if (std::optional<AdError> error = DrawLoadError()) {
            cb(nullptr, error);
            return;
        }
        ResponseInfo info{"appopen-" + std::to_string(nextResponseId_++), "SimulatedAdapter"};
        // The false flag marks the ad as not rewarded, which makes Show discard a reward handler
        // passed to it.
        cb(std::make_shared<FullScreenAdImpl>(*this, adUnitId, false, info), std::nullopt);
    });
}

// --- Banner views ---

std::shared_ptr<AdNetworkSdk::BannerView> SimulatedAdNetworkSdk::CreateBannerView(const std::string& adUnitId,
                                                                                  AdSize size, AdPosition) {
    auto view = std::make_shared<BannerViewImpl>(*this, adUnitId, size);
    // The list holds weak references and leaves ownership to the caller. Sweeping out dead views
    // here keeps it from growing with each new banner.
    banners_.erase(std::remove_if(banners_.begin(), banners_.end(),
                                  [](const std::weak_ptr<BannerViewImpl>& w) { return w.expired(); }),
                   banners_.end());
    banners_.push_back(view);
    return view;
}

int SimulatedAdNetworkSdk::LiveBannerViews() const {
    int count = 0;
    for (const auto& weak : banners_) {
        // A caller can still hold a view after destroying it, so being alive in memory is not
        // enough.
        if (auto view = weak.lock(); view && view->IsLive()) count++;
    }
    return count;
}

int SimulatedAdNetworkSdk::VisibleBannerViews() const {
    int count = 0;
    for (const auto& weak : banners_) {
        // Counts views asked to show, whether or not an ad has loaded.
        if (auto view = weak.lock(); view && view->IsVisible()) count++;
    }
    return count;
}

// --- Consent ---

void SimulatedAdNetworkSdk::UpdateConsentInfo(const ConsentRequestParameters& parameters,
                                              ConsentCallback onUpdated) {
    // Recorded before anything can go wrong, so an update that fails or gets no answer is counted
    // too.
    consentUpdates_++;
    lastConsentRequest_ = parameters;
    if (knobs_.consentNeverAnswers) {
        Log::Info("[AdNetwork] consent information update sent; no answer will come");
        return;
    }
    queue_.Post(knobs_.consentLatency, [this, cb = std::move(onUpdated)]() {
        // A failed update leaves the status as it was, so consent obtained earlier still counts.
        if (knobs_.consentUpdateError) {
            if (cb) cb(FormError{1, *knobs_.consentUpdateError});
            return;
        }
        // Obtained consent outlasts later updates; only other statuses follow consentRequired.
        if (consentStatus_ != ConsentStatus::Obtained) {
            consentStatus_ = knobs_.consentRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
        }
        if (cb) cb(std::nullopt);
    });
}

// Obtained counts as well, although LoadAndShowConsentFormIfRequired opens the form only for
// Required.
bool SimulatedAdNetworkSdk::IsConsentFormAvailable() const {
    return consentStatus_ == ConsentStatus::Required || consentStatus_ == ConsentStatus::Obtained;
}

// The status is judged at the time of the call. Calling this while the first update is still
// waiting for its answer therefore gives the error for Unknown, so wait for that callback first.
void SimulatedAdNetworkSdk::LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) {
    if (consentStatus_ == ConsentStatus::Unknown) {
        queue_.Post(0.0, [cb = std::move(onDismissed)]() {
            if (cb) cb(FormError{2, "Consent information has not been updated."});
        });
        return;
    }
    if (consentStatus_ != ConsentStatus::Required) {
        queue_.Post(0.0, [cb = std::move(onDismissed)]() {
            if (cb) cb(std::nullopt);
        });
        return;
    }
    // The status stays Required after a form error, so the form can be tried again.
    if (knobs_.consentFormError) {
        queue_.Post(knobs_.consentLatency, [this, cb = std::move(onDismissed)]() {
            if (cb) cb(FormError{3, *knobs_.consentFormError});
        });
        return;
    }
    if (pendingForm_) {
        queue_.Post(0.0, [cb = std::move(onDismissed)]() {
            if (cb) cb(FormError{4, "A consent form is already showing."});
        });
        return;
    }
    // A non-empty pendingForm_ is also the sign that a form is showing, so a missing handler is
    // replaced by a function that does nothing.
    pendingForm_ = onDismissed ? std::move(onDismissed) : [](const std::optional<FormError>&) {};
    if (!knobs_.consentFormNeverDismissed) {
        // A latency of 0.5 and a form time of 2 dismiss the form after 2.5 seconds. With
        // consentFormNeverDismissed it stays until DismissConsentForm is called directly.
        queue_.Post(knobs_.consentLatency + knobs_.consentFormSeconds, [this]() { DismissConsentForm(); });
    }
}

void SimulatedAdNetworkSdk::DismissConsentForm() {
    if (!pendingForm_) return;
    ConsentCallback cb = std::move(pendingForm_);
    // A moved-from std::function has no specified value, so it is cleared to mark the form as
    // gone.
    pendingForm_ = nullptr;
    // Changed before the answer is queued, so the handler already finds CanRequestAds true.
    consentStatus_ = ConsentStatus::Obtained;
    queue_.Post(0.0, [cb]() { cb(std::nullopt); });
}

// Unknown and Required both refuse, which holds ads back until an update has answered and any
// required form is dismissed.
bool SimulatedAdNetworkSdk::CanRequestAds() const {
    return consentStatus_ == ConsentStatus::NotRequired || consentStatus_ == ConsentStatus::Obtained;
}

}  // namespace engine::sdk
