#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/jigsaw_prediction/prediction/TransformRef.h"

namespace engine {
class SpriteRenderer;
class TextMeshWorld;
class Transform;
}  // namespace engine

namespace Minigame::Prediction {

// The month toy: a tap sends a marker along a track; at the start and after every stretch of travel the next
// month lights up and shows a random prediction.
class MonthFilterControler : public engine::Component {
public:
    TransformRef monthMoveTransform;
    float speed = 2.0f;
    engine::Vector3 positionInit{0, 0, 0};
    engine::Vector3 positionEnd{0, 0, 0};
    std::vector<engine::Ref<engine::SpriteRenderer>> circleMonths;
    std::vector<engine::Ref<engine::SpriteRenderer>> predicMonths;
    // The word beside each prediction slot (may be empty).
    std::vector<engine::Ref<engine::TextMeshWorld>> predicWords;
    std::vector<std::string> sprites;
    engine::Ref<engine::TextMeshWorld> des;
    TransformRef textTapToPlay;
    TransformRef player;

    bool levelActive = false;
    std::function<void()> playGame;
    bool isMove = false;
    int idNow = 0;
    float distanceAccumulator = 0.0f;
    float distanceStep = 0.75f;

    static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color kLit{87 / 255.0f, 0, 249 / 255.0f, 1};

    void Init(const std::vector<std::string>& predictions, const std::string& question);
    void PlayGame();
    // Lights the next month and fills its slot; past the last slot nothing more is filled.
    void PredicMonth();
    void WinGame();

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine WinLater();
};

}  // namespace Minigame::Prediction
