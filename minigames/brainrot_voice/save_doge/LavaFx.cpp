/*
 * Keeps bubbles coming for as long as its routine runs. Start launches SpawnLoop, which waits a
 * random time and then calls SpawnBubble. The position comes from the virtual NextX, so a subclass
 * can change the spread and keep the rest.
 */
#include "minigames/brainrot_voice/save_doge/LavaFx.h"

#include "core/game/Yielders.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"

namespace TobiRK::SaveDoge {

void LavaFx::Start() {
    if (lavaFx.empty()) {
        engine::Log::Warning("LavaFx: no bubble template; no bubbles rise.");
        return;
    }
    StartCoroutine(SpawnLoop());
}

float LavaFx::NextX() {
    return engine().random().Range(-x, x);
}

engine::Routine LavaFx::SpawnLoop() {
    while (true) {
        co_await Pelican::Yielders::Get(engine().random().Range(timeMinSpawn, timeMaxSpawn));
        SpawnBubble();
    }
}

void LavaFx::SpawnBubble() {
    engine::Random& random = engine().random();
    // Needs a non-empty lavaFx; Start checks that before it launches the loop.
    const std::string& name = lavaFx[static_cast<size_t>(random.Range(0, static_cast<int>(lavaFx.size())))];
    engine::SceneObject* bubble = engine().Instantiate(name, transform());
    if (!bubble) return;
    float scale = random.Range(1.0f, 1.2f);
    engine::Transform* t = bubble->transform();
    t->setLocalScale({scale, scale, 1});
    t->setLocalEulerAngles({0, 0, random.Range(0.0f, 360.0f)});
    t->setLocalPosition({NextX(), y1, 0});
    // The callbacks run seconds later, when the bubble may already be gone, so they hold a Ref and
    // test it first.
    engine::Ref<engine::SceneObject> ref(bubble);
    engine::Tweens::DOLocalMoveY(t, y2, timeMove).SetEase(engine::Ease::Linear).OnComplete([ref] {
        if (!ref) return;
        auto* sprite = ref->GetComponentInChildren<engine::SpriteRenderer>();
        // With no sprite there is nothing to fade, so the bubble goes at once.
        if (!sprite) {
            ref->engine().Destroy(ref.get());
            return;
        }
        engine::Tweens::DOFade(sprite, 0.0f, kFadeSeconds).OnComplete([ref] {
            if (ref) ref->engine().Destroy(ref.get());
        });
    });
}

}  // namespace TobiRK::SaveDoge
