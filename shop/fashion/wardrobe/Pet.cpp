/*
 * Maps each pet kind to its skeleton skins and puts the chosen one on the skeleton and the preview
 * picture. InitDatas must fill the kind list before anything is equipped, which is why Awake calls
 * it and OnEnable loads the saved pet afterwards. Equip marks one kind active, UpdatePetSkin
 * builds mainSkin from its id, and UpdateCombinedSkin applies that skin.
 */
#include "shop/fashion/wardrobe/Pet.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

void Pet::Item::ChangeSkin() {
    if (pet) pet->UpdateSkin(*this);
}

void Pet::Awake() {
    if (!skeletonGraphic) skeletonGraphic = GetComponent<engine::SkeletonGraphic>();
    InitDatas();
}

void Pet::OnEnable() {
    LoadSkinEquipped();
}

engine::Skeleton* Pet::GetSkeleton() const {
    return skeletonGraphic ? skeletonGraphic->skeleton() : nullptr;
}

void Pet::InitDatas() {
    skins.clear();
    const engine::SkeletonData* data = skeletonGraphic && skeletonGraphic->skeletonDataAsset
                                           ? skeletonGraphic->skeletonDataAsset.get()
                                           : nullptr;
    for (int i = 0; i < kPetKindCount; ++i) {
        Item item;
        item.pet = this;
        item.type = static_cast<TypeSkinPet>(i);
        // The slash keeps a kind from matching a longer kind name that begins with the same
        // letters.
        std::string prefix = std::string(ToString(item.type)) + "/";
        if (data)
            for (const engine::Skin& skin : data->skins())
                if (skin.name().find(prefix) != std::string::npos) item.items.push_back(skin.name());
        // A kind without skins still gets an entry, with an empty list and Max() of -1.
        skins.push_back(std::move(item));
    }
}

void Pet::LoadSkinEquipped() {
    PlayerDataManagerFashion* data = WardrobeHelpers::Data();
    // Without player data the cat's item 0 is shown.
    TypeSkinPet kind = data ? data->GetEquipTypeSkinPet() : TypeSkinPet::cat;
    int id = data ? data->GetDataEquip(ToString(kind)) : 0;
    Equip(kind, id);
}

// Each Equip replaces the one before, so the last kind in enum order with a saved id of 0 or more
// stays visible. If there is none, the skeleton gets the skin "none".
void Pet::LoadAllSkinsEquip() {
    PlayerDataManagerFashion* data = WardrobeHelpers::Data();
    bool any = false;
    for (int i = 0; i < kPetKindCount && data; ++i) {
        auto kind = static_cast<TypeSkinPet>(i);
        int id = data->GetDataEquip(ToString(kind));
        if (id < 0) continue;
        Equip(kind, id);
        any = true;
    }
    if (!any)
        if (engine::Skeleton* skeleton = GetSkeleton()) {
            skeleton->SetSkin("none");
            skeleton->SetSlotsToSetupPose();
        }
}

void Pet::Equip(TypeSkinPet kind, int id) {
    // Clearing every kind first keeps one kind active at most, which ShownId depends on. A kind
    // missing from the list leaves all at -1 and the drawing unchanged.
    for (Item& item : skins) item.idActive = -1;
    for (Item& item : skins) {
        if (item.type != kind) continue;
        item.idActive = id;
        UpdatePetSkin(item);
        UpdateCombinedSkin();
        return;
    }
}

void Pet::UpdateSkin(Item& item) {
    UpdatePetSkin(item);
    UpdateCombinedSkin();
}

void Pet::UpdatePetSkin(Item& item) {
    // Starts from an empty skin so that attachments of the previous pet don't pile up.
    mainSkin = engine::Skin("base");
    // With 3 skins Max() is 2, so id 3 is logged and becomes 0. With no skins every id fails and
    // mainSkin stays empty.
    if (item.idActive < 0 || item.idActive > item.Max()) {
        engine::Log::Error("Failed to show pet " + std::string(ToString(item.type)) + ": id " +
                           std::to_string(item.idActive) + " is out of range(0, " +
                           std::to_string(item.items.size()) + "), showing item 0");
        if (item.items.empty()) return;
        // Corrects the id in memory alone; the saved equipped id is not touched here.
        item.idActive = 0;
    }
    const engine::SkeletonData* data = skeletonGraphic && skeletonGraphic->skeletonDataAsset
                                           ? skeletonGraphic->skeletonDataAsset.get()
                                           : nullptr;
    if (!data) return;
    if (const engine::Skin* skin = data->FindSkin(item.items[item.idActive])) mainSkin.AddSkin(*skin);
}

void Pet::UpdateCombinedSkin() {
    engine::Skin combined("character-combined");
    combined.AddSkin(mainSkin);
    engine::Skeleton* skeleton = GetSkeleton();
    if (skeleton) {
        skeleton->SetSkin(combined);
        // Changing the skin can leave old attachments in the slots; the setup pose fills them from
        // the new skin.
        skeleton->SetSlotsToSetupPose();
    }
    if (!preview) return;
    engine::SpriteRef sprite;
    for (const auto& [key, attachment] : combined.entries()) {
        auto it = regionSprites.find(attachment.regionName);
        // The last attachment with a known picture wins; if none has one, the null sprite clears
        // the preview.
        if (it != regionSprites.end()) sprite = it->second;
    }
    preview->setSprite(sprite);
}

int Pet::ShownId(TypeSkinPet kind) const {
    for (const Item& item : skins)
        if (item.type == kind) return item.idActive;
    return -1;
}

}  // namespace Pelican::Shop
