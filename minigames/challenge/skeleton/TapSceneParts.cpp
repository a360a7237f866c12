/*
 * Builds the burst effect and turn counter that tap scenes place under their own objects, and
 * supplies a hit test, a delayed call and a leave event. The functions are static and keep no
 * state, so a scene may use them in any order. The builders return a component whose object
 * already hangs under the given parent.
 */
#include "minigames/challenge/skeleton/TapSceneParts.h"

#include "core/game/Yielders.h"
#include "core/kits/MissionCount.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/analytics/SDKManager.h"

namespace Challenge {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

engine::ParticleSystem* TapSceneParts::Burst(SceneObject* parent, const std::string& name, Color color) {
    SceneObject* obj = parent->CreateChild(name);
    auto* ps = obj->AddComponent<engine::ParticleSystem>();
    ps->looping = false;
    ps->playOnAwake = false;
    ps->duration = 0.3f;
    ps->startLifetime = 0.4f;
    ps->startSpeed = 3.0f;
    ps->startSize = 0.25f;
    ps->startColor = color;
    // With the steady rate at zero, particles come only from the burst entry below.
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts.push_back({0.0f, 14, 1, 0.01f});
    return ps;
}

MissionCount* TapSceneParts::Counter(SceneObject* canvas, int numMin, int numMax) {
    SceneObject* box =
        UiFactory::AddPanel(canvas, "MissionCount", UiPlacement::At({0.5f, 1.0f}, {0, -460}, {360, 110}));
    // The background is no raycast target, so taps on the counter's panel are not caught by it.
    UiFactory::AddImage(box, "Background", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 0.75f))
        ->raycastTarget = false;
    auto* count = box->AddComponent<MissionCount>();
    count->numMin = numMin;
    count->numMax = numMax;
    count->txtNumNowNormal = UiFactory::AddLabel(box, "TxtNumNowNormal", UiPlacement::Stretch(), "0", 64);
    count->txtNumNowMission = UiFactory::AddLabel(box, "TxtNumNowMission",
                                                  UiPlacement::At({0.3f, 0.5f}, {0, 0}, {160, 100}), "0", 64);
    count->txtMission =
        UiFactory::AddLabel(box, "TxtMission", UiPlacement::At({0.7f, 0.5f}, {0, 0}, {180, 100}), "", 64);
    // Both count labels exist from the start, but only the normal one is visible until something
    // activates the other.
    count->txtNumNowMission->gameObject()->SetActive(false);
    return count;
}

bool TapSceneParts::IsHit(engine::Vector3 sweeping, engine::Vector3 target, float tolerance) {
    float dx = sweeping.x - target.x;
    float dy = sweeping.y - target.y;
    // Comparing squares avoids a square root: offsets of 3 and 4 give 25, which still hits at
    // tolerance 5. z is ignored.
    return dx * dx + dy * dy <= tolerance * tolerance;
}

engine::Routine TapSceneParts::After(float seconds, std::function<void()> then) {
    // The callback is taken by value, so the coroutine holds its own copy across the wait. It must
    // not be empty, since calling an empty std::function throws.
    co_await Pelican::Yielders::Get(seconds);
    then();
}

void TapSceneParts::LogLeaveFreePlay() {
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(1);
}

}  // namespace Challenge
