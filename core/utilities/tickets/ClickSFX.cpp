/*
 * Adds a click sound to a button. The listener captures nothing and looks up the sound manager on
 * each click, skipping a missing one.
 */
#include "core/utilities/tickets/ClickSFX.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Minigame::KirPA {

void ClickSFX::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([] {
            if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
        });
}

}  // namespace Minigame::KirPA
