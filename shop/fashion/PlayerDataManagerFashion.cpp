/*
 * Keeps the player's dress-up state in the preference store, with key strings as the only link
 * between a setter and its getter. Slot data is keyed by gender and slot, shop items by the name
 * of their kind, and core skins by equipment type, so the three families do not mix. Calls without
 * a gender use the saved one, which means that changing it switches the whole set of worn items
 * and colours. Reading a worn or default item can also write, because the default is marked as
 * owned on the way.
 */
#include "shop/fashion/PlayerDataManagerFashion.h"

#include <algorithm>
#include <charconv>

#include "core/Extensions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "shop/fashion/FashionManager.h"
#include "shop/fashion/wardrobe/ContentFurnitureManager.h"
#include "shop/fashion/wardrobe/ShopFurniture.h"

namespace Pelican {

// Each channel is written with exactly three decimals, so white becomes "RGBA(1.000, 1.000, 1.000,
// 1.000)" and 0.1234 is stored as 0.123. Saved colours depend on this format, so a change here
// must still suit Extensions::StringToColor.
std::string ColorToText(const engine::Color& c) {
    // to_chars ignores the locale, so the decimal separator is always a point.
    auto number = [](float v) {
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof(buffer), v, std::chars_format::fixed, 3);
        // to_chars writes no terminating zero, so the end of the text has to come from result.ptr.
        return std::string(buffer, result.ptr);
    };
    return "RGBA(" + number(c.r) + ", " + number(c.g) + ", " + number(c.b) + ", " + number(c.a) + ")";
}

PlayerDataManagerFashion::PlayerDataManagerFashion() {
    instance_ = this;
}

PlayerDataManagerFashion::~PlayerDataManagerFashion() {
    // Clears the pointer only while it still refers to this object; if a newer manager has taken
    // over, destroying the older one must not unregister it.
    if (instance_ == this) instance_ = nullptr;
}

void PlayerDataManagerFashion::Awake() {
    // Claims the instance again after construction, so among several managers the last one to wake
    // is the one Instance() returns.
    instance_ = this;
}

engine::PreferenceStore& PlayerDataManagerFashion::Prefs() {
    return engine::Engine::Current()->prefs();
}

// The gender comes first, then the part, then the slot. Getter and setter must pass the same part,
// and changing the order would orphan values already saved.
std::string PlayerDataManagerFashion::SlotKey(Gender gender, const char* part, TypeSkinFashion slot) {
    return std::string(ToString(gender)) + part + std::string(ToString(slot));
}

// Zero or nothing saved means female, and any other number means male.
Gender PlayerDataManagerFashion::GetGender() const {
    return Prefs().GetInt("FashionMagic_Gender", 0) == 0 ? Gender::Female : Gender::Male;
}

void PlayerDataManagerFashion::SetGender(Gender gender) {
    Prefs().SetInt("FashionMagic_Gender", gender == Gender::Female ? 0 : 1);
}

// False for isFemale does not force male: it falls back to the saved gender. With a female player
// both values give the female default, and only a male player with false gets the male one.
int PlayerDataManagerFashion::GetDefaultEquipSkinId(TypeSkinFashion slot, bool isFemale) {
    Gender g = isFemale || GetGender() == Gender::Female ? Gender::Female : Gender::Male;
    return GetDefaultEquipSkinId(g, slot);
}

// Looks the id up in the outfit of the given gender and records it as owned if it is not yet,
// which is why this getter is not const.
int PlayerDataManagerFashion::GetDefaultEquipSkinId(Gender gender, TypeSkinFashion slot) {
    const DataSkinRef& outfit = gender == Gender::Female ? defaultFemaleSkin : defaultMaleSkin;
    int id = -1;
    if (outfit)
        id = outfit->GetSkinId(gender, slot);
    else
        engine::Log::Error("Failed to get skin id: the default outfit of " + std::string(ToString(gender)) +
                           " is missing");
    if (!GetUnlockSkin(gender, slot, id)) SetUnlockSkin(gender, slot, id);
    return id;
}

bool PlayerDataManagerFashion::GetUnlockSkin(Gender gender, TypeSkinFashion slot, int id) const {
    return Prefs().GetInt(SlotKey(gender, "FashionMagic_TypeUnlock", slot) + std::to_string(id), 0) == 1;
}

void PlayerDataManagerFashion::SetUnlockSkin(Gender gender, TypeSkinFashion slot, int id) {
    Prefs().SetInt(SlotKey(gender, "FashionMagic_TypeUnlock", slot) + std::to_string(id), 1);
}

// The default is worked out before the saved value is read, so the default item becomes owned even
// when the player wears something else.
int PlayerDataManagerFashion::GetIdEquipSkin(TypeSkinFashion slot) {
    int def = GetDefaultEquipSkinId(slot, false);
    return Prefs().GetInt(SlotKey(GetGender(), "FashionMagic_EquipSkin", slot), def);
}

int PlayerDataManagerFashion::GetIdEquipSkin(Gender gender, TypeSkinFashion slot) {
    int def = GetDefaultEquipSkinId(gender, slot);
    return Prefs().GetInt(SlotKey(gender, "FashionMagic_EquipSkin", slot), def);
}

void PlayerDataManagerFashion::SetIdEquipSkin(Gender gender, TypeSkinFashion slot, int id) {
    Prefs().SetInt(SlotKey(gender, "FashionMagic_EquipSkin", slot), id);
}

engine::Color PlayerDataManagerFashion::GetSkinColor(TypeSkinFashion slot) const {
    std::string key = SlotKey(GetGender(), "FashionMagic_CharacterSkinColor", slot);
    // A slot without a saved colour reads the default as it would read back once saved (its text has
    // three decimals), made once instead of written and parsed for every slot.
    if (!Prefs().HasKey(key)) {
        // The cached pair holds the default and its form after a round trip through text.
        // defaultColor is public and may change at run time, so all four channels are compared and
        // a difference rebuilds the pair.
        const engine::Color& d = defaultColor;
        const bool same = defaultRead_ && defaultRead_->first.r == d.r && defaultRead_->first.g == d.g &&
                          defaultRead_->first.b == d.b && defaultRead_->first.a == d.a;
        if (!same) defaultRead_ = {defaultColor, Extensions::StringToColor(ColorToText(defaultColor))};
        return defaultRead_->second;
    }
    return Extensions::StringToColor(Prefs().GetString(key, ColorToText(defaultColor)));
}

void PlayerDataManagerFashion::SetSkinColor(TypeSkinFashion slot, const engine::Color& color) {
    Prefs().SetString(SlotKey(GetGender(), "FashionMagic_CharacterSkinColor", slot), ColorToText(color));
}

void PlayerDataManagerFashion::SetHairGirlColor(TypeSkinFashion slot, const engine::Color& color) {
    Prefs().SetString(SlotKey(Gender::Female, "FashionMagic_CharacterSkinColor", slot), ColorToText(color));
}

bool PlayerDataManagerFashion::IsOutfitElement(TypeSkinFashion slot) const {
    return std::find(OutfitElement.begin(), OutfitElement.end(), slot) != OutfitElement.end();
}

bool PlayerDataManagerFashion::GetDataUnlock(std::string_view kind, int id) const {
    return Prefs().GetInt("FashionMagic_TypeUnlock" + std::string(kind) + std::to_string(id), 0) == 1;
}

// The key is the shared prefix, the kind and the id, with no gender, so shop items belong to the
// player whichever gender is chosen.
void PlayerDataManagerFashion::SetDataUnlock(std::string_view kind, int id) {
    Prefs().SetInt("FashionMagic_TypeUnlock" + std::string(kind) + std::to_string(id), 1);
}

// With nothing saved the id is 0, so the first read for a kind makes its item 0 owned.
int PlayerDataManagerFashion::GetDataEquip(std::string_view kind) {
    int id = Prefs().GetInt("FashionMagic_EquipSkin" + std::string(kind), 0);
    if (!GetDataUnlock(kind, id)) SetDataUnlock(kind, id);
    return id;
}

// Does not check or record ownership here; the next GetDataEquip for this kind marks the id as
// owned.
void PlayerDataManagerFashion::SetDataEquip(std::string_view kind, int id) {
    Prefs().SetInt("FashionMagic_EquipSkin" + std::string(kind), id);
}

int PlayerDataManagerFashion::GetVideoWatched(std::string_view kind, int id) const {
    return Prefs().GetInt("watched_video" + std::string(kind) + std::to_string(id), 0);
}

void PlayerDataManagerFashion::SetVideoWatched(std::string_view kind, int id, int count) {
    Prefs().SetInt("watched_video" + std::string(kind) + std::to_string(id), count);
}

Shop::DataShops::TypeThemeFashion PlayerDataManagerFashion::GetThemeFromShop(Gender gender,
                                                                             TypeSkinFashion slot,
                                                                             int id) const {
    // Each link from the manager to the catalogue may be absent, for example before the shop
    // exists, so every step is checked before the next one is followed.
    FashionManager* manager = FashionManager::Instance();
    Shop::ShopFurniture* shop = manager ? manager->ShopFurniture : nullptr;
    Shop::ContentFurnitureManager* contents = shop ? shop->ContentFurnitureManager() : nullptr;
    if (!contents || !contents->DataShops()) return Shop::DataShops::TypeThemeFashion::unknown;
    return contents->DataShops()->GetTheme(gender, slot, id);
}

// The setter stores the enum's number while this compares with 1, so the round trip relies on dog
// keeping that value. Any other number reads as cat.
TypeSkinPet PlayerDataManagerFashion::GetEquipTypeSkinPet() const {
    return Prefs().GetInt("TypeSkinPet", 0) == 1 ? TypeSkinPet::dog : TypeSkinPet::cat;
}

void PlayerDataManagerFashion::SetEquipTypeSkinPet(TypeSkinPet pet) {
    Prefs().SetInt("TypeSkinPet", static_cast<int>(pet));
}

int PlayerDataManagerFashion::GetLevelDressUp() const {
    return Prefs().GetCount("LevelDressUp", 0);
}
void PlayerDataManagerFashion::SetLevelDressUp(int level) {
    Prefs().SetInt("LevelDressUp", level);
}
int PlayerDataManagerFashion::GetLevelLOR() const {
    return Prefs().GetInt("LevelLOR", 0);
}
void PlayerDataManagerFashion::SetLevelLOR(int level) {
    Prefs().SetInt("LevelLOR", level);
}
bool PlayerDataManagerFashion::GetHandTutorialLOR() const {
    return Prefs().GetInt("HandTutorialLOR", 0) == 1;
}
void PlayerDataManagerFashion::SetHandTutorialLOR(bool done) {
    Prefs().SetInt("HandTutorialLOR", done ? 1 : 0);
}
void PlayerDataManagerFashion::SetFreeNewOptionLOR(int value) {
    Prefs().SetInt("FreeNewOptionLOR", value);
}
void PlayerDataManagerFashion::SetFreeItemPetLOR(int value) {
    Prefs().SetInt("FreeItemPetLOR", value);
}
int PlayerDataManagerFashion::GetChosenAvatarID() const {
    return Prefs().GetInt("AvatarChosenIdLOR", 0);
}

engine::SpriteRef PlayerDataManagerFashion::GetAvatar(int id) const {
    // The negative test comes first, so a bad saved id cannot index the list. With three avatars,
    // ids 0 to 2 are served, while 3 is logged and gives null.
    if (id >= 0 && id < static_cast<int>(Avatars.size())) return Avatars[id];
    engine::Log::Error("Failed to get avatar: index " + std::to_string(id) + " is out of range(0, " +
                       std::to_string(Avatars.size()) + ").");
    return nullptr;
}

// The lower bound of 1 matches the fallback the live overlay uses when no manager exists.
int PlayerDataManagerFashion::LevelLike() const {
    return Prefs().GetIntInRange("FashionMagic_LevelLike", 1, 1, engine::PreferenceStore::kMaxCount);
}
// Sound counts as on until something is saved. The fashion sound player reads the same key with
// the same default when there is no manager, so both places must change together.
bool PlayerDataManagerFashion::GetSound() const {
    return Prefs().GetInt("SoundSetting", 1) == 1;
}
bool PlayerDataManagerFashion::GetMusic() const {
    return Prefs().GetInt("MusicSetting", 1) == 1;
}

// Returns -1 when nothing was saved. Unlike the slot versions, this read neither looks for a
// default outfit nor unlocks anything.
int PlayerDataManagerFashion::GetIdEquipSkin(TypeEquipment type) const {
    return Prefs().GetInt("DataEquipSkin" + std::string(ToString(type)), -1);
}

void PlayerDataManagerFashion::SetIdEquipSkin(TypeEquipment type, int id) {
    Prefs().SetInt("DataEquipSkin" + std::string(ToString(type)), id);
}

// Unlocking a core skin also equips it, replacing the one worn in that equipment type. The slot
// version above only records ownership.
void PlayerDataManagerFashion::SetUnlockSkin(TypeEquipment type, int id) {
    Prefs().SetInt("DataTypeSkin" + std::string(ToString(type)) + std::to_string(id), 1);
    SetIdEquipSkin(type, id);
}

bool PlayerDataManagerFashion::GetUnlockSkin(TypeEquipment type, int id) const {
    return Prefs().GetInt("DataTypeSkin" + std::string(ToString(type)) + std::to_string(id), 0) == 1;
}

int PlayerDataManagerFashion::GetVideoSkinCount(TypeEquipment type, int id) const {
    return Prefs().GetInt("DataNumberWatchVideo" + std::string(ToString(type)) + std::to_string(id), 0);
}

void PlayerDataManagerFashion::SetVideoSkinCount(TypeEquipment type, int id, int count) {
    Prefs().SetInt("DataNumberWatchVideo" + std::string(ToString(type)) + std::to_string(id), count);
}

}  // namespace Pelican
