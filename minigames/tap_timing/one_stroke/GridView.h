#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
class SceneObject;
class ScrollRect;
}  // namespace engine

namespace OnelineGame {

// A scrolling grid that builds its own scroll view and content panel and fills it with pooled items.
class GridView : public engine::Component {
public:
    static constexpr int kPreloadItems = 200;

    engine::Vector2 cellSize{100, 100};
    engine::Vector2 Spacing{20, 20};
    int GridViewaxis = 1;       // 1: rows scrolling vertically; 0: one row scrolling horizontally
    std::string contentPrefap;  // template path
    std::vector<engine::Ref<engine::SceneObject>> listContentObject;
    engine::Ref<engine::SceneObject> contentPanel;
    engine::Ref<engine::RectTransform> contentRect;
    engine::Ref<engine::RectTransform> panelRect;
    bool isTargetToCenter = false;
    int selectedId = 0;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::SceneObject> buttonPools;
    engine::Vector2 top{0, 1};
    bool isDraging = false;

    engine::SceneObject* AddContent();
    void RemoveContent(engine::SceneObject* item);
    void ClearAllContent();
    void OnDrag() { isDraging = true; }
    void EndDrag();
    // How many cells of `cell` with `spacing` fit in `extent` (halves round to even).
    static int FitCount(float extent, float cell, float spacing);

    // Builds the pool, the scroll view and the content panel once (also when an item is asked for first).
    void Build();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace OnelineGame
