/*
 * Turns text into Json values and back, with parse failures answered as nullopt. TryParseJson
 * checks size, NUL bytes and nesting before it runs the parser, and catches what the parser
 * throws; ParseJson adds the logging. The json_detail functions hold the messages and the ordered
 * dump that the templates in Json.h call.
 */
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
            // With the limit at 1000, the 1001st open bracket ends the scan and the caller refuses
            // the text; exactly 1000 pass.
            if (deepest > kMaxJsonDepth) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<Json> TryParseJson(std::string_view text, std::string& error) {
    if (text.size() > kMaxJsonBytes) {
        error = "JSON text of " + std::to_string(text.size()) + " bytes is longer than the " +
                std::to_string(kMaxJsonBytes) + " accepted";
        return std::nullopt;
    }
    // The parser takes a NUL byte for the end of the input and would accept "123\0garbage"; a raw NUL
    // is never valid JSON (not whitespace, and control characters in strings must be escaped).
    if (size_t nul = text.find('\0'); nul != std::string_view::npos) {
        error = "malformed JSON: NUL byte at offset " + std::to_string(nul);
        return std::nullopt;
    }
    if (NestingDepth(text) > kMaxJsonDepth) {
        error = "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        error = std::string("malformed JSON: ") + e.what();
    } catch (...) {
        error = "malformed JSON";
    }
    return std::nullopt;
}

std::optional<Json> ParseJson(std::string_view text, std::string_view context) {
    std::string error;
    std::optional<Json> json = TryParseJson(text, error);
    // Tests the optional, not the value: the text null parses to an engaged optional holding a
    // JSON null, which is no error.
    if (!json) Log::Error(std::string(context) + ": " + error);
    return json;
}

std::string DumpJson(const Json& value) {
    // An indent of -1 gives one line; the space and false are the library's defaults, passed only
    // to reach the error handler.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace json_detail {

std::string DumpOrdered(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void WarnWrongType(std::string_view context, const std::string& path, const char* expected,
                   const Json& found) {
    // The path names nested places, as in items[2].level. A number out of the field's range lands
    // here too, and reads "should be integer but is number".
    Log::Warning(std::string(context) + ": '" + (path.empty() ? std::string("(root)") : path) +
                 "' should be " + expected + " but is " + found.type_name() + "; its default is kept");
}

void ReportNotAnObject(std::string_view context, const Json& found) {
    Log::Error(std::string(context) + ": expected a JSON object but found " + found.type_name());
}

}  // namespace json_detail
}  // namespace engine
