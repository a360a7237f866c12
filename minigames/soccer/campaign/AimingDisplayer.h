#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class TextMeshWorld;
class Transform;
}  // namespace engine

namespace Pelican::VintorSoccer {

// The aiming circle at the press point, the dots and arrow toward the finger, and the power and angle
// label above them.
class AimingDisplayer : public engine::Component {
public:
    engine::Ref<engine::SceneObject> fxScan;
    std::string dotPrefab;  // pooled templates
    std::string arrowPrefab;
    engine::Ref<engine::TextMeshWorld> txtInfo;
    float minDistance = 0.5f;
    float maxRadius = 4.0f;
    float baseFxScale = 1.0f;
    int numberOfDot = 0;
    engine::Vector3 mousePosDownWorld;
    engine::Ref<engine::SceneObject> currentArrow;
    std::vector<engine::Ref<engine::SceneObject>> listDot;

    void Start() override;
    void OnDestroy() override;

    void Init();
    void EnableDisplayer(engine::Vector3 pressWorld);
    void UpdateDisplayer(engine::Vector3 direction, float percentage);
    void UpdateFxScale(float percentage);
    void DisplayInfo(int angle, int powerPercent);
    void ToggleInfo(bool on);
    void DisableInfo() { ToggleInfo(false); }
    void ToggleFxScan(bool on, bool withSound = true);
    void DisableDisplayer();

private:
    bool initialised_ = false;
};

}  // namespace Pelican::VintorSoccer
