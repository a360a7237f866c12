#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

namespace TobiRK::Minigame::CutDress {

class TapMoveLeft;

// One dress to cut: where the scissors sweep, the target height, and how the score falls off with the
// distance from it.
class CutDressLevel : public engine::Component {
public:
    bool isLevelCutUp = false;
    std::function<engine::SceneObject*(engine::Transform* parent)> moverTemplate;
    engine::Ref<engine::SceneObject> startPoint;
    engine::Ref<engine::SceneObject> endPoint;
    engine::Ref<engine::SceneObject> truePoint;
    float moveDuration = 1.2f;
    float tapLeftDistance = 0.5f;
    float tapMoveDuration = 0.15f;
    float maxDistance = 2.0f;
    engine::Ref<TapMoveLeft> tapMover;
    engine::Ref<engine::SceneObject> objLose;
    engine::Ref<engine::SceneObject> objWin;
    engine::Ref<engine::SceneObject> objBefore;
    engine::Ref<engine::SceneObject> objHint;
    // The dress, for the two pieces of the cut: its centre height and its height.
    engine::Ref<engine::SceneObject> dress;
    int levelSTT = 1;

    void Start() override;
    engine::SceneObject* AddMovingObject(engine::Vector2 start, engine::Vector2 end, float moveDur,
                                         float leftDist, float tapDur);
    void UpdateScore();

    // 100 x clamp01(1 - d / maxDistance), rounded half to even.
    static int Score(float distance, float maxDistance);
    static int RoundHalfEven(double value);
};

}  // namespace TobiRK::Minigame::CutDress
