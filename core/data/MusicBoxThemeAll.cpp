/*
 * Picks a random locked instrument for a gift, shows its icon and stores the theme's shortened
 * lock list in the preferences. The catalogue itself is never changed: each pick reloads the
 * stored lists through Load, falls back on the catalogue's defaults, and writes back just the one
 * list it shortened through Save. The engine must be running, since the preferences come from it.
 */
#include "core/data/MusicBoxThemeAll.h"

#include <cstdint>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/storage/Json.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"

InstrumentSaveData MusicBoxThemeAll::Load(const MusicBoxGeneral& theme) {
    InstrumentSaveData data{theme.themeName, theme.lockedInstruments};
    auto& prefs = engine::Engine::Current()->prefs();
    std::string key = kKeyPrefix + theme.themeName;
    if (!prefs.HasKey(key)) return data;
    std::optional<engine::Json> parsed = engine::ParseJson(prefs.GetString(key, ""), key);
    // Text that fails to parse becomes a null value, which the object test below turns down, so
    // bad syntax and a wrong shape end in the same fallback.
    engine::Json json = parsed.value_or(engine::Json());
    if (!json.is_object() || !json.contains("lockedInstruments") || !json["lockedInstruments"].is_array()) {
        engine::Log::Error("MusicBoxThemeAll: the lock list of " + theme.themeName +
                           " cannot be read; the theme's default is used.");
        return data;
    }
    // The list starts as the theme's default and has to be emptied first, or opened instruments
    // would come back as locked. A stored empty array is valid and means that nothing is locked
    // any more.
    data.lockedInstruments.clear();
    // Entries that are not whole numbers from 0 to 1000 are dropped without a log line; the rest
    // of the list is kept.
    for (const auto& v : json["lockedInstruments"])
        if (v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() <= 1000)
            data.lockedInstruments.push_back(v.get<int>());
    return data;
}

void MusicBoxThemeAll::Save(const InstrumentSaveData& data) {
    nlohmann::ordered_json json;
    json["themeName"] = data.themeName;
    json["lockedInstruments"] = data.lockedInstruments;
    engine::Engine::Current()->prefs().SetString(kKeyPrefix + data.themeName, json.dump());
}

bool MusicBoxThemeAll::GetRandomLockNew(engine::Image* icon) const {
    return GetRandomLockNew(icon, engine::Engine::Current()->random());
}

bool MusicBoxThemeAll::GetRandomLockNew(engine::Image* icon, engine::Random& random) const {
    if (MusicBoxGeneralAll.empty()) return false;
    std::vector<InstrumentSaveData> saveData;
    std::vector<size_t> candidates;
    // Every theme is loaded, even one with nothing locked, so that saveData and MusicBoxGeneralAll
    // share the same index.
    for (size_t i = 0; i < MusicBoxGeneralAll.size(); ++i) {
        saveData.push_back(Load(MusicBoxGeneralAll[i]));
        if (!saveData.back().lockedInstruments.empty()) candidates.push_back(i);
    }
    auto show = [icon](const std::string& sprite) {
        if (icon) icon->setSprite(engine::SpriteLibrary::Load(sprite));
    };
    if (candidates.empty()) {
        const MusicBoxGeneral& theme = MusicBoxGeneralAll[static_cast<size_t>(
            random.Range(0, static_cast<int>(MusicBoxGeneralAll.size())))];
        if (!theme.iconSkins.empty())
            show(theme.iconSkins[static_cast<size_t>(
                random.Range(0, static_cast<int>(theme.iconSkins.size())))]);
        return false;
    }
    // The draw is among themes with something locked, so each such theme is equally likely however
    // many instruments it has left. Passing the size as upper bound relies on Range leaving that
    // bound out.
    size_t a = candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    InstrumentSaveData& record = saveData[a];
    const MusicBoxGeneral& theme = MusicBoxGeneralAll[a];
    auto p = static_cast<size_t>(random.Range(0, static_cast<int>(record.lockedInstruments.size())));
    int x = record.lockedInstruments[p];
    // The icon is found through the default list because the stored list shrinks and its positions
    // shift. With defaults 3, 5, 7 and 5, 7 still stored, p = 0 gives x = 5, found at k = 1, so
    // icon 1 is shown. The search runs from the end, so the last of equal entries wins. An
    // instrument without a match or icon is still unlocked.
    for (size_t k = theme.lockedInstruments.size(); k-- > 0;)
        if (theme.lockedInstruments[k] == x) {
            if (k < theme.iconSkins.size()) show(theme.iconSkins[k]);
            break;
        }
    record.lockedInstruments.erase(record.lockedInstruments.begin() + static_cast<std::ptrdiff_t>(p));
    Save(record);
    return true;
}
