#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "services/analytics/runtime/AnalyticEnums.h"

namespace Corvid::Analytics::Runtime {

// One named event parameter holding a text, a 64-bit integer (Number) or a double.
class ExtraParam {
public:
    ExtraParam() = default;
    ExtraParam(std::string name, int64_t value);
    ExtraParam(std::string name, int value) : ExtraParam(std::move(name), static_cast<int64_t>(value)) {}
    ExtraParam(std::string name, std::string value);
    ExtraParam(std::string name, const char* value) : ExtraParam(std::move(name), std::string(value)) {}
    ExtraParam(std::string name, double value);

    std::string ParamName;
    ExtraParamType ParamType = ExtraParamType::Unknown;

    // The text, or empty text when there is none.
    const std::string& StringValue() const;
    // The integer, or 0.
    int64_t LongValue() const { return _longValue.value_or(0); }
    // The double, or 0.
    double DoubleValue() const { return _doubleValue.value_or(0.0); }
    // The text if there is one, else the integer as a double, else the double, else nothing.
    std::optional<std::variant<std::string, double>> GetValue() const;

private:
    std::optional<std::string> _stringValue;
    std::optional<int64_t> _longValue;
    std::optional<double> _doubleValue;
};

using ExtraParams = std::vector<ExtraParam>;

}  // namespace Corvid::Analytics::Runtime
