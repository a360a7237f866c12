#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/Skin.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "shop/fashion/FashionTypes.h"

namespace engine {
class Image;
class Skeleton;
class SkeletonGraphic;
}  // namespace engine

namespace Pelican::Shop {

// The wardrobe's pet: a skeleton that shows exactly one pet kind at a time, in the skin of its equipped
// item. A kind's skins are the skeleton's skins named "<kind>/...", in the skeleton's order; an item id is
// the index into that list.
class Pet : public engine::Component {
public:
    struct Item {
        Pet* pet = nullptr;
        int idActive = -1;
        TypeSkinPet type = TypeSkinPet::cat;
        std::vector<std::string> items;
        std::vector<std::string> slots;
        int Max() const { return static_cast<int>(items.size()) - 1; }
        void ChangeSkin();
    };

    std::vector<Item> skins;
    std::vector<std::string> animations;
    engine::SkeletonGraphic* skeletonGraphic = nullptr;
    engine::Skin mainSkin;
    // The placeholder drawing of the shown skin: the picture of its attachment.
    engine::Image* preview = nullptr;
    std::map<std::string, engine::SpriteRef> regionSprites;

    void Awake() override;
    void OnEnable() override;
    void InitDatas();
    void LoadSkinEquipped();
    void LoadAllSkinsEquip();
    void Equip(TypeSkinPet kind, int id);
    engine::Skeleton* GetSkeleton() const;
    void UpdateSkin(Item& item);
    void UpdatePetSkin(Item& item);
    void UpdateCombinedSkin();
    // The kind shown and its skin id; -1 when none is shown.
    int ShownId(TypeSkinPet kind) const;
};

}  // namespace Pelican::Shop
