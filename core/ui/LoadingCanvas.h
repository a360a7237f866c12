#pragma once

#include <functional>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

// The loading overlay of the master scene: covers the screen while a scene loads and uncovers it afterwards.
class LoadingCanvas : public UICanvas {
public:
    engine::Ref<engine::SceneObject> objParent;
    float coverSeconds = 0.45f;    // until the cover is complete and the open callback runs
    float uncoverSeconds = 0.5f;   // until the overlay is gone

    void OpenLoading(std::function<void()> actDone);
    void CloseLoading(std::function<void()> actDone);
    bool IsCovering() const { return covering_; }

private:
    bool covering_ = false;
};
