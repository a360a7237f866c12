/*
 * Builds a text key for each value and reads or writes it in the running engine's store. Skins,
 * items and instruments enter the keys by their ToString names, while the worn skin is saved as a
 * number. One-time marks go through Flag and Raise, and no method here lowers them again.
 */
#include "core/data/ScreamChickenDataManager.h"

#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace Quillo::Minigame::HoriEndless {
namespace {

engine::PreferenceStore& Prefs() {
    return engine::Engine::Current()->prefs();
}

// Joins the two parts with no separator, so a prefix has to bring its own underscore if one is
// wanted.
std::string Key(const char* prefix, std::string_view name) {
    return std::string(prefix).append(name);
}

// Only exactly 1 counts as set; a missing entry reads as 0 and so as not set.
bool Flag(const std::string& key) {
    return Prefs().GetInt(key, 0) == 1;
}

void Raise(const std::string& key) {
    Prefs().SetInt(key, 1);
}

// Used whole, with no name added despite the trailing underscore, because a single skin is worn at
// a time.
constexpr const char* kEquipKey = "DATA_CURRENT_SKIN_EQUIPPED_";

}  // namespace

bool ScreamChickenDataManager::GetSkinUnlocked(TypeSkin skin) {
    return Prefs().GetInt(Key(DATA_SKIN_UNLOCK_, ToString(skin)), 0) != 0;
}

// The unlock is written before the skin is put on; with isEquipNow false the worn skin stays as it
// was.
void ScreamChickenDataManager::SetSkinUnlocked(TypeSkin skin, bool isEquipNow) {
    Raise(Key(DATA_SKIN_UNLOCK_, ToString(skin)));
    if (isEquipNow) SetEquipSkin(skin);
}

TypeSkin ScreamChickenDataManager::GetEquipSkin() {
    // The saved number is cast as it stands, and a missing entry gives the skin numbered 0.
    // Renumbering TypeSkin would therefore change which skin existing saves wear.
    return static_cast<TypeSkin>(Prefs().GetInt(kEquipKey, 0));
}

void ScreamChickenDataManager::SetEquipSkin(TypeSkin skin) {
    Prefs().SetInt(kEquipKey, static_cast<int>(skin));
}

int ScreamChickenDataManager::GetSpecialItemAmount(TypeSpecialItem item) {
    return Prefs().GetInt(Key("DATA_SPECIAL_ITEM_AMOUNT_", ToString(item)), 0);
}

void ScreamChickenDataManager::SetSpecialItemAmount(TypeSpecialItem item, int amount) {
    Prefs().SetInt(Key("DATA_SPECIAL_ITEM_AMOUNT_", ToString(item)), amount);
}

void ScreamChickenDataManager::IncreaseSpecialItemAmount(TypeSpecialItem item) {
    // Reads the stock, adds one and writes it back, so a first item goes from the default 0 to 1.
    SetSpecialItemAmount(item, GetSpecialItemAmount(item) + 1);
}

bool ScreamChickenDataManager::IsFreeShowed(TypeSkin skin) {
    return Flag(Key("DATA_IS_FREE_SHOWED_", ToString(skin)));
}

void ScreamChickenDataManager::SetFreeShowed(TypeSkin skin) {
    Raise(Key("DATA_IS_FREE_SHOWED_", ToString(skin)));
}

bool ScreamChickenDataManager::IsFreeTried(TypeSkin skin) {
    return Flag(Key("DATA_IS_FREE_TRIED_", ToString(skin)));
}

void ScreamChickenDataManager::SetFreeTried(TypeSkin skin) {
    Raise(Key("DATA_IS_FREE_TRIED_", ToString(skin)));
}

bool ScreamChickenDataManager::IsFreeShowed(StickBridge::TypeInstrument instrument) {
    // The separate INSTRUMENT prefix keeps an instrument's mark apart from that of a skin with the
    // same name.
    return Flag(Key("DATA_INSTRUMENT_IS_FREE_SHOWED_", StickBridge::ToString(instrument)));
}

void ScreamChickenDataManager::SetFreeShowed(StickBridge::TypeInstrument instrument) {
    Raise(Key("DATA_INSTRUMENT_IS_FREE_SHOWED_", StickBridge::ToString(instrument)));
}

bool ScreamChickenDataManager::IsFreeTried(StickBridge::TypeInstrument instrument) {
    return Flag(Key("DATA_INSTRUMENT_IS_FREE_TRIED_", StickBridge::ToString(instrument)));
}

void ScreamChickenDataManager::SetFreeTried(StickBridge::TypeInstrument instrument) {
    Raise(Key("DATA_INSTRUMENT_IS_FREE_TRIED_", StickBridge::ToString(instrument)));
}

int ScreamChickenDataManager::GetHighScore() {
    return Prefs().GetInt("STICK_BRIDGES_ENDLESS_HIGHSCORE", 0);
}

void ScreamChickenDataManager::SetHighScore(int highScore) {
    // Stores the score without comparing it, so a caller has to check that it beats GetHighScore()
    // first, or a lower one replaces the best.
    Prefs().SetInt("STICK_BRIDGES_ENDLESS_HIGHSCORE", highScore);
}

bool ScreamChickenDataManager::GetEndless() {
    return Prefs().GetInt("STICK_BRIDGES_IN_ENDLESS_MODE", 0) != 0;
}

void ScreamChickenDataManager::SetEndless(bool isEndless) {
    Prefs().SetInt("STICK_BRIDGES_IN_ENDLESS_MODE", isEndless ? 1 : 0);
}

bool ScreamChickenDataManager::IsOwlAnalyticSent() {
    return Flag("_OWL_ANALYTIC_SENT");
}

void ScreamChickenDataManager::SetOwlAnalyticSent() {
    Raise("_OWL_ANALYTIC_SENT");
}

bool ScreamChickenDataManager::IsEventScreamChickenSent(TypeSkin skin) {
    // This prefix has no closing underscore, so the skin name follows SENT directly;
    // SetEventScreamChickenSent must build the identical key for the mark to be found.
    return Flag(Key("_SC_SKIN_ANALYTIC_SENT", ToString(skin)));
}

void ScreamChickenDataManager::SetEventScreamChickenSent(TypeSkin skin) {
    Raise(Key("_SC_SKIN_ANALYTIC_SENT", ToString(skin)));
}

}  // namespace Quillo::Minigame::HoriEndless
