#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace Pelican {

// The emoji and confetti overlay a minigame fires on a success.
class UIInGame : public UICanvas {
public:
    engine::Ref<engine::SceneObject> exclamation;
    // Switches the exclamation picture off.
    void DOTweenDone();
};

}  // namespace Pelican
