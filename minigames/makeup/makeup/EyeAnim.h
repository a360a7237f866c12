#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "minigames/makeup/common/TransformRef.h"

namespace TobiRK::Minigame::MakeUpASMR {

// The customer's eyes: they look after the working tool or wander a little around their rest position,
// switching between the two every 0.5 to 3 s.
class EyeAnim : public engine::Component {
public:
    static constexpr float kReachX = 0.1f;
    static constexpr float kReachDown = 0.05f;
    static constexpr float kReachUp = 0.1f;

    TransformRef toolFollow;
    engine::Vector2 v2Begin;
    engine::Vector2 v2Follow;
    float timeRdType = 0.0f;
    int typeRandom = 0;

    void Start() override;
    // Called by the level after every frame while the eyes show.
    void UpdateInGame();

private:
    engine::Vector2 RandomTarget();
    bool started_ = false;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
