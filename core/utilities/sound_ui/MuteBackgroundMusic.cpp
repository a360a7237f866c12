/*
 * Ties a music fade to the life of this component. Awake looks the player up by object name, while
 * OnDestroy uses the registered instance, which is null once the player is gone.
 */
#include "core/utilities/sound_ui/MuteBackgroundMusic.h"

#include "core/utilities/sound_ui/BackgroundMusic.h"
#include "core/utilities/sound_ui/SoundSettings.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Tembrel::UI {

void MuteBackgroundMusic::Awake() {
    engine::SceneObject* obj = engine().Find(SoundSettings::kMusicObject);
    if (auto* music = obj ? obj->GetComponent<BackgroundMusic>() : nullptr) music->FadeOut();
}

void MuteBackgroundMusic::OnDestroy() {
    if (BackgroundMusic* music = BackgroundMusic::Instance()) music->FadeIn();
}

}  // namespace Tembrel::UI
