#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Material.h"

namespace engine {
class BoxCollider2D;
class Camera;
class LineRenderer;
class Polyline;
class SceneObject;
}  // namespace engine
class SoundAll;

namespace TobiRK::SaveDoge {

// The one shielding line of a level: the pointer's path becomes a polyline and a chain of box colliders,
// at most `limitLength` long and kept out of the obstacles; lifting the finger drops it as one body.
class DrawLine : public engine::Component {
public:
    static constexpr float kMinSpacing = 0.2f;
    static constexpr float kTurnLow = 7.97f, kTurnHigh = 9.0f;  // turns strictly inside are refused
    static constexpr float kPushOff = 0.05f;
    static constexpr float kThickness = 0.22f;
    static constexpr int kColliderLayer = 13;

    static DrawLine* Ins;
    bool isOverLap = false;
    bool isDrawDone = false;
    bool isDrawing = false;
    float limitLength = 30.0f;
    float lengthLineRenderer = 0.0f;
    std::vector<engine::Vector2> listPoint;
    engine::Ref<engine::SceneObject> currentLine;
    engine::Ref<engine::SceneObject> currentLineOverLap;
    engine::Ref<engine::Polyline> polyline;
    engine::Ref<engine::BoxCollider2D> currentBoxCollider2D;  // the last segment's collider
    engine::Ref<engine::LineRenderer> lineOverLap;
    engine::Ref<engine::SceneObject> currentColliderObject;  // the last segment's collider object
    engine::MaterialRef lineMaterial;                        // the preview's material
    engine::Ref<engine::SceneObject> objCircleFakeFirst, objCircleFakeEnd;
    engine::Ref<SoundAll> soundAllLoop;
    engine::Ref<engine::Camera> mainCamera;
    int obstacleMask = 0;
    bool isCreateCircle = false;
    float lengthFill = 1.0f;  // the length bar's fill, moved towards what is left

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // One drawing step with the pointer at world point p (public for the scene's tests).
    void DrawStep(engine::Vector2 p);
    // Offers a candidate point; true when it was appended.
    bool TryAddPoint(engine::Vector2 q);
    void FinishStroke();

private:
    void EnterOverlap();
    void LeaveOverlap();
    void AddSegmentCollider(engine::Vector2 a, engine::Vector2 b);
    void Finish();
};

}  // namespace TobiRK::SaveDoge
