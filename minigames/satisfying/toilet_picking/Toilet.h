#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "minigames/satisfying/toilet_picking/IContainer.h"
#include "minigames/satisfying/toilet_picking/Slot.h"
#include "minigames/satisfying/toilet_picking/ToiletLevelData.h"

namespace engine {
class SpriteRenderer;
}

namespace Quillo::Minigame::ToiletPicking {

// One toilet of the grid. A broken one takes no drops and never counts as occupied.
class Toilet : public engine::Component, public IContainer {
public:
    static constexpr const char* kReadySprite = "Toilet_Ready";
    static constexpr const char* kBrokenSprite = "Toilet_Broken";
    ToiletSlot guestSlot;
    engine::Ref<engine::SpriteRenderer> visual;
    ToiletStatus toiletStatus = ToiletStatus::READY_TO_USE;
    int columnIndex = 0;
    int rowIndex = 0;
    engine::Vector2 halfSize{0.65f, 0.85f};
    std::function<void()> OnGuestEnter;

    void Awake() override;
    bool IsOccupied() const;
    void SetStatus(ToiletStatus status);
    void RegisterIndexes(int column, int row);
    engine::Vector3 GetGuestPos() const;
    // Whether a point lies on the toilet, whatever its status (the plunger finds broken ones so).
    bool IsUnder(engine::Vector3 world) const;

    engine::Vector3 ContainerPos() const override;
    bool Contains(engine::Vector3 world) const override;
    void EnterContainer(Guest* guest) override;
};

}  // namespace Quillo::Minigame::ToiletPicking
