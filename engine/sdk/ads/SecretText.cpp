/*
 * Cuts a secret down to its tail: "abcdef" becomes "...cdef", "abcd" becomes "****".
 */
#include "engine/sdk/ads/SecretText.h"

namespace engine::sdk {

std::string SecretText::Mask(std::string_view secret) {
    constexpr size_t kShown = 4;
    if (secret.size() <= kShown) return "****";
    return "..." + std::string(secret.substr(secret.size() - kShown));
}

}  // namespace engine::sdk
