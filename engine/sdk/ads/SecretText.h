#pragma once

#include <string>
#include <string_view>

namespace engine::sdk {

// Ad unit ids, app keys, receipts and purchase tokens never reach the log in full.
class SecretText {
public:
    // "..." and the last four characters; a text of four characters or fewer is masked entirely ("****").
    static std::string Mask(std::string_view secret);
};

}  // namespace engine::sdk
