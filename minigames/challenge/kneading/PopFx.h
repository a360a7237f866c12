#pragma once

#include "engine/scene/Component.h"

namespace Challenge::Kneading {

// The burst shown where a bubble pops: a pooled object that grows and goes back to its pool by itself.
class PopFx : public engine::Component {
public:
    static constexpr const char* kTemplate = "Kneading/PopFx";
    static constexpr float kSeconds = 0.35f;

    void OnEnable() override;
    void Update() override;

private:
    float age_ = 0.0f;
};

}  // namespace Challenge::Kneading
