/*
 * While enabled, looks each frame for a tile of the crossed bridge that lies under the checker
 * object and pops the first match, at most one per frame.
 */
#include "minigames/scream_chicken/stickbridge/SBridge_PlayerDancer.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Bridge.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Note.h"

namespace Quillo::Minigame::StickBridge {

void SBridge_PlayerDancer::Update() {
    if (!isEnabled || !crossing || !bridgeChecker) return;
    engine::Vector3 from = bridgeChecker->transform()->position();
    for (auto& note : crossing->arrNotes) {
        if (!note || !note->IsAbleToPop() || !note->visualNote) continue;
        // A tile may be turned, so the upright box around its corners is tested.
        auto corners = note->visualNote->WorldCorners();
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const auto& c : corners) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        // The right edge is excluded, so two tiles that share an edge never both match. A checker
        // at y 0.1 reaches down to -0.4 with the default distance.
        bool under =
            from.x >= minX && from.x < maxX && from.y >= minY && from.y - bridgeCheckDistance <= maxY;
        if (!under) continue;
        note->Pop();
        return;
    }
}

}  // namespace Quillo::Minigame::StickBridge
