#pragma once

#include "engine/scene/Component.h"

namespace Onet {

// The tile-matching menu's own way to play: the scene that follows the running one in the scene list
// replaces every loaded scene.
class MainMenu : public engine::Component {
public:
    void PlayGame();
};

}  // namespace Onet
