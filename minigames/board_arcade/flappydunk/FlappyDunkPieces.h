#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/board_arcade/flappydunk/GameController.h"
#include "minigames/board_arcade/flappydunk/ObjectPool.h"

namespace engine {
class Engine;
}

namespace FlappyDunk::SamoLD {

// The course's templates: the nine pieces, the heart and the two ring effects.
class FlappyDunkPieces {
public:
    // Physics layers: the ball's hazard sensor meets only the saws.
    static constexpr int kBallSensorLayer = 20;
    static constexpr int kHazardLayer = 21;
    static constexpr float kOpeningHalfWidth = 1.2f;
    static constexpr float kRimRadius = 0.18f;

    static void RegisterSprites(engine::Engine& engine);
    // Makes the two layers meet each other and nothing else.
    static void SetUpLayers(engine::Engine& engine);
    static std::vector<PrefabWithValue> Pieces(engine::Engine& engine, ObjectPool* pool);
    static Prefab Heart(engine::Engine& engine, ObjectPool* pool, std::function<void(engine::Vector3)> burst);
    static std::vector<Prefab> RingEffects(engine::Engine& engine, ObjectPool* pool);
};

}  // namespace FlappyDunk::SamoLD
