#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Corvid::Analytics::Runtime::Tracking::UserId {

// The persistent user id: a random GUID made on the first read of a fresh install, kept under
// "user_guid".
class UserIdController {
public:
    static constexpr const char* kUserIdKey = "user_guid";

    // The id as 32 lower-case hexadecimal digits in groups of 8-4-4-4-12. A stored text that is not a
    // GUID is replaced by a new id.
    static std::string UserId();

    // The canonical lower-case form of a GUID text (hyphenated or 32 digits, either case, braces
    // allowed); nullopt for anything else.
    static std::optional<std::string> ParseGuid(std::string_view text);
    static std::string NewGuid();
};

}  // namespace Corvid::Analytics::Runtime::Tracking::UserId
