#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/texture/Texture2D.h"

namespace engine {

// Reads a PNG picture into a texture: 8-bit grey, grey with alpha, RGB, RGBA or palette pictures without
// interlacing (what picture tools write for small icons).
class PngDecoder {
public:
    // The picture as a texture named `name`, or nullptr with a logged error saying why it cannot be read.
    static TextureRef Decode(const std::vector<uint8_t>& png, const std::string& name);
};

}  // namespace engine
