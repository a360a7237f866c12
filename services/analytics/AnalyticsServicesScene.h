#pragma once

namespace engine {
class Scene;
class TemplateRegistry;
}

namespace Pelican {

// Adds the level-event facade and the other analytics services of the master scene.
void BuildAnalyticsServices(engine::Scene& scene);
// Resource templates of the analytics layer ("GameService", ...).
void RegisterAnalyticsTemplates(engine::TemplateRegistry& templates);

}  // namespace Pelican
