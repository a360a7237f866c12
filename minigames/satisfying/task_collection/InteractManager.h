#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Camera;
class Collider2D;
class Transform;
}  // namespace engine

namespace Quillo::Moravind {

class InteractReceiver;
class InteractSender;

// Turns the pointer over the play area into pick-up, drag and drop: the topmost sender under a press is
// held, a drop is offered to every receiver under the pointer above the first blocking collider.
class InteractManager : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IDragHandler {
public:
    static constexpr int kMaxHits = 10;
    static InteractManager* Instance() { return instance_; }

    // The order of objects in the hierarchy: sibling index + 1 per level, topmost ancestor first.
    struct HierachyPriority {
        std::vector<int> priority;
        int CompareTo(const HierachyPriority& other) const;
    };

    engine::Ref<engine::Camera> mainCam;
    engine::Transform* senderHolder = nullptr;
    InteractSender* currentSender() const { return currentSender_.get(); }

    static HierachyPriority GetPriorityValue(const engine::Transform* transform);
    // Sorts colliders so that the one drawn on top (later in the hierarchy) comes first.
    static void SortByHierarchy(std::vector<engine::Collider2D*>& hits);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Offers the held sender (or none) to the receivers under the pointer.
    void CheckInteract(engine::Vector2 screenPosition);
    void RemoveSender();

    void Awake() override { instance_ = this; }
    void Start() override;
    void OnDestroy() override;

private:
    engine::Vector3 WorldPoint(engine::Vector2 screen) const;
    std::vector<engine::Collider2D*> HitsAt(engine::Vector3 world) const;
    InteractSender* SenderOf(engine::Collider2D* c);
    InteractReceiver* ReceiverOf(engine::Collider2D* c);

    static inline InteractManager* instance_ = nullptr;
    engine::Ref<InteractSender> currentSender_;
    engine::Event<>::Token deselectToken_ = 0;
    std::map<engine::Collider2D*, engine::Ref<InteractSender>> senderDict_;
    std::map<engine::Collider2D*, engine::Ref<InteractReceiver>> receiverDict_;
};

}  // namespace Quillo::Moravind
