/*
 * Adds a click sound to the button and switches its own object off on every enable, so switching
 * it on is undone at once.
 */
#include "minigames/soccer/rewards/ButtonNoAds.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Pelican::VintorSoccer {

void ButtonNoAds::Awake() {
    if (engine::Button* b = btnNoAds.get())
        b->onClick.AddListener([] { Pelican::SoundManager::PlayClick(); });
}

void ButtonNoAds::OnEnable() {
    gameObject()->SetActive(false);
}

}  // namespace Pelican::VintorSoccer
