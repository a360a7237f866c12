#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class BoxCollider2D;
}

namespace TapToShoot::SamoLD {

class TargetScore;

// A scoring zone of a target: scores once, then lets later shots through to what lies behind it.
class ScoreArena : public engine::Component {
public:
    // A zone further left than this has left the screen.
    static constexpr float kEscapeX = -7.0f;

    int score = 0;
    // Leaving the screen loses the level.
    bool isCheckLose = false;

    void Start() override;
    void Update() override;
    void AddScore();

private:
    engine::Ref<engine::BoxCollider2D> collider_;
    engine::Ref<TargetScore> target_;
};

}  // namespace TapToShoot::SamoLD
