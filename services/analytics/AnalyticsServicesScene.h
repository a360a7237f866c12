#pragma once

namespace engine {
class Scene;
class TemplateRegistry;
}

namespace Pelican {

// Adds the services that start in the loading scene and live on (the game service).
void BuildStartupAnalytics(engine::Scene& loadingScene);
// Adds the level-event facade and the other analytics services of the master scene.
void BuildAnalyticsServices(engine::Scene& scene);
// Resource templates of the analytics layer ("GameService", ...).
void RegisterAnalyticsTemplates(engine::TemplateRegistry& templates);

}  // namespace Pelican
