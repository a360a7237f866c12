/*
 * Keeps one music player across scenes and fades its volume. Awake picks the surviving instance
 * and sets both the music and the listener volume from the stored settings; FadeIn and FadeOut
 * then go through StartFade, which runs a single routine at a time.
 */
#include "core/utilities/sound_ui/BackgroundMusic.h"

#include "core/utilities/sound_ui/SoundSettings.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Tembrel::UI {

void BackgroundMusic::Awake() {
    if (instance_ && instance_.get() != this) {
        if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
        engine().Destroy(gameObject());
        // Returns before instance_ is touched, so the first player stays registered; OnDestroy
        // makes the same check.
        return;
    }
    if (!gameObject()->parentObject()) engine().DontDestroyOnLoad(gameObject());
    instance_ = this;
    m_audioSource = GetComponent<engine::AudioSource>();
    auto& prefs = engine().prefs();
    if (m_audioSource) {
        m_audioSource->ignoreListenerVolume = true;
        m_audioSource->volume = static_cast<float>(prefs.GetInt(SoundSettings::kMusicOn, 0));
    }
    engine::AudioListener::setVolume(static_cast<float>(prefs.GetInt(SoundSettings::kSoundOn, 0)));
}

void BackgroundMusic::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void BackgroundMusic::FadeIn() {
    StartFade(Fade::In);
}
void BackgroundMusic::FadeOut() {
    StartFade(Fade::Out);
}

void BackgroundMusic::StartFade(Fade fade) {
    if (engine().prefs().GetInt(SoundSettings::kMusicOn, 0) != 1 || !m_audioSource) return;
    // Stops the running fade first, or two routines would write the volume in turn.
    StopCoroutine(fading_);
    fading_ = StartCoroutine(FadeRoutine(fade, 1.0f));
}

engine::Routine BackgroundMusic::FadeRoutine(Fade fade, float seconds) {
    float start = fade == Fade::In ? 0.0f : 1.0f;
    float end = fade == Fade::In ? 1.0f : 0.0f;
    float i = 0.0f;
    float step = 1.0f / seconds;
    // i passes 1 before the loop ends and the clamp holds the volume at its end value: fading out
    // with a deltaTime of 0.25 gives 0.75, 0.5, 0.25, 0, 0.
    while (i <= 1.0f) {
        i += step * engine().time().deltaTime;
        if (m_audioSource) m_audioSource->volume = start + engine::Mathf::Clamp01(i) * (end - start);
        co_await engine::WaitSeconds(step * engine().time().deltaTime);
    }
}

}  // namespace Tembrel::UI
