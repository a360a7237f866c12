#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "shop/fashion/FashionTypes.h"

namespace engine {
class Skeleton;
}

namespace Pelican {

class CharacterManager;

// Puts the dress-up character's look together from the named skins of its skeleton: one list of skins per
// wardrobe slot ("top/..." names belong to the top slot), the worn item of each and the tint of the hair
// and body slots, combined in a fixed drawing order.
class CharacterSkinChanger : public engine::Component {
public:
    struct Item {
        int idActive = -1;
        TypeSkinFashion type = TypeSkinFashion::top;
        std::vector<std::string> items;
        engine::Color color = engine::Color::white();
        int Max() const { return static_cast<int>(items.size()) - 1; }
        int IdActive() const { return idActive; }
    };
    using Items = std::map<TypeSkinFashion, std::shared_ptr<Item>>;

    // The skeleton slots that a slot's colour tints.
    static const std::map<TypeSkinFashion, std::vector<std::string>>& SlotMapping();
    // The skin item drawn when the skin slot has no valid item.
    static constexpr int kFallbackSkinTone = 5;

    CharacterManager* characterManager = nullptr;
    std::vector<TypeSkinFashion> newRenderOrder = {TypeSkinFashion::accessories_body,
                                                   TypeSkinFashion::accessories_face,
                                                   TypeSkinFashion::bottom,
                                                   TypeSkinFashion::eye,
                                                   TypeSkinFashion::eyebrow,
                                                   TypeSkinFashion::hair_back,
                                                   TypeSkinFashion::hair_front,
                                                   TypeSkinFashion::hat,
                                                   TypeSkinFashion::mouth,
                                                   TypeSkinFashion::shoes,
                                                   TypeSkinFashion::skin,
                                                   TypeSkinFashion::socks,
                                                   TypeSkinFashion::top,
                                                   TypeSkinFashion::fullbody,
                                                   TypeSkinFashion::coat,
                                                   TypeSkinFashion::earring,
                                                   TypeSkinFashion::necklace,
                                                   TypeSkinFashion::wings};

    engine::Skeleton* Skeleton() const;
    Gender GetGender() const;
    const Items& skins() const { return skins_; }
    Item* FindItem(TypeSkinFashion slot) const;

    void Init();
    void UpdateSkin();
    void UpdateColor();
    void LoadEquipSkin();
    void LoadSkinColor();
    void LoadDefaultSkin(Gender gender);
    // A whole outfit, not saved; slots the outfit lacks take their default item.
    void EquipSkin(const std::map<TypeSkinFashion, int>* equippedSkins,
                   const std::map<TypeSkinFashion, engine::Color>* skinColors, bool isFemale);
    void ChangeSkin(TypeSkinFashion slot, int id);
    void SetSkinColor(TypeSkinFashion slot, const engine::Color& color);
    void SetHairColor(const std::pair<engine::Color, engine::Color>& hair);
    void SetColorSkinDefault();
    void RandomSkin();
    void RandomHairColor(bool isSaveRandom);
    bool IsEquipedSkin(TypeSkinFashion slot, int id) const;
    void SetEquipCurrentOutfit();
    // Shares the other changer's slot records (not copies) and rebuilds.
    void ReplicateCharacterSkin(const CharacterSkinChanger& target);
    std::map<TypeSkinFashion, int> GetReplicateSkins() const;

private:
    void InitSkin();
    void ChangeSkinUnchecked(TypeSkinFashion slot, int id);
    Items skins_;
};

}  // namespace Pelican
