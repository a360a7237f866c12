#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Challenge::Hydra {

class HydralicManager;
class UiItem;
struct DataCollect;

// The press toy's own controls: the item row and the two booster buttons with their countdown labels.
class UiController : public engine::Component {
public:
    static constexpr const char* kTransferPlacement = "video_transferX4_hydra";
    static constexpr const char* kHydraPlacement = "video_X4_hydra";

    engine::Ref<engine::Button> btnTransferX4;
    engine::Ref<engine::Button> btnHydraX4;
    engine::Ref<engine::Text> txtTimeResetTransfer;
    engine::Ref<engine::Text> txtTimeResetHydra;
    engine::Ref<HydralicManager> levelManager;
    std::vector<engine::Ref<UiItem>> listUiItems;
    std::function<UiItem*(engine::SceneObject* parent, int index)> prefabUiItem;
    engine::Ref<engine::SceneObject> transParentItem;
    const DataCollect* data = nullptr;

    // One row choice per catalogue entry, each set up with its id; the booster buttons wired.
    void Init();
    void ResetTransferX4();
    void ResetHydraX4();
    void UpdateTimeResetTransfer(float seconds);
    void UpdateTimeResetHydra(float seconds);
    void OnClickTransferX4();
    void OnClickHydraX4();
};

}  // namespace Challenge::Hydra
