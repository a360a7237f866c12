#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Parvand::Game2 {

struct CandyShape;

// One candy in its tin: the outer pieces around the stamped shape (piece i between checkpoints i and
// i + 1, the last one back to checkpoint 0), the shape's own pieces, the checkpoints and danger marks the
// needle tip can touch, and the needle's start points.
class CandyPrefab : public engine::Component {
public:
    static constexpr float kCheckPointRadius = 0.3f;
    static constexpr float kDangerRadius = 0.3f;

    std::vector<engine::Vector2> outline;  // the sugar track, candy-local
    std::vector<engine::Ref<engine::SpriteRenderer>> listFragmentOut;
    std::vector<engine::Ref<engine::SpriteRenderer>> listFragmentIn;
    std::vector<engine::Ref<engine::SceneObject>> fragmentCheckPoint;
    std::vector<engine::Ref<engine::SceneObject>> fragmentDanger;
    engine::Ref<engine::SceneObject> centerPoint;
    std::vector<engine::Ref<engine::SceneObject>> pointNeedles;

    // Builds the candy of a shape under the parent, at its local origin.
    static CandyPrefab* Create(engine::SceneObject* parent, const CandyShape& shape);

    // Whether a world point lies on the sugar track.
    bool OnOutline(engine::Vector3 world, float tolerance) const;
    // Whether the candy can be played: pieces, checkpoints and start points that match.
    bool IsPlayable() const;
    // Authoring: the danger marks become every descendant named "Danger Point…" and the start points every
    // descendant named "Point First…", inactive ones included, in hierarchy order.
    void AutoFindDangerAndPoints();
};

}  // namespace Parvand::Game2
