#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

class IconMainMenu;

// An endless icon carousel: every second the container slides one icon step left, and the icon that left
// the front moves to the back with the next sprite.
class MoveIconMainMenu : public engine::Component {
public:
    std::vector<engine::Ref<IconMainMenu>> listIcons;  // at least four
    std::vector<engine::SpriteRef> listSpriteIcons;
    engine::Ref<engine::SceneObject> rectParent;
    float offSetX = 10.0f;
    float posX = 0.0f;
    int indexIcon = 0;

    void Start() override;
    void MoveIcon(float targetX, float delay);
    void SetupIcon();

private:
    void Step();
};
