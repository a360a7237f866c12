/*
 * Dresses a character by collecting skin names in mixSkin and then showing each on the part whose
 * key is the text before the slash. Build starts the list with tagModel, adds a skin per slot
 * through Change and AddSkin, and has Apply draw the result; tints come last because Apply turns
 * the parts white. Refresh and Preview go through Build, while RefreshEnemyPvp goes through
 * ChangeHair, which rebuilds the list from body and hair alone. Tinting reaches a part through
 * dictSlot, which Init fills once.
 */
#include "minigames/soccer/hub/Baller_SkinChanger.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/ui/DataTextureSkin.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"

namespace Pelican::VintorSoccer {

namespace {

// "char/char" gives "char"; a name without a slash is its own folder.
std::string Folder(const std::string& skinName) {
    size_t slash = skinName.find('/');
    return slash == std::string::npos ? skinName : skinName.substr(0, slash);
}

// Null stands for both a missing engine and a name the library lacks, and AddSkin relies on it to
// reject unknown skins.
engine::SpriteRef SkinSprite(const std::string& name) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(*e);
    return library.Contains(name) ? library.Get(name) : nullptr;
}

// Without player data each slot falls back to index 0, the first item of its list.
int Equipped(TypeEquipment type) {
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    return data ? data->GetIdEquipSkin(type) : 0;
}

}  // namespace

// An empty palette gives 0, which GetColor then turns into white.
int D_VisualConfig::GetRandomColorIndex() const {
    engine::Engine* e = engine::Engine::Current();
    if (availableColor.empty() || !e) return 0;
    return e->random().Range(0, static_cast<int>(availableColor.size()));
}

// Built on the first call and kept for the whole run, so the pointer each skin changer holds by
// default stays valid.
const D_VisualConfig& D_VisualConfig::Default() {
    static const D_VisualConfig config = [] {
        D_VisualConfig c;
        c.availableColor = {{0.2f, 0.15f, 0.1f, 1}, {0.95f, 0.8f, 0.3f, 1}, {0.85f, 0.25f, 0.2f, 1},
                            {0.3f, 0.5f, 0.95f, 1}, {0.4f, 0.85f, 0.4f, 1}, {0.9f, 0.45f, 0.85f, 1}};
        c.availableSlot = {TypeEquipment::Hair, TypeEquipment::Glasses};
        c.dictTypeKey[TypeEquipment::Hair] = {"hair"};
        c.dictTypeKey[TypeEquipment::Glasses] = {"glasses"};
        return c;
    }();
    return config;
}

// An empty or unknown name clears the sprite and switches the object off, which is how Apply hides
// a part. The renderer and the image are handled separately, so either may be unset.
void SkinPart::Show(const std::string& skinName) {
    engine::SpriteRef s = skinName.empty() ? nullptr : SkinSprite(skinName);
    if (engine::SpriteRenderer* r = sprite.get()) {
        r->sprite = s;
        r->gameObject()->SetActive(s != nullptr);
    }
    if (engine::Image* i = image.get()) {
        i->setSprite(s);
        i->gameObject()->SetActive(s != nullptr);
    }
}

void SkinPart::Tint(engine::Color color) {
    if (engine::SpriteRenderer* r = sprite.get()) r->color = color;
    if (engine::Image* i = image.get()) i->color = color;
}

// The component's own table wins, then the hub's, then the built-in default.
const Pelican::DataTextureSkin& Baller_SkinChanger::DataTextureSkin() const {
    if (!dataTextureSkin)
        if (SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance(); hub && hub->DataTextureSkin)
            return *hub->DataTextureSkin;
    return dataTextureSkin ? *dataTextureSkin : Pelican::DataTextureSkin::Default();
}

void Baller_SkinChanger::Init() {
    // Runs once, so parts and visualConfig must be in place before the first call; parts added
    // later do not reach dictSlot.
    if (isInit) return;
    isInit = true;
    dictSlot.clear();
    for (TypeEquipment type : visualConfig->availableSlot) {
        const SlotInfo* info = visualConfig->GetSlotInfo(type);
        if (!info) continue;
        auto it = parts.find(info->key);
        // Points into the parts map: inserting other parts keeps the pointer good, but erasing
        // this one would leave it dangling.
        if (it != parts.end()) dictSlot[type] = &it->second;
    }
}

// The preview index replaces the equipped one in its own slot only: Preview(Glasses, 2) shows
// glasses 2 with the equipped hair.
void Baller_SkinChanger::Build(TypeEquipment previewType, int previewIndex, bool preview) {
    Init();
    mixSkinName = "mix-skin";
    mixSkin = {tagModel};
    for (TypeEquipment type : visualConfig->availableSlot)
        Change(type, preview && type == previewType ? previewIndex : Equipped(type));
    // Has to run before the tints below, since it resets each part to white.
    Apply();
    // The hair on show, previewed or equipped, decides whether the saved colour may be used.
    int hair = preview && previewType == TypeEquipment::Hair ? previewIndex : Equipped(TypeEquipment::Hair);
    ApplySavedHairColor(hair);
    ChangeColor(false, TypeEquipment::Glasses, engine::Color::white());
}

void Baller_SkinChanger::Refresh() {
    // With preview false the type and index given here are ignored.
    Build(TypeEquipment::Hair, 0, false);
}

void Baller_SkinChanger::Preview(TypeEquipment type, int index) {
    Build(type, index, true);
}

void Baller_SkinChanger::Change(TypeEquipment type, int index) {
    // A negative index adds no skin, so the slot stays hidden after Apply.
    if (index < 0) return;
    const std::vector<SkinInfo>* list = nullptr;
    if (type == TypeEquipment::Glasses)
        list = &DataTextureSkin().arrGlassesInfo;
    else if (type == TypeEquipment::Hair)
        list = &DataTextureSkin().arrHairInfo;
    if (!list) return;
    if (index >= static_cast<int>(list->size())) {
        engine::Log::Warning(std::string("This item index does not exist!! ").append(std::to_string(index)));
        return;
    }
    AddSkin(type, (*list)[static_cast<size_t>(index)].idKey);
}

// An empty idKey is passed over silently, while an unknown slot or sprite is logged; in each case
// the slot simply gets no skin.
void Baller_SkinChanger::AddSkin(TypeEquipment type, const std::string& idKey) {
    if (idKey.empty()) return;
    const SlotInfo* info = visualConfig->GetSlotInfo(type);
    if (!info) {
        engine::Log::Error(std::string("[Baller_SkinChanger] no slot for equipment ")
                               .append(std::to_string(static_cast<int>(type))));
        return;
    }
    // Key "hair" and idKey "a" make "hair/a", and Folder later leads that name back to the "hair"
    // part.
    std::string name = std::string(info->key).append("/").append(idKey);
    if (!SkinSprite(name)) {
        engine::Log::Error(std::string("[Baller_SkinChanger] no skin ").append(name));
        return;
    }
    mixSkin.push_back(name);
}

void Baller_SkinChanger::Apply() {
    // Back to the set-up pose: every part empty and untinted, then the combined skin's parts.
    for (auto& [key, part] : parts) {
        part.Show("");
        part.Tint(engine::Color::white());
    }
    // When two skins share a folder the later one wins, because Show overwrites the sprite.
    for (const std::string& skin : mixSkin) {
        auto it = parts.find(Folder(skin));
        if (it != parts.end()) it->second.Show(skin);
    }
}

void Baller_SkinChanger::ApplySavedHairColor(int hairId) {
    const auto& hairs = DataTextureSkin().arrHairInfo;
    // The range check comes first to guard the lookup; an id outside the list counts as not
    // alterable and ends up white.
    bool alterable = hairId >= 0 && hairId < static_cast<int>(hairs.size()) &&
                     hairs[static_cast<size_t>(hairId)].isColorAlterable;
    ChangeColor(alterable, TypeEquipment::Hair,
                Pelican::PlayerDataManager::GetIdEquipColor(TypeEquipment::Hair));
}

void Baller_SkinChanger::ChangeColor(bool alterable, TypeEquipment type, int colorIndex) {
    Init();
    // With six colours, -1 and 6 both become 0, so a bad saved index gives the first palette
    // colour instead of GetColor's white.
    if (colorIndex < 0 || colorIndex >= static_cast<int>(visualConfig->availableColor.size())) colorIndex = 0;
    ChangeColor(alterable, type, visualConfig->GetColor(colorIndex));
}

void Baller_SkinChanger::ChangeColor(bool alterable, TypeEquipment type, engine::Color color) {
    Init();
    auto it = dictSlot.find(type);
    if (it == dictSlot.end() || !it->second) return;
    // White is written even when tinting is not allowed, so a colour left by an earlier hair is
    // cleared.
    it->second->Tint(alterable ? color : engine::Color::white());
}

void Baller_SkinChanger::RefreshEnemyPvp(int hairIndex, int colorIndex) {
    const auto& hairs = DataTextureSkin().arrHairInfo;
    if (hairIndex < 0 || hairIndex >= static_cast<int>(hairs.size())) {
        // An index outside the list leaves the character with its body only.
        ChangeHair("");
        return;
    }
    const SkinInfo& hair = hairs[static_cast<size_t>(hairIndex)];
    ChangeHair(hair.idKey);
    // Must follow ChangeHair, whose Apply would wipe the tint.
    ChangeColor(hair.isColorAlterable, TypeEquipment::Hair, colorIndex);
}

void Baller_SkinChanger::ChangeHair(const std::string& hairCode) {
    Init();
    // Returns before mixSkin is touched, so the previous list is kept.
    if (parts.empty()) {
        engine::Log::Error("[Baller_SkinChanger] the character has no parts to dress.");
        return;
    }
    mixSkinName = "mix-skin";
    // Starting over from the body drops glasses put on by an earlier Build.
    mixSkin = {tagModel};
    if (!hairCode.empty()) {
        const SlotInfo* info = visualConfig->GetSlotInfo(TypeEquipment::Hair);
        if (!info) {
            engine::Log::Error("[Baller_SkinChanger] no hair slot.");
        } else {
            std::string name = std::string(info->key).append("/").append(hairCode);
            if (SkinSprite(name))
                mixSkin.push_back(name);
            else
                engine::Log::Warning(std::string("[Baller_SkinChanger] no skin ").append(name));
        }
    }
    Apply();
}

}  // namespace Pelican::VintorSoccer
