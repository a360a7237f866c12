#include "scenes/MinigameScenes.h"

#include "core/LevelName.h"
#include "core/game/LevelManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/BoardArcadeMinigames.h"
#include "minigames/satisfying/SatisfyingMinigames.h"
#include "minigames/soccer/SoccerMinigames.h"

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

const MinigameTable& Minigames() {
    static const MinigameTable table = [] {
        MinigameTable t;
        // One line per minigame family; each family registers its own games from its folder.
        RegisterBoardArcadeMinigames(t);
        RegisterSatisfyingMinigames(t);
        RegisterSoccerMinigames(t);
        return t;
    }();
    return table;
}

SceneBuilder MinigameSceneBuilder(int levelName) {
    if (const SceneBuilder* build = Minigames().Find(static_cast<LEVEL_NAME>(levelName))) return *build;
    return [levelName](engine::Scene& s) { BuildPlaceholderMinigame(s, levelName); };
}

}  // namespace Pelican
