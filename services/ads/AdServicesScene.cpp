#include "services/ads/AdServicesScene.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/core/Engine.h"
#include "services/ads/AdManager.h"
#include "services/ads/NativeAdsMananger.h"

namespace Pelican {

void BuildAdServices(engine::Scene& loadingScene) {
    engine::SceneObject* ads = loadingScene.CreateObject("AdManager");
    ads->AddComponent<AdManager>();
    ads->engine().DontDestroyOnLoad(ads);
    engine::SceneObject* native = loadingScene.CreateObject("NativeAdsMananger");
    native->AddComponent<NativeAdsMananger>();
    native->engine().DontDestroyOnLoad(native);
}

void BuildMasterAdServices(engine::Scene&) {}

void RegisterAdTemplates(engine::TemplateRegistry&) {}

}  // namespace Pelican
