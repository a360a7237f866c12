/*
 * Turns the music's sample position into a pulse count and raises a shared event when the whole
 * number changes. PopWithBeat objects listen to that event while enabled: each pulse enlarges
 * them, and Update eases them back.
 */
#include "minigames/tap_timing/beat_jumping/BeatManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"
#include "minigames/tap_timing/core/EventManager.h"

bool Intervals::CheckForNewInterval(float interval) {
    const int n = static_cast<int>(std::floor(interval));
    // Compares for a difference, not for growth, so the pulses go on when looping music jumps back
    // to its start.
    if (n == _lastInterval) return false;
    _lastInterval = n;
    MiniGame::HorseRacing::EventManager::CallOnPopWithBeat();
    return true;
}

namespace MiniGame::HorseRacing {

void BeatManager::Update() {
    if (!audioSource || !audioSource->clip || _bpm <= 0.0f || interval._steps <= 0.0f) return;
    const int frequency = audioSource->clip->frequency();
    if (frequency <= 0) return;
    const float length = interval.GetIntervalLength(_bpm);
    // At 0.5 seconds a pulse and 44100 samples a second, sample 50000 gives 50000 / 22050 = 2.27,
    // so pulse 2.
    interval.CheckForNewInterval(static_cast<float>(audioSource->timeSamples()) /
                                 (length * static_cast<float>(frequency)));
}

void PopWithBeat::OnEnable() {
    // Measured once, since enabling again in mid-pop would take the enlarged scale as the resting
    // size.
    if (!sized_) {
        startSize = transform()->localScale();
        sized_ = true;
    }
    engine::Ref<PopWithBeat> self = this;
    token_ = EventManager::OnPopWithBeat().Add([self] {
        if (self) self->Pop();
    });
}

void PopWithBeat::OnDisable() {
    EventManager::OnPopWithBeat().Remove(token_);
    token_ = 0;
}

void PopWithBeat::Pop() {
    transform()->setLocalScale(startSize * popSize);
}

void PopWithBeat::Update() {
    // Capped at 1 so that a long frame lands on startSize and does not overshoot it.
    const float k = std::clamp(engine().time().deltaTime * returnSpeed, 0.0f, 1.0f);
    engine::Vector3 s = transform()->localScale();
    transform()->setLocalScale(s + (startSize - s) * k);
}

}  // namespace MiniGame::HorseRacing
