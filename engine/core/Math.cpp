/*
 * Turns hexadecimal colour text into a Color, two digits per channel, and leaves the output
 * untouched on failure.
 */
#include "engine/core/Math.h"

#include <cctype>
#include <cstring>

namespace engine {

bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text) return false;
    if (*text == '#') ++text;
    size_t len = std::strlen(text);
    if (len != 6 && len != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour.
    int v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < len; i += 2) {
        int byte = 0;
        for (size_t k = 0; k < 2; ++k) {
            char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + k])));
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = 10 + c - 'a';
            else
                return false;
            // The first digit is the high one: "f0" gives 15 * 16 + 0 = 240.
            byte = byte * 16 + d;
        }
        v[i / 2] = byte;
    }
    out = FromBytes(v[0], v[1], v[2], v[3]);
    return true;
}

}  // namespace engine
