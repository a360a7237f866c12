/*
 * Declares the screen component of the tap race. It holds the widgets and end screens, a link to
 * the MinigameController, and one token for each of three event subscriptions: two events without
 * arguments and one that carries two ints. ResolveWin and ResolveLose each have a private routine
 * beside them.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class UIGameWin;
class UILoseNormal;
namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace TobiRK::Minigame::TapWakeUp {

class MinigameController;

// The race's screen: level, taps so far and needed, the start button and the end screens.
class UIController : public engine::Component {
public:
    engine::Ref<MinigameController> minigame;
    engine::Ref<engine::SceneObject> objTextTap;
    engine::Ref<engine::Text> tapTextCurrent;
    engine::Ref<engine::Text> tapTextRequired;
    engine::Ref<engine::Text> levelText;
    engine::Ref<UIGameWin> uiGameWin;
    engine::Ref<UILoseNormal> uiGameLose;
    engine::Ref<engine::Button> tapToPlayButton;
    engine::Ref<engine::SceneObject> objTutFinger;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTapChanged(int current, int required);
    void ResolveWin();
    void ResolveLose();

private:
    engine::Routine WinLater();
    engine::Routine LoseLater();
    engine::Event<>::Token winToken_ = 0;
    engine::Event<>::Token loseToken_ = 0;
    engine::Event<int, int>::Token tapToken_ = 0;
    // Starts false next to zeroed tokens, so a fresh component counts as not subscribed until it
    // says otherwise.
    bool listening_ = false;
};

}  // namespace TobiRK::Minigame::TapWakeUp
