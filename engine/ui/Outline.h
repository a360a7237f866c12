#pragma once

#include "engine/ui/Shadow.h"

namespace engine {

// A shadow drawn four times around the graphic (offsets ±effectDistance on both axes).
class Outline : public Shadow {
public:
    Outline() { effectDistance = {1, 1}; }
};

}  // namespace engine
