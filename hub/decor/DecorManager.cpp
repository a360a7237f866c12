#include "hub/decor/DecorManager.h"

#include "engine/scene/SceneObject.h"

namespace Quillo::Minigame::LobbyDecoration {
namespace {
engine::Ref<DecorManager> g_instance;
}

DecorManager* DecorManager::Instance() {
    return g_instance.get();
}
void DecorManager::Awake() {
    g_instance = this;
}
void DecorManager::OnDestroy() {
    if (g_instance.get() == this) g_instance = nullptr;
}

void DecorManager::Toggle(bool isOn) {
    isOpen_ = isOn;
    if (roomView) roomView->SetActive(isOn);
}

bool DecorManager::IsAllObjectsUnlocked(int chapterIndex) const {
    return chapterIndex < 0 || chapterIndex >= ChapterCount();
}

bool DecorManager::IsAbleToUnlockAtLeastOneObject(int) const {
    return false;
}

}  // namespace Quillo::Minigame::LobbyDecoration
