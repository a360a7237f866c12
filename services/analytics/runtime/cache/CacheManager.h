#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "services/analytics/runtime/AsyncTask.h"
#include "services/analytics/runtime/ServiceLoggerList.h"

namespace Corvid::Analytics::Runtime::Cache {

// A report record as the queue keeps it.
using Report = std::variant<ProgressParam, ResourceParam, ItemParam, IAPParam, TutorialParam, AdsParam,
                            CustomParam, ShopParam>;

// Holds the reports and user properties made before the hub is ready, and hands them to the senders
// afterwards, one report every 100 ms without blocking the main thread.
class CacheManager {
public:
    static constexpr double kFlushSpacingSeconds = 0.1;

    explicit CacheManager(std::shared_ptr<ServiceLoggerList> loggers);

    void Add(Report report, ExtraParams extras);
    // A custom report keeps whether its text values are to be lower-cased.
    void Add(CustomParam report, bool isLower);
    // A key already in the table keeps its first value.
    void Add(const std::string& key, const std::string& value);

    // Sends the user properties, then the queued reports in call order, then empties both.
    AsyncTask<> FlushCache();
    void ClearCache();

    size_t PendingReports() const { return _state->cache.size(); }
    size_t PendingUserProperties() const { return _state->userProperties.size(); }

private:
    struct Entry {
        Report report;
        ExtraParams extras;
        bool isLower = true;
    };
    struct State {
        std::shared_ptr<ServiceLoggerList> loggers;
        std::deque<Entry> cache;
        std::vector<std::pair<std::string, std::string>> userProperties;
    };

    static void Deliver(const ServiceLoggerList& loggers, const Entry& entry);
    static void FlushNext(std::weak_ptr<State> weak, AsyncTask<> done);

    std::shared_ptr<State> _state;
};

}  // namespace Corvid::Analytics::Runtime::Cache
