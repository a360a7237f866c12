/*
 * Runs a bomb's one-way life from waiting through countdown to blast. PlayBomb starts a single
 * coroutine, which changes the label, swaps the scene objects and sets the flag that HasBlasted
 * reports.
 */
#include "minigames/challenge/redlight/TrapBomb.h"

#include <cmath>
#include <string>

#include "core/game/Yielders.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/redlight/GreenRedLightManager.h"

namespace Challenge::RedLight {

void TrapBomb::PlayBomb() {
    // Later calls do nothing, so two countdowns never lower currentValue together.
    if (started_) return;
    started_ = true;
    StartCoroutine(CountDown());
}

engine::Routine TrapBomb::CountDown() {
    co_await Pelican::Yielders::Get(timeDelay);
    while (currentValue > 0.0f) {
        co_await engine::NextFrame{};
        currentValue = std::max(0.0f, currentValue - engine().time().deltaTime);
        // Rounds to the nearest whole number, so from 3.0 the label drops to 2 around 2.5 and
        // already reads 0 during the last half second.
        if (txtBomb) txtBomb->text = std::to_string(static_cast<int>(std::nearbyint(currentValue)));
    }
    blasted_ = true;
    if (fxBomb) fxBomb->SetActive(true);
    if (objBomb) objBomb->SetActive(false);
    if (objDead) objDead->SetActive(true);
    if (GreenRedLightManager* m = GreenRedLightManager::Ins)
        if (m->soundAll) m->soundAll->PlayFxSound(3);
    co_await Pelican::Yielders::Get(0.25f);
    if (objDead) objDead->SetActive(false);
}

}  // namespace Challenge::RedLight
