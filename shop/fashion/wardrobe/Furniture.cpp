/*
 * Puts furniture sprites on the room's images and plays a timed effect on a change.
 * LoadAllFurnitures passes the saved items through SetFurniture with the effect turned off.
 * SetFurniture starts one timer per kind and keeps its handle in activeCoroutines, where the next
 * change finds it to stop it; a timer that runs to its end removes its own entry.
 */
#include "shop/fashion/wardrobe/Furniture.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

void Furniture::SetFurniture(TypeFurniture kind, const engine::SpriteRef& sprite, bool spawnVfx) {
    auto it = furnitures.find(kind);
    if (it == furnitures.end()) {
        engine::Log::Error("Failed to set furniture: the value of " + std::string(ToString(kind)) +
                           " has not been assigned to furnitures");
        return;
    }
    engine::Image* image = it->second;
    // Setting the sprite already shown ends here, so the effect does not replay.
    if (!image || image->sprite() == sprite) return;
    image->setSprite(sprite);
    if (!spawnVfx || !sprite) return;
    engine::SceneObject* effect = GetVfx(kind);
    if (!effect) return;
    // The old timer must stop first, or it would cut the new effect short: with a delay of 2 and
    // changes at 0 s and 1.5 s, it would hide the effect at 2 s instead of 3.5 s.
    if (auto running = activeCoroutines.find(kind); running != activeCoroutines.end()) {
        StopCoroutine(running->second);
        activeCoroutines.erase(running);
    }
    // Switching off and on again restarts an effect that is still showing.
    effect->SetActive(false);
    effect->SetActive(true);
    if (vfxDestroyDelay > 0)
        activeCoroutines[kind] = StartCoroutine(DisableVfxAfterDelay(effect, vfxDestroyDelay, kind));
}

engine::SceneObject* Furniture::GetVfx(TypeFurniture kind) const {
    for (const FurnitureVfxMapping& mapping : furnitureVfxsList)
        if (mapping.typeFurniture == kind) return mapping.vfx;
    return nullptr;
}

engine::Routine Furniture::DisableVfxAfterDelay(engine::SceneObject* effect, float delay,
                                                TypeFurniture kind) {
    // The effect may be destroyed during the wait, so it is held through a Ref and tested
    // afterwards.
    engine::Ref<engine::SceneObject> target(effect);
    co_await engine::WaitSeconds(delay);
    if (target) target->SetActive(false);
    activeCoroutines.erase(kind);
}

void Furniture::LoadAllFurnitures() {
    PlayerDataManagerFashion* data = WardrobeHelpers::Data();
    if (!data) return;
    for (TypeFurniture kind : AllFurnitureKinds()) {
        int id = data->GetDataEquip(ToString(kind));
        // A negative id or a missing catalogue gives no sprite, which clears the image.
        SetFurniture(kind, id < 0 || !dataShops ? nullptr : dataShops->GetIcon(kind, id), false);
    }
}

}  // namespace Pelican::Shop
