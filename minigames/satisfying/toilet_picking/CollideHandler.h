#pragma once

#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider2D;
}

namespace Quillo::Minigame::ToiletPicking {

class DraggableObject;
class Guest;
class IContainer;
class Toilet;

// The board's pointer queries: what lies under the pointer on a layer mask, written into one hit buffer,
// and the draggables and containers registered by their colliders. Each scan answers the candidate nearest
// the pointer (squared distance in x and y; on a tie the earlier hit).
class CollideHandler : public engine::Component {
public:
    // The scene's layers: what the pointer drags and drops on, and the broken toilets' tap areas.
    static constexpr int kInteractableLayer = 10;
    static constexpr int kBrokenLayer = 11;
    int numberOfRayHit = 10;
    int whatIsInteractable = 0;
    int whatIsBroken = 0;

    // A hit buffer of numberOfRayHit entries and empty maps: registrations follow it.
    void Init();
    // The pointer's screen point through the main camera, z set to 0.
    engine::Vector3 GetTouchPosInWorld() const;

    bool ScanDraggableObject(DraggableObject*& found) {
        return ScanDraggableObject(GetTouchPosInWorld(), found);
    }
    bool ScanContainer(IContainer*& found) { return ScanContainer(GetTouchPosInWorld(), found); }
    bool ScanGuest(Guest*& found) { return ScanGuest(GetTouchPosInWorld(), found); }
    bool ScanBrokenToilet(Toilet*& found) { return ScanBrokenToilet(GetTouchPosInWorld(), found); }
    bool ScanDraggableObject(engine::Vector3 world, DraggableObject*& found);
    bool ScanContainer(engine::Vector3 world, IContainer*& found);
    // Player guests are left out.
    bool ScanGuest(engine::Vector3 world, Guest*& found);
    // Any toilet under the point on the broken layer; the caller checks its status.
    bool ScanBrokenToilet(engine::Vector3 world, Toilet*& found);

    bool TryGetDragObject(const engine::Collider2D* collider, DraggableObject*& found) const;
    bool TryGetContainer(const engine::Collider2D* collider, IContainer*& found) const;
    // Added only when the collider is not there yet; removed only when it is.
    void AddDragObject(const engine::Collider2D* collider, DraggableObject* draggable);
    void RemoveDragObject(const engine::Collider2D* collider);
    void AddContainer(const engine::Collider2D* collider, IContainer* container);
    void RemoveContainer(const engine::Collider2D* collider);
    size_t HitBufferSize() const { return hits_.size(); }

private:
    // The hits at the point on the mask, in the buffer; answers how many.
    int HitsAt(engine::Vector3 world, int layerMask);
    struct Container {
        engine::Ref<engine::Component> owner;  // the container as a component, to know it still exists
        IContainer* container = nullptr;
    };
    std::map<const engine::Collider2D*, engine::Ref<DraggableObject>> dragObjects_;
    std::map<const engine::Collider2D*, Container> containers_;
    std::vector<engine::RaycastHit2D> hits_;
};

}  // namespace Quillo::Minigame::ToiletPicking
