/*
 * Turns a value held as an integer, a double or a string into text or an index by testing the held
 * type in turn.
 */
#include "core/utilities/input/JE_LoadedData1.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace Parvand::Editor {

std::string JE_LoadedData1::ToText(const Value& value) {
    if (auto* i = std::get_if<long long>(&value)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&value)) {
        char buf[64];
        // to_chars writes the shortest text that reads back as the same double, whatever the
        // locale: 1.5 gives "1.5" and 2.0 gives "2".
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *d);
        return ec == std::errc() ? std::string(buf, end) : std::string();
    }
    return std::get<std::string>(value);
}

int JE_LoadedData1::ToInt(const Value& value) {
    if (auto* i = std::get_if<long long>(&value)) return static_cast<int>(*i);
    // Rounds to the nearest integer, halves away from zero: 2.5 gives 3.
    if (auto* d = std::get_if<double>(&value)) return static_cast<int>(std::lround(*d));
    const std::string& s = std::get<std::string>(value);
    int out = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first non-digit and leaves 12 in out for "12a", so the end is
    // checked too.
    if (ec != std::errc() || end != s.data() + s.size()) {
        engine::Log::Warning("The value '" + s + "' is not an index.");
        return 0;
    }
    return out;
}

void JE_LoadedData1::LogData() const {
    for (const auto& v : native) engine::Log::Info(ToText(v));
}

}  // namespace Parvand::Editor
