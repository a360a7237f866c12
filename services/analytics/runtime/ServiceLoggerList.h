#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "services/analytics/runtime/IServiceLogger.h"

namespace Corvid::Analytics::Runtime {

// The hub's senders in call order, shared with the cache manager so that senders added later are seen
// by a flush too. ForEach calls every sender in order; an error one of them throws is logged and the
// next sender still gets its call.
class ServiceLoggerList {
public:
    void Add(std::shared_ptr<IServiceLogger> logger);
    size_t Count() const { return _loggers.size(); }
    const std::vector<std::shared_ptr<IServiceLogger>>& Loggers() const { return _loggers; }

    // `operation` names the call in the error lines. Answers how many senders threw.
    int ForEach(const char* operation, const std::function<void(IServiceLogger&)>& call) const;

    // Logs a failure as two error lines: the message, then where it happened.
    static void LogFailure(const std::string& message, const std::string& where);

private:
    std::vector<std::shared_ptr<IServiceLogger>> _loggers;
};

}  // namespace Corvid::Analytics::Runtime
