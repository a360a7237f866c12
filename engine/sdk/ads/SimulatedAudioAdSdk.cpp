/*
 * Simulates audio icons, audio banners and display banners as per-placement state that timed
 * callbacks move from loading to available to showing and back. Placing an audio ad starts this
 * cycle, and it renews itself after a no-fill or a finished ad, while a display banner waits for
 * Load. Delayed steps carry the placement id and a generation number, and do nothing when the
 * entry has since moved to another generation. Initialize has to succeed before ads can be placed,
 * loaded or shown. Entries live in a map, and a separate id list keeps their creation order.
 */
#include "engine/sdk/ads/SimulatedAudioAdSdk.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/sdk/ads/SecretText.h"

namespace engine::sdk {

SimulatedAudioAdSdk::SimulatedAudioAdSdk(MainThreadDispatcher& dispatcher, Random& random)
    : queue_(dispatcher), random_(random) {}

// The generator is owned here and random_ refers to it, which works because ownRandom_ is declared
// before random_ and members are initialized in declaration order.
SimulatedAudioAdSdk::SimulatedAudioAdSdk(MainThreadDispatcher& dispatcher, uint32_t seed)
    : queue_(dispatcher), ownRandom_(std::make_unique<Random>(seed)), random_(*ownRandom_) {}

void SimulatedAudioAdSdk::Initialize(const std::string& appKey, std::function<void()> onInitialized,
                                     std::function<void(const std::string& error)> onFailed) {
    Log::Info("[AudioAds] starting SDK with key " + SecretText::Mask(appKey));
    if (appKey.empty()) {
        queue_.Post(knobs_.initLatency, [cb = std::move(onFailed)]() {
            if (cb) cb("Empty app key");
        });
        return;
    }
    queue_.Post(knobs_.initLatency, [this, ok = std::move(onInitialized), fail = std::move(onFailed)]() {
        // The knob is read when the callback runs, so a change made during the start latency still
        // decides the outcome.
        if (knobs_.initError) {
            if (fail) fail(*knobs_.initError);
            return;
        }
        initialized_ = true;
        if (ok) ok();
    });
}

// Returns null for an unknown id. The pointer stays valid while other entries come and go, since
// map nodes don't move, but not after this entry is erased.
SimulatedAudioAdSdk::Entry* SimulatedAudioAdSdk::Find(const std::string& placementId) {
    auto it = ads_.find(placementId);
    return it == ads_.end() ? nullptr : &it->second;
}

void SimulatedAudioAdSdk::CreateIconAd(AdKind kind, const std::string& placementId, Position position,
                                       int offsetX, int offsetY, int size) {
    if (kind != AdKind::AudioIcon && kind != AdKind::RewardedAudioIcon) {
        Log::Warning("[AudioAds] CreateIconAd needs an icon kind");
        return;
    }
    Place(PlacedAd{kind, placementId, position, offsetX, offsetY, size});
}

void SimulatedAudioAdSdk::CreateBannerAd(AdKind kind, const std::string& placementId, Position position) {
    if (kind == AdKind::AudioIcon || kind == AdKind::RewardedAudioIcon) {
        Log::Warning("[AudioAds] CreateBannerAd needs a banner kind");
        return;
    }
    Place(PlacedAd{kind, placementId, position, 0, 0, 0});
}

// Placing an id again replaces its ad and drops its loading, available and showing state, but
// keeps its place in order_. The generation continues from the old entry, so callbacks still
// pending for that one no longer match: a generation of 3 becomes 4 here, and 5 once RequestFill
// runs for an audio ad.
void SimulatedAudioAdSdk::Place(PlacedAd ad) {
    if (!initialized_) {
        Log::Warning("[AudioAds] ad created before the SDK started; ignored");
        return;
    }
    // Copied because ad is moved into the entry below while the id is still needed afterwards.
    const std::string id = ad.placementId;
    Entry* existing = Find(id);
    uint64_t generation = existing ? existing->generation + 1 : 0;
    if (!existing) order_.push_back(id);
    Entry& entry = ads_[id];
    entry = Entry{};
    entry.ad = std::move(ad);
    entry.generation = generation;
    Log::Info("[AudioAds] placed ad " + SecretText::Mask(id));
    if (IsAudio(entry.ad.kind)) RequestFill(id, knobs_.loadLatency);
}

// Raising the generation makes this the only fill that can finish; a pending earlier one is
// ignored when it fires.
void SimulatedAudioAdSdk::RequestFill(const std::string& placementId, double delay) {
    Entry* entry = Find(placementId);
    if (!entry) return;
    entry->loading = true;
    uint64_t generation = ++entry->generation;
    queue_.Post(delay, [this, placementId, generation]() { FinishFill(placementId, generation); });
}

void SimulatedAudioAdSdk::FinishFill(const std::string& placementId, uint64_t generation) {
    Entry* entry = Find(placementId);
    if (!entry || entry->generation != generation || !entry->loading) return;
    entry->loading = false;
    // The random source is drawn from only for rates strictly between 0 and 1, so a rate of 0 or 1
    // leaves its sequence untouched. At 0.3, a draw of 0.25 fills and 0.3 does not.
    bool fills = !knobs_.forceNoFill &&
                 (knobs_.fillRate >= 1.0f || (knobs_.fillRate > 0.0f && random_.Value() < knobs_.fillRate));
    const bool audio = IsAudio(entry->ad.kind);
    if (!fills) {
        // An audio ad keeps retrying by itself; a display banner stays empty until Load is called
        // again.
        if (audio) RequestFill(placementId, knobs_.refillSeconds);
        return;
    }
    entry->ad.available = true;
    if (audio) {
        // The handlers are called through a copy, so one that installs new callbacks doesn't
        // destroy the function being run. The entry isn't touched afterwards, as a handler may
        // remove it.
        AudioCallbacks cb = audio_;
        if (cb.onAvailabilityChanged) cb.onAvailabilityChanged(placementId, true);
    } else {
        DisplayCallbacks cb = display_;
        if (cb.onLoaded) cb.onLoaded(placementId);
    }
}

void SimulatedAudioAdSdk::Load(const std::string& placementId) {
    Entry* entry = Find(placementId);
    if (!initialized_ || !entry) {
        Log::Warning("[AudioAds] load of an unknown placement or before the SDK started; ignored");
        return;
    }
    // A second request while loading would raise the generation and restart the wait.
    if (!entry->loading && !entry->ad.available && !entry->ad.showing)
        RequestFill(placementId, knobs_.loadLatency);
}

bool SimulatedAudioAdSdk::IsAvailable(const std::string& placementId) const {
    auto it = ads_.find(placementId);
    return it != ads_.end() && it->second.ad.available;
}

void SimulatedAudioAdSdk::Show(const std::string& placementId) {
    // Counts ignored and failed requests too.
    showRequests_++;
    Entry* entry = Find(placementId);
    if (!initialized_ || !entry) {
        Log::Warning("[AudioAds] show of an unknown placement or before the SDK started; ignored");
        return;
    }
    if (entry->ad.showing) return;
    const bool audio = IsAudio(entry->ad.kind);
    if (!entry->ad.available) {
        // The failure is reported without a generation check, so it arrives even if the placement
        // changes in the meantime.
        queue_.Post(knobs_.showLatency, [this, placementId, audio]() {
            if (audio) {
                AudioCallbacks cb = audio_;
                if (cb.onShowFailed) cb.onShowFailed(placementId, "No ad available");
            } else {
                DisplayCallbacks cb = display_;
                if (cb.onShowFailed) cb.onShowFailed(placementId, "No ad available");
            }
        });
        return;
    }
    // State changes at once, so IsAvailable turns false and a repeated Show returns early, while
    // the callbacks follow after the latency.
    entry->ad.available = false;
    entry->ad.showing = true;
    uint64_t generation = ++entry->generation;
    queue_.Post(knobs_.showLatency, [this, placementId, generation, audio]() {
        Entry* e = Find(placementId);
        if (!e || e->generation != generation) return;
        if (audio) {
            AudioCallbacks cb = audio_;
            if (cb.onAvailabilityChanged) cb.onAvailabilityChanged(placementId, false);
            if (cb.onShown) cb.onShown(placementId);
        } else {
            DisplayCallbacks cb = display_;
            if (cb.onShown) cb.onShown(placementId);
        }
    });
    // The end is timed from the Show call: with a latency of 0.1 and a duration of 15, onShown
    // comes at 0.1 s and the end at 15.1 s. The close reason is fixed now, not when the ad ends.
    if (audio && knobs_.adDurationSeconds) {
        CloseReason reason = knobs_.closeReason;
        queue_.Post(
            knobs_.showLatency + *knobs_.adDurationSeconds,
            [this, placementId, generation, reason]() { FinishPlaying(placementId, generation, reason); });
    }
}

void SimulatedAudioAdSdk::FinishPlaying(const std::string& placementId, uint64_t generation,
                                        CloseReason reason) {
    Entry* entry = Find(placementId);
    if (!entry || entry->generation != generation || !entry->ad.showing) return;
    if (entry->ad.suspended) {
        entry->finishOnResume = true;  // the ad resumes where it stopped; it ends after Resume
        return;
    }
    entry->ad.showing = false;
    const bool rewarded =
        entry->ad.kind == AdKind::RewardedAudioIcon || entry->ad.kind == AdKind::RewardedAudioBanner;
    AudioCallbacks cb = audio_;
    // The reward comes before the close, and only for a rewarded kind that ran to completion;
    // UserClosed earns nothing.
    if (rewarded && reason == CloseReason::Completed && cb.onReward) cb.onReward(placementId);
    if (cb.onClosed) cb.onClosed(placementId, reason);
    // Looks the placement up again, so nothing is requested if a handler removed it. The new
    // generation also cancels a timed end still pending after an early close.
    RequestFill(placementId, knobs_.refillSeconds);
}

void SimulatedAudioAdSdk::CloseShowingAd(const std::string& placementId, CloseReason reason) {
    Entry* entry = Find(placementId);
    if (!entry || !entry->ad.showing) return;
    uint64_t generation = entry->generation;
    queue_.Post(0.0, [this, placementId, generation, reason]() {
        Entry* e = Find(placementId);
        // Clears the suspension first, since FinishPlaying would otherwise put the close off until
        // Resume.
        if (e && e->generation == generation) e->ad.suspended = false;
        FinishPlaying(placementId, generation, reason);
    });
}

void SimulatedAudioAdSdk::Suspend(const std::string& placementId) {
    if (Entry* entry = Find(placementId)) entry->ad.suspended = true;
}

void SimulatedAudioAdSdk::Resume(const std::string& placementId) {
    Entry* entry = Find(placementId);
    if (!entry || !entry->ad.suspended) return;
    entry->ad.suspended = false;
    // Set only when the ad's time ran out during the suspension; otherwise the timer from Show is
    // still pending and ends the ad.
    if (entry->finishOnResume) {
        entry->finishOnResume = false;
        uint64_t generation = entry->generation;
        CloseReason reason = knobs_.closeReason;
        queue_.Post(0.0, [this, placementId, generation, reason]() {
            FinishPlaying(placementId, generation, reason);
        });
    }
}

void SimulatedAudioAdSdk::Remove(const std::string& placementId) {
    if (ads_.erase(placementId) == 0) return;
    // order_ and ads_ must hold the same ids, because PlacedAds looks each one up with at(), which
    // throws on a missing key.
    order_.erase(std::remove(order_.begin(), order_.end(), placementId), order_.end());
}

// Unpausing also resumes ads that were suspended individually through Suspend.
void SimulatedAudioAdSdk::OnApplicationPause(bool paused) {
    for (const std::string& id : order_) {
        if (paused) {
            Suspend(id);
        } else {
            Resume(id);
        }
    }
}

// Returns copies in creation order, so later state changes don't show in the result.
std::vector<SimulatedAudioAdSdk::PlacedAd> SimulatedAudioAdSdk::PlacedAds() const {
    std::vector<PlacedAd> result;
    for (const std::string& id : order_) result.push_back(ads_.at(id).ad);
    return result;
}

}  // namespace engine::sdk
