/*
 * Plays the part of an ad network, answering loads, shows and closes after delays taken from the
 * knobs. An ad is loaded, uses up that load when shown, and while on screen is held in the SDK's
 * showing_ slot, which admits one ad at a time. Finish empties the slot and reports reward and
 * close. Queued steps can arrive late, so loads carry a generation number and shows a token, and a
 * step whose number is out of date does nothing. Initialize has to complete before a load does, or
 * that load fails.
 */
#include "engine/sdk/ads/SimulatedSecondAdNetworkSdk.h"

#include "engine/core/Log.h"
#include "engine/sdk/ads/SecretText.h"

namespace engine::sdk {
namespace {

constexpr int kErrorNotInitialized = -1;
constexpr int kSecondNetworkNoFill = 20001;

}  // namespace

// Must be owned by a shared_ptr, as both Create methods arrange: Load and Show call
// shared_from_this, which throws otherwise.
class SimulatedSecondAdNetworkSdk::AdImpl : public SecondAdNetworkSdk::Ad,
                                            public std::enable_shared_from_this<AdImpl> {
public:
    AdImpl(SimulatedSecondAdNetworkSdk& sdk, std::string placementId, bool rewarded)
        : sdk_(sdk), placementId_(std::move(placementId)), rewarded_(rewarded) {}

    void SetCallbacks(Callbacks callbacks) override { callbacks_ = std::move(callbacks); }
    bool IsLoaded() const override { return loaded_ && !destroyed_; }
    // A show or a failed load leaves bid_ filled, so loaded_ decides whether that bid still
    // counts.
    std::optional<BidInfo> GetWinningBid() const override { return loaded_ ? bid_ : std::nullopt; }
    std::string PlacementId() const override { return placementId_; }
    bool IsRewarded() const override { return rewarded_; }
    void Destroy() override {
        destroyed_ = true;
        loaded_ = false;
        ++generation_;
    }
    const Callbacks& GetCallbacks() const { return callbacks_; }

    void Load() override {
        if (destroyed_) {
            Log::Warning("[SecondNetwork] load on a destroyed ad");
            return;
        }
        sdk_.loadRequests_++;
        Log::Info("[SecondNetwork] loading placement " + SecretText::Mask(placementId_));
        // Two loads in a row get generations 1 and 2; the first answer then finds 2 and drops out,
        // so only the newer load reports. The weak pointer lets an ad released by the app go away
        // without waiting for its load.
        uint64_t generation = ++generation_;
        std::weak_ptr<AdImpl> weak = shared_from_this();
        sdk_.queue_.Post(sdk_.knobs_.loadLatency, [weak, generation]() {
            if (auto self = weak.lock()) self->FinishLoad(generation);
        });
    }

    void Show() override {
        auto self = shared_from_this();
        if (!loaded_ || destroyed_ || sdk_.showing_) {
            Log::Warning("[SecondNetwork] show of placement " + SecretText::Mask(placementId_) +
                         " refused: not loaded or another ad showing");
            return;
        }
        // A finished load is good for one show, even one that fails below.
        loaded_ = false;
        // On this path showing_ stays empty and the app hears onClosed alone, with no onShown and
        // no reward.
        if (sdk_.knobs_.showFails) {
            sdk_.queue_.Post(sdk_.knobs_.showLatency, [self]() {
                if (self->callbacks_.onClosed) self->callbacks_.onClosed();
            });
            return;
        }
        // The slot is taken before the latency passes, so a second Show in the meantime is
        // refused. It also keeps the ad alive if the app lets go of it.
        sdk_.showing_ = self;
        uint64_t token = ++sdk_.showToken_;
        SimulatedSecondAdNetworkSdk& sdk = sdk_;
        sdk_.queue_.Post(sdk_.knobs_.showLatency, [&sdk, self, token]() {
            // CloseShowingAd may have ended this show during the latency; then neither onShown nor
            // the automatic close follows.
            if (sdk.showing_ != self || sdk.showToken_ != token) return;
            if (self->callbacks_.onShown) self->callbacks_.onShown();
            if (sdk.knobs_.autoCloseSeconds) {
                sdk.queue_.Post(*sdk.knobs_.autoCloseSeconds, [&sdk, token]() { sdk.Finish(token, true); });
            }
        });
    }

private:
    void FinishLoad(uint64_t generation) {
        if (destroyed_ || generation != generation_) return;
        const Knobs& k = sdk_.knobs_;
        int code = 0;
        // Checked when the load ends, not when it starts: with the default latencies, Initialize
        // and Load called together end at 0.3 and 1.0, so the load finds the SDK ready.
        if (!sdk_.initialized_) {
            code = kErrorNotInitialized;
        } else if (k.loadErrorCode) {
            code = *k.loadErrorCode;
        } else if (k.forceNoFill ||
                   !(k.fillRate >= 1.0f || (k.fillRate > 0.0f && sdk_.random_.Value() < k.fillRate))) {
            // A fill rate of 0.25 fills when the drawn value is 0.1 and ends here when it is 0.6.
            // Rates of 1 or more and of 0 or less are decided without a draw, so they leave the
            // random sequence untouched.
            code = kSecondNetworkNoFill;
        }
        if (code != 0) {
            loaded_ = false;
            const char* message = code == kErrorNotInitialized ? "SDK not initialized" : "No ad to show";
            if (callbacks_.onLoadFailed) callbacks_.onLoadFailed(code, message);
            return;
        }
        loaded_ = true;
        bid_.reset();
        if (k.winningBidRevenue) bid_ = BidInfo{*k.winningBidRevenue, k.bidCurrency};
        if (callbacks_.onLoaded) callbacks_.onLoaded();
    }

    SimulatedSecondAdNetworkSdk& sdk_;
    std::string placementId_;
    bool rewarded_;
    Callbacks callbacks_;
    std::optional<BidInfo> bid_;
    bool loaded_ = false;
    bool destroyed_ = false;
    uint64_t generation_ = 0;
};

SimulatedSecondAdNetworkSdk::SimulatedSecondAdNetworkSdk(MainThreadDispatcher& dispatcher, Random& random)
    : queue_(dispatcher), random_(random) {}

// random_ refers to the object in ownRandom_, so ownRandom_ has to stay declared before random_ in
// the class; members are initialised in declaration order.
SimulatedSecondAdNetworkSdk::SimulatedSecondAdNetworkSdk(MainThreadDispatcher& dispatcher, uint32_t seed)
    : queue_(dispatcher), ownRandom_(std::make_unique<Random>(seed)), random_(*ownRandom_) {}

SimulatedSecondAdNetworkSdk::~SimulatedSecondAdNetworkSdk() = default;

void SimulatedSecondAdNetworkSdk::Initialize(const std::string& appId, InitCallback onDone) {
    Log::Info("[SecondNetwork] starting SDK for app " + SecretText::Mask(appId));
    // The outcome knob is read when the delay ends, so it can still change after the call. A
    // failure leaves initialized_ as it was.
    queue_.Post(knobs_.initLatency, [this, cb = std::move(onDone)]() {
        if (knobs_.initFails) {
            if (cb) cb(false, "Simulated start failure");
            return;
        }
        initialized_ = true;
        if (cb) cb(true, "");
    });
}

std::shared_ptr<SecondAdNetworkSdk::Ad> SimulatedSecondAdNetworkSdk::CreateRewardedAd(
    const std::string& placementId) {
    return std::make_shared<AdImpl>(*this, placementId, true);
}

std::shared_ptr<SecondAdNetworkSdk::Ad> SimulatedSecondAdNetworkSdk::CreateInterstitialAd(
    const std::string& placementId) {
    return std::make_shared<AdImpl>(*this, placementId, false);
}

// Both the automatic and the requested close end here, and the token lets just one of them count.
// If show 3 is closed by hand and show 4 begins, the automatic close of show 3 still arrives,
// finds token 4 and returns.
void SimulatedSecondAdNetworkSdk::Finish(uint64_t token, bool completed) {
    if (!showing_ || showToken_ != token) return;
    // The slot is emptied before any callback, so onClosed can show another loaded ad at once.
    std::shared_ptr<AdImpl> ad = std::move(showing_);
    showing_.reset();
    // A copy, because a callback may call SetCallbacks on this ad while the sequence below is
    // running.
    const Ad::Callbacks cb = ad->GetCallbacks();
    const Reward reward = knobs_.reward;
    // None is the normal mode with one reward. Never replaces the knob when the ad is not rewarded
    // or was not completed, so no reward branch below runs.
    RewardMisbehaviour mode =
        (ad->IsRewarded() && completed) ? knobs_.rewardMisbehaviour : RewardMisbehaviour::Never;
    if (mode == RewardMisbehaviour::None || mode == RewardMisbehaviour::Twice) {
        if (cb.onRewardEarned) cb.onRewardEarned(reward);
    }
    if (mode == RewardMisbehaviour::Twice) {
        if (cb.onRewardEarned) cb.onRewardEarned(reward);
    }
    if (cb.onClosed) cb.onClosed();
    if (mode == RewardMisbehaviour::AfterDismiss) {
        // The late reward keeps the ad alive and reads the callbacks when it fires, not the copy
        // used above.
        queue_.Post(knobs_.showLatency, [ad, reward]() {
            if (ad->GetCallbacks().onRewardEarned) ad->GetCallbacks().onRewardEarned(reward);
        });
    }
}

void SimulatedSecondAdNetworkSdk::CloseShowingAd(bool completed) {
    if (!showing_) return;
    uint64_t token = showToken_;
    // The token is taken now, so the queued close applies to the ad on screen at the time of the
    // call and not to a later one.
    queue_.Post(0.0, [this, token, completed]() { Finish(token, completed); });
}

void SimulatedSecondAdNetworkSdk::ClickShowingAd() {
    if (!showing_) return;
    std::shared_ptr<AdImpl> ad = showing_;
    queue_.Post(0.0, [ad]() {
        if (ad->GetCallbacks().onClicked) ad->GetCallbacks().onClicked();
    });
}

}  // namespace engine::sdk
