#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Collider2D;
}

namespace Quillo::Minigame::LobbyDecoration {

// Something in the decoration room that reacts to a tap; among overlapping ones the highest
// `priorityOrder` is tapped.
class InteractableObject : public engine::Component {
public:
    int priorityOrder = 0;
    engine::Ref<engine::Collider2D> detectCollider;
    bool isSound = false;
    engine::AudioClipRef interactSound;

    virtual void OnClick() = 0;
    virtual void OnRelease() = 0;

    engine::Collider2D* DetectCollider() const { return detectCollider.get(); }
    int PriorityOrder() const { return priorityOrder; }
    void SetPriorityOrder(int order) { priorityOrder = order; }
};

}  // namespace Quillo::Minigame::LobbyDecoration
