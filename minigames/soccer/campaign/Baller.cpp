/*
 * Dresses the footballer and its ready ball in the equipped skins and turns one unit of ammo into
 * a flying ball. Init looks up the skin data, the level's collision registry and the flag that the
 * other methods use; each may stay unset, and the steps that need it then fall back or are
 * skipped. Shoot takes a pooled ball, readies its look and collisions, moves it into the level's
 * scene and only then pushes it.
 */
#include "minigames/soccer/campaign/Baller.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/kits/SimplePool.h"
#include "core/ui/DataTextureSkin.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/soccer/campaign/CollisionManager.h"
#include "minigames/soccer/campaign/GoalFlag.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/Projectile.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/campaign/UiSingleInGame.h"
#include "minigames/soccer/hub/Baller_BallVisual.h"
#include "minigames/soccer/hub/Baller_SkinChanger.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoundController.h"

namespace Pelican::VintorSoccer {

// Falls back on the shared default, so callers get a usable set before Init or without a menu
// manager.
const Pelican::DataTextureSkin& Baller::Skins() const {
    return dataTextureSkin ? *dataTextureSkin : Pelican::DataTextureSkin::Default();
}

engine::Transform* Baller::StartPos() const {
    return startPos ? startPos->transform() : nullptr;
}

void Baller::Init() {
    // A set that was assigned beforehand wins over the menu manager's.
    if (!dataTextureSkin)
        if (SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance())
            dataTextureSkin = hub->DataTextureSkin;
    if (SingleLobbyManager* level = SingleLobbyManager::Instance())
        collisionManager = level->CollisionManager();
    if (::Player* p = GetComponent<::Player>()) playerFlag = p->PlayerFlag();
    ToggleReadyBall(true);
    ToggleBlur(true, true);
    RefreshVisual();
}

void Baller::ToggleReadyBall(bool on) {
    if (engine::SpriteRenderer* ball = defaultBall.get()) ball->gameObject()->SetActive(on);
}

void Baller::ToggleBlur(bool isBlur, bool isActive) {
    if (engine::SpriteRenderer* ball = defaultBall.get()) {
        // True gives the ball full opacity, false an alpha of 0.5.
        ball->color = engine::Color(1, 1, 1, isBlur ? 1.0f : 0.5f);
        ball->gameObject()->SetActive(isActive);
    }
}

void Baller::RefreshFlag() {
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    int flag = data ? data->GetIdEquipSkin(TypeEquipment::Flag) : 0;
    // Id 0, which also stands in for missing player data, keeps the flag already shown.
    if (flag == 0 || !playerFlag) return;
    const auto& icons = Skins().flagIcons;
    if (flag < static_cast<int>(icons.size())) playerFlag->ChangeFlag(icons[static_cast<size_t>(flag)]);
}

void Baller::RefreshVisual() {
    if (Baller_SkinChanger* skin = skinChanger.get()) skin->Refresh();
    RefreshFlag();
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    int ball = data ? data->GetIdEquipSkin(TypeEquipment::Ball) : 0;
    const auto& balls = Skins().arrBallVisuals;
    // An id outside the list, such as 5 with five visuals, leaves the sprite as it was.
    if (engine::SpriteRenderer* ready = defaultBall.get();
        ready && ball >= 0 && ball < static_cast<int>(balls.size()))
        ready->sprite = balls[static_cast<size_t>(ball)].sprite;
}

// Previews a ball: the ready ball takes its sprite from tryOutSkinId instead of the equipped id,
// and nothing is saved here. The next RefreshVisual puts the equipped ball back.
void Baller::RefreshVisualTryOut(int tryOutSkinId) {
    if (Baller_SkinChanger* skin = skinChanger.get()) skin->Refresh();
    RefreshFlag();
    const auto& balls = Skins().arrBallVisuals;
    if (engine::SpriteRenderer* ready = defaultBall.get();
        ready && tryOutSkinId >= 0 && tryOutSkinId < static_cast<int>(balls.size()))
        ready->sprite = balls[static_cast<size_t>(tryOutSkinId)].sprite;
}

Projectile* Baller::Shoot(engine::Vector3 direction, float forcePercentage) {
    // A null result means no ammo, no template or a failed spawn. In the last two cases the count
    // has already gone down, because it is spent before the spawn.
    if (ammo <= 0) return nullptr;
    --ammo;
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    if (hub && hub->UISingleInGame()) hub->UISingleInGame()->UpdateAmmo(ammo);
    // After the last ball, when ammo goes from 1 to 0, none is left to show as ready.
    if (ammo <= 0) ToggleReadyBall(false);
    SoundController::Play(GameSound::BALL_KICK);
    int level = hub ? hub->CurrentLevel() : 1;
    // Without a start marker the ball leaves from the footballer's own position.
    engine::Vector3 at = StartPos() ? StartPos()->position() : transform()->position();
    if (fxKickImpact) fxKickImpact(at);
    Projectile* ball = ballPrefab.empty()
                           ? nullptr
                           : SimplePool::Spawn<Projectile>(ballPrefab, at, engine::Quaternion::identity());
    if (!ball) return nullptr;
    if (Baller_BallVisual* look = ball->VisualChanger()) look->Refresh();
    if (CollisionManager* registry = collisionManager.get())
        if (engine::Collider2D* c = ball->Collider()) registry->AddProjectile(c, ball);
    // The ball starts at the footballer, whose own collider could otherwise block or deflect it.
    if (engine::Collider2D* mine = GetComponent<engine::Collider2D>(); mine && ball->Collider())
        engine::Physics2D::Get().IgnoreCollision(ball->Collider(), mine);
    // Out of the pool's storage and into the level's scene, which it lives and goes with.
    ball->transform()->SetParent(transform(), true);
    // Taking this object as parent brought the ball into the level's scene; clearing the parent
    // makes it a root there, so it does not move along with the footballer.
    ball->transform()->SetParent(nullptr, true);
    if (engine::Rigidbody2D* body = ball->Rb()) {
        // The level sets the full force and the percentage scales it. A force of 10 at 0.5 along
        // (0.6, 0.8) gives an impulse of (3, 4).
        float force = dataProjectile->CampaignForce(level);
        body->AddForce({direction.x * force * forcePercentage, direction.y * force * forcePercentage},
                       engine::ForceMode2D::Impulse);
        body->AddTorque(10.0f, engine::ForceMode2D::Force);
    }
    return ball;
}

void Baller::Flip(bool isFacingRight) {
    for (const auto& part : arrFlipObject) {
        if (!part) continue;
        // Only the y angle is replaced, with 0 for right and 180 for left, so repeating a call for
        // the same side changes nothing and the tilt in x and z stays.
        engine::Vector3 e = part->transform()->localEulerAngles();
        part->transform()->setLocalEulerAngles({e.x, isFacingRight ? 0.0f : 180.0f, e.z});
    }
}

}  // namespace Pelican::VintorSoccer
