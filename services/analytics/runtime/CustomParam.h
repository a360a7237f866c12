#pragma once

#include <optional>
#include <string>

#include "services/analytics/runtime/ExtraParam.h"
#include "services/analytics/runtime/IParam.h"

namespace Corvid::Analytics::Runtime {

// A custom event: a name and a body of parameters (the body may be absent).
struct CustomParam : IParam {
    CustomParam() = default;
    CustomParam(std::string eventName, std::optional<ExtraParams> body = std::nullopt)
        : EventName(std::move(eventName)), Body(std::move(body)) {}

    std::string EventName;
    std::optional<ExtraParams> Body;

    std::string ToString() const;
};

}  // namespace Corvid::Analytics::Runtime
