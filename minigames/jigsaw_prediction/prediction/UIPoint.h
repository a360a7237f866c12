#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
class TextMeshWorld;
}  // namespace engine

namespace Minigame::Prediction {

// The question and the shown value of the running level: it points at the labels of the level's text
// template.
class UIPoint : public engine::Component {
public:
    engine::Ref<engine::TextMeshWorld> desText;
    engine::Ref<engine::TextMeshWorld> pointText;
    std::string desStr;
    engine::Ref<engine::SpriteRenderer> imageSwap;
    // The word under the picture, kept in step with it (may be absent).
    engine::Ref<engine::TextMeshWorld> imageWord;

    void SetDesAndPoint(engine::TextMeshWorld* des, engine::TextMeshWorld* point,
                        engine::SpriteRenderer* image, const std::string& question, int startPoint);
    void SetPoint(int value);
    void SetPointString(const std::string& value);
    void SetImageModeImage(const std::string& sprite);
    // The question drops a little and grows, and the core play timer stops.
    void ShowWinGame();

    void Initialize();
    void SetDesText(const std::string& text);
    void HideText();
    void ShowText();
};

}  // namespace Minigame::Prediction
