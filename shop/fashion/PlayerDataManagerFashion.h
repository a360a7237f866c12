#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SharedEnums.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "shop/fashion/DataSkinSO.h"
#include "shop/fashion/FashionTypes.h"
#include "shop/fashion/wardrobe/DataShops.h"
#include "shop/skin/IDataSkin.h"

namespace engine {
class PreferenceStore;
}

namespace Pelican {

// Colour text "RGBA(r, g, b, a)" with three decimals and a point, whatever the locale.
std::string ColorToText(const engine::Color& color);

// The saved state of the dress-up kit and the fashion minigame: owned and worn items per gender, slot
// colours, the gender, level counters, tutorial flags, and the wardrobe shop's owned and equipped items.
// One value per preference key; every read has its default in code, so a first start needs no set-up.
// It also keeps the core skin shop's skins, over the core's keys.
class PlayerDataManagerFashion : public engine::Component, public UI::Shop::IDataSkin {
public:
    static PlayerDataManagerFashion* Instance() { return instance_; }

    DataSkinRef defaultMaleSkin, defaultFemaleSkin;
    engine::Color defaultColor = engine::Color::white();
    std::vector<engine::SpriteRef> Avatars;
    DataClothesRef dataClothes;
    // The slots that count as clothing rather than body features.
    std::vector<TypeSkinFashion> OutfitElement = {TypeSkinFashion::bottom,
                                                  TypeSkinFashion::top,
                                                  TypeSkinFashion::accessories_body,
                                                  TypeSkinFashion::accessories_face,
                                                  TypeSkinFashion::hat,
                                                  TypeSkinFashion::shoes,
                                                  TypeSkinFashion::coat,
                                                  TypeSkinFashion::fullbody,
                                                  TypeSkinFashion::socks,
                                                  TypeSkinFashion::earring,
                                                  TypeSkinFashion::necklace,
                                                  TypeSkinFashion::wings};

    PlayerDataManagerFashion();
    ~PlayerDataManagerFashion() override;

    Gender GetGender() const;
    void SetGender(Gender gender);

    int GetDefaultEquipSkinId(TypeSkinFashion slot, bool isFemale);
    int GetDefaultEquipSkinId(Gender gender, TypeSkinFashion slot);

    bool GetUnlockSkin(TypeSkinFashion slot, int id) const { return GetUnlockSkin(GetGender(), slot, id); }
    bool GetUnlockSkin(Gender gender, TypeSkinFashion slot, int id) const;
    void SetUnlockSkin(TypeSkinFashion slot, int id) { SetUnlockSkin(GetGender(), slot, id); }
    void SetUnlockSkin(Gender gender, TypeSkinFashion slot, int id);

    int GetIdEquipSkin(TypeSkinFashion slot);
    int GetIdEquipSkin(Gender gender, TypeSkinFashion slot);
    void SetIdEquipSkin(TypeSkinFashion slot, int id) { SetIdEquipSkin(GetGender(), slot, id); }
    void SetIdEquipSkin(Gender gender, TypeSkinFashion slot, int id);

    engine::Color GetSkinColor(TypeSkinFashion slot) const;
    void SetSkinColor(TypeSkinFashion slot, const engine::Color& color);
    // Always under the female prefix, whatever the saved gender.
    void SetHairGirlColor(TypeSkinFashion slot, const engine::Color& color);

    bool IsOutfitElement(TypeSkinFashion slot) const;

    // Shop items keyed by the name of their kind (a pet, furniture or background kind).
    bool GetDataUnlock(std::string_view kind, int id) const;
    void SetDataUnlock(std::string_view kind, int id);
    // The equipped id of the kind; marks it owned when it is not yet.
    int GetDataEquip(std::string_view kind);
    void SetDataEquip(std::string_view kind, int id);
    int GetVideoWatched(std::string_view kind, int id) const;
    void SetVideoWatched(std::string_view kind, int id, int count);

    // The style theme of the wardrobe's clothes record with that id, read from the catalogue the furniture
    // shop holds; unknown when there is no such record (or no shop).
    Shop::DataShops::TypeThemeFashion GetThemeFromShop(Gender gender, TypeSkinFashion slot, int id) const;

    TypeSkinPet GetEquipTypeSkinPet() const;
    void SetEquipTypeSkinPet(TypeSkinPet pet);

    int GetLevelDressUp() const;
    void SetLevelDressUp(int level);
    int GetLevelLOR() const;
    void SetLevelLOR(int level);
    bool GetHandTutorialLOR() const;
    void SetHandTutorialLOR(bool done);
    // Whether the free use is spent: true from battle level 1 on (the battle then asks for a video).
    bool GetFreeNewOptionLOR() const { return GetLevelLOR() > 0; }
    bool GetFreeItemPetLOR() const { return GetLevelLOR() > 0; }
    void SetFreeNewOptionLOR(int value);
    void SetFreeItemPetLOR(int value);
    int GetChosenAvatarID() const;
    engine::SpriteRef GetAvatar(int id) const;
    engine::SpriteRef GetChosenAvatar() const { return GetAvatar(GetChosenAvatarID()); }
    int LevelLike() const;
    std::string GetPlayerName() const { return "You"; }
    bool GetSound() const;
    bool GetMusic() const;

    // The core skin keys, for the core skin shop.
    int GetIdEquipSkin(TypeEquipment type) const override;
    void SetIdEquipSkin(TypeEquipment type, int id) override;
    void SetUnlockSkin(TypeEquipment type, int id) override;
    bool GetUnlockSkin(TypeEquipment type, int id) const;
    int GetVideoSkinCount(TypeEquipment type, int id) const override;
    void SetVideoSkinCount(TypeEquipment type, int id, int count) override;

    void Awake() override;

private:
    mutable std::optional<std::pair<engine::Color, engine::Color>> defaultRead_;  // default, as read back
    static engine::PreferenceStore& Prefs();
    static std::string SlotKey(Gender gender, const char* part, TypeSkinFashion slot);
    static inline PlayerDataManagerFashion* instance_ = nullptr;
};

}  // namespace Pelican
