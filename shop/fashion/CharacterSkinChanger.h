#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "shop/fashion/FashionTypes.h"

namespace engine {
class ParticleSystem;
class Skeleton;
}  // namespace engine

namespace Pelican {

class CharacterManager;

// Puts the dress-up character's look together from the named skins of its skeleton: one list of skins per
// wardrobe slot ("top/..." names belong to the top slot), the worn item of each and the tint of the hair
// and body slots, combined in a fixed drawing order.
class CharacterSkinChanger : public engine::Component {
public:
    // The skin names of one slot, shared by every character of the same skeleton (read-only).
    class Names {
    public:
        using List = std::vector<std::string>;
        using value_type = std::string;
        using const_iterator = List::const_iterator;
        using iterator = const_iterator;

        Names() = default;
        explicit Names(std::shared_ptr<const List> list) : list_(std::move(list)) {}
        size_t size() const { return list_ ? list_->size() : 0; }
        bool empty() const { return size() == 0; }
        const std::string& operator[](size_t i) const { return (*list_)[i]; }
        const_iterator begin() const { return list_ ? list_->begin() : Empty().begin(); }
        const_iterator end() const { return list_ ? list_->end() : Empty().end(); }
        bool operator==(const List& other) const {
            return size() == other.size() && std::equal(begin(), end(), other.begin());
        }

    private:
        static const List& Empty() {
            static const List empty;
            return empty;
        }
        std::shared_ptr<const List> list_;
    };

    struct Item {
        engine::Ref<CharacterSkinChanger> _skinChanger;  // the changer that made the record
        int idActive = -1;
        TypeSkinFashion type = TypeSkinFashion::top;
        Names items;
        engine::Color color = engine::Color::white();
        int Max() const { return static_cast<int>(items.size()) - 1; }
        int IdActive() const { return idActive; }
        // Wears a random item of the slot (any index of its list).
        void SetRandomSkin();
        // Asks the owning changer to rebuild the look.
        void ChangeSkin();
    };
    using Items = std::map<TypeSkinFashion, std::shared_ptr<Item>>;

    // The skeleton slots that a slot's colour tints.
    static const std::map<TypeSkinFashion, std::vector<std::string>>& SlotMapping();
    // The skin item drawn when the skin slot has no valid item.
    static constexpr int kFallbackSkinTone = 5;

    engine::Ref<CharacterManager> characterManager;
    // The effect played on a slot whose item changes; switched off until then.
    std::map<TypeSkinFashion, engine::Ref<engine::ParticleSystem>> fxChangeClothes;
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
    void PlayChangeEffect(TypeSkinFashion slot);
    void ChangeSkinUnchecked(TypeSkinFashion slot, int id);
    Items skins_;
};

}  // namespace Pelican
