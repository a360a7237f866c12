/*
 * Builds the text used in report lines: locale-independent numbers, lower-casing and numbered
 * placeholders. Both floating-point overloads of Number share FloatingText, and Format takes
 * arguments already turned into text.
 */
#include "services/analytics/runtime/TextUtils.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace Corvid::Analytics::Runtime {
namespace {

// A template so that a float keeps its own shortest form: 0.1f gives "0.1", while widened to
// double it would give "0.10000000149011612".
template <class F>
std::string FloatingText(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also for -0
    // Fixed notation can run to over 300 characters for very large or very small doubles, which
    // still fits.
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
    if (result.ec != std::errc()) return std::to_string(value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string TextUtils::ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Only ASCII letters change, so the bytes of multi-byte UTF-8 characters stay intact.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string TextUtils::Number(double value) {
    return FloatingText(value);
}

std::string TextUtils::Number(float value) {
    return FloatingText(value);
}

std::string TextUtils::Number(int64_t value) {
    return std::to_string(value);
}

std::string TextUtils::Format(std::string_view pattern, std::initializer_list<std::string> args) {
    std::vector<const std::string*> list;
    for (const std::string& a : args) list.push_back(&a);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                size_t index = 0;
                bool digits = true;
                for (size_t k = i + 1; k < close; ++k) {
                    if (pattern[k] < '0' || pattern[k] > '9') {
                        digits = false;
                        break;
                    }
                    // Builds the index digit by digit: "{12}" gives 1, then 12.
                    index = index * 10 + static_cast<size_t>(pattern[k] - '0');
                }
                // A placeholder that is not a number or has no argument is copied as it stands.
                if (digits && index < list.size()) {
                    out += *list[index];
                    // Jumps to the closing brace, and the loop's increment steps past it. Inserted
                    // text is not scanned again, so an argument containing "{0}" stays literal.
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace Corvid::Analytics::Runtime
