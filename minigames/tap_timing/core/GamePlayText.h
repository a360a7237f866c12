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
class SceneObject;
}  // namespace engine

namespace MiniGame::HorseRacing {

// The "+ 3" or "+ 1" that rises beside a judgement word. It sits in the word's holder, so its place is kept
// relative to the word (each racer's beside its own word, wherever the word has moved).
class AddScoreText : public engine::Component {
public:
    engine::Ref<engine::Text> gameplayText;
    engine::SequenceHandle currentSeq;
    engine::Vector3 basePosition{};  // in the holder, taken when first enabled

    void OnEnable() override;
    void DisplayText(int score, engine::Color textColor);

private:
    bool baseTaken_ = false;
};

// The judgement word that pops over a racer: it follows the racer on screen and fades after a moment.
class GamePlayText : public engine::Component {
public:
    engine::Ref<engine::SceneObject> player1Transform;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector3 offset{0, 3, 0};
    engine::Ref<engine::Text> gameplayText;
    engine::SequenceHandle currentSeq;
    engine::Ref<AddScoreText> scoreText;

    void OnEnable() override;
    void LateUpdate() override;
    void DisplayText(const std::string& text, engine::Color textColor);
};

}  // namespace MiniGame::HorseRacing
