#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Image;
}

namespace OnetPuzzle::SamoLD {

class GameManager;

// The star bar: fills as tiles leave the board and lights three stars; the third wins the level.
class Score : public engine::Component {
public:
    static constexpr float kThresholds[3] = {0.45f, 0.70f, 0.99f};

    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::Image> scoreFillImage;
    float fillSpeed = 2.0f;
    std::array<engine::Ref<engine::SceneObject>, 3> stars;
    float snapThreshold = 0.01f;
    float targetFillAmount = 0.0f;
    std::array<bool, 3> starActivated{};

    void UpdateScoreFill();
    void CheckAndActivateStars(float fillAmount);
    void ActivateStar(int index);
    float Fill() const;

    void Awake() override;
    void Update() override;
};

}  // namespace OnetPuzzle::SamoLD
