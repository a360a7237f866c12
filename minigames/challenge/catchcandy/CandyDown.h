#pragma once

#include "engine/scene/Component.h"

namespace Challenge::CatchCandy {

// A falling candy: it falls by its own body and goes once it has left the view below.
class CandyDown : public engine::Component {
public:
    static constexpr float kGoneBelow = -14.0f;
    bool isCorrect = false;  // it is the wanted kind
    int kind = 0;

    void Update() override;
};

}  // namespace Challenge::CatchCandy
