#include "services/ads/AdServicesScene.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "services/ads/AdManager.h"

namespace Pelican {

void BuildAdServices(engine::Scene& scene) { scene.CreateObject("AdManager")->AddComponent<AdManager>(); }

void RegisterAdTemplates(engine::TemplateRegistry&) {}

}  // namespace Pelican
