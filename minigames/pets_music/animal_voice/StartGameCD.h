#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

namespace Minigame::AnimalVoice {

// A countdown label: once started it shows the whole seconds left and hides its object when they run out.
class StartGameCD : public engine::Component {
public:
    engine::Ref<engine::Text> textCountdown;
    float countdownTime = 5.0f;
    bool startCD = false;
    float currentTime = 0.0f;

    void StartCountdown();
    void Update() override;
};

}  // namespace Minigame::AnimalVoice
