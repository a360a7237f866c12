#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "minigames/brainrot_voice/save_doge/MapSaveDoge.h"

namespace engine {
class SceneObject;
}

namespace TobiRK::SaveDoge {

// A box of a map: centre, size and turn (degrees).
struct MapBox {
    engine::Vector2 at, size;
    float angle = 0.0f;
};
struct MapNest {
    engine::Vector2 at;
    bool isLeft;
    int numBee;
};
// One hand-made level: its theme, dogs, nests, resting ground, walls and traps (both hurt), obstacles that
// drop with the line, and the guide stroke of the tutorial.
struct SaveDogeMap {
    TypeMap typeMap;
    std::vector<engine::Vector2> dogs;
    std::vector<MapNest> nests;
    std::vector<MapBox> ground, walls, traps, falling;
    std::vector<engine::Vector2> guide;
};

// The obstacles' physics layer: what the line may not be drawn into.
inline constexpr int kObstacleLayer = 8;

const std::vector<SaveDogeMap>& SaveDogeMaps();
// Builds map `index` (wrapped into the list) under `parent`; nullptr when there are no maps.
MapSaveDoge* BuildSaveDogeMap(engine::SceneObject* parent, int index);

}  // namespace TobiRK::SaveDoge
