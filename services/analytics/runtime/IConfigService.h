#pragma once

#include <cstdint>
#include <string>

#include "services/analytics/runtime/AsyncTask.h"

namespace Corvid::Analytics::Runtime {

// A remote-configuration backend.
class IConfigService {
public:
    virtual ~IConfigService() = default;

    // Yields true when fresh remote values were fetched and activated.
    virtual AsyncTask<bool> Fetch() = 0;
    virtual bool GetBoolValue(const std::string& key, bool defaultValue) = 0;
    virtual int64_t GetLongValue(const std::string& key, int64_t defaultValue) = 0;
    virtual double GetDoubleValue(const std::string& key, double defaultValue) = 0;
    // `value` is always set to the backend's text; the answer says whether the key has a value.
    virtual bool TryGetStringValue(const std::string& key, std::string& value) = 0;
};

}  // namespace Corvid::Analytics::Runtime
