#include "services/analytics/runtime/DefaultJsonSerializer.h"

#include <exception>

namespace Corvid::Analytics::Runtime {

std::optional<engine::Json> DefaultJsonSerializer::Parse(std::string_view text, std::string& error) {
    // Parsed here rather than through engine::ParseJson so that the caller decides how loudly a bad text
    // is reported (a cached text is a warning, a remote one an error).
    if (text.find('\0') != std::string_view::npos) {
        error = "the text holds a NUL byte";
        return std::nullopt;
    }
    try {
        return engine::Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

}  // namespace Corvid::Analytics::Runtime
