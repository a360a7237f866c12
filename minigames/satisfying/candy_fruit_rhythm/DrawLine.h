#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Polyline;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Parvand::Game2 {

class CandyPrefab;
class DalgonaManager;

// The cut line: samples the needle's path, counts the samples off the sugar track, and breaks off each
// outer piece once both of its checkpoints are passed.
class DrawLine : public engine::Component {
public:
    engine::Ref<engine::SceneObject> needleTransform;
    engine::Ref<engine::Polyline> polyline;
    engine::Ref<DalgonaManager> manager;
    engine::Ref<CandyPrefab> candy;
    float offset = 0.1f;             // minimum needle travel between two samples
    float outlineTolerance = 0.22f;  // how far from the track a sample still counts as on it
    float moveLength = 2.0f;
    float moveTime = 1.0f;
    bool isStopTouch = true;
    std::vector<bool> isCheckPoint;
    std::vector<bool> isFragmentMove;
    int numOutLose = 0;

    // A fresh line for the candy in play, starting at the needle.
    void ResetFor(CandyPrefab* candyInPlay);
    void CheckRay();
    void NeedleTriggerEnter(engine::SceneObject* collider);
    void CheckTouch();
    void DoMove(engine::SpriteRenderer* piece);
    void DoLose();

    void Start() override;
    void Update() override;

private:
    engine::Vector3 NeedlePoint() const;
    engine::Vector3 lastSample_;
    engine::Vector3 lastFrame_;
};

}  // namespace Parvand::Game2
