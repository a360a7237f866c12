/*
 * Reads and writes the room's progress as integer flags in the preference store, with nothing
 * cached, so each getter sees the latest write. A missing key reads as 0, which means locked, not
 * shown or chapter 0. The key strings are the save format: changing one makes existing progress
 * unreadable.
 */
#include "hub/decor/LobbyDecorDataManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "services/analytics/Analytics.h"

namespace Quillo::Minigame::LobbyDecoration {
namespace {

engine::PreferenceStore& Prefs() {
    return engine::Engine::Current()->prefs();
}
std::string ChapterKey(int chapter) {
    return "LB_CHAPTER_" + std::to_string(chapter) + "_UNLOCK_STATUS";
}
// Chapter 2, object 5 gives "LB_CHAPTER_2_OBJECT_5_UNLOCK_STATUS"; the chapter is part of the key,
// so object ids may repeat between chapters.
std::string ObjectKey(int chapter, int objectId) {
    return "LB_CHAPTER_" + std::to_string(chapter) + "_OBJECT_" + std::to_string(objectId) + "_UNLOCK_STATUS";
}

}  // namespace

bool LobbyDecorDataManager::IsChapterUnlocked(int chapter) {
    return Prefs().GetInt(ChapterKey(chapter), 0) == 1;
}
void LobbyDecorDataManager::SetChapterUnlocked(int chapter) {
    Prefs().SetInt(ChapterKey(chapter), 1);
    // Logged on every call, even for a chapter already unlocked, so callers check
    // IsChapterUnlocked first.
    Analytics::LogEventUnlockChapter(chapter);
}
bool LobbyDecorDataManager::IsObjectUnlocked(int chapter, int objectId) {
    return Prefs().GetInt(ObjectKey(chapter, objectId), 0) == 1;
}
void LobbyDecorDataManager::SetObjectUnlocked(int chapter, int objectId) {
    Prefs().SetInt(ObjectKey(chapter, objectId), 1);
}
int LobbyDecorDataManager::GetCurrentChapter() {
    return Prefs().GetInt("CURRENT_SELECTED_CHAPTER", 0);
}
void LobbyDecorDataManager::SetCurrentChapter(int chapter) {
    Prefs().SetInt("CURRENT_SELECTED_CHAPTER", chapter);
}
bool LobbyDecorDataManager::IsShowPopupModeStory() {
    return Prefs().GetInt("_IS_SHOW_POP_UP_MODE_STORY", 0) == 1;
}
void LobbyDecorDataManager::SetShowPopupModeStory() {
    Prefs().SetInt("_IS_SHOW_POP_UP_MODE_STORY", 1);
}
// The version is part of the key, so each version has its own flag and a new number starts as not
// shown.
bool LobbyDecorDataManager::IsShowPopupNewUpdate(int version) {
    return Prefs().GetInt("_IS_SHOW_POP_UP_NEW_STORY" + std::to_string(version), 0) == 1;
}
void LobbyDecorDataManager::SetShowPopupNewUpdate(int version) {
    Prefs().SetInt("_IS_SHOW_POP_UP_NEW_STORY" + std::to_string(version), 1);
}
// Compares with 0, unlike the other flags: it is true until SetFirstOpenGame has stored 1.
bool LobbyDecorDataManager::IsFirstOpenGame() {
    return Prefs().GetInt("_IS_FIRST_OPEN_GAME", 0) == 0;
}
void LobbyDecorDataManager::SetFirstOpenGame() {
    Prefs().SetInt("_IS_FIRST_OPEN_GAME", 1);
}

}  // namespace Quillo::Minigame::LobbyDecoration
