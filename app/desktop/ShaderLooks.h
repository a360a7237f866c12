#pragma once

#include <vector>

#include "app/desktop/UiDrawCommand.h"

namespace engine {
class Graphic;
}

namespace desktop {

// The looks of the engine's named UI shaders, drawn as plain quads: the audio-spectrum grid of bars and
// the scrolling, rotating tiled picture. Expand answers false for a graphic whose material has neither
// shader, which then draws as usual.
struct ShaderLooks {
    static bool Expand(const engine::Graphic& graphic, const UiDrawCommand& base, double seconds,
                       std::vector<UiDrawCommand>& out);
};

}  // namespace desktop
