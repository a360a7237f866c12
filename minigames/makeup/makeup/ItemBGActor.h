#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace TobiRK::Minigame::MakeUpASMR {

// One choice slot of the finished-look picture: one object per option.
class ItemBGChoose : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> itemTurnOffOn;
    // Shows only option numOn (an option past the list shows none).
    void TurnOn(int numOn);
};

// The finished-look picture: per choice of the level, the option stored for it.
class ItemBGActor : public engine::Component {
public:
    std::vector<engine::Ref<ItemBGChoose>> itemBGChoose;
    void Init();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
