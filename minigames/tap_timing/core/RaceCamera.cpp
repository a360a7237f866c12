/*
 * Moves the camera towards its target plus an offset and a sideways sine pan on each fixed step.
 * The lobby, playing and ending calls change just the offset and pan numbers that FixedUpdate()
 * reads; the ending also sets speed and angle and stops its pan after 4 seconds.
 */
#include "minigames/tap_timing/core/RaceCamera.h"

#include <algorithm>
#include <cmath>

#include "core/game/Yielders.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace MiniGame::HorseRacing {

void CameraFollow::Awake() {
    Camera = GetComponent<engine::Camera>();
}

void CameraFollow::Start() {
    if (levelControl && levelControl->levelNow == 0) rotating = false;
}

void CameraFollow::FixedUpdate() {
    if (!target) return;
    // Clearing the pan on each step overrides whatever the lobby or playing call has set, so level
    // 0 has no pan.
    if (!rotating) {
        panAmplitude = 0.0f;
        panFrequency = 0.0f;
    }
    const float t = static_cast<float>(engine().time().time);
    engine::Vector3 goal = target->transform()->position() + offset +
                           engine::Vector3{panAmplitude * std::sin(t * panFrequency), 0, 0};
    engine::Vector3 p = transform()->position();
    // With a 0.02 s step and speed 5 the camera closes a tenth of the gap; the clamp prevents
    // overshooting the goal.
    const float k = std::clamp(engine().time().fixedDeltaTime * speed, 0.0f, 1.0f);
    transform()->setPosition(p + (goal - p) * k);
}

void CameraFollow::CameraInLobby() {
    offset = {0, 15, -13};
    panAmplitude = 4.0f;
    panFrequency = 1.0f;
}

void CameraFollow::CameraInPlaying() {
    offset = {0, 17, -10};
    panAmplitude = 2.0f;
    panFrequency = 0.5f;
}

void CameraFollow::CameraInEnding() {
    if (levelControl && levelControl->levelNow >= 1) rotating = true;
    offset = {0, 8, -13};
    speed = 5.0f;
    transform()->setEulerAngles({30, 0, 0});
    panAmplitude = 6.0f;
    panFrequency = 1.2f;
    StartCoroutine(StopRotateLater());
}

engine::Routine CameraFollow::StopRotateLater() {
    co_await Pelican::Yielders::Get(4.0f);
    StopRotateCam();
}

void CameraFollow::StopRotateCam() {
    // The sine becomes 0, so the camera eases back to the centre although the amplitude is
    // unchanged.
    panFrequency = 0.0f;
}

}  // namespace MiniGame::HorseRacing
