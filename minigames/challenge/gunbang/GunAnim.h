#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
class Rigidbody2D;
class SceneObject;
}  // namespace engine

namespace Challenge::GunBang {

class GunBangManager;

// One gun and its animation: with "isBang" set a pistol fires one shot and an automatic gun fires at its
// rate for as long as it stays set; the "Reload" trigger takes the magazine out and puts it back. The
// animation's events are Shoot (one shot), Thao (magazine out) and Reload (magazine in).
class GunAnim : public engine::Component {
public:
    engine::Ref<GunBangManager> manager;
    engine::Ref<engine::SceneObject> pointBullet;  // where casings appear
    engine::Ref<engine::SceneObject> body;         // the part that recoils
    engine::Ref<engine::ParticleSystem> fxSmoke;
    bool isPistol = true;
    int numBullet = 7;
    float fireInterval = 0.1f;   // automatic guns
    float reloadSeconds = 0.8f;  // the reload animation

    void SetBang(bool bang);
    bool IsBang() const { return isBang_; }
    void TriggerReload();
    bool IsReloading() const { return reloadLeft_ > 0.0f; }
    void Update() override;

    void Shoot();
    void Reload();
    void Thao();

private:
    bool isBang_ = false;
    bool pistolFired_ = false;
    float nextShot_ = 0.0f;
    float reloadLeft_ = 0.0f;
    bool magazineIn_ = true;
};

// One shell casing: thrown out of the gun once, spinning, gone after 1.5 s.
class ButtletForce : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rbBullet;
    void Start() override;
};

}  // namespace Challenge::GunBang
