#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class PointerEventData;
}
namespace Quillo {
class InputHandler;
}

namespace Quillo::Minigame::ToiletPicking {

class CollideHandler;
class DraggableObject;

// The board's drag and drop: a press picks the nearest draggable under the pointer, a drag pulls it toward
// the pointer (plus dragObjectOffset), a release lets it go. Its input object is the full-screen relay
// under the in-game buttons; switching it off switches the board's input off.
class InteractManager : public engine::Component {
public:
    engine::Ref<Quillo::InputHandler> inputHandler;
    engine::Ref<CollideHandler> collideHandler;
    engine::Vector3 dragObjectOffset{0, 0.35f, 0};
    bool isTouching = false;
    engine::Ref<DraggableObject> selectedObject;

    // Connects the pointer handlers, readies the collide handler (registrations follow) and turns the input
    // on.
    void Init();
    void ToggleInputHandler(bool isOn);
    bool IsInputOn() const;
    CollideHandler* GetCollideHandler() const { return collideHandler.get(); }

    void OnPointerDown(engine::PointerEventData& eventData);
    void OnDrag(engine::PointerEventData& eventData);
    void OnPointerUp(engine::PointerEventData& eventData);
    void OnDestroy() override;

private:
    void Disconnect();
    engine::Event<engine::PointerEventData&>::Token down_ = 0, drag_ = 0, up_ = 0;
};

}  // namespace Quillo::Minigame::ToiletPicking
