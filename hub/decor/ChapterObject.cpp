/*
 * Switches a furniture object and its pieces on or off, either at once or with a sound and
 * animations.
 */
#include "hub/decor/ChapterObject.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "hub/decor/AppearableObject.h"

namespace Quillo::Minigame::LobbyDecoration {

void ChapterObject::ToggleObject(bool isOn) {
    for (auto& piece : arrObjects)
        if (piece) piece->gameObject()->SetActive(isOn);
    gameObject()->SetActive(isOn);
}

void ChapterObject::Unlock() {
    gameObject()->SetActive(true);
    if (auto* sound = Pelican::SoundManager::Instance())
        sound->PlayFxSound(Pelican::GameSound::Story_Object_Appear);
    for (auto& piece : arrObjects) {
        if (!piece) continue;
        // Activated before Appear, so that the tweens start on a visible piece.
        piece->gameObject()->SetActive(true);
        piece->Appear();
    }
}

}  // namespace Quillo::Minigame::LobbyDecoration
