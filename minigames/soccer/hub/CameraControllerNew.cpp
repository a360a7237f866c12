/*
 * Switches between virtual cameras and moves the live one by easing, constant-speed steps, a tween
 * or a direct jump. ChangeCamera must have succeeded first, because nothing else sets
 * currentCamera and the moves leave the virtual camera alone without it. In the target-based moves
 * y is added to the target's height and z is a distance that gets negated, so 10 means a camera z
 * of -10. The hub's game mode decides how LerpCamFixedUpdate and MoveCamTowards limit the target.
 */
#include "minigames/soccer/hub/CameraControllerNew.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"

void CameraControllerNew::Start() {
    if (!audioListener) audioListener = engine().FindObjectOfType<engine::AudioListener>();
}

void CameraControllerNew::ChangeCamera(TypeCamera type) {
    currentTypeCamera = type;
    // Switched off before the lookup, so a failed switch does not leave the old camera on.
    if (engine::VirtualCamera* current = currentCamera.get()) current->gameObject()->SetActive(false);
    auto it = dictCam.find(type);
    if (it == dictCam.end() || !it->second) {
        engine::Log::Error(std::string("[CameraControllerNew] no virtual camera of type ")
                               .append(std::to_string(static_cast<int>(type))));
        currentCamera.reset();
        return;
    }
    currentCamera = it->second;
    currentCamera->gameObject()->SetActive(true);
}

// Falls back to the live virtual camera and then to the origin.
engine::Vector3 CameraControllerNew::CameraPosition() const {
    if (engine::Camera* c = camera.get()) return c->transform()->position();
    if (engine::VirtualCamera* v = currentCamera.get()) return v->transform()->position();
    return {};
}

void CameraControllerNew::MoveCurrent(engine::Vector3 position) {
    if (engine::VirtualCamera* v = currentCamera.get()) v->transform()->setPosition(position);
}

bool CameraControllerNew::InCampaign() const {
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    return hub && hub->gameMode == SimpleLevelMenuManager::kModeCampaign;
}

bool CameraControllerNew::InPvp() const {
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    return hub && hub->gameMode == SimpleLevelMenuManager::kModePvp;
}

void CameraControllerNew::LerpCam(engine::Vector3 t, float y, float z, float s) {
    engine::Vector3 p = CameraPosition();
    // Fraction of the remaining way covered this frame: 0.02 s at speed 5 gives 0.1, so x goes
    // from 0 to 1 on the way to 10. The clamp stops a long frame from overshooting.
    float k = std::clamp(engine().time().deltaTime * s, 0.0f, 1.0f);
    MoveCurrent({p.x + (t.x - p.x) * k, p.y + (t.y + y - p.y) * k, p.z + (-z - p.z) * k});
}

void CameraControllerNew::LerpCamFixedUpdate(engine::Vector3 t, float y, float z, float s) {
    engine::Vector3 p = CameraPosition();
    float k = std::clamp(engine().time().fixedDeltaTime * s, 0.0f, 1.0f);
    if (InCampaign()) {
        MoveCurrent({p.x + (t.x - p.x) * k, p.y + (t.y + y - p.y) * k, p.z + (-z - p.z) * k});
        return;
    }
    // Outside the campaign x stays within the limits and the height is left as it is.
    float x = std::clamp(t.x, minValues.x, maxValues.x);
    MoveCurrent({p.x + (x - p.x) * k, p.y, p.z + (-z - p.z) * k});
}

void CameraControllerNew::MoveCamTowards(engine::Vector3 t, float y, float z, float s) {
    if (InPvp()) t.x = std::clamp(t.x, minValues.x, maxValues.x);
    engine::Vector3 p = CameraPosition();
    engine::Vector3 target{t.x, t.y + y, -z};
    engine::Vector3 d = target - p;
    float distance = d.magnitude();
    float step = engine().time().deltaTime * s;
    // Lands exactly on the target when the step would reach or pass it; the zero test also keeps
    // the division below from dividing by zero.
    if (distance <= 0.0f || step >= distance) {
        MoveCurrent(target);
        return;
    }
    // With 5 units left and a step of 1, this adds a fifth of d.
    MoveCurrent(p + d * (step / distance));
}

engine::TweenHandle CameraControllerNew::TweenMoveCam(engine::Vector3 t, float y, float z, float duration,
                                                      engine::Ease ease) {
    engine::VirtualCamera* v = currentCamera.get();
    if (!v) return {};
    // The tween is bound to the camera live at this call; a later ChangeCamera does not redirect
    // it.
    return engine::Tweens::DOMove(v->transform(), {t.x, t.y + y, -z}, duration).SetEase(ease);
}

void CameraControllerNew::SetCam(engine::Vector3 t, float y, float z) {
    // x is clamped in every mode here, unlike in MoveCamTowards.
    MoveCurrent({std::clamp(t.x, minValues.x, maxValues.x), t.y + y, -z});
}

void CameraControllerNew::SetCurrentCamPosAndRot(engine::Vector3 position, engine::Quaternion rotation) {
    if (engine::VirtualCamera* v = currentCamera.get()) {
        v->transform()->setPosition(position);
        v->transform()->setRotation(rotation);
    }
    // The real camera is set too, because the next eased move starts from its position.
    if (engine::Camera* c = camera.get()) {
        c->transform()->setPosition(position);
        c->transform()->setRotation(rotation);
    }
}
