#include "services/analytics/runtime/ServiceLoggerList.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace Corvid::Analytics::Runtime {

void ServiceLoggerList::Add(std::shared_ptr<IServiceLogger> logger) {
    if (!logger) {
        engine::Log::Warning("Analytics: an empty sender is not added");
        return;
    }
    _loggers.push_back(std::move(logger));
}

void ServiceLoggerList::LogFailure(const std::string& message, const std::string& where) {
    engine::Log::Error(message);
    engine::Log::Error("  at " + where);
}

int ServiceLoggerList::ForEach(const char* operation,
                               const std::function<void(IServiceLogger&)>& call) const {
    int failures = 0;
    // Index-based: a sender added while the list is walked is called too, none is skipped. The pointer is
    // held for the call, so a sender stays alive while the list grows under it.
    for (size_t i = 0; i < _loggers.size(); ++i) {
        std::shared_ptr<IServiceLogger> logger = _loggers[i];
        // Where it happened is only spelt out when a sender fails, with the count the call began with.
        const size_t count = _loggers.size();
        auto where = [&] {
            return std::string(operation) + " of analytics sender " + std::to_string(i + 1) + " of " +
                   std::to_string(count);
        };
        try {
            call(*logger);
        } catch (const std::exception& e) {
            ++failures;
            LogFailure(std::string("Analytics sender error: ") + e.what(), where());
        } catch (...) {
            ++failures;
            LogFailure("Analytics sender error: unknown error", where());
        }
    }
    return failures;
}

}  // namespace Corvid::Analytics::Runtime
