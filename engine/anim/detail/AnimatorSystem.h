#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/scene/Object.h"

namespace engine {

class Animator;

// Advances every enabled animator once per frame, after routines and delayed calls.
class AnimatorSystem : public EngineSystem {
public:
    int Order() const override { return 100; }
    void Add(Animator* animator);
    void Remove(Animator* animator);
    void FixedStep(Engine& engine, float fixedDt) override;
    void Update(Engine& engine, float dt, float unscaledDt) override;

private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
