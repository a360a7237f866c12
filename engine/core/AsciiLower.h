#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace engine {

// The text with its ASCII capitals made small (other bytes are kept), for comparing names and keys.
inline std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace engine
