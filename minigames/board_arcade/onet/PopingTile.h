#pragma once

#include "core/kits/valdek/GameUnit.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace Onet {

// The flying copy of a matched tile: it counts the tile off the board, jumps, spins, shrinks and fades.
class PopingTile : public MiniGame::ValdekJO::GameUnit {
public:
    static constexpr float kFadeSeconds = 0.6f;

    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::SpriteRenderer> sr;

    void Awake() override;
    void OnInit();
    engine::Routine ApplyEffects();
};

}  // namespace Onet
