#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SharedEnums.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/campaign/D_Projectile.h"
#include "minigames/soccer/campaign/PlayerState.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class PvpProjectile;

namespace Pelican::VintorSoccer {

class Pvp_Baller;
class Pvp_Sizer;
class UiPlayerInfo;

// The player's kicker in the match: press, pull back and release to kick the other way, with a power that
// grows with the drag up to a quarter of the screen height. A drag of 5 % or less disarms the kick; while
// dragging, dots preview the flight and the read-out shows power and angle with the last kick's.
class Pvp_Player : public engine::Component {
public:
    int lineSegmentCount = 5;
    engine::Ref<engine::SceneObject> lineRenderer;
    float trajectoryStep = 0.0f;
    std::vector<engine::Ref<engine::SceneObject>> listSprite;
    engine::Ref<Pvp_Sizer> sizer;
    engine::Ref<Pvp_Baller> baller;
    const PlayerStats* playerStats = &PlayerStats::Default();
    std::string sprite;  // the pooled dot's template
    ::Owner typeOwner = ::Owner::PLAYER;
    float forcePercentageCap = 550.0f;
    PlayerState playerState = PlayerState::IDLE;
    engine::Vector3 mousePosDown, mousePosDrag;
    engine::Vector3 direction;
    float forcePercentage = 0.0f;
    bool shotEnabled = false;
    bool isFacingRight = true;
    bool isTouch = false;
    bool isDead = false;
    engine::Ref<PvpProjectile> currentBall;
    engine::Ref<UiPlayerInfo> uiPvpPlayerInfo;
    int lastAngle = 0, lastPower = 0;
    // Plays when a release launched a ball (the turn hand-over).
    std::function<void()> onKicked;

    float ForcePercentage() const { return forcePercentage; }
    bool IsTouch() const { return isTouch; }
    PvpProjectile* CurrentBall() const { return currentBall.get(); }
    UiPlayerInfo* UiPvpPlayerInfo() const { return uiPvpPlayerInfo.get(); }
    Pvp_Baller* Baller() const { return baller.get(); }
    Pvp_Sizer* Sizer() const { return sizer.get(); }
    void SetIsTouch(bool on) { isTouch = on; }
    void SetPlayerState(PlayerState s) { playerState = s; }
    void SetCurrentBall(PvpProjectile* ball);

    // Creates the trajectory dots and sets the kicker up; run once when the kicker is placed.
    void Setup();
    void OnDestroy() override;
    void Init();
    void UpdateControl();
    void OnControlStart();
    void OnControlHold();
    // Answers whether the release launched a ball.
    bool OnControlUp();
    void UpdateTrajectory(engine::Vector3 force, engine::Vector3 start);
    void DisableTrajectory();
    void CheckFlip();
    void Flip();
    int AimAngle() const;
};

}  // namespace Pelican::VintorSoccer
