#pragma once

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace Quillo::Minigame::StickBridge {

class SBridge_LevelMap;
class SBridge_Platform;
struct MapTemplate;

// The platform template: a pillar of the given width whose top is at the position, with its edge markers,
// its bridge at the right edge, a hidden finish flag and a hidden instrument pick-up over its middle.
class PlatformPrefab {
public:
    static constexpr float kPillarHeight = 12.0f;
    static constexpr float kItemHeight = 1.3f;

    static SBridge_Platform* Create(engine::Transform* parent, engine::Vector3 position, float width);
    // A level map built from its template: every platform hidden until the chicken comes near it.
    static SBridge_LevelMap* CreateMap(engine::Transform* parent, const MapTemplate& map);
    // Registers the placeholder sprites of the bridge scene once per engine.
    static void RegisterSprites();
};

}  // namespace Quillo::Minigame::StickBridge
