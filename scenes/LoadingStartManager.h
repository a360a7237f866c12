#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class UMPSdkManager;
namespace engine {
class CanvasGroup;
class Image;
class SceneObject;
}  // namespace engine

namespace Pelican {

// The start-up loading scene's controller: asks for advertising consent, runs the loading bar while the
// analytics layer and the remote configuration start, initialises the advertising services, loads the
// master scene in place of the loading scene, shows an app-open advertisement from the second start on, and
// fades its view out over the hub. Its object survives the change of scene.
class LoadingStartManager : public engine::Component {
public:
    static LoadingStartManager* Instance();

    engine::Ref<UMPSdkManager> popupGDPR;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Image> imgLoading;
    engine::Ref<engine::SceneObject> loadingCharacter;
    std::string masterScene = "Master";
    float timeLoading = 5.0f;
    bool isOpenDoneLoading = false;

    bool finishLoading() const { return finishLoading_; }
    bool isOpenDone() const { return isOpenDone_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    void ShowPopupSale();

    engine::Routine LoadingRoutine();
    engine::Routine FadeRoutine();
    engine::Routine RetryMasterLoad();

private:
    void StartBar();
    void LoadMasterScene();
    void OpenHubOnce();
    bool ServicesReady() const;

    bool finishLoading_ = false;
    bool isOpenDone_ = false;
    int masterLoadAttempts_ = 0;
};

}  // namespace Pelican
