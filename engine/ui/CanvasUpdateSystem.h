#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/scene/Object.h"

namespace engine {

class Canvas;
class Engine;
class LayoutController;
class RectTransform;

// Keeps the UI consistent once per frame (in LateUpdate): root canvases follow the screen, changed
// layouts are rebuilt, and every RectTransform writes its placement into its Transform.
class CanvasUpdateSystem : public EngineSystem {
public:
    static CanvasUpdateSystem& Of(Engine& engine);

    int Order() const override { return 800; }
    void LateUpdate(Engine& engine, float dt, float unscaledDt) override;
    // The whole update, also used before raycasts.
    void PerformUpdate(Engine& engine);

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void Register(LayoutController* controller);
    void Unregister(LayoutController* controller);
    // Enabled canvases in registration order.
    std::vector<Canvas*> canvases() const;

    void QueueLayoutRoot(RectTransform* root);
    void RebuildLayouts();
    bool rebuilding() const { return rebuilding_; }
    // Marks changes made by a rebuild as its own (they queue nothing); returns the previous state.
    bool BeginRebuild() {
        bool was = rebuilding_;
        rebuilding_ = true;
        return was;
    }
    void EndRebuild(bool was) { rebuilding_ = was; }
    int layoutRebuildCount() const { return rebuildCount_; }

private:
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<LayoutController>> controllers_;
    std::vector<Ref<RectTransform>> dirtyRoots_;
    bool rebuilding_ = false;
    int rebuildCount_ = 0;
};

}  // namespace engine
