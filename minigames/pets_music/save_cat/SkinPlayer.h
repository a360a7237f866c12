#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace Minigame::SaveTheCat {

enum class CatState { Normal = 0, Win = 1, Lose = 2, LoseDelay = 3 };

// One look of the cat: a head per state and the sounds of the end states.
class CatTheme : public engine::Component {
public:
    engine::Ref<engine::SceneObject> headNormal;
    engine::Ref<engine::SceneObject> headWin;
    engine::Ref<engine::SceneObject> headLose;
    engine::Ref<engine::SceneObject> headLoseDelay;
    int soundWin = -1;  // effect indices in the manager's sounds, -1 for none
    int soundLose = -1;
    int soundLoseDelay = -1;

    void SetState(CatState state);
    void PlayStateSound(CatState state);
};

// The cat's look holder: places the chosen look and keeps it showing the current state.
class SkinPlayer : public engine::Component {
public:
    using ThemeTemplate = std::function<CatTheme*(engine::SceneObject* parent)>;
    std::vector<ThemeTemplate> themePrefabs;
    engine::Ref<engine::SceneObject> skinContainer;
    engine::Ref<CatTheme> currentThemeInstance;
    CatState currentState = CatState::Normal;

    void ChangeTheme(int themeIndex);
    void ChangeState(CatState newState);
};

}  // namespace Minigame::SaveTheCat
