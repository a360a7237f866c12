#pragma once

#include <map>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class AudioListener;
class SceneObject;
}  // namespace engine

// The soccer's camera rig: named virtual cameras, one live at a time, that the real camera follows, and
// the follow, clamp and tween moves the campaign and the match drive. The moves read the real camera's
// position and write the live virtual camera's.
class CameraControllerNew : public engine::Component {
public:
    enum class TypeCamera : int { LOBBY = 0, CAMPAIGN = 1, PVP = 2 };

    engine::Ref<engine::SceneObject> minimapCam;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::AudioListener> audioListener;
    engine::Vector3 offset;
    engine::Vector3 minValues{-1000, -1000, -1000};
    engine::Vector3 maxValues{1000, 1000, 1000};
    engine::Color defaultBgColor{0.45f, 0.7f, 0.9f, 1};
    std::map<TypeCamera, engine::Ref<engine::VirtualCamera>> dictCam;

    engine::SceneObject* MiniMapCam() const { return minimapCam.get(); }
    engine::Color DefaultBgColor() const { return defaultBgColor; }
    engine::VirtualCamera* CurrentCamera() const { return currentCamera.get(); }
    TypeCamera CurrentTypeCamera() const { return currentTypeCamera; }
    engine::Camera* Camera() const { return camera.get(); }

    void Start() override;

    // Switches to the type's virtual camera; a type the rig lacks is logged and leaves no camera live.
    void ChangeCamera(TypeCamera type);
    void SetMinValues(engine::Vector3 v) { minValues = v; }
    void SetMaxValues(engine::Vector3 v) { maxValues = v; }
    void LerpCam(engine::Vector3 target, float y, float z, float speed);
    void LerpCamFixedUpdate(engine::Vector3 target, float y, float z, float speed);
    void MoveCamTowards(engine::Vector3 target, float y, float z, float speed);
    engine::TweenHandle TweenMoveCam(engine::Vector3 target, float y, float z, float duration,
                                     engine::Ease ease);
    void SetCam(engine::Vector3 target, float y, float z);
    void SetCurrentCamPosAndRot(engine::Vector3 position, engine::Quaternion rotation);

private:
    engine::Vector3 CameraPosition() const;
    void MoveCurrent(engine::Vector3 position);
    bool InCampaign() const;
    bool InPvp() const;

    engine::Ref<engine::VirtualCamera> currentCamera;
    TypeCamera currentTypeCamera = TypeCamera::LOBBY;
};
