/*
 * Builds the scene objects that carry the analytics and notification components, and registers the
 * data folder before it creates them. The loading scene gets the game service, which is kept
 * across scene loads; the other builder adds the SDK manager, the notification console with its
 * queue manager, and the notification manager. A registered template can create a game service
 * object as well.
 */
#include "services/analytics/AnalyticsServicesScene.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PackedResources.h"
#include "services/analytics/GameService.h"
#include "services/analytics/SDKManager.h"
#include "services/analytics/notifications/GameNotificationsManager.h"
#include "services/analytics/notifications/NotificationConsole.h"
#include "services/analytics/notifications/NotificationManager.h"

namespace Pelican {

std::string AnalyticsDataFolder() {
    // An installed app names its resource folder; a build from the source tree reads the room's own folder.
    if (const char* root = std::getenv("MG_ANALYTICS_DATA_DIR"); root && *root) return root;
    // Also reached when the variable is set but empty.
    return (std::filesystem::path(engine::PackedResources::ResourceBase()) / "services/analytics/data")
        .string();
}

void AddAnalyticsResources(engine::Engine& engine) {
    std::string folder = AnalyticsDataFolder();
    const auto& roots = engine.resources().Roots();
    // Both scene builders and the template come through here, so the search keeps the folder from
    // being added again each time.
    if (std::find(roots.begin(), roots.end(), folder) == roots.end()) engine.resources().AddRoot(folder);
}

void BuildStartupAnalytics(engine::Scene& loadingScene) {
    AddAnalyticsResources(loadingScene.engine());
    engine::SceneObject* service = loadingScene.CreateObject("GameService");
    service->AddComponent<GameService>();
    // Without this the service would go away with the loading scene, and its hub and remote
    // configuration with it.
    service->engine().DontDestroyOnLoad(service);
}

void BuildAnalyticsServices(engine::Scene& scene) {
    AddAnalyticsResources(scene.engine());
    scene.CreateObject("SDKManager")->AddComponent<SDKManager>();

    engine::SceneObject* console = scene.CreateObject("NotificationConsole");
    // The queue manager lives on a child of the console object and is created first, so that its
    // pointer can be handed to the console component below.
    engine::SceneObject* queue = console->CreateChild("GameNotificationsManager");
    auto* manager = queue->AddComponent<Notifications::GameNotificationsManager>();
    console->AddComponent<Notifications::NotificationConsole>()->manager = manager;

    scene.CreateObject("NotificationManager")->AddComponent<Notifications::NotificationManager>();
}

void RegisterAnalyticsTemplates(engine::TemplateRegistry& templates) {
    // Unlike BuildStartupAnalytics, this does not mark the object to outlive a scene load.
    templates.Register("GameService", [](engine::Engine& e, engine::Transform* parent) {
        AddAnalyticsResources(e);
        engine::SceneObject* o = e.CreateObject("GameService", parent);
        o->AddComponent<GameService>();
        return o;
    });
}

}  // namespace Pelican
