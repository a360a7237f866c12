#pragma once

#include <string>

namespace engine {
class Engine;
class Scene;
class TemplateRegistry;
}  // namespace engine

namespace Pelican {

// Adds the services that start in the loading scene and live on (the game service), and makes the room's
// packed data folder (the notification texts) readable through the engine's packed resources.
void BuildStartupAnalytics(engine::Scene& loadingScene);
// Adds the level-event facade and the other analytics services of the master scene (the notification
// console with its queue manager and the simple open-app scheduler).
void BuildAnalyticsServices(engine::Scene& scene);
// Resource templates of the analytics layer ("GameService", ...).
void RegisterAnalyticsTemplates(engine::TemplateRegistry& templates);

// The room's packed data folder, and adding it to the engine's resource roots once.
std::string AnalyticsDataFolder();
void AddAnalyticsResources(engine::Engine& engine);

}  // namespace Pelican
