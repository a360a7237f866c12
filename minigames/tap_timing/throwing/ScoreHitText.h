#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class Camera;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace MiniGame::ThrowingBall {

// A thrower's score pop-ups: the "+1" or "+3" that pops over the ring a ball went through, and the same
// text rising beside the thrower's score.
class ScoreHitText : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;  // the contest's own camera
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector3 offset{0, 1.2f, 0};
    engine::Ref<engine::Text> gameplayText;
    engine::SequenceHandle currentSeq;
    engine::Ref<engine::Text> addScore;
    engine::SequenceHandle currentSeq1;
    engine::Vector3 basePosition;

    void OnEnable() override;
    // Pops the text over the world position (nothing without a position), then beside the score.
    void DisplayText(const std::string& text, engine::Color color, engine::Transform* position);
    void DisplayText(const std::string& text, engine::Color color);

private:
    bool started_ = false;
};

}  // namespace MiniGame::ThrowingBall
