#pragma once

#include <string>
#include <unordered_map>

#include "engine/texture/Texture2D.h"

namespace Dott {

// Pictures the timeline's clips carry as text (Base64 PNG), decoded once each.
class DottUtils {
public:
    // Decoded pictures by their text; a text that cannot be read is kept as nullptr so it is reported once.
    static inline std::unordered_map<std::string, engine::TextureRef> Cache;

    // The picture a Base64 PNG text holds, or nullptr with a logged error when it holds none.
    static engine::TextureRef ImageFromString(const std::string& source);
};

}  // namespace Dott
