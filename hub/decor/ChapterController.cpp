/*
 * Shows one chapter of the room and sets each of its objects to match what the player has
 * unlocked. The unlock state is read again each time the chapter is shown.
 */
#include "hub/decor/ChapterController.h"

#include "engine/scene/SceneObject.h"
#include "hub/decor/ChapterObject.h"
#include "hub/decor/D_ChapterInfo.h"
#include "hub/decor/LobbyDecorDataManager.h"

namespace Quillo::Minigame::LobbyDecoration {

void ChapterController::Toggle(bool isOn) {
    gameObject()->SetActive(isOn);
    if (isOn) Initialize();
}

void ChapterController::Initialize() {
    int chapter = dataChapter ? dataChapter->chapterIndex : 0;
    for (auto& object : arrObjectToUnlock)
        if (object) object->ToggleObject(LobbyDecorDataManager::IsObjectUnlocked(chapter, object->Id()));
}

// Takes a position in the list, not an object id; out of range gives null.
ChapterObject* ChapterController::GetObject(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= arrObjectToUnlock.size()) return nullptr;
    return arrObjectToUnlock[static_cast<size_t>(index)].get();
}

}  // namespace Quillo::Minigame::LobbyDecoration
