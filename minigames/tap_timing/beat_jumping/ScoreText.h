#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

// A score label that scene data can point points at: it shows the number it is given. Nothing in the game
// calls it.
class ScoreText : public engine::Component {
public:
    // Taken from its own object when first enabled.
    engine::Ref<engine::Text> text;

    void OnEnable() override;
    void GainPoint(int score);
};
