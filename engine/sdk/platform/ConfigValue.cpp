/*
 * Reads a configuration text as a boolean, an integer or a double on each call, caching nothing.
 * All three readings first pass the text through Trimmed, and the numeric ones answer nullopt
 * unless the whole remainder is a number.
 */
#include "engine/sdk/platform/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace engine::sdk {
namespace {

// The result is a view into the argument, so it must not outlive that string.
std::string_view Trimmed(const std::string& text) {
    std::string_view v(text);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
    // from_chars rejects a leading plus, so "+5" is cut to "5". A lone "+" is kept and fails as a
    // number.
    if (v.size() > 1 && v.front() == '+') v.remove_prefix(1);
    return v;
}

}  // namespace

const char* ToString(ConfigValueSource source) {
    switch (source) {
        case ConfigValueSource::Static:
            return "static";
        case ConfigValueSource::Default:
            return "default";
        case ConfigValueSource::Remote:
            return "remote";
    }
    return "static";
}

bool ConfigValue::BooleanValue() const {
    std::string lower(Trimmed(text_));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "1" || lower == "true" || lower == "t" || lower == "yes" || lower == "y" || lower == "on";
}

std::optional<int64_t> ConfigValue::TryLong() const {
    std::string_view v = Trimmed(text_);
    if (v.empty()) return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // Without the end test "12.5" would read as 12, since parsing stops at the point. A number too
    // large for 64 bits sets ec and also gives nullopt.
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return value;
}

std::optional<double> ConfigValue::TryDouble() const {
    std::string_view v = Trimmed(text_);
    if (v.empty()) return std::nullopt;
    double value = 0.0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return value;
}

}  // namespace engine::sdk
