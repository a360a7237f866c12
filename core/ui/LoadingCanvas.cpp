#include "core/ui/LoadingCanvas.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

void LoadingCanvas::OpenLoading(std::function<void()> actDone) {
    engine::SceneObject* parent = objParent ? objParent.get() : gameObject();
    parent->SetActive(true);
    covering_ = true;
    engine::Tween::DelayedCall(coverSeconds, [actDone = std::move(actDone)] {
        if (actDone) actDone();
    }).SetTarget(this);
}

void LoadingCanvas::CloseLoading(std::function<void()> actDone) {
    engine::Ref<engine::SceneObject> parent = objParent ? objParent.get() : gameObject();
    engine::Tween::DelayedCall(uncoverSeconds, [this, parent, actDone = std::move(actDone)] {
        covering_ = false;
        if (parent) parent->SetActive(false);
        if (actDone) actDone();
    }).SetTarget(this);
}
