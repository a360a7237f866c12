/*
 * Runs a star's flight as one coroutine: a real-time wait, then a dip, a flight and a fade that
 * advance by the frame's delta time and take about 1.25 s together. The star goes back to its pool
 * after the fade, and then the sound plays and the score goes up. Fly only starts the coroutine
 * and returns at once.
 */
#include "minigames/board_arcade/onet/ConnectStar.h"

#include "core/kits/valdek/SimplePool.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "minigames/board_arcade/onet/AudioManager.h"
#include "minigames/board_arcade/onet/OnetGame.h"

namespace Onet {

void ConnectStar::Fly(float delayRealtime, engine::Vector3 target, OnetGame* game) {
    StartCoroutine(Flight(delayRealtime, target, game));
}

engine::Routine ConnectStar::Flight(float delayRealtime, engine::Vector3 target, engine::Ref<OnetGame> game) {
    if (delayRealtime > 0.0f) {
        engine::WaitRealtime wait(delayRealtime);
        co_await wait;
    }
    engine::Transform* t = transform();
    engine::Vector3 from = t->position();
    engine::Vector3 dipped = from + engine::Vector3{0, -0.2f, 0};
    for (float e = 0.0f; e < kDipSeconds; e += engine().time().deltaTime) {
        t->setPosition(from + (dipped - from) * engine::EaseValue(engine::Ease::OutQuad, e / kDipSeconds));
        co_await engine::NextFrame();
    }
    // Only x and y come from the target, so the star keeps its own depth.
    engine::Vector3 to{target.x, target.y, dipped.z};
    for (float e = 0.0f; e < kFlySeconds; e += engine().time().deltaTime) {
        t->setPosition(dipped + (to - dipped) * engine::EaseValue(engine::Ease::InOutQuad, e / kFlySeconds));
        co_await engine::NextFrame();
    }
    // The loop ends before its ratio is applied at 1, so the exact end point is set here.
    t->setPosition(to);
    engine::SpriteRenderer* sr = GetComponent<engine::SpriteRenderer>();
    for (float e = 0.0f; e < kFadeSeconds; e += engine().time().deltaTime) {
        if (sr) sr->color.a = 1.0f - engine::EaseValue(engine::Ease::InQuad, e / kFadeSeconds);
        co_await engine::NextFrame();
    }
    // From here on the coroutine uses only the audio singleton and the game reference, which is
    // checked because the game may have gone during the flight.
    MiniGame::ValdekJO::SimplePool::Despawn(this);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayGetStarSound();
    if (OnetGame* gm = game.get()) gm->AddScore();
}

}  // namespace Onet
