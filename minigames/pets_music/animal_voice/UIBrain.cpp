/*
 * Keeps UIBrain::Instance on the first copy to wake. A later copy destroys its own object, and its
 * OnDestroy leaves the pointer alone because it never held it.
 */
#include "minigames/pets_music/animal_voice/UIBrain.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Minigame::AnimalVoice {

UIBrain* UIBrain::Instance = nullptr;

void UIBrain::Awake() {
    if (Instance && Instance != this) {
        engine::Log::Warning("A second animal voice UIBrain removes itself");
        engine().Destroy(gameObject());
        return;
    }
    Instance = this;
}

void UIBrain::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace Minigame::AnimalVoice
