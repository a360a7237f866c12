#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class UIGameWin;
class UILoseNormal;

namespace TobiRK::Minigame::ChickenRoad {

// The chicken road's screens: the level label, the two hints of the first level and the end screens.
class UIController : public engine::Component {
public:
    engine::Ref<UIGameWin> uIGameWin;
    engine::Ref<UILoseNormal> uILoseNormal;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::SceneObject> objTutFinger;
    engine::Ref<engine::SceneObject> objTutMove;

    void SetUI(int level);
    void ResolveWin();
    void ShowLoseLater();

private:
    engine::Routine WinRoutine();
    engine::Routine LoseRoutine();
};

}  // namespace TobiRK::Minigame::ChickenRoad
