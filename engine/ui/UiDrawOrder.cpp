/*
 * Sorts the active root canvases by their place in the hierarchy and ranks them by render mode.
 * Each canvas gets a path of indices as its sort key, and comparing these paths reproduces a walk
 * from the first scene down.
 */
#include "engine/ui/UiDrawOrder.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateSystem.h"

namespace engine {

namespace {
// Sibling-index path from the scene root, scene index first.
std::vector<int> HierarchyKey(const std::vector<Scene*>& scenes, const SceneObject* o) {
    // Collected from the object upwards, then reversed: the third child of the first root in scene
    // 1 becomes {1, 0, 2}.
    std::vector<int> key;
    for (const SceneObject* p = o; p; p = p->parentObject()) key.push_back(p->transform()->GetSiblingIndex());
    int sceneIndex = 0;
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == o->scene()) sceneIndex = static_cast<int>(i);
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}
}  // namespace

// A canvas without an event camera ranks with the overlays, whatever its mode.
int UiDrawOrder::RankOf(const Canvas& root) {
    return root.renderMode() == RenderMode::ScreenSpaceOverlay || !root.eventCamera() ? 0 : 1;
}

std::vector<Canvas*> UiDrawOrder::RootCanvases(Engine& engine) {
    std::vector<Canvas*> out;
    auto* sys = engine.FindSystem<CanvasUpdateSystem>();
    if (!sys) return out;
    std::vector<Scene*> scenes = engine.scenes().AllScenes();
    std::vector<std::pair<std::vector<int>, Canvas*>> roots;
    for (Canvas* c : sys->canvases())
        if (c->isRootCanvas() && c->gameObject()->activeInHierarchy())
            roots.emplace_back(HierarchyKey(scenes, c->gameObject()), c);
    // Vectors compare element by element and a shorter prefix comes first, so a parent sorts
    // before its descendants.
    std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out.reserve(roots.size());
    for (auto& r : roots) out.push_back(r.second);
    return out;
}

}  // namespace engine
