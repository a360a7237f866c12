#pragma once

#include "core/kits/valdek/GameUnit.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class LineRenderer;
class RectTransform;
}  // namespace engine

namespace Onet {

class OnetGame;

// One segment of a drawn match path: a fading line and one star per cell it covers, each flying to the
// score; a path's first segment also marks its start cell.
class PathRenderer : public MiniGame::ValdekJO::GameUnit {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kStarStagger = 0.05f;

    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<OnetGame> gameManager;
    engine::Ref<engine::RectTransform> targetUI;
    engine::Vector3 startPoint;
    engine::Vector3 endPoint;
    bool spawnFirstPoint = false;

    void Awake() override;
    void OnInit();
    engine::Routine RenderLine(engine::Vector3 start, engine::Vector3 end, bool firstPoint);
    // The world point under a UI element, on the plane z = 0.
    engine::Vector3 GetUIWorldPosition(engine::RectTransform* uiElement) const;
};

}  // namespace Onet
