/*
 * Supplies a user id that stays the same between runs by keeping it in the preference store.
 * UserId puts the stored text through ParseGuid; when that fails or nothing is stored, NewGuid
 * makes an id, which is stored before it is returned. Both paths end in Group, so they share one
 * layout.
 */
#include "services/analytics/runtime/tracking/userid/UserIdController.h"

#include "engine/core/Log.h"
#include "engine/sdk/platform/PlatformIds.h"
#include "engine/storage/PreferenceStore.h"
#include "services/analytics/runtime/RuntimePlatform.h"

namespace Corvid::Analytics::Runtime::Tracking::UserId {
namespace {

std::string Group(const std::string& hex) {
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20, 12);
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

std::optional<std::string> UserIdController::ParseGuid(std::string_view text) {
    // The length check keeps front and back off an empty text. Braces go before the size tests, so
    // they may enclose either form.
    if (text.size() >= 2 && text.front() == '{' && text.back() == '}') text = text.substr(1, text.size() - 2);
    std::string digits;
    if (text.size() == 36) {
        for (size_t i = 0; i < text.size(); ++i) {
            bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
            if (hyphen) {
                if (text[i] != '-') return std::nullopt;
            } else {
                if (!IsHex(text[i])) return std::nullopt;
                digits += text[i];
            }
        }
    } else if (text.size() == 32) {
        for (char c : text) {
            if (!IsHex(c)) return std::nullopt;
            digits += c;
        }
    } else {
        return std::nullopt;
    }
    for (char& c : digits) {
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    }
    return Group(digits);
}

std::string UserIdController::NewGuid() {
    std::string hex = engine::sdk::PlatformIds::RandomHex(32);
    // Version 4 (random) with the standard variant bits.
    hex[12] = '4';
    const char variants[] = {'8', '9', 'a', 'b'};
    // The low two bits of the random digit choose the variant: d is 13, 13 & 3 is 1, which picks
    // 9. A character that is not hexadecimal counts as 0, because stoi would throw on it.
    int nibble = IsHex(hex[16]) ? std::stoi(std::string(1, hex[16]), nullptr, 16) : 0;
    hex[16] = variants[nibble & 3];
    return Group(hex);
}

std::string UserIdController::UserId() {
    engine::PreferenceStore& prefs = RuntimePlatform::Prefs();
    std::string stored = prefs.GetString(kUserIdKey, "");
    if (!stored.empty()) {
        // The stored text is not rewritten, so an upper-case id is normalised again at each read.
        if (std::optional<std::string> parsed = ParseGuid(stored)) return *parsed;
        engine::Log::Warning("Analytics: the stored user id \"" + stored +
                             "\" is not a GUID; a new id is made");
    }
    std::string id = NewGuid();
    prefs.SetString(kUserIdKey, id);
    return id;
}

}  // namespace Corvid::Analytics::Runtime::Tracking::UserId
