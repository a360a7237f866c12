/*
 * Turns a press, drag and release of the pointer into a kick. UpdateControl runs the phases:
 * OnControlStart stores the press point, OnControlHold recomputes direction and power and arms or
 * disarms the shot, and OnControlUp hands an armed shot to baller. They share isTouch, the two
 * mouse positions, direction and shotEnabled. Setup comes first, as it sets the drag cap and takes
 * the dots that UpdateTrajectory places. forcePercentage runs from 0 to 100 during the drag but
 * from 0 to 1 after the release.
 */
#include "minigames/soccer/pvp/Pvp_Player.h"

#include <algorithm>
#include <cmath>

#include "core/utilities/UIUlti.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/soccer/hub/FeelManager.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoccerPieces.h"
#include "minigames/soccer/pvp/PvpProjectile.h"
#include "minigames/soccer/pvp/PvpScreens.h"
#include "minigames/soccer/pvp/Pvp_Baller.h"
#include "minigames/soccer/pvp/Pvp_Sizer.h"

namespace Pelican::VintorSoccer {

namespace {

FeelManager* PlayerFeel() {
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    return hub ? hub->FeelManager() : nullptr;
}

UiPvpBooster* BoosterPanel() {
    PvpGameplayManager* match = PvpGameplayManager::Instance();
    return match ? match->screens.booster.get() : nullptr;
}

}  // namespace

void Pvp_Player::SetCurrentBall(PvpProjectile* ball) {
    currentBall = ball;
}

// An empty sprite name leaves listSprite empty, and the kicker then aims without preview dots. A
// screen 1080 high gives a cap of 270, so a drag of 135 is half power.
void Pvp_Player::Setup() {
    listSprite.clear();
    forcePercentageCap = static_cast<float>(engine().screen().height / 4);
    lineSegmentCount = playerStats->lineSegmentCount_Multi;
    if (!sprite.empty())
        SoccerPieces::TakePieces(sprite, lineSegmentCount, transform()->position(), listSprite);
    isDead = false;
    isFacingRight = true;
}

void Pvp_Player::OnDestroy() {
    SoccerPieces::ReturnPieces(listSprite);
}

void Pvp_Player::Init() {
    if (sizer) sizer->Init();
}

void Pvp_Player::UpdateControl() {
    // A pointer over the interface skips the whole step, so pressing a button there does not begin
    // an aim.
    if (Pelican::Utilities::UIUlti::IsPointerOverUIObject()) return;
    engine::Input& input = engine::Input::Of(engine());
    if (input.GetMouseButtonDown(0)) {
        playerState = PlayerState::AIMING;
        if (UiPlayerInfo* info = uiPvpPlayerInfo.get()) info->Show(true, true);
        OnControlStart();
    }
    // isTouch filters out a release whose press was not accepted here, such as one that began over
    // the interface.
    if (input.GetMouseButtonUp(0) && isTouch) {
        playerState = PlayerState::IDLE;
        if (UiPlayerInfo* info = uiPvpPlayerInfo.get()) info->OnBackPressed();
        if (OnControlUp() && onKicked) onKicked();
        return;
    }
    if (isTouch) OnControlHold();
}

void Pvp_Player::OnControlStart() {
    isTouch = true;
    mousePosDown = engine::Input::Of(engine()).mousePosition();
    mousePosDrag = mousePosDown;
    currentBall.reset();
    if (UiPvpBooster* panel = BoosterPanel()) panel->Show(false, true);
}

// Measures from the side the kicker faces and rounds down. A zero direction, as before any real
// drag, has no angle, so it answers 0.
int Pvp_Player::AimAngle() const {
    engine::Vector3 facing = isFacingRight ? transform()->right() : transform()->right() * -1.0f;
    if (std::sqrt(direction.sqrMagnitude() * facing.sqrMagnitude()) < 1e-15f) return 0;
    return static_cast<int>(std::floor(engine::Vector3::Angle(direction, facing)));
}

void Pvp_Player::OnControlHold() {
    mousePosDrag = engine::Input::Of(engine()).mousePosition();
    // The vector runs from the drag point back to the press point, so pulling left and down kicks
    // right and up.
    engine::Vector3 d = mousePosDown - mousePosDrag;
    float dist = d.magnitude();
    float cap = forcePercentageCap > 0.0f ? forcePercentageCap : 1.0f;
    // With a cap of 270, a drag of 16 gives 5.9, floored to 5, which disarms the shot; 17 gives 6
    // and arms it.
    forcePercentage = std::floor(std::clamp(dist / cap, 0.0f, 1.0f) * 100.0f);
    direction = dist > 0.00001f ? d * (1.0f / dist) : engine::Vector3{};
    direction.z = 0.0f;
    if (dist > 1.0f) {
        if (forcePercentage > 5.0f) {
            float force = baller ? baller->DataProjectile().pvp_force : D_Projectile::Default().pvp_force;
            engine::Vector3 start = baller ? baller->StartPos()->position() : transform()->position();
            UpdateTrajectory(direction * (forcePercentage / 100.0f * force), start);
            shotEnabled = true;
        } else {
            DisableTrajectory();
            shotEnabled = false;
        }
    }
    if (FeelManager* feel = PlayerFeel()) {
        if (forcePercentage >= 90.0f)
            feel->PlayFeedback(TypeFeedback::AIMING_CAMERA_SHAKE, true);
        else
            feel->StopFeedback(TypeFeedback::AIMING_CAMERA_SHAKE);
    }
    if (UiPlayerInfo* info = uiPvpPlayerInfo.get())
        info->DisplayInfo(static_cast<int>(forcePercentage), AimAngle(), lastPower, lastAngle);
}

bool Pvp_Player::OnControlUp() {
    DisableTrajectory();
    isTouch = false;
    // Uses the drag point stored by the last hold, not the pointer's place at release, so the kick
    // matches the last preview.
    engine::Vector3 d = mousePosDown - mousePosDrag;
    float dist = d.magnitude();
    float cap = forcePercentageCap > 0.0f ? forcePercentageCap : 1.0f;
    forcePercentage = std::clamp(dist / cap, 0.0f, 1.0f);
    direction = dist > 0.00001f ? d * (1.0f / dist) : engine::Vector3{};
    direction.z = 0.0f;
    bool launched = false;
    if (shotEnabled) {
        currentBall = baller ? baller->ShootByForce(direction, forcePercentage) : nullptr;
        launched = currentBall.get() != nullptr;
        shotEnabled = false;
    } else if (UiPvpBooster* panel = BoosterPanel()) {
        panel->Show(true, true);
    }
    lastAngle = AimAngle();
    lastPower = static_cast<int>(forcePercentage * 100.0f);
    if (FeelManager* feel = PlayerFeel()) feel->StopFeedback(TypeFeedback::AIMING_CAMERA_SHAKE);
    return launched;
}

void Pvp_Player::UpdateTrajectory(engine::Vector3 force, engine::Vector3 start) {
    // The dots lie 0.05 apart in flight time, and this offset creeps from 0 to 0.05 before it
    // wraps. By then each dot is about where the next one began, so the row seems to flow on
    // without a jump; a cycle takes about 2.5 seconds.
    trajectoryStep += engine().time().deltaTime * 0.02f;
    if (trajectoryStep > 0.05f) trajectoryStep = 0.0f;
    float g = engine::Physics2D::Get().gravity().magnitude();
    float angle = std::atan2(force.y, force.x);
    float speed = force.magnitude();
    for (int i = 0; i < lineSegmentCount && i < static_cast<int>(listSprite.size()); ++i) {
        engine::SceneObject* dot = listSprite[static_cast<size_t>(i)].get();
        if (!dot) continue;
        float t = trajectoryStep + 0.05f * static_cast<float>(i);
        // Projectile motion from start: at speed 10, angle 0, t 0.1 and gravity 9.81, the dot lies
        // 1 to the right and about 0.05 lower.
        dot->transform()->setPosition({start.x + std::cos(angle) * speed * t,
                                       start.y + std::sin(angle) * speed * t - 0.5f * g * t * t, 0.0f});
        dot->transform()->setLocalScale({0.15f, 0.15f, 1.0f});
        dot->SetActive(true);
    }
}

void Pvp_Player::DisableTrajectory() {
    for (int i = 0; i < lineSegmentCount && i < static_cast<int>(listSprite.size()); ++i)
        if (engine::SceneObject* dot = listSprite[static_cast<size_t>(i)].get()) dot->SetActive(false);
}

void Pvp_Player::CheckFlip() {
    if (!isTouch || isDead) return;
    // A direction.x of 0 counts as right, so a straight-up aim turns a left-facing kicker but
    // leaves a right-facing one.
    if (isFacingRight && direction.x < 0.0f)
        Flip();
    else if (!isFacingRight && direction.x >= 0.0f)
        Flip();
}

void Pvp_Player::Flip() {
    isFacingRight = !isFacingRight;
    if (baller) baller->Flip(isFacingRight);
}

}  // namespace Pelican::VintorSoccer
