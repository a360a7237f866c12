#include "minigames/pets_music/animal_voice/StartGameCD.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Minigame::AnimalVoice {

void StartGameCD::StartCountdown() {
    startCD = true;
    currentTime = countdownTime;
    if (textCountdown) textCountdown->setText(std::to_string(static_cast<int>(std::ceil(currentTime))));
}

void StartGameCD::Update() {
    if (!startCD) return;
    // The running count is kept apart from the set length, so a second start counts the full time again.
    currentTime -= engine().time().deltaTime;
    if (currentTime <= 0.0f) {
        startCD = false;
        gameObject()->SetActive(false);
        return;
    }
    if (textCountdown) textCountdown->setText(std::to_string(static_cast<int>(std::ceil(currentTime))));
}

}  // namespace Minigame::AnimalVoice
