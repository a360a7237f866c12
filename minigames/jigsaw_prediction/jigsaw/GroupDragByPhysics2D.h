#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
}

namespace Minigame::Tessarine {

class PieceManager;
class PieceParent;

// Reads the pointer on the jigsaw board: a press picks up the touched card's whole group, the group
// follows the finger and the release drops it, swapping the cards it lands on into the slots it left.
class GroupDragByPhysics2D : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;
    engine::Ref<PieceManager> manager;
    engine::Ref<PieceParent> activeParent;
    engine::Vector3 startPosition;
    engine::Vector3 positionMouseAndObject;
    bool dragging = false;
    bool pendingBeginDragAfterSnap = false;
    int snapFrame = 0;

    bool TryBeginDrag(engine::Vector3 screenPos);
    engine::Vector3 GetPointerWorldPosition(engine::Vector3 screenPos) const;
    void EndDragAndApplySwap(engine::Vector3 screenPos);
    void RejectDropAndReturn(const std::vector<engine::Vector3>& childPosTmp);

    void Update() override;

private:
    bool Blocked() const;
};

}  // namespace Minigame::Tessarine
