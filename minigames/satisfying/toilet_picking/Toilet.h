#pragma once

#include <functional>

#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "minigames/satisfying/toilet_picking/IContainer.h"
#include "minigames/satisfying/toilet_picking/Slot.h"
#include "minigames/satisfying/toilet_picking/ToiletLevelData.h"

namespace engine {
class SpriteRenderer;
}

namespace Quillo::Minigame::ToiletPicking {

// One toilet of the grid, found by drops through its collider. A broken one has that collider off (it takes
// no drops; its tap area on the broken layer stays) and never counts as occupied.
class Toilet : public engine::Component, public IContainer {
public:
    static constexpr const char* kReadySprite = "Toilet_Ready";
    static constexpr const char* kBrokenSprite = "Toilet_Broken";
    engine::Ref<engine::Collider2D> detectCollider;
    ToiletSlot guestSlot;
    engine::Ref<engine::SpriteRenderer> visual;
    ToiletStatus toiletStatus = ToiletStatus::READY_TO_USE;
    int columnIndex = 0;
    int rowIndex = 0;
    std::function<void()> OnGuestEnter;

    void Awake() override;
    bool IsOccupied() const;
    void SetStatus(ToiletStatus status);
    void RegisterIndexes(int column, int row);
    engine::Vector3 GetGuestPos() const;

    engine::Transform* ContainerTf() override { return transform(); }
    engine::Collider2D* DetectCollider() override { return detectCollider.get(); }
    void EnterContainer(Guest* guest) override;
};

}  // namespace Quillo::Minigame::ToiletPicking
