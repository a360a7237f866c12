/*
 * Builds the shared white texture on first use and keeps it.
 */
#include "engine/texture/BuiltinTextures.h"

namespace engine {

const TextureRef& BuiltinTextures::White() {
    static const TextureRef white = std::make_shared<Texture2D>(4, 4, Color::white(), "white");
    return white;
}

}  // namespace engine
