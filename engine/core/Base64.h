#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// The standard Base64 alphabet ("+" and "/", "=" padding). Line breaks and spaces in the text are skipped.
class Base64 {
public:
    // False when the text holds a character outside the alphabet or ends part-way through a byte;
    // `out` is then left empty.
    static bool Decode(std::string_view text, std::vector<uint8_t>& out);
};

}  // namespace engine
