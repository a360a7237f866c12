#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Material.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace MiniGame::HorseRacing {

// The tutorial level's focus overlay: after a delay it darkens the screen around the tap area, shows the
// hint and pauses the game until its button is pressed.
class FocusObjectTut : public engine::Component {
public:
    engine::MaterialRef focusMaterial;
    engine::Ref<engine::SceneObject> tutText;
    engine::Ref<engine::Button> tutButton;
    engine::Ref<engine::SceneObject> focus;

    void OnEnable() override;
    void ShowTutFocus(float time);
    engine::Routine ShowTutRoutine(float time);
    void TurnOffTut();
};

}  // namespace MiniGame::HorseRacing
