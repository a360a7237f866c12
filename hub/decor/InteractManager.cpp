#include "hub/decor/InteractManager.h"

#include "engine/scene/Object.h"

namespace Quillo::Minigame::LobbyDecoration {
namespace {
engine::Ref<InteractManager> g_instance;
}

InteractManager* InteractManager::Instance() {
    return g_instance.get();
}
void InteractManager::Awake() {
    g_instance = this;
}
void InteractManager::OnDestroy() {
    if (g_instance.get() == this) g_instance = nullptr;
}

}  // namespace Quillo::Minigame::LobbyDecoration
