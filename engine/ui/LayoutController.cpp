/*
 * Keeps a layout component registered with the canvas update while it is enabled, and marks its
 * layout for rebuild on enable, on disable and on request. Signature flattens the state the layout
 * depends on into a list of floats, so two states can be compared value by value.
 */
#include "engine/ui/LayoutController.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasUpdateSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutController::rectTransform() const {
    return RectTransform::Require(gameObject());
}

void LayoutController::SetDirty() {
    if (gameObject() && gameObject()->IsAlive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

std::vector<float> LayoutController::Signature() const {
    std::vector<float> out;
    Rect r = rectTransform()->rect();
    out.push_back(r.width);
    out.push_back(r.height);
    AppendSettings(out);
    for (auto& child : gameObject()->children()) {
        if (!child->IsAlive()) continue;
        // Entries follow child order, so the list reflects sibling order as well as sizes. A child
        // without a RectTransform adds just its id and active flag.
        out.push_back(static_cast<float>(child->GetInstanceID()));
        out.push_back(child->activeSelf() ? 1.0f : 0.0f);
        if (auto* crt = child->GetComponent<RectTransform>()) {
            out.push_back(crt->sizeDelta().x);
            out.push_back(crt->sizeDelta().y);
        }
    }
    return out;
}

void LayoutController::Awake() {
    RectTransform::Require(gameObject());
}

void LayoutController::OnEnable() {
    CanvasUpdateSystem::Of(engine()).Register(this);
    SetDirty();
}

void LayoutController::OnDisable() {
    // Looked up with a null check, so disabling still works when the engine has no canvas update
    // system.
    if (auto* sys = engine().FindSystem<CanvasUpdateSystem>()) sys->Unregister(this);
    // The parent layout may depend on this one.
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace engine
