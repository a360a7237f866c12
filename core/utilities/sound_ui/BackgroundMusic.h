#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}

namespace Tembrel::UI {

// The persistent background-music player: the first one lives for the whole run and a later copy
// removes itself. Its source ignores the listener volume, so the sound switch leaves the music alone.
class BackgroundMusic : public engine::Component {
public:
    enum class Fade { In = 0, Out = 1 };

    static BackgroundMusic* Instance() { return instance_.get(); }

    engine::Ref<engine::AudioSource> m_audioSource;

    void Awake() override;
    void OnDestroy() override;
    // One-second fades of the music volume; nothing unless "music_on" is 1.
    void FadeIn();
    void FadeOut();

private:
    engine::Routine FadeRoutine(Fade fade, float seconds);
    void StartFade(Fade fade);
    engine::RoutineHandle fading_;
    static inline engine::Ref<BackgroundMusic> instance_;
};

}  // namespace Tembrel::UI
