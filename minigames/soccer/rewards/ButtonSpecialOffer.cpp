/*
 * Adds the click sound to the button on waking; without a button nothing is bound.
 */
#include "minigames/soccer/rewards/ButtonSpecialOffer.h"

#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"

namespace Pelican::VintorSoccer {

void ButtonSpecialOffer::Awake() {
    if (engine::Button* b = btnClick.get())
        b->onClick.AddListener([] { Pelican::SoundManager::PlayClick(); });
}

}  // namespace Pelican::VintorSoccer
