#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace Pelican::VintorSoccer {

// The special-offer button: it stays visible and its button plays the click sound; what it opens is
// bound by the scene.
class ButtonSpecialOffer : public engine::Component {
public:
    engine::Ref<engine::Button> btnClick;

    void Awake() override;
};

}  // namespace Pelican::VintorSoccer
