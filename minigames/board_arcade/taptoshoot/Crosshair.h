#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class ParticleSystem;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace TapToShoot::SamoLD {

class IShooting;
class MovementGO;

// A gun sight: a tap on the lower four fifths of the screen fires at the sight, wherever the tap was.
class Crosshair : public engine::Component {
public:
    engine::Ref<engine::Text> currentBulletText;
    engine::Ref<MovementGO> parentGO;
    bool isBullet = true;
    bool isInstanceBulletHole = true;
    bool isResetPos = false;
    int currentBullet = 5;
    // Destroy mode: every target is shot away; otherwise the hit zones score.
    bool isDestroyTarget = true;
    int currentTargetObj = 0;
    // Makes a bullet hole under the parent.
    std::function<engine::SceneObject*(engine::Transform* parent)> bulletHole;
    bool isTargetHitSound = false;
    int soundEffect = 0;
    engine::Ref<engine::ParticleSystem> brokenTarget;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void Fire();

private:
    void ShowBullets();
    engine::Ref<engine::Camera> camera_;
    engine::Ref<IShooting> shooting_;
};

}  // namespace TapToShoot::SamoLD
