#include "engine/storage/Json.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Deepest nesting of arrays and objects, counted outside strings; stops counting past the limit.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > kMaxJsonDepth) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string_view context) {
    // The parser takes a NUL byte for the end of the input and would accept "123\0garbage"; a raw NUL
    // is never valid JSON (not whitespace, and control characters in strings must be escaped).
    if (size_t nul = text.find('\0'); nul != std::string_view::npos) {
        Log::Error(std::string(context) + ": malformed JSON: NUL byte at offset " + std::to_string(nul));
        return std::nullopt;
    }
    if (NestingDepth(text) > kMaxJsonDepth) {
        Log::Error(std::string(context) + ": JSON nested deeper than " + std::to_string(kMaxJsonDepth) +
                   " levels");
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        Log::Error(std::string(context) + ": malformed JSON: " + e.what());
    } catch (...) {
        Log::Error(std::string(context) + ": malformed JSON");
    }
    return std::nullopt;
}

std::string DumpJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace json_detail {

std::string DumpOrdered(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void WarnWrongType(std::string_view context, const std::string& path, const char* expected,
                   const Json& found) {
    Log::Warning(std::string(context) + ": '" + (path.empty() ? std::string("(root)") : path) +
                 "' should be " + expected + " but is " + found.type_name() + "; its default is kept");
}

void ReportNotAnObject(std::string_view context, const Json& found) {
    Log::Error(std::string(context) + ": expected a JSON object but found " + found.type_name());
}

}  // namespace json_detail
}  // namespace engine
