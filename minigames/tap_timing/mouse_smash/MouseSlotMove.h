#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/core/EventManager.h"

namespace engine {
class MeshRenderer;
}

namespace MiniGame::HorseRacing {

class Mouse;

// A racer's row of holes: when its row is called (index 0 calls every row), a light runs along the row,
// one step every spawnInterval, and then the mouse pops up under the hammer.
class MouseSlotMove : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> slots;  // the lights, in running order
    engine::MaterialRef shineMaterial;
    engine::MaterialRef normalMaterial;
    engine::Ref<Mouse> mouse;
    int index = 0;
    float spawnInterval = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void SpawnMouse(int rowIndex, float interval);

private:
    engine::Routine LightRoutine();
    RaceEvent<int, float>::Token token_ = 0;
};

}  // namespace MiniGame::HorseRacing
