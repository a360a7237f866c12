/*
 * Answers spawn calls for one row of lights. While enabled it listens to the spawn event, and a
 * matching call starts a coroutine that lights the slots in turn and then raises the mouse.
 */
#include "minigames/tap_timing/mouse_smash/MouseSlotMove.h"

#include "core/game/Yielders.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/tap_timing/mouse_smash/Mouse.h"

namespace MiniGame::HorseRacing {

void MouseSlotMove::OnEnable() {
    token_ = EventManager::OnSpawnMouse().Add(
        [this](int rowIndex, float interval) { SpawnMouse(rowIndex, interval); });
}

void MouseSlotMove::OnDisable() {
    // The token from OnEnable removes this row's own listener, whose lambda holds a bare this
    // pointer.
    EventManager::OnSpawnMouse().Remove(token_);
    token_ = 0;
}

void MouseSlotMove::SpawnMouse(int rowIndex, float interval) {
    // A row with index 2 answers calls with 0 or 2 and ignores 1 and 3.
    if (rowIndex != 0 && rowIndex != index) return;
    spawnInterval = interval;
    // A run already under way keeps going beside the new one.
    StartCoroutine(LightRoutine());
}

engine::Routine MouseSlotMove::LightRoutine() {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) slots[i]->sharedMaterial = shineMaterial;
        SoundManager::PlaySound(SoundEffect::MouseCountDownWhisle);
        if (i > 0 && slots[i - 1]) slots[i - 1]->sharedMaterial = normalMaterial;
        // Four slots at 0.5 seconds put the mouse 2 seconds after the call. The interval is read
        // anew at each step, so a later call also changes the pace of a run under way.
        co_await Pelican::Yielders::Get(spawnInterval);
    }
    if (!slots.empty() && slots.back()) slots.back()->sharedMaterial = normalMaterial;
    if (mouse) mouse->MouseOn();
}

}  // namespace MiniGame::HorseRacing
