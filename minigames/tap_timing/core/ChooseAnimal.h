#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/core/AnimalRider.h"

class LevelControl;
class UIChooseSkinAll;
namespace engine {
class SceneObject;
}

namespace MiniGame::HorseRacing {

// Sets the animal of the player's racer (its SetAnimal), bound by the scene that owns both.
using AnimalSetter = std::function<void(AnimalRider)>;

// The lobby's animal chooser. From level 1 on, when first enabled, it hides the lobby and offers two
// catalogue animals (8 to 16) through the shared skin chooser; the lobby comes back 0.5 s after the
// chooser closes. The tutorial level keeps the default animal and the lobby. The level is read from the
// level counter, so the chooser is enabled after the counter's Init.
class ChooseAnimal : public engine::Component {
public:
    AnimalSetter player;
    engine::Ref<UIChooseSkinAll> uIChooseSkinAll;
    engine::Ref<LevelControl> levelControl;
    engine::Ref<engine::SceneObject> lobbyUI;

    // The first catalogue animal the chooser may offer.
    static constexpr int kStartChoose = 8;

    void OnEnable() override;

    // The chooser's pick goes on the player, then the lobby comes back.
    void ChangeAnimal();
    // Puts animal `num` on the player, nothing else.
    void ChangeAnimal(int num);
    void NoThank();
    engine::Routine TurnOnLobby();

private:
    bool started_ = false;
};

}  // namespace MiniGame::HorseRacing
