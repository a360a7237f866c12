/*
 * Builds a scroll view with a grid panel inside it and fills the panel with pooled items.
 * AddContent takes an item from SimplePool and records it in listContentObject; RemoveContent
 * parks it under an inactive root and gives it back. When isTargetToCenter is set, Update enlarges
 * items near the view's centre and eases the scroll towards the nearest one, except while
 * isDraging is true. The layout fields are read once in Build, so they have to be set before Awake
 * or the first AddContent.
 */
#include "minigames/tap_timing/one_stroke/GridView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "minigames/tap_timing/one_stroke/SimplePool.h"

namespace OnelineGame {

int GridView::FitCount(float extent, float cell, float spacing) {
    float step = cell + spacing;
    if (step <= 0.0f) return 0;
    // Rounds to the nearest count, not down: 500 / 120 = 4.17 gives 4 and 580 / 120 = 4.83 gives
    // 5. A tie such as 300 / 120 = 2.5 gives 2.
    return static_cast<int>(std::nearbyint(static_cast<double>(extent) / step));
}

void GridView::Awake() {
    Build();
}

void GridView::Build() {
    // The scroll view doubles as the built mark, which lets both Awake and AddContent call this in
    // either order.
    if (scrollRect) return;
    buttonPools = engine().CreateObject("Pools", transform());
    // Items parked below an inactive root are neither drawn nor updated.
    buttonPools->SetActive(false);
    if (!contentPrefap.empty())
        SimplePool::Preload(engine(), contentPrefap, kPreloadItems, buttonPools->transform());
    panelRect = GetComponent<engine::RectTransform>();
    engine::Vector2 size = panelRect ? panelRect->rect().size() : engine::Vector2{};
    bool vertical = GridViewaxis == 1;
    scrollRect = engine::UiFactory::AddScrollView(gameObject(), "Scroll", engine::UiPlacement::Stretch(),
                                                  !vertical, vertical, size);
    scrollRect->elasticity = 0.1f;
    // A drag of the list holds the centring until half a second after it ends.
    auto* trigger = scrollRect->gameObject()->AddComponent<engine::EventTrigger>();
    trigger->Add(engine::EventTriggerType::EndDrag).AddListener([this](engine::BaseEventData&) {
        EndDrag();
    });
    trigger->Add(engine::EventTriggerType::Drag).AddListener([this](engine::BaseEventData&) { OnDrag(); });
    contentPanel = engine::UiFactory::ContentOf(scrollRect.get());
    contentPanel->setName("ContentPanel");
    contentRect = contentPanel->GetComponent<engine::RectTransform>();
    auto* grid = contentPanel->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cellSize;
    grid->spacing = Spacing;
    grid->startCorner = engine::GridLayoutGroup::Corner::UpperLeft;
    grid->startAxis = engine::GridLayoutGroup::StartAxis::Horizontal;
    auto* fitter = contentPanel->AddComponent<engine::ContentSizeFitter>();
    if (GridViewaxis == 1) {
        contentRect->setAnchorMin({0.5f, 1});
        contentRect->setAnchorMax({0.5f, 1});
        contentRect->setPivot({0.5f, 1});
        contentRect->setAnchoredPosition({0, 0});
        int n = FitCount(size.x, cellSize.x, Spacing.x);
        // The last cell has no gap after it: 4 cells of 100 with spacing 20 need 4 * 120 - 20 =
        // 460. The width fixes how many cells go in a row, while the fitter below takes over the
        // height as rows are added.
        contentRect->setSizeDelta({static_cast<float>(n) * (cellSize.x + Spacing.x) - Spacing.x, size.y});
        fitter->horizontalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
        fitter->verticalFit = engine::ContentSizeFitter::FitMode::MinSize;
    } else if (GridViewaxis == 0) {
        contentRect->setAnchorMin({0, 0.5f});
        contentRect->setAnchorMax({0, 0.5f});
        contentRect->setPivot({0, 0.5f});
        contentRect->setAnchoredPosition({0, 0});
        int n = FitCount(size.y, cellSize.y, Spacing.y);
        contentRect->setSizeDelta({static_cast<float>(n) * (cellSize.y + Spacing.y) - Spacing.y, size.y});
        grid->startAxis = engine::GridLayoutGroup::StartAxis::Vertical;
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
        // A single fixed row makes new items extend the content sideways, and the fitter widens
        // the panel to match.
        grid->constraintCount = 1;
        fitter->horizontalFit = engine::ContentSizeFitter::FitMode::MinSize;
        fitter->verticalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
    }
    // EndDrag invokes this action by name, so it has to be registered before a drag can end.
    RegisterInvokable("SetFalseDrag", [this] { isDraging = false; });
}

void GridView::OnEnable() {
    // Each enabling returns the list to its starting position, so a scroll offset does not survive
    // hiding the grid.
    if (scrollRect) scrollRect->setNormalizedPosition(top);
}

engine::SceneObject* GridView::AddContent() {
    Build();
    engine::Vector3 at = contentPanel ? contentPanel->transform()->position() : engine::Vector3();
    engine::SceneObject* item =
        SimplePool::Spawn(engine(), contentPrefap, at, engine::Quaternion::identity());
    if (!item) return nullptr;
    if (contentPanel) item->transform()->SetParent(contentPanel->transform(), false);
    // A reused item may still carry the enlarged scale that Update gave it in its earlier use.
    item->transform()->setLocalScale({1, 1, 1});
    listContentObject.emplace_back(item);
    return item;
}

void GridView::RemoveContent(engine::SceneObject* item) {
    if (!item) return;
    // Leaving the content panel takes the item out of the grid's layout, so the remaining items
    // close the gap.
    if (buttonPools) item->transform()->SetParent(buttonPools->transform(), false);
    SimplePool::Despawn(engine(), item);
    auto at = std::find(listContentObject.begin(), listContentObject.end(), item);
    if (at != listContentObject.end()) listContentObject.erase(at);
}

void GridView::ClearAllContent() {
    // RemoveContent erases from listContentObject, which would invalidate a loop running over that
    // same vector.
    std::vector<engine::Ref<engine::SceneObject>> copy = listContentObject;
    for (auto& item : copy) RemoveContent(item.get());
    listContentObject.clear();
}

void GridView::EndDrag() {
    Invoke("SetFalseDrag", 0.5f);
}

void GridView::Update() {
    if (!isTargetToCenter || !scrollRect) return;
    // The search starts at one cell step, so with 100 + 20 an item 120 or more away from the
    // centre cannot become the selected one. If none is nearer, selectedId keeps its last value.
    float best = cellSize.x + Spacing.x;
    int a = 0;
    engine::Vector3 centre = transform()->position();
    for (size_t i = 0; i < listContentObject.size(); ++i) {
        engine::SceneObject* item = listContentObject[i].get();
        if (!item) continue;
        float d = (item->transform()->position() - centre).magnitude();
        // Falls from 1.8 at the centre to 1.0 at distance 1, with 1.4 halfway, and meets the
        // constant 1.0 without a jump.
        float s = d < 1.0f ? 1.8f - 0.8f * d : 1.0f;
        item->transform()->setLocalScale({s, s, 1});
        if (d < best) {
            best = d;
            a = static_cast<int>(i);
            selectedId = a;
        }
    }
    // A single item would make the division by size - 1 below a division by zero.
    if (isDraging || listContentObject.size() < 2) return;
    // Covers a share of the remaining way: a frame of 0.02 seconds moves 10 percent of it. The
    // clamp keeps a long frame from overshooting the target.
    float f = std::clamp(engine().time().deltaTime * 5.0f, 0.0f, 1.0f);
    engine::Vector2 p = scrollRect->normalizedPosition();
    // Maps the item's index to the scroll range 0 to 1; index 2 of 5 items gives 2 / 4 = 0.5.
    float tx = static_cast<float>(a) / static_cast<float>(listContentObject.size() - 1);
    scrollRect->setNormalizedPosition({p.x + (tx - p.x) * f, p.y + (0.0f - p.y) * f});
}

}  // namespace OnelineGame
