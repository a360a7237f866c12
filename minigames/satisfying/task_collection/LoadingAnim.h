#pragma once

#include <functional>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}

namespace Quillo::Moravind {

// The collection's iris: a mask that closes over the screen and opens it again.
class LoadingAnim : public UICanvas {
public:
    float maxScale = 16.0f;
    engine::Transform* maskIcon = nullptr;

    void Appear(const std::function<void()>& onAnimFinished);
    void Disappear(const std::function<void()>& onAnimFinished);

private:
    engine::TweenHandle tween_;
};

}  // namespace Quillo::Moravind
