#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace Pelican::VintorSoccer {

// The no-ads button: it hides itself whenever it is switched on; its button plays the click sound.
class ButtonNoAds : public engine::Component {
public:
    engine::Ref<engine::Button> btnNoAds;

    void Awake() override;
    void OnEnable() override;
};

}  // namespace Pelican::VintorSoccer
