#pragma once

#include "engine/scene/Component.h"

namespace TobiRK::Minigame::DoReMi {

// On a scene object tagged "Wall": the height level the ball holds while singing after passing it.
class ObjCheckVoice : public engine::Component {
public:
    int numVoice = 4;
};

}  // namespace TobiRK::Minigame::DoReMi
