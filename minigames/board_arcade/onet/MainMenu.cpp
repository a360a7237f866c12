/*
 * Loads the scene that follows the active one in the build order, or scene 0 when none is active
 * (-1 + 1).
 */
#include "minigames/board_arcade/onet/MainMenu.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Onet {

void MainMenu::PlayGame() {
    engine::SceneManager& scenes = engine().scenes();
    engine::Scene* active = scenes.GetActiveScene();
    scenes.LoadSceneAsync((active ? active->buildIndex() : -1) + 1, engine::LoadSceneMode::Single);
}

}  // namespace Onet
