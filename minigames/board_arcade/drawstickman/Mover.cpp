/*
 * Animates level objects on a timer. Mover loops a coroutine that slides the object from pointA to
 * pointB and then rests, while AutoActiveTrueFalse flips another object's active state from
 * Update. Both play their sound only when the player data exists and has sound on.
 */
#include "minigames/board_arcade/drawstickman/Mover.h"

#include <algorithm>

#include "core/data/PlayerDataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace DrawStickMan::SamoLD {

namespace {

bool SoundOn() {
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    return data && data->GetSoundSetting();
}

}  // namespace

void Mover::Start() {
    StartCoroutine(RepeatMove());
}

engine::Routine Mover::RepeatMove() {
    while (true) {
        co_await MoveFromAToB();
        co_await engine::WaitSeconds(kRest);
    }
}

engine::Routine Mover::MoveFromAToB() {
    // With a point missing the trip ends at once, and RepeatMove tries again after the rest.
    if (!pointA || !pointB) co_return;
    if (movingSound && SoundOn()) movingSound->Play();
    // Both ends are read once per trip, so moving a point takes effect on the next one.
    engine::Vector3 a = pointA->transform()->position();
    engine::Vector3 b = pointB->transform()->position();
    float elapsed = 0.0f;
    while (elapsed < moveDuration) {
        float t = std::clamp(elapsed / moveDuration, 0.0f, 1.0f);
        transform()->setPosition(a + (b - a) * t);
        co_await engine::NextFrame();
        elapsed += engine().time().deltaTime;
    }
    // The last frame rarely lands exactly on the duration, so the end is set outright. A duration
    // of 0 or less skips the loop and jumps here.
    transform()->setPosition(b);
}

void AutoActiveTrueFalse::Update() {
    timer += engine().time().deltaTime;
    // The timer keeps running without a target, so one assigned late may be switched at once.
    if (timer < interval || !GO) return;
    GO->SetActive(!GO->activeSelf());
    if (GO->activeInHierarchy() && soundEffect && SoundOn()) soundEffect->Play();
    timer = 0.0f;
}

}  // namespace DrawStickMan::SamoLD
