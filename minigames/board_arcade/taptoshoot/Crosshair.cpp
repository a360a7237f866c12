/*
 * Turns a tap into a shot at the sight's own position and settles what it hit. Update filters the
 * taps; Fire looks for a collider under the sight, then destroys the target or adds its score, and
 * last spends a bullet. Results go to the tap-to-shoot GameManager as isWin or isLose flags, which
 * its Update acts on. Shooting style, recoil and bullet holes are optional parts, each tested
 * before use.
 */
#include "minigames/board_arcade/taptoshoot/Crosshair.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/taptoshoot/GameManager.h"
#include "minigames/board_arcade/taptoshoot/IShooting.h"
#include "minigames/board_arcade/taptoshoot/MovementGO.h"
#include "minigames/board_arcade/taptoshoot/ScoreArena.h"

namespace TapToShoot::SamoLD {

void Crosshair::OnEnable() {
    ShowBullets();
}

void Crosshair::Start() {
    if (GameManager* gm = GameManager::instance.get()) camera_ = gm->mainCamera;
    shooting_ = GetComponent<IShooting>();
    ShowBullets();
}

void Crosshair::ShowBullets() {
    if (currentBulletText) currentBulletText->setText(std::to_string(currentBullet));
}

void Crosshair::Update() {
    engine::Input& input = engine::Input::Of(engine());
    if (!input.GetMouseButtonDown(0)) return;
    GameManager* gm = GameManager::instance.get();
    if (!gm || gm->blockInput) return;
    // With limited bullets, an empty gun ignores the tap entirely: no sound, recoil or style call.
    if (isBullet && currentBullet <= 0) return;
    // The top fifth of the screen holds the bars and their buttons.
    if (input.mousePosition().y >= 0.8f * static_cast<float>(engine().screen().height)) return;
    Fire();
}

void Crosshair::Fire() {
    GameManager* gm = GameManager::instance.get();
    if (IShooting* style = shooting_.get()) style->ShootingHandle();
    engine::Vector3 p = transform()->position();
    // Goes through screen space and back with the level's camera; without a camera the sight's
    // world position is used as it is.
    if (engine::Camera* cam = camera_.get()) p = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p));
    engine::Collider2D* hit = engine::Physics2D::Get().OverlapPoint({p.x, p.y});
    if (hit) {
        if (isTargetHitSound && gm) gm->PlaySound(soundEffect, 0.5f);
        engine::SceneObject* target = hit->gameObject();
        if (isDestroyTarget) {
            engine().Destroy(target);
            --currentTargetObj;
            if (engine::ParticleSystem* fx = brokenTarget.get()) {
                fx->transform()->setPosition({p.x, p.y, 0.0f});
                fx->Play();
            }
            // The win is flagged before the bullet is spent. If the last bullet breaks the last
            // target, the count is 0 by the time of the loss test below, so no loss is flagged.
            if (currentTargetObj <= 0 && gm) gm->isWin = true;
        } else if (ScoreArena* arena = target->GetComponent<ScoreArena>()) {
            arena->AddScore();
        }
        // Destroy mode is kept out because the target has already been handed to Destroy and must
        // not become a hole's parent.
        if (isInstanceBulletHole && bulletHole && !isDestroyTarget) {
            if (engine::SceneObject* hole = bulletHole(target->transform())) {
                // The small z offset keeps the hole from sharing the target's depth, where the two
                // could flicker.
                hole->transform()->setPosition({p.x, p.y, target->transform()->position().z - 0.01f});
                hole->transform()->setRotation(engine::Quaternion());
            }
            if (IShooting* style = shooting_.get()) style->TargetHitHandle();
        }
        if (isResetPos && parentGO) parentGO->ResetToStartPosition();
    }
    // Recoil follows every shot, hit or miss, and comes after the reset so that it starts from the
    // reset position.
    if (parentGO) parentGO->DoRecoil();
    if (isBullet && currentBullet > 0) {
        --currentBullet;
        ShowBullets();
        // Only destroy mode loses by running out: one target left and no bullets sets the flag. In
        // score mode this method flags neither result.
        if (isDestroyTarget && currentTargetObj > 0 && currentBullet <= 0 && gm) gm->isLose = true;
    }
}

}  // namespace TapToShoot::SamoLD
