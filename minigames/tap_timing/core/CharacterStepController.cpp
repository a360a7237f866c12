/*
 * Keeps a lane's rings ordered by z and, after a tap, slides those ahead of a given z.
 * EvaluateStep takes the first ring past that z as the nearest one ahead, which is true only once
 * Init has sorted the list.
 */
#include "minigames/tap_timing/core/CharacterStepController.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"

namespace MiniGame::HorseRacing {

void CharacterStepController::Init() {
    // Empty references go first, because the comparison below dereferences both of its rings.
    std::erase_if(steps, [](const engine::Ref<engine::SceneObject>& t) { return !t; });
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
}

void CharacterStepController::EvaluateStep(bool isNice, float zValue) {
    const int count = static_cast<int>(steps.size());
    int index = 1;
    for (int i = 0; i < count; ++i)
        if (steps[static_cast<size_t>(i)] &&
            steps[static_cast<size_t>(i)]->transform()->position().z > zValue) {
            index = i;
            break;
        }
    // With 30 rings and the first one ahead at index 12, rings 12 to 19 move; with ten rings or
    // fewer, none does.
    for (int i = index; i < count - 10; ++i) {
        if (!steps[static_cast<size_t>(i)]) continue;
        engine::Transform* step = steps[static_cast<size_t>(i)]->transform();
        float z = step->position().z + (isNice ? moveAmout : -moveAmout);
        engine::Tweens::DOMoveZ(step, z, moveDuration).SetEase(engine::Ease::OutQuad);
    }
}

}  // namespace MiniGame::HorseRacing
