#pragma once

#include "engine/texture/Texture2D.h"

namespace engine {

// Textures every build has.
struct BuiltinTextures {
    // A 4 x 4 plain white picture, the stand-in where a material needs a texture and has none.
    static const TextureRef& White();
};

}  // namespace engine
