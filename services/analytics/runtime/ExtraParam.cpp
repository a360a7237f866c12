/*
 * Each constructor fills one of the three optional values and sets the matching type tag, so at
 * most one value is present and a default-built parameter has none.
 */
#include "services/analytics/runtime/ExtraParam.h"

#include <utility>

namespace Corvid::Analytics::Runtime {

ExtraParam::ExtraParam(std::string name, int64_t value)
    : ParamName(std::move(name)), ParamType(ExtraParamType::Number), _longValue(value) {}

ExtraParam::ExtraParam(std::string name, std::string value)
    : ParamName(std::move(name)), ParamType(ExtraParamType::String), _stringValue(std::move(value)) {}

ExtraParam::ExtraParam(std::string name, double value)
    : ParamName(std::move(name)), ParamType(ExtraParamType::Double), _doubleValue(value) {}

const std::string& ExtraParam::StringValue() const {
    // Static, so the returned reference outlives the call.
    static const std::string kEmpty;
    return _stringValue ? *_stringValue : kEmpty;
}

std::optional<std::variant<std::string, double>> ExtraParam::GetValue() const {
    if (_stringValue) return std::variant<std::string, double>(*_stringValue);
    // Integers beyond 2^53 can lose their last digits here: 9007199254740993 becomes
    // 9007199254740992.
    if (_longValue) return std::variant<std::string, double>(static_cast<double>(*_longValue));
    if (_doubleValue) return std::variant<std::string, double>(*_doubleValue);
    return std::nullopt;
}

}  // namespace Corvid::Analytics::Runtime
