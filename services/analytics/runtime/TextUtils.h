#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Corvid::Analytics::Runtime {

// Culture-independent text helpers shared by the senders and the trackers.
class TextUtils {
public:
    // ASCII lower-casing; other bytes (UTF-8 sequences included) pass unchanged.
    static std::string ToLower(std::string_view text);
    // Shortest text that reads back as the same number, always with '.' and never in exponent form.
    static std::string Number(double value);
    static std::string Number(float value);
    static std::string Number(int64_t value);
    static std::string Number(int value) { return Number(static_cast<int64_t>(value)); }
    // Replaces "{0}", "{1}", ... with the arguments; other text is copied as is.
    static std::string Format(std::string_view pattern, std::initializer_list<std::string> args);
};

}  // namespace Corvid::Analytics::Runtime
