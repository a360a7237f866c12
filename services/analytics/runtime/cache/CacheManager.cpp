/*
 * Buffers reports and user properties and replays them to the sender list. The Add overloads fill
 * two stores in a shared State; FlushCache sends all properties in one go, then FlushNext sends
 * one report per step and posts itself again on the dispatcher until the queue is empty. Deliver
 * maps each queued record to the matching Subscribe call. Pending steps hold State weakly, which
 * is how they notice that the manager is gone.
 */
#include "services/analytics/runtime/cache/CacheManager.h"

#include "engine/core/MainThreadDispatcher.h"
#include "services/analytics/runtime/RuntimePlatform.h"

namespace Corvid::Analytics::Runtime::Cache {

CacheManager::CacheManager(std::shared_ptr<ServiceLoggerList> loggers) : _state(std::make_shared<State>()) {
    // A null list becomes an empty one, so delivery can use loggers without a null check.
    _state->loggers = loggers ? std::move(loggers) : std::make_shared<ServiceLoggerList>();
}

// The lower-casing flag is only a filler here, as Deliver reads it for custom reports alone. Those
// belong in the other overload, because Deliver passes no extras for them.
void CacheManager::Add(Report report, ExtraParams extras) {
    _state->cache.push_back({std::move(report), std::move(extras), true});
}

void CacheManager::Add(CustomParam report, bool isLower) {
    _state->cache.push_back({std::move(report), {}, isLower});
}

void CacheManager::Add(const std::string& key, const std::string& value) {
    for (const auto& [k, v] : _state->userProperties) {
        if (k == key) return;
    }
    _state->userProperties.emplace_back(key, value);
}

void CacheManager::ClearCache() {
    _state->cache.clear();
    _state->userProperties.clear();
}

// The branch is chosen at compile time for each type in Report. The last one takes TutorialParam
// by exclusion, so a type newly added to Report needs its own branch above it.
void CacheManager::Deliver(const ServiceLoggerList& loggers, const Entry& entry) {
    const ExtraParams& extras = entry.extras;
    std::visit(
        [&](const auto& r) {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, ProgressParam>) {
                loggers.ForEach("SubscribeProgress",
                                [&](IServiceLogger& l) { l.SubscribeProgress(r, extras); });
            } else if constexpr (std::is_same_v<T, AdsParam>) {
                loggers.ForEach("SubscribeAds", [&](IServiceLogger& l) { l.SubscribeAds(r, extras); });
            } else if constexpr (std::is_same_v<T, CustomParam>) {
                loggers.ForEach("SubscribeCustom",
                                [&](IServiceLogger& l) { l.SubscribeCustom(r, entry.isLower); });
            } else if constexpr (std::is_same_v<T, IAPParam>) {
                loggers.ForEach("SubscribeIAP", [&](IServiceLogger& l) { l.SubscribeIAP(r, extras); });
            } else if constexpr (std::is_same_v<T, ItemParam>) {
                loggers.ForEach("SubscribeItem", [&](IServiceLogger& l) { l.SubscribeItem(r, extras); });
            } else if constexpr (std::is_same_v<T, ResourceParam>) {
                loggers.ForEach("SubscribeResource",
                                [&](IServiceLogger& l) { l.SubscribeResource(r, extras); });
            } else if constexpr (std::is_same_v<T, ShopParam>) {
                loggers.ForEach("SubscribeShop", [&](IServiceLogger& l) { l.SubscribeShop(r, extras); });
            } else {
                loggers.ForEach("SubscribeTutorial",
                                [&](IServiceLogger& l) { l.SubscribeTutorial(r, extras); });
            }
        },
        entry.report);
}

AsyncTask<> CacheManager::FlushCache() {
    AsyncTask<> done;
    // Moved out before the loop, so that a sender adding a property meanwhile cannot disturb the
    // sequence being walked.
    auto properties = std::move(_state->userProperties);
    _state->userProperties.clear();
    for (const auto& property : properties) {
        _state->loggers->ForEach("SubscribeUserProperties",
                                 [&](IServiceLogger& l) { l.SubscribeUserProperties(property); });
    }
    // The first report goes out within this call, the others from the dispatcher. Three reports
    // leave at about 0, 0.1 and 0.2 s, and the task completes at about 0.3 s, when the next step
    // finds the queue empty.
    FlushNext(_state, done);
    return done;
}

void CacheManager::FlushNext(std::weak_ptr<State> weak, AsyncTask<> done) {
    // The strong reference lasts for this step only and keeps State alive through Deliver, even if
    // a sender destroys the manager. If the manager is already gone the task still completes, so
    // nobody waits forever; completion therefore does not prove that every report was sent.
    std::shared_ptr<State> state = weak.lock();
    if (!state) {
        done.SetResult();
        return;
    }
    if (state->cache.empty()) {
        state->userProperties.clear();
        done.SetResult();
        return;
    }
    // Taken off the queue before delivery, so that two flushes never send one report twice.
    Entry entry = std::move(state->cache.front());
    state->cache.pop_front();
    Deliver(*state->loggers, entry);
    RuntimePlatform::Dispatcher().PostDelayed(kFlushSpacingSeconds,
                                              [weak, done]() { FlushNext(weak, done); });
}

}  // namespace Corvid::Analytics::Runtime::Cache
