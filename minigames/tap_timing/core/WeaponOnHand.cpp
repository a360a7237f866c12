/*
 * Holds the fruit pieces on a weapon, filling its spawn positions in list order. A spawn uses the
 * list's length as the next position, and clearing destroys the pieces and empties the list so
 * filling starts again from the first.
 */
#include "minigames/tap_timing/core/WeaponOnHand.h"

#include <string>

#include "core/kits/horse_racing/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace MiniGame::HorseRacing {

int WeaponOnHand::CurrentFruitAmount() const {
    int n = 0;
    for (const auto& fruit : fruitOnWeaponList)
        if (fruit) ++n;
    return n;
}

bool WeaponOnHand::SpawnFruitOnWeapon(MiniGame::ValdekJO::PoolType fruit) {
    // Empty references go first, so the length taken next counts only pieces that still exist.
    std::erase_if(fruitOnWeaponList, [](const engine::Ref<engine::SceneObject>& o) { return !o; });
    const size_t n = fruitOnWeaponList.size();
    if (n >= spawnPosition.size() || !spawnPosition[n]) return false;
    // Looks start at pool type 2, so type 4 takes fruitInHand[2]; types below 2 give a negative
    // index and are refused.
    const int look = static_cast<int>(fruit) - 2;
    if (look < 0 || look >= static_cast<int>(fruitInHand.size()) || !fruitInHand[static_cast<size_t>(look)]) {
        engine::Log::Error("WeaponOnHand: no look for fruit " + std::to_string(static_cast<int>(fruit)));
        return false;
    }
    SoundManager::PlaySound(SoundEffect::PierceFruit);
    engine::Transform* place = spawnPosition[n]->transform();
    engine::SceneObject* piece = engine().Instantiate(fruitInHand[static_cast<size_t>(look)], place);
    if (!piece) return false;
    piece->transform()->setLocalPosition({0, 0, 0});
    piece->transform()->setLocalRotation(engine::Quaternion::identity());
    fruitOnWeaponList.emplace_back(piece);
    return true;
}

void WeaponOnHand::ClearFruitList() {
    for (auto& fruit : fruitOnWeaponList)
        if (fruit) engine().Destroy(fruit.get());
    fruitOnWeaponList.clear();
}

}  // namespace MiniGame::HorseRacing
