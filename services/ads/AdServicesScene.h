#pragma once

namespace engine {
class Scene;
class TemplateRegistry;
}

namespace Pelican {

// Adds the advertisement and purchase services of the master scene (ad manager with its mediation
// controllers, native ads, purchase controller, ...) to the scene being built.
void BuildAdServices(engine::Scene& scene);
// Resource templates of the ad layer.
void RegisterAdTemplates(engine::TemplateRegistry& templates);

}  // namespace Pelican
