/*
 * Keeps the senders in the order they were added and runs one call over them, isolating each
 * sender's exceptions. Add refuses null pointers, which lets ForEach dereference its entries
 * unchecked.
 */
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
    // Index-based: a sender added while the list is walked is called too, none is skipped.
    for (size_t i = 0; i < _loggers.size(); ++i) {
        // A copy, not a reference: a sender added during the call may reallocate the vector, and
        // the copy also keeps this sender alive until its call ends.
        std::shared_ptr<IServiceLogger> logger = _loggers[i];
        // Counts from 1, as in "Initialize of analytics sender 2 of 3".
        std::string where = std::string(operation) + " of analytics sender " + std::to_string(i + 1) +
                            " of " + std::to_string(_loggers.size());
        try {
            call(*logger);
        } catch (const std::exception& e) {
            ++failures;
            LogFailure(std::string("Analytics sender error: ") + e.what(), where);
        } catch (...) {
            // Exceptions not derived from std::exception must stop here too, or the remaining
            // senders would miss the call.
            ++failures;
            LogFailure("Analytics sender error: unknown error", where);
        }
    }
    return failures;
}

}  // namespace Corvid::Analytics::Runtime
