#pragma once

#include <map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "shop/fashion/wardrobe/DataShops.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace Pelican::Shop {

// The room behind the fashion character: one image per furniture kind showing the equipped item, and a
// short effect when a kind changes (one timer per kind; a change within the delay restarts it).
class Furniture : public engine::Component {
public:
    struct FurnitureVfxMapping {
        TypeFurniture typeFurniture = TypeFurniture::bed;
        engine::SceneObject* vfx = nullptr;
    };

    DataShopsRef dataShops;
    std::map<TypeFurniture, engine::Image*> furnitures;
    std::vector<FurnitureVfxMapping> furnitureVfxsList;
    float vfxDestroyDelay = 2.0f;
    std::map<TypeFurniture, engine::RoutineHandle> activeCoroutines;

    void SetFurniture(TypeFurniture kind, const engine::SpriteRef& sprite, bool spawnVfx);
    engine::SceneObject* GetVfx(TypeFurniture kind) const;
    // Shows the saved equipped item of every kind, without effects.
    void LoadAllFurnitures();

private:
    engine::Routine DisableVfxAfterDelay(engine::SceneObject* effect, float delay, TypeFurniture kind);
};

}  // namespace Pelican::Shop
