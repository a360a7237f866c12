/*
 * Reads and writes one preference integer per minigame through the current engine; both sides
 * build the key with KeyOf so that they meet on the same entry.
 */
#include "core/utilities/level/QuilloDataManager.h"

#include "engine/core/Engine.h"

namespace Quillo {

int QuilloDataManager::GetLevel(const std::string& minigameName) {
    return engine::Engine::Current()->prefs().GetCount(KeyOf(minigameName), 0);
}

void QuilloDataManager::SetLevel(const std::string& minigameName, int level) {
    engine::Engine::Current()->prefs().SetInt(KeyOf(minigameName), level);
}

}  // namespace Quillo
