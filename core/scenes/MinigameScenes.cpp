/*
 * Chooses the function that fills a minigame's scene from its level number. One level has its own
 * builder; every other number gets a callable that makes a level manager and a canvas showing the
 * level's name. Nothing is built until the caller runs the returned function on a scene.
 */
#include "core/scenes/MinigameScenes.h"

#include "core/LevelName.h"
#include "core/game/LevelManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/tictactoe/TicTacToeSceneBuilder.h"

namespace Pelican {

void BuildPlaceholderMinigame(engine::Scene& scene, int levelName) {
    scene.CreateObject("LevelManager")->AddComponent<LobbyManager>();
    engine::SceneObject* canvas = scene.CreateObject("MinigameCanvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::SceneObject* label = canvas->CreateChild("Title");
    label->AddComponent<engine::RectTransform>();
    auto* text = label->AddComponent<engine::Text>();
    text->setText(std::string(ToString(static_cast<LEVEL_NAME>(levelName))));
}

SceneBuilder MinigameSceneBuilder(int levelName) {
    if (levelName == static_cast<int>(LEVEL_NAME::LVL_TIC_TAC_TOE))
        return TicTacToe::SamoLD::TicTacToeSceneBuilder::Build;
    // The number is captured by value, so the callable stays valid after this function returns.
    return [levelName](engine::Scene& s) { BuildPlaceholderMinigame(s, levelName); };
}

}  // namespace Pelican
