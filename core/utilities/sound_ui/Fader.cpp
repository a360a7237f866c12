/*
 * Moves a canvas group's alpha to 1 or 0 over several frames, with one routine at a time. Input
 * flags change only when a fade has run to its end.
 */
#include "core/utilities/sound_ui/Fader.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace Tembrel::UI {

void Fader::Awake() {
    if (!m_canvasGroup) m_canvasGroup = GetComponent<engine::CanvasGroup>();
}

void Fader::FadeIn() {
    StopCoroutine(fading_);
    fading_ = StartCoroutine(FadeRoutine(1.0f));
}

void Fader::FadeOut() {
    StopCoroutine(fading_);
    fading_ = StartCoroutine(FadeRoutine(0.0f));
}

engine::Routine Fader::FadeRoutine(float target) {
    if (!m_canvasGroup) co_return;
    // Starts from the current alpha, so a fade that replaces another goes on without a jump.
    float a0 = m_canvasGroup->alpha();
    float time = 0.0f;
    while (time < duration) {
        time += engine().time().deltaTime;
        if (m_canvasGroup)
            m_canvasGroup->setAlpha(a0 + (target - a0) *
                                             engine::Mathf::Clamp01(duration > 0 ? time / duration : 1));
        co_await engine::EndOfFrame();
    }
    if (!m_canvasGroup) co_return;
    // With a zero or negative duration the loop never runs, so the target is set here.
    if (duration <= 0.0f) m_canvasGroup->setAlpha(target);
    bool shown = target > 0.5f;
    m_canvasGroup->interactable = shown;
    m_canvasGroup->blocksRaycasts = shown;
}

}  // namespace Tembrel::UI
