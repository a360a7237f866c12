#pragma once

#include <cstdint>
#include <vector>

#include "app/desktop/UiDrawCommand.h"
#include "engine/render/RenderQueue.h"

namespace desktop {

// A fingerprint of everything a frame draws (world items, canvases), so that a frame that would draw the
// same picture as the last one can be left out: an idle screen then costs no drawing.
class FrameSignature {
public:
    static uint64_t Of(const engine::RenderFrame& world, const std::vector<UiDrawCommand>& ui);
};

}  // namespace desktop
