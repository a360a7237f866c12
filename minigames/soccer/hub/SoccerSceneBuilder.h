#pragma once

namespace engine {
class Engine;
class Scene;
class SceneObject;
}  // namespace engine
class SimpleLevelMenuManager;
namespace Pelican {
struct DataTextureSkin;
}
namespace Pelican::VintorSoccer {
struct D_Flag;
}

// Builds the soccer scene: its camera rig, sound player, game-feel player, the hub with its main menu and
// every soccer screen; the campaign level scenes the hub loads are added to the scene table.
class SoccerSceneBuilder {
public:
    static void Build(engine::Scene& scene);
    static void RegisterSprites(engine::Engine& engine);
    // The catalogue and flags with their pictures from the engine's sprite library.
    static Pelican::DataTextureSkin SoccerSkins(engine::Engine& engine);
    static Pelican::VintorSoccer::D_Flag SoccerFlags(engine::Engine& engine);

    // One builder per screen (SoccerScreens.cpp).
    static void BuildMainMenu(engine::SceneObject* canvas, SimpleLevelMenuManager* hub);
    static void BuildSingleInGame(engine::SceneObject* canvas, SimpleLevelMenuManager* hub);
    static void BuildChooseTeam(engine::SceneObject* canvas, SimpleLevelMenuManager* hub);
    static void BuildPopupGoal(engine::SceneObject* canvas, SimpleLevelMenuManager* hub);
    static void BuildEndScreens(engine::SceneObject* canvas, SimpleLevelMenuManager* hub);
    static void BuildPlayPvp(engine::SceneObject* canvas, SimpleLevelMenuManager* hub);
    static void BuildShop(engine::SceneObject* canvas, SimpleLevelMenuManager* hub);  // SoccerShopBuilder.cpp
    // SoccerRewardsBuilder.cpp
    static void BuildRewardPanels(engine::SceneObject* canvas, SimpleLevelMenuManager* hub);
};
