#pragma once

#include <map>
#include <vector>

#include "engine/physics2d/RaycastHit2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class Collider2D;
class PointerEventData;
}  // namespace engine
namespace Quillo {
class InputHandler;
}

namespace Quillo::Minigame::LobbyDecoration {

class InteractableObject;

// Taps in the decoration room: a press on the room's input relay becomes a 2D hit test at the world
// point under the finger, and the registered object with the highest priority among the first
// `numberOfRayHit` hits is tapped.
class InteractManager : public engine::Component {
public:
    static InteractManager* Instance();

    engine::Ref<Quillo::InputHandler> inputHandler;
    int numberOfRayHit = 10;
    int whatIsInteractable = ~0;
    std::vector<engine::Ref<InteractableObject>> arrInteractableObjects;
    engine::Ref<engine::Camera> camera;

    void Awake() override;
    void OnDestroy() override;
    // Subscribes to the relay and registers the room's objects; run once at hub set-up.
    void Init();
    bool IsInit() const { return isInit_; }
    void Initialize();
    void AddObject(engine::Collider2D* key, InteractableObject* value);
    bool TryGetObject(engine::Collider2D* key, InteractableObject*& out) const;
    void OnClickPointer(const engine::PointerEventData& eventData);
    // The same hit test at a screen point.
    void ClickAtScreen(engine::Vector2 screenPoint);

private:
    std::map<const engine::Collider2D*, engine::Ref<InteractableObject>> dictInteractableObject;
    std::vector<engine::RaycastHit2D> arrHits;
    bool isInit_ = false;
};

}  // namespace Quillo::Minigame::LobbyDecoration
