/*
 * Reads and writes level unlocks, stars and settings through the running engine's preference
 * store. With no current engine, reads return their defaults and writes do nothing.
 */
#include "minigames/satisfying/task_collection/QuilloDataManager.h"

#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"

namespace Quillo::Moravind {

namespace {

engine::PreferenceStore* Prefs() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->prefs() : nullptr;
}

// A level id of 7 gives _IS_LEVEL_7_UNLOCKED. Changing the format would orphan unlocks already
// saved.
std::string UnlockKey(const std::string& levelId) {
    return std::string("_IS_LEVEL_").append(levelId).append("_UNLOCKED");
}

}  // namespace

int QuilloDataManager::GetInt(const std::string& key, int defaultValue) {
    engine::PreferenceStore* p = Prefs();
    return p ? p->GetInt(key, defaultValue) : defaultValue;
}

void QuilloDataManager::SetInt(const std::string& key, int value) {
    if (engine::PreferenceStore* p = Prefs()) p->SetInt(key, value);
}

bool QuilloDataManager::IsLevelUnlocked(const std::string& levelId) {
    return GetInt(UnlockKey(levelId), 0) == 1;
}

void QuilloDataManager::SetLevelUnlocked(const std::string& levelId) {
    SetInt(UnlockKey(levelId), 1);
}

float QuilloDataManager::GetSoundSetting() {
    engine::PreferenceStore* p = Prefs();
    // The setter stores its value as given, so the limits 0 to 1 are passed here, on the read
    // side.
    return p ? p->GetFloatInRange("SFX_SETTING_VALUE_", 1.0f, 0.0f, 1.0f) : 1.0f;
}

void QuilloDataManager::SetSoundSetting(float value) {
    if (engine::PreferenceStore* p = Prefs()) p->SetFloat("SFX_SETTING_VALUE_", value);
}

float QuilloDataManager::GetMusicSetting() {
    engine::PreferenceStore* p = Prefs();
    return p ? p->GetFloatInRange("MUSIC_SETTING_VALUE_", 1.0f, 0.0f, 1.0f) : 1.0f;
}

void QuilloDataManager::SetMusicSetting(float value) {
    if (engine::PreferenceStore* p = Prefs()) p->SetFloat("MUSIC_SETTING_VALUE_", value);
}

bool QuilloDataManager::GetVibrateSetting() {
    return GetInt("VIBRATION_SETTING", 1) == 1;
}

void QuilloDataManager::SetVibrateSetting(bool isOn) {
    SetInt("VIBRATION_SETTING", isOn ? 1 : 0);
}

int StarDataManager::GetLevelStar(const std::string& levelId) {
    // The leading space is part of the saved key and has to match SetLevelStar. A level with no
    // entry reads as -1, which keeps it apart from a saved 0.
    return QuilloDataManager::GetInt(std::string(" _LevelStars_").append(levelId), -1);
}

void StarDataManager::SetLevelStar(const std::string& levelId, int stars) {
    // Overwrites without comparing: saving 1 over 2 leaves 1, so keeping a best result is up to
    // the caller.
    QuilloDataManager::SetInt(std::string(" _LevelStars_").append(levelId), stars);
}

int StarDataManager::CalculateStars(float actualTime, float levelTime) {
    // For a base time of 60 s, 60 gives 2, 180 gives 1 and 181 gives 0; both limits are inclusive.
    if (actualTime <= levelTime) return 2;
    // A win up to two added minutes past the base time is still worth two stars.
    if (actualTime <= levelTime + 120.0f) return 1;
    return 0;
}

}  // namespace Quillo::Moravind
