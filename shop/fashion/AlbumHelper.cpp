/*
 * Keeps the player's saved outfits, held in memory for the run and stored as JSON text in the
 * preference store. Access goes through albumData, which loads the album at its first use; changes
 * are made in memory and then written whole by SaveAlbumData. Saving copies the skins of a
 * CharacterSkinChanger into an outfit, and loading writes one back, with default skins filling the
 * slots it lacks.
 */
#include "shop/fashion/AlbumHelper.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/Extensions.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonInteger.h"
#include "engine/storage/PreferenceStore.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/PlayerDataManagerFashion.h"

namespace Pelican {

namespace {

// The album read in this app run; it goes with the run's engine, so a new run reads the album again.
struct LoadedAlbum : engine::EngineSystem {
    // Empty means not read yet, which differs from a loaded album without outfits.
    std::optional<AlbumData> album;
};

std::optional<AlbumData>& Loaded() {
    return engine::Engine::Current()->System<LoadedAlbum>().album;
}

engine::PreferenceStore& Prefs() {
    return engine::Engine::Current()->prefs();
}

}  // namespace

AlbumData& AlbumHelper::albumData() {
    // LoadAlbumData sets the album even when the text is bad, so the dereference below has a
    // value. Unload ends the life of the returned reference.
    if (!Loaded()) LoadAlbumData();
    return *Loaded();
}

void AlbumHelper::Unload() {
    Loaded().reset();
}

void AlbumHelper::LoadAlbumData() {
    AlbumData album;
    std::string text = Prefs().GetString(kAlbumKey, "");
    if (!text.empty()) {
        std::string reason;
        std::optional<engine::Json> json = engine::TryParseJson(text, reason);
        bool ok = json && json->is_object() && json->contains("Data") && (*json)["Data"].is_array();
        if (ok) {
            for (const auto& outfit : (*json)["Data"]) {
                if (!outfit.is_array()) {
                    ok = false;
                    break;
                }
                std::vector<AlbumSkinData> entries;
                for (const auto& e : outfit) {
                    int type = engine::JsonInteger(e, "type", INT_MIN),
                        id = engine::JsonInteger(e, "id", INT_MIN);
                    // For an entry that is not an object, end() stands for a missing colour, so
                    // the next test rejects both cases alike.
                    auto color = e.is_object() ? e.find("color") : e.end();
                    if (type == INT_MIN || id == INT_MIN || color == e.end() || !color->is_string()) {
                        ok = false;
                        break;
                    }
                    entries.push_back({type, id, color->get<std::string>()});
                }
                if (!ok) break;
                album.Data.push_back(std::move(entries));
            }
        }
        if (!ok) {
            engine::Log::Error(
                "The saved album cannot be read, it starts empty: " +
                (reason.empty() ? std::string("an entry is not a type, an id and a colour") : reason));
            // One bad entry drops the whole album, with the outfits already read. The stored text
            // stays as it is until the next save.
            album = {};
        }
    }
    Loaded() = std::move(album);
}

void AlbumHelper::SaveAlbumData() {
    // Keep the member order type, id, color in the stored text.
    nlohmann::ordered_json root;
    // Created as an array so that an empty album is written as [], not null, which the loader
    // would reject.
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (const auto& outfit : albumData().Data) {
        nlohmann::ordered_json entries = nlohmann::ordered_json::array();
        for (const AlbumSkinData& e : outfit) {
            nlohmann::ordered_json entry;
            entry["type"] = e.type;
            entry["id"] = e.id;
            entry["color"] = e.color;
            entries.push_back(entry);
        }
        data.push_back(entries);
    }
    root["Data"] = data;
    Prefs().SetString(kAlbumKey, root.dump(2));
}

int AlbumHelper::GetNumberOfoutfitSaved() {
    return static_cast<int>(albumData().Data.size());
}

void AlbumHelper::SaveOutfitToAlbum(const CharacterSkinChanger& skinChanger) {
    std::vector<AlbumSkinData> outfit;
    for (const auto& [slot, item] : skinChanger.skins())
        outfit.push_back({static_cast<int>(slot), item->idActive, ColorToText(item->color)});
    // Checked before the full-album step, so an empty outfit never costs a saved one.
    if (outfit.empty()) return;
    // A full album keeps its first outfits: the newest photo takes the last place.
    if (GetNumberOfoutfitSaved() >= MaxStorage) RemoveSavedOutfit(GetNumberOfoutfitSaved() - 1);
    albumData().Data.push_back(std::move(outfit));
    SaveAlbumData();
}

void AlbumHelper::RemoveSavedOutfit(int id) {
    if (id < 0 || id >= GetNumberOfoutfitSaved()) return;
    // Later outfits move down: removing index 1 of 4 turns 2 and 3 into 1 and 2, so indexes held
    // elsewhere go stale.
    albumData().Data.erase(albumData().Data.begin() + id);
    engine::Log::Info("Remove album at index: " + std::to_string(id));
    SaveAlbumData();
    LoadAlbumData();
}

AlbumSkinData AlbumHelper::GetSkinDataFromSavedData(int index, int type) {
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    // Without a data manager the fallback is id -1 in white; with one it is the default female
    // skin for the type.
    AlbumSkinData fallback{type, -1, ColorToText(engine::Color::white())};
    if (data) {
        fallback.id = data->GetDefaultEquipSkinId(Gender::Female, static_cast<TypeSkinFashion>(type));
        fallback.color = ColorToText(data->defaultColor);
    }
    if (index < 0 || index >= GetNumberOfoutfitSaved()) {
        engine::Log::Error("Faield to get SkinData: index is out of range");
        return fallback;
    }
    // The first entry of the type wins; an outfit without one falls through to the default.
    for (const AlbumSkinData& e : albumData().Data[index])
        if (e.type == type) return e;
    return fallback;
}

void AlbumHelper::LoadSavedOutfit(CharacterSkinChanger& skinChanger, int id) {
    // The changer's slots lead, so saved types without a slot are ignored. A bad id logs an error
    // per slot and applies the defaults.
    for (const auto& [slot, item] : skinChanger.skins()) {
        AlbumSkinData e = GetSkinDataFromSavedData(id, static_cast<int>(slot));
        item->idActive = e.id;
        item->color = Extensions::StringToColor(e.color);
    }
    skinChanger.UpdateSkin();
}

}  // namespace Pelican
