#include "services/analytics/AnalyticsServicesScene.h"

#include "engine/core/Engine.h"
#include "services/analytics/GameService.h"
#include "services/analytics/SDKManager.h"

namespace Pelican {

void BuildStartupAnalytics(engine::Scene& loadingScene) {
    loadingScene.CreateObject("GameService")->AddComponent<GameService>();
}

void BuildAnalyticsServices(engine::Scene& scene) { scene.CreateObject("SDKManager")->AddComponent<SDKManager>(); }

void RegisterAnalyticsTemplates(engine::TemplateRegistry& templates) {
    templates.Register("GameService", [](engine::Engine& e, engine::Transform* parent) {
        engine::SceneObject* o = e.CreateObject("GameService", parent);
        o->AddComponent<GameService>();
        return o;
    });
}

}  // namespace Pelican
