/*
 * Wires the app together before a scene is built: installs the gateways and the store, adds the
 * text resource folders, then registers scene builders and templates with the engine. Nothing is
 * loaded here; builders are only stored under their names. Those names are the contract with the
 * game manager's level list, which is composed the same way in the master scene.
 */
#include "scenes/SceneTable.h"

#include "core/LevelName.h"
#include "core/ui/CoreScreens.h"
#include "engine/core/Engine.h"
#include "engine/sdk/PlatformServices.h"
#include "hub/HubRoomGateway.h"
#include "hub/HubScreens.h"
#include "scenes/MinigameScenes.h"
#include "scenes/StartupScenes.h"
#include "services/ads/AdServicesScene.h"
#include "services/ads/PelicanAdsGateway.h"
#include "services/ads/StoreCatalogue.h"
#include "services/analytics/AnalyticsServicesScene.h"
#include "services/analytics/PelicanAnalyticsGateway.h"

namespace Pelican {

// Used both to register a scene and to fill the game manager's level list, so the two cannot drift
// apart for the named levels.
std::string MinigameSceneName(int levelName) {
    return std::string("Minigame_").append(ToString(static_cast<LEVEL_NAME>(levelName)));
}

void RegisterAllScenes(engine::Engine& engine) {
    // What the lower rooms ask of the higher ones.
    AdsGateway::Install(&PelicanAdsGateway());
    AnalyticsGateway::Install(&PelicanAnalyticsGateway());
    HubGateway::Install(&HubRoomGateway());
    // A simulated store sells the app's products at their listed prices.
    StoreCatalogue::Install(engine.System<engine::PlatformServices>().store());

    // Text resources packed with the app, one data folder per room.
    engine.resources().AddRoomFolder("core/utilities/data");
    engine.resources().AddRoomFolder("services/analytics/data");

    auto& table = engine.sceneBuilders();
    table.Register(kLoadingScene, BuildLoadingScene);
    table.Register(kMasterScene, BuildMasterScene);
    // Every slot gets a scene, a placeholder if need be, so no index in the level list lacks a
    // builder. The first pass also fills the minigame table.
    for (int i = 0; i < kLevelNameCount; ++i) table.Register(MinigameSceneName(i), MinigameSceneBuilder(i));
    // Unnamed entries have no LEVEL_NAME text, so their word makes the name; the master scene must
    // join the same prefix and word.
    for (const MinigameTable::Entry& entry : Minigames().Unnamed())
        table.Register("Minigame_" + entry.word, entry.build);

    auto& templates = engine.templates();
    RegisterCoreTemplates(templates);
    RegisterHubTemplates(templates);
    RegisterAnalyticsTemplates(templates);
    RegisterAdTemplates(templates);
}

}  // namespace Pelican
