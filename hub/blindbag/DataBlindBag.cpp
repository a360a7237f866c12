/*
 * Draws the rows of the blind-bag table and keeps the counters behind the rarity guarantee. A draw
 * tries the first-bag gift, then a rarity that is due, then the weighted lottery; the last two
 * update the counters. Counters and theme gifts live in the preference store, so all table objects
 * share them.
 */
#include "hub/blindbag/DataBlindBag.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/PreferenceStore.h"

namespace TobiRK::Minigame::BlindBag {
namespace {

engine::PreferenceStore& Prefs() {
    return engine::Engine::Current()->prefs();
}

}  // namespace

std::string DataBlindBag::GetPlayerPrefKey(TypeRare rare) {
    return "ItemGet_" + std::string(ToString(rare));
}
int DataBlindBag::GetNumGet(TypeRare rare) {
    return Prefs().GetInt(GetPlayerPrefKey(rare), 0);
}
void DataBlindBag::SetNumGet(TypeRare rare, int value) {
    Prefs().SetInt(GetPlayerPrefKey(rare), value);
}
// Call it once per drawn bag. After an EPIC, counters 3, 1, 7, 0 become 4, 2, 0, 1.
void DataBlindBag::ResetAllNumGets(TypeRare rare) {
    for (int r = 0; r < kTypeRareCount; ++r) {
        auto other = static_cast<TypeRare>(r);
        SetNumGet(other, other == rare ? 0 : GetNumGet(other) + 1);
    }
}
int DataBlindBag::GetGiftThemeDoReMi(int theme) {
    return Prefs().GetInt("GIFT_DO_RE_MI_" + std::to_string(theme), 0);
}
void DataBlindBag::SetGiftThemeDoReMi(int theme, int value) {
    Prefs().SetInt("GIFT_DO_RE_MI_" + std::to_string(theme), value);
}
int DataBlindBag::GetGiftThemeAS(int theme) {
    return Prefs().GetInt("GIFT_ANIMAL_SOUND_" + std::to_string(theme), 0);
}
void DataBlindBag::SetGiftThemeAS(int theme, int value) {
    Prefs().SetInt("GIFT_ANIMAL_SOUND_" + std::to_string(theme), value);
}

const ItemGet* DataBlindBag::GetRandomItem() const {
    return GetRandomItem(engine::Engine::Current()->random());
}

// The result points into itemGets and is valid only while that list is unchanged.
const ItemGet* DataBlindBag::GetRandomItem(engine::Random& random) const {
    if (itemGets.empty()) {
        engine::Log::Error("DataBlindBag: the blind-bag table has no rows.");
        return nullptr;
    }
    // The flag is only read here, and this path leaves the counters alone. Without a FRAME row the
    // normal draw follows.
    if (Prefs().GetInt("FirstBlindBox", 0) == 0)
        for (const ItemGet& row : itemGets)
            if (row.typeReward == TypeReward::FRAME) return &row;
    // Highest rarity first, so LEGEND wins when several are due; the others stay due for later
    // bags.
    for (int r = kTypeRareCount - 1; r >= 0; --r) {
        auto rare = static_cast<TypeRare>(r);
        if (static_cast<size_t>(r) >= limitOpen.size()) continue;  // no limit: never due
        // With a limit of 10, nine misses make the tenth bag due.
        if (GetNumGet(rare) < limitOpen[static_cast<size_t>(r)] - 1) continue;
        std::vector<const ItemGet*> rows;
        for (const ItemGet& row : itemGets)
            if (row.typeRare == rare) rows.push_back(&row);
        if (rows.empty()) {
            engine::Log::Error("DataBlindBag: " + std::string(ToString(rare)) +
                               " is due but the table has no row of it; the next rarity is tried.");
            continue;
        }
        ResetAllNumGets(rare);
        return rows[static_cast<size_t>(random.Range(0, static_cast<int>(rows.size())))];
    }
    // Weights need not add up to 100. With 50, 30 and 20, an x of 60 passes 50 and stops at 80,
    // the second row.
    float sum = 0.0f;
    for (const ItemGet& row : itemGets) sum += row.percent;
    float x = random.Range(0.0f, sum);
    float running = 0.0f;
    for (const ItemGet& row : itemGets) {
        running += row.percent;
        if (x <= running) {
            ResetAllNumGets(row.typeRare);
            return &row;
        }
    }
    // Rounding left x past the last total: the last row.
    ResetAllNumGets(itemGets.back().typeRare);
    return &itemGets.back();
}

}  // namespace TobiRK::Minigame::BlindBag
