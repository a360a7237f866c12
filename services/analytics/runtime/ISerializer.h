#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Json.h"

namespace Corvid::Analytics::Runtime {

// Reads JSON texts into records. A record lists its fields with a Fields member template (see
// engine/storage/Json.h); vectors and maps of records, and plain values, are read too.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    // Parses the text; nullopt (with the reason in error) for a malformed text.
    virtual std::optional<engine::Json> Parse(std::string_view text, std::string& error) = 0;

    // A new T read from the text; nullopt, with the reason in error, when the text is malformed or of
    // another kind than T (an array for a record, a text for a number).
    template <class T>
    std::optional<T> DeserializeObject(std::string_view text, std::string* error = nullptr) {
        std::string reason;
        std::optional<engine::Json> json = Parse(text, reason);
        if (!json) {
            if (error) *error = reason;
            return std::nullopt;
        }
        T value{};
        if (!engine::FromJson(*json, value, "analytics record")) {
            if (error) *error = "the JSON text does not hold the expected kind of value";
            return std::nullopt;
        }
        return value;
    }
};

}  // namespace Corvid::Analytics::Runtime
