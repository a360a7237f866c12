/*
 * Turns a pointer drag into a kick, slingshot style: the ball goes opposite to the pull, harder
 * the longer the pull. Update drives it through TouchDown, Hold with CheckFlip, and Release, while
 * Hold draws the predicted path with dots borrowed in Start and given back in OnDestroy. The drag
 * state (isTouch, shotEnabled, direction, forcePercentage) is shared by these steps, and damage or
 * the level's end can cancel it midway.
 */
#include "minigames/soccer/campaign/Player.h"

#include <algorithm>
#include <cmath>

#include "core/kits/SimplePool.h"
#include "core/utilities/UIUlti.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/soccer/campaign/AimingDisplayer.h"
#include "minigames/soccer/campaign/Baller.h"
#include "minigames/soccer/campaign/BallerAnimation.h"
#include "minigames/soccer/campaign/UiSingleInGame.h"
#include "minigames/soccer/hub/CameraControllerNew.h"
#include "minigames/soccer/hub/FeelManager.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoccerPieces.h"

using Pelican::VintorSoccer::FeelManager;
using Pelican::VintorSoccer::TypeFeedback;

namespace {

FeelManager* Feel() {
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    return hub ? hub->FeelManager() : nullptr;
}

UiSingleInGame* InGame() {
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    return hub ? hub->UISingleInGame() : nullptr;
}

}  // namespace

// The count lives in baller; without one it reads as 0, which also keeps Hold from enabling a
// shot.
int Player::ammo() const {
    return baller ? baller->ammo : 0;
}

void Player::setAmmo(int value) {
    if (baller) baller->ammo = value;
}

engine::Transform* Player::shootPoint() const {
    return baller ? baller->StartPos() : nullptr;
}

// Lets a "Damage" message reach Damage with its value read as a float.
void Player::Awake() {
    RegisterMessage("Damage", [this](const engine::MessageValue& v) { Damage(AsFloat(v)); });
}

void Player::Start() {
    listSprite.clear();
    // A drag of a quarter of the screen height gives full power: on a 1080 pixel high screen the
    // cap is 270 pixels.
    forcePercentageCap = static_cast<float>(engine().screen().height / 4);
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    level = hub ? hub->CurrentLevel() : 1;
    // Must be set before the dots are taken, as it is the number requested. playerStats has to be
    // assigned by now, since it is read without a check.
    lineSegmentCount = playerStats->lineSegmentCount_Single;
    if (!sprite.empty())
        SoccerPieces::TakePieces(sprite, lineSegmentCount, transform()->position(), listSprite);
    playerHealth = currentHealth = playerStats->Health;
    naturalCollider = GetComponent<engine::Collider2D>();
    isDead = false;
    isFacingRight = true;
    isControllable = true;
    if (baller) baller->Init();
    SetCurrentState(PlayerState::IDLE);
}

void Player::OnDestroy() {
    SoccerPieces::ReturnPieces(listSprite);
}

// Input needs a hub in campaign mode, a level that has not ended, and a living, controllable
// kicker.
bool Player::TakesInput() const {
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    return hub && hub->gameMode == SimpleLevelMenuManager::kModeCampaign &&
           hub->CurrentGameState() != SimpleLevelMenuManager::SimpleGameState::EndGame && !isDead &&
           isControllable;
}

void Player::Update() {
    if (currentState == PlayerState::IDLE || currentState == PlayerState::AIMING)
        if (baller) baller->ToggleReadyBall(ammo() > 0);
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    // The level's end drops a drag in progress with everything it shows.
    if (isTouch && hub && hub->CurrentGameState() == SimpleLevelMenuManager::SimpleGameState::EndGame)
        SetIsTouch(false);
    if (!TakesInput()) return;
    engine::Input& input = engine::Input::Of(engine());
    engine::Vector3 pointer = input.mousePosition();
    if (input.GetMouseButtonDown(0)) {
        // Leaving here keeps isTouch false, so the later hold and release of a press that began on
        // the UI do nothing.
        if (Pelican::Utilities::UIUlti::IsPointerOverUIObject()) return;
        SetCurrentState(PlayerState::AIMING);
        TouchDown(pointer);
        if (UiSingleInGame* screen = InGame()) screen->ToggleTutorial(false);
    } else if (input.GetMouseButton(0) && isTouch) {
        Hold(pointer);
        // Runs after Hold because it reads the direction Hold has just worked out.
        CheckFlip();
    } else if (input.GetMouseButtonUp(0) && isTouch) {
        Release();
        SetCurrentState(PlayerState::IDLE);
    }
}

void Player::TouchDown(engine::Vector3 pointer) {
    isTouch = true;
    mousePosDown = pointer;
    mousePosDrag = pointer;
    if (aimingDisplayer) aimingDisplayer->EnableDisplayer(GetWorldPositionOnPlane(mousePosDown, 0.0f));
}

// Angle between the shot and the side the kicker faces, so level shots to the left and to the
// right both read 0 once he has turned. A zero direction also gives 0, as there is no angle to
// measure.
float Player::ShotAngle() const {
    engine::Vector3 facing = isFacingRight ? transform()->right() : transform()->right() * -1.0f;
    float lengths = direction.magnitude() * facing.magnitude();
    if (lengths < 1e-15f) return 0.0f;
    return engine::Vector3::Angle(direction, facing);
}

void Player::Hold(engine::Vector3 pointer) {
    mousePosDrag = pointer;
    engine::Vector3 delta = mousePosDown - mousePosDrag;
    float d = delta.magnitude();
    float fraction = forcePercentageCap > 0.0f ? std::clamp(d / forcePercentageCap, 0.0f, 1.0f) : 0.0f;
    // Held here as a whole number from 0 to 100: with a cap of 270, a 135 pixel drag gives 50.
    // Release stores a 0 to 1 fraction in the same field.
    forcePercentage = std::floor(fraction * 100.0f);
    direction = d > 0.00001f ? delta * (1.0f / d) : engine::Vector3{};
    direction.z = 0.0f;
    // A shot needs a ball and at least 6 percent after rounding down. With a cap of 270, 16 pixels
    // gives 5 and is refused, while 17 gives 6 and passes. Dragging back below that hides the dots
    // and disarms the shot.
    if (ammo() > 0 && d > 1.0f && forcePercentage > 5.0f) {
        float force = projectileData->CampaignForce(level);
        engine::Transform* from = shootPoint();
        UpdateTrajectory(direction * (forcePercentage / 100.0f * force),
                         from ? from->position() : transform()->position());
        shotEnabled = true;
    } else {
        shotEnabled = false;
        DisableTrajectory();
    }
    if (aimingDisplayer) {
        // Negated, so the displayer gets the direction of the pull and not that of the shot.
        aimingDisplayer->UpdateDisplayer(direction * -1.0f, fraction);
        aimingDisplayer->DisplayInfo(static_cast<int>(std::floor(ShotAngle())),
                                     static_cast<int>(forcePercentage));
    }
    if (FeelManager* feel = Feel()) {
        if (forcePercentage >= 90.0f)
            feel->PlayFeedback(TypeFeedback::AIMING_CAMERA_SHAKE, true);
        else
            feel->StopFeedback(TypeFeedback::AIMING_CAMERA_SHAKE);
    }
}

// A direction with x of 0 counts as right, so a kicker facing left turns right when the drag
// returns to its start.
void Player::CheckFlip() {
    if (isDead || !isTouch) return;
    if (isFacingRight && direction.x < 0.0f)
        Flip();
    else if (!isFacingRight && direction.x >= 0.0f)
        Flip();
}

void Player::Flip() {
    isFacingRight = !isFacingRight;
    if (baller) baller->Flip(isFacingRight);
}

void Player::EndDragEffects() {
    if (FeelManager* feel = Feel()) feel->StopFeedback(TypeFeedback::AIMING_CAMERA_SHAKE);
    DisableTrajectory();
    if (aimingDisplayer) aimingDisplayer->DisableDisplayer();
}

// Cancels a drag without kicking. The effects are stopped only if a drag was running, but
// shotEnabled is cleared on every false.
void Player::SetIsTouch(bool value) {
    if (!value && isTouch) EndDragEffects();
    if (!value) shotEnabled = false;
    isTouch = value;
}

void Player::Release() {
    EndDragEffects();
    // Set directly because SetIsTouch(false) would clear shotEnabled and the kick below would
    // never happen.
    isTouch = false;
    if (ballerAnimation) ballerAnimation->TriggerKickAnim();
    engine::Vector3 delta = mousePosDown - mousePosDrag;
    float d = delta.magnitude();
    // Kept as a 0 to 1 fraction for Shoot, and multiplied by 100 for the screen at the end.
    forcePercentage = forcePercentageCap > 0.0f ? std::clamp(d / forcePercentageCap, 0.0f, 1.0f) : 0.0f;
    direction = d > 0.00001f ? delta * (1.0f / d) : engine::Vector3{};
    direction.z = 0.0f;
    // The kick animation has already been triggered, so a drag too short to shoot still plays it.
    if (!shotEnabled) return;
    if (baller) baller->Shoot(direction, forcePercentage);
    shotEnabled = false;
    if (UiSingleInGame* screen = InGame())
        screen->DisplayInfo(static_cast<int>(std::floor(ShotAngle())),
                            static_cast<int>(forcePercentage * 100.0f));
}

// Places each dot on the parabola start + force * t - g * t * t / 2, treating force as a launch
// velocity and gravity as straight down. Dots sit 0.05 apart in time; with trajectoryStep at 0.01,
// the dot at index 3 is at t = 0.16.
void Player::UpdateTrajectory(engine::Vector3 force, engine::Vector3 start) {
    trajectoryStep += engine().time().deltaTime * 0.02f;
    // The offset creeps up to one dot gap and then restarts, so the dots seem to flow along the
    // path. At 0.02 per second a cycle takes about 2.5 seconds.
    if (trajectoryStep > 0.05f) trajectoryStep = 0.0f;
    float g = engine::Physics2D::Get().gravity().magnitude();
    // Also bounded by the list, which stays empty when no sprite is set.
    for (int i = 0; i < lineSegmentCount && i < static_cast<int>(listSprite.size()); ++i) {
        engine::SceneObject* dot = listSprite[static_cast<size_t>(i)].get();
        if (!dot) continue;
        float t = trajectoryStep + 0.05f * static_cast<float>(i);
        dot->transform()->setPosition(
            {start.x + force.x * t, start.y + force.y * t - 0.5f * g * t * t, 0.0f});
        dot->SetActive(true);
        dot->transform()->setLocalScale({0.15f, 0.15f, 1.0f});
    }
}

void Player::DisableTrajectory() {
    for (auto& dot : listSprite)
        if (dot) dot->SetActive(false);
}

engine::Vector3 Player::GetWorldPositionOnPlane(engine::Vector3 screenPosition, float z) const {
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    engine::Camera* cam = hub && hub->MainCamera() ? hub->MainCamera()->Camera() : nullptr;
    if (!cam) return {screenPosition.x, screenPosition.y, z};
    engine::Ray ray = cam->ScreenPointToRay(screenPosition);
    float denom = ray.direction.z;
    if (std::fabs(denom) < 1e-6f) return ray.origin;
    // Distance along the ray to the plane at z: from an origin at -10 with direction z of 0.5, the
    // plane at 0 is reached at t = 20. The check above avoids dividing by nearly zero when the ray
    // runs parallel to the plane.
    float t = (z - ray.origin.z) / denom;
    return ray.GetPoint(t);
}

void Player::Damage(float damage) {
    // Comes before the collider check, so a hit breaks off the aim even when a disabled collider
    // then blocks the damage.
    SetIsTouch(false);
    engine::Collider2D* body = naturalCollider.get();
    if (body && !body->enabled()) return;
    isShot = true;
    currentHealth -= damage;
    // Damage equal to the remaining health kills.
    if (currentHealth <= 0.0f) Die();
}

void Player::Die() {
    // From here TakesInput and CheckFlip refuse to act.
    isDead = true;
    // GetChild(5) is the sixth child, so at least six are needed for the blood to have a place to
    // attach.
    if (!bloodPrefab.empty() && transform()->childCount() > 5) {
        engine::Transform* at = transform()->GetChild(5);
        if (engine::SceneObject* blood =
                SimplePool::Spawn(bloodPrefab, at->position(), engine::Quaternion::identity())) {
            blood->transform()->SetParent(at, true);
            blood->transform()->setLocalPosition({0, 0, 0});
            blood->transform()->setLocalScale({0.1f, 0.1f, 0});
        }
    }
    DisableTrajectory();
}
