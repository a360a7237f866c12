/*
 * Keeps one record per wardrobe slot, with its skin names, worn index and tint, and merges the
 * worn skins into one combined skin on the skeleton. Init has to run first, as it creates the
 * records; loading, equipping or randomising then fills in indices and colours, UpdateSkin
 * rebuilds the look and UpdateColor applies the tints. An index of -1 means that nothing is worn
 * in the slot. Some methods change just this character while others also write the player's saved
 * data, so check which one a caller needs. Records are held by shared pointers and can belong to
 * two changers at once.
 */
#include "shop/fashion/CharacterSkinChanger.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "core/data/SaveStep.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/FashionManager.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/lor/LevelManagerLOR.h"

namespace Pelican {

using engine::Log;

namespace {

std::string SlotName(TypeSkinFashion slot) {
    return std::string(ToString(slot));
}

PlayerDataManagerFashion* Data() {
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    if (!data) Log::Error("The fashion saved data is missing");
    return data;
}

engine::Color DefaultColor() {
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    return data ? data->defaultColor : engine::Color::white();
}

// Without saved data the answer is -1, which the rest of the code treats as an empty slot.
int DefaultId(TypeSkinFashion slot, bool isFemale) {
    PlayerDataManagerFashion* data = Data();
    return data ? data->GetDefaultEquipSkinId(slot, isFemale) : -1;
}

// Takes h, s and v from 0 to 1. The hue is split into six sectors, and f is the position within
// one. For h 0.5, s 1, v 1 the sector is 3 and f is 0, so p is 0 and q is 1, giving (0, 1, 1),
// cyan. A hue of 1 wraps to 0, and zero saturation gives a grey of brightness v.
engine::Color HsvToRgb(float h, float s, float v) {
    float r = v, g = v, b = v;
    if (s > 0.0f) {
        float sector = h >= 1.0f ? 0.0f : h * 6.0f;
        int i = static_cast<int>(sector);
        float f = sector - static_cast<float>(i);
        float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
        switch (i) {
            case 0:
                r = v, g = t, b = p;
                break;
            case 1:
                r = q, g = v, b = p;
                break;
            case 2:
                r = p, g = v, b = t;
                break;
            case 3:
                r = p, g = q, b = v;
                break;
            case 4:
                r = t, g = p, b = v;
                break;
            default:
                r = v, g = p, b = q;
                break;
        }
    }
    return {r, g, b, 1.0f};
}

// Each slot's skin names of a skeleton (the names that hold "<slot>/"), worked out once per skeleton and
// shared by its characters; worked out again when skins were added to the skeleton since.
using SlotSkinNames = std::vector<std::shared_ptr<const std::vector<std::string>>>;

// The returned reference points into the static cache, which a later call may erase from or grow,
// so use it at once and keep the shared lists rather than the reference. The weak pointer is
// checked beside the raw address because a new skeleton can be allocated where a freed one was.
const SlotSkinNames& NamesBySlot(const engine::SkeletonDataAsset& data) {
    struct Entry {
        std::weak_ptr<engine::SkeletonData> data;
        const engine::SkeletonData* raw = nullptr;
        size_t skinCount = 0;
        SlotSkinNames names;
    };
    static std::vector<Entry> cache;
    for (Entry& e : cache)
        if (e.raw == data.get() && !e.data.expired() && e.skinCount == data->skins().size()) return e.names;
    std::erase_if(cache, [&](const Entry& e) { return e.data.expired() || e.raw == data.get(); });
    Entry entry{data, data.get(), data->skins().size(), {}};
    for (TypeSkinFashion slot : AllSkinSlots()) {
        size_t index = static_cast<size_t>(slot);
        // Lists are indexed by the slot's enum value, so the vector grows to fit whatever order
        // AllSkinSlots gives.
        if (entry.names.size() <= index) entry.names.resize(index + 1);
        auto list = std::make_shared<std::vector<std::string>>();
        // An item id is a position in this list, which keeps the skeleton's own skin order. If
        // "top/a" and "top/b" are the slot's skins, their ids are 0 and 1; a skin inserted before
        // them shifts both, and with them the meaning of saved ids.
        std::string marker = SlotName(slot) + "/";
        for (const engine::Skin& skin : data->skins())
            if (skin.name().find(marker) != std::string::npos) list->push_back(skin.name());
        entry.names[index] = std::move(list);
    }
    cache.push_back(std::move(entry));
    return cache.back().names;
}

}  // namespace

const std::map<TypeSkinFashion, std::vector<std::string>>& CharacterSkinChanger::SlotMapping() {
    static const std::map<TypeSkinFashion, std::vector<std::string>> mapping = {
        {TypeSkinFashion::hair_back, {"hair_back"}},
        {TypeSkinFashion::hair_front, {"hair_front"}},
        {TypeSkinFashion::skin,
         {"head", "body", "legL", "legR", "armR_bottom", "armR_top", "armL_bottom", "armL_top", "m_legR",
          "m_legL"}},
    };
    return mapping;
}

engine::Skeleton* CharacterSkinChanger::Skeleton() const {
    return characterManager ? characterManager->Skeleton() : nullptr;
}

Gender CharacterSkinChanger::GetGender() const {
    return characterManager ? characterManager->gender : Gender::Female;
}

CharacterSkinChanger::Item* CharacterSkinChanger::FindItem(TypeSkinFashion slot) const {
    auto it = skins_.find(slot);
    return it == skins_.end() ? nullptr : it->second.get();
}

// Only the index changes here, so that several slots can be drawn before a single rebuild; the
// caller runs UpdateSkin afterwards.
void CharacterSkinChanger::Item::SetRandomSkin() {
    idActive = engine::Engine::Current()->random().Range(0, static_cast<int>(items.size()));
}

void CharacterSkinChanger::Item::ChangeSkin() {
    if (CharacterSkinChanger* changer = _skinChanger.get()) changer->UpdateSkin();
}

// Besides making new records, this switches the change effects off. Clearing playOnAwake means
// that activating an effect later does not start it by itself; PlayChangeEffect does that.
void CharacterSkinChanger::Init() {
    InitSkin();
    for (auto& [slot, fx] : fxChangeClothes) {
        engine::ParticleSystem* effect = fx.get();
        if (!effect) continue;
        effect->playOnAwake = false;
        effect->gameObject()->SetActive(false);
    }
}

void CharacterSkinChanger::PlayChangeEffect(TypeSkinFashion slot) {
    auto it = fxChangeClothes.find(slot);
    engine::ParticleSystem* effect = it == fxChangeClothes.end() ? nullptr : it->second.get();
    if (!effect) return;
    effect->gameObject()->SetActive(true);
    // Particles left from the previous change are cleared, so quick changes in a row each start
    // the effect afresh.
    effect->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    effect->Play();
}

// Makes new records with index -1 and a white tint, so the worn items have to be loaded or
// equipped again afterwards. It also ends any sharing set up by ReplicateCharacterSkin, as the
// other changer keeps the old records. Without skeleton data the records still exist, but their
// lists are empty.
void CharacterSkinChanger::InitSkin() {
    skins_.clear();
    // The skins of the data the skeleton is built from, without building it (a hidden character's is built
    // when it is first shown).
    const engine::SkeletonDataAsset* data = characterManager ? &characterManager->DataAsset() : nullptr;
    const SlotSkinNames* names = data && *data ? &NamesBySlot(*data) : nullptr;
    for (TypeSkinFashion slot : AllSkinSlots()) {
        auto item = std::make_shared<Item>();
        item->_skinChanger = this;
        item->type = slot;
        if (names) item->items = Names(names->at(static_cast<size_t>(slot)));
        skins_.emplace(slot, std::move(item));
    }
}

void CharacterSkinChanger::UpdateSkin() {
    engine::Skeleton* skeleton = Skeleton();
    if (!skeleton) return;
    const engine::SkeletonData& data = *skeleton->data();
    engine::Skin combined("character-base");
    // The order matters where two parts supply the same attachment, since the one added later
    // replaces the earlier. A slot left out of newRenderOrder is not drawn at all.
    for (TypeSkinFashion slot : newRenderOrder) {
        Item* item = FindItem(slot);
        if (!item) continue;
        const engine::Skin* part = nullptr;
        // An index outside the list adds nothing, except in the skin slot, which falls back to
        // item 5 so that the body is still drawn. With 8 body items, -1 draws item 5; with 4 items
        // there is no item 5 and nothing is added.
        if (item->idActive >= 0 && item->idActive < static_cast<int>(item->items.size()))
            part = data.FindSkin(item->items[item->idActive]);
        else if (slot == TypeSkinFashion::skin && kFallbackSkinTone < static_cast<int>(item->items.size()))
            part = data.FindSkin(item->items[kFallbackSkinTone]);
        if (part) combined.AddSkin(*part);
    }
    skeleton->SetSkin(combined);
    skeleton->SetSlotsToSetupPose();
    // The tints come last, so that they are written over whatever the return to the setup pose
    // left on the slots.
    UpdateColor();
}

void CharacterSkinChanger::UpdateColor() {
    engine::Skeleton* skeleton = Skeleton();
    if (!skeleton) return;
    const auto& mapping = SlotMapping();
    for (const auto& [slot, item] : skins_) {
        auto it = mapping.find(slot);
        if (it == mapping.end()) continue;
        // Body items below index 5 are drawn in their own colours, with white as a neutral tint.
        // Item 3 ignores the recorded colour, while item 5 and later ones take it. The empty index
        // -1 also counts as below 5.
        bool untinted = slot == TypeSkinFashion::skin && item->idActive < kFallbackSkinTone;
        for (const std::string& name : it->second)
            if (engine::Slot* s = skeleton->FindSlot(name))
                s->color = untinted ? engine::Color::white() : item->color;
    }
}

void CharacterSkinChanger::LoadEquipSkin() {
    PlayerDataManagerFashion* data = Data();
    // A first look at the worn items owns each slot's default: those marks are one store write.
    SaveStep::Run(engine().prefs(), "fashion default items", [&] {
        for (TypeSkinFashion slot : AllSkinSlots()) {
            // Without saved data each slot gets -1 rather than keeping what it wore.
            int id = data ? data->GetIdEquipSkin(slot) : -1;
            if (Item* item = FindItem(slot))
                item->idActive = id;
            else
                Log::Error(SlotName(slot) + " has not been assigned to skins");
        }
    });
    UpdateSkin();
    // UpdateSkin has just tinted with the colours already in the records; this reads the saved
    // ones and tints again.
    LoadSkinColor();
}

void CharacterSkinChanger::LoadSkinColor() {
    PlayerDataManagerFashion* data = Data();
    if (data)
        for (auto& [slot, item] : skins_) item->color = data->GetSkinColor(slot);
    UpdateColor();
}

// Unlike EquipSkin, this overwrites the saved outfit: the default items become the worn ones, and
// the hair and body colours return to the default colour. Without saved data nothing changes.
void CharacterSkinChanger::LoadDefaultSkin(Gender gender) {
    PlayerDataManagerFashion* data = Data();
    if (!data) return;
    for (TypeSkinFashion slot : AllSkinSlots()) {
        int id = data->GetDefaultEquipSkinId(gender, slot);
        if (Item* item = FindItem(slot)) {
            item->idActive = id;
            data->SetIdEquipSkin(slot, id);
        } else {
            Log::Error(SlotName(slot) + " has not been assigned to skins");
        }
        if (slot == TypeSkinFashion::hair_back || slot == TypeSkinFashion::hair_front ||
            slot == TypeSkinFashion::skin)
            data->SetSkinColor(slot, data->defaultColor);
    }
    UpdateSkin();
    LoadSkinColor();
}

void CharacterSkinChanger::EquipSkin(const std::map<TypeSkinFashion, int>* equippedSkins,
                                     const std::map<TypeSkinFashion, engine::Color>* skinColors,
                                     bool isFemale) {
    if (!equippedSkins) {
        Log::Error("Failed to equip skin: equippedSkins is null");
        return;
    }
    for (auto& [slot, item] : skins_) {
        auto it = equippedSkins->find(slot);
        // A slot that the map lists with -1 stays empty; the default is for slots it does not
        // mention. Colours work differently: a slot missing from skinColors keeps the tint it has.
        item->idActive = it != equippedSkins->end() ? it->second : DefaultId(slot, isFemale);
        if (skinColors) {
            auto c = skinColors->find(slot);
            if (c != skinColors->end()) item->color = c->second;
        }
    }
    UpdateSkin();
}

// Turns the exceptions of ChangeSkinUnchecked into a log entry, so callers get no sign of failure.
void CharacterSkinChanger::ChangeSkin(TypeSkinFashion slot, int id) {
    try {
        ChangeSkinUnchecked(slot, id);
    } catch (const std::exception& e) {
        Log::Error("Failed to change skin " + SlotName(slot) + " to " + std::to_string(id) +
                   " due to: " + e.what());
    }
}

// Keeps a full-body item and the top and bottom halves from being chosen together, then rebuilds
// the look and plays the slot's effect. The worn ids set here are not saved as the outfit;
// SetEquipCurrentOutfit does that.
void CharacterSkinChanger::ChangeSkinUnchecked(TypeSkinFashion slot, int id) {
    auto need = [this](TypeSkinFashion s) -> Item& {
        Item* item = FindItem(s);
        if (!item) throw std::runtime_error(SlotName(s) + " has not been assigned to skins");
        return *item;
    };
    auto orDefault = [](TypeSkinFashion s, int value) { return value == -1 ? DefaultId(s, false) : value; };
    switch (slot) {
        case TypeSkinFashion::bottom:
        case TypeSkinFashion::top: {
            TypeSkinFashion other =
                slot == TypeSkinFashion::top ? TypeSkinFashion::bottom : TypeSkinFashion::top;
            // Taking off a half with -1 puts on its default. Choosing top 2 while a full-body item
            // is worn sets top to 2, full body to -1 and the empty bottom to its default, so the
            // character does not lose its lower half.
            need(slot).idActive = orDefault(slot, id);
            need(TypeSkinFashion::fullbody).idActive = -1;
            if (need(other).idActive == -1) need(other).idActive = DefaultId(other, false);
            break;
        }
        case TypeSkinFashion::fullbody:
            if (id != -1) {
                need(TypeSkinFashion::top).idActive = -1;
                need(TypeSkinFashion::bottom).idActive = -1;
                need(TypeSkinFashion::fullbody).idActive = id;
            } else {
                // Taking off the full-body item brings back the halves from the saved outfit, not
                // those worn just before it.
                PlayerDataManagerFashion* data = Data();
                for (TypeSkinFashion half : {TypeSkinFashion::top, TypeSkinFashion::bottom}) {
                    int saved = data ? data->GetIdEquipSkin(half) : -1;
                    need(half).idActive = saved;
                    if (saved < 0 && data) data->SetIdEquipSkin(half, DefaultId(half, false));
                }
                need(TypeSkinFashion::fullbody).idActive = -1;
            }
            break;
        default:
            need(slot).idActive = id;
            break;
    }
    UpdateSkin();
    // For the body slot the id is also an index into colorSkins, so that list has to cover the ids
    // offered. With 6 tones, ids 0 to 5 pass and 6 throws. The tone is saved at once, and the
    // second UpdateColor is needed because UpdateSkin ran with the old tint.
    if (slot == TypeSkinFashion::skin) {
        FashionManager* manager = FashionManager::Instance();
        const std::vector<engine::Color>* tones = manager ? &manager->colorSkins : nullptr;
        if (!tones || id < 0 || id >= static_cast<int>(tones->size()))
            throw std::out_of_range("tone " + std::to_string(id) + " is past colorSkins (" +
                                    std::to_string(tones ? tones->size() : 0) + ")");
        engine::Color tone = (*tones)[id];
        if (PlayerDataManagerFashion* data = Data()) data->SetSkinColor(slot, tone);
        need(slot).color = tone;
        UpdateColor();
    }
    PlayChangeEffect(slot);
}

// Records the tint without drawing it; it shows after the next UpdateColor or UpdateSkin.
void CharacterSkinChanger::SetSkinColor(TypeSkinFashion slot, const engine::Color& color) {
    Item* item = FindItem(slot);
    if (!item) {
        Log::Error("Failed to set skin color: " + SlotName(slot) + " has not been assigned to skins");
        return;
    }
    item->color = color;
}

// Both hair records have to exist before either is changed, so the two parts do not end up half
// updated. The first colour is for the back, the second for the front.
void CharacterSkinChanger::SetHairColor(const std::pair<engine::Color, engine::Color>& hair) {
    Item* back = FindItem(TypeSkinFashion::hair_back);
    Item* front = FindItem(TypeSkinFashion::hair_front);
    if (!back || !front) {
        Log::Error("Failed to set hair color: hair_back or hair_front has not been assigned to skins");
        return;
    }
    back->color = hair.first;
    front->color = hair.second;
    UpdateColor();
}

void CharacterSkinChanger::SetColorSkinDefault() {
    SetSkinColor(TypeSkinFashion::skin, DefaultColor());
}

void CharacterSkinChanger::RandomSkin() {
    for (auto& [slot, item] : skins_)
        if (slot != TypeSkinFashion::wings) item->SetRandomSkin();
    UpdateSkin();
}

// One colour is drawn for both hair parts so that they match. Like SetSkinColor, it changes the
// records without tinting the skeleton. Saving means handing the pair to the LevelManagerLOR
// instance, when there is one, and not writing the player's saved data.
void CharacterSkinChanger::RandomHairColor(bool isSaveRandom) {
    engine::Random& random = engine::Engine::Current()->random();
    float h = random.Value(), s = random.Value(), v = random.Value();
    engine::Color color = HsvToRgb(h, s, v);
    if (Item* back = FindItem(TypeSkinFashion::hair_back)) back->color = color;
    if (Item* front = FindItem(TypeSkinFashion::hair_front)) front->color = color;
    if (isSaveRandom)
        if (LeftOrRight::LevelManagerLOR* lor = LeftOrRight::LevelManagerLOR::Instance())
            lor->hairColorsRandom = {color, color};
}

bool CharacterSkinChanger::IsEquipedSkin(TypeSkinFashion slot, int id) const {
    Item* item = FindItem(slot);
    return item && item->idActive == id;
}

// Saves under the character's own gender and unlocks each worn item as well as equipping it. Empty
// slots are passed on as -1. A slot without a record is logged and skipped, and the others are
// still saved.
void CharacterSkinChanger::SetEquipCurrentOutfit() {
    PlayerDataManagerFashion* data = Data();
    if (!data) return;
    Gender gender = GetGender();
    for (TypeSkinFashion slot : AllSkinSlots()) {
        Item* item = FindItem(slot);
        if (!item) {
            Log::Error("Failed to save outfit: " + SlotName(slot) + " has not been assigned to skins");
            continue;
        }
        data->SetUnlockSkin(gender, slot, item->idActive);
        data->SetIdEquipSkin(gender, slot, item->idActive);
    }
}

// After this, a change to a worn index or tint through either changer alters both sets of records,
// but just the changer that made it redraws. Item::ChangeSkin on a shared record rebuilds the
// target, as the record still names it as owner. Use GetReplicateSkins with EquipSkin for an
// independent copy of the worn items.
void CharacterSkinChanger::ReplicateCharacterSkin(const CharacterSkinChanger& target) {
    skins_ = target.skins_;
    UpdateSkin();
}

// Copies plain ids, including -1 for empty slots, in the form that EquipSkin takes; tints are not
// part of it.
std::map<TypeSkinFashion, int> CharacterSkinChanger::GetReplicateSkins() const {
    std::map<TypeSkinFashion, int> out;
    for (const auto& [slot, item] : skins_) out[slot] = item->idActive;
    return out;
}

}  // namespace Pelican
