#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class BoxCollider2D;
class Polyline;
class SceneObject;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {
class CheckPoints;
}

namespace TobiRK::Minigame::DrawPuzze {

using MakeUpASMR::CheckPoints;

// One puzzle on screen: takes the stroke while the pointer is held, keeps it inside the allowed area and
// marks the points it passes; a stroke that left the area or missed a point is wiped when it ends.
class DrawLevel : public engine::Component {
public:
    engine::Ref<CheckPoints> checkPoints;
    engine::Ref<engine::SceneObject> goBefore;
    engine::Ref<engine::SceneObject> goAfter;
    engine::Ref<engine::SceneObject> objectTut;
    engine::Ref<engine::BoxCollider2D> boxCanTouch;
    // The point markers, one per check point, lit while the stroke has passed them.
    std::vector<engine::Ref<engine::Polyline>> pointMarks;
    engine::Color colourMark{1, 1, 1, 1};
    engine::Color colourMarkDone{1, 0.8f, 0.2f, 1};
    bool isCheckDone = false;
    engine::Vector2 lastPos{};
    bool isCanDraw = false;

    void Update() override;

    void Drawing();
    void AddAPoint(engine::Vector3 position);
    void PointToMousePos();
    void CheckWin();
    void DienActionWin();
    // Whether the allowed area, and nothing laid over it, is under the world point.
    bool InsideArea(engine::Vector2 world) const;

private:
    engine::Vector2 PointerWorld() const;
    void ShowMarks();
};

}  // namespace TobiRK::Minigame::DrawPuzze
