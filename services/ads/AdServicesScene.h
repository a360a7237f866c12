#pragma once

namespace engine {
class Scene;
class TemplateRegistry;
}  // namespace engine

namespace Pelican {

// Adds the advertisement services that start in the loading scene and live on across scene loads (ad
// manager with its mediation controllers, native ads, ...).
void BuildAdServices(engine::Scene& loadingScene);
// Adds the master scene's part of the ad and purchase layer (purchase controller, tea-break panels, ...).
void BuildMasterAdServices(engine::Scene& masterScene);
// Resource templates of the ad layer.
void RegisterAdTemplates(engine::TemplateRegistry& templates);

}  // namespace Pelican
