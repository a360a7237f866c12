/*
 * Ties an animator to a player's state through two flags that follow the state and three triggers
 * that callers fire for a kick, a loss or a win.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/campaign/PlayerState.h"

class Player;

namespace Pelican::VintorSoccer {

// Drives the footballer's animator from the kicker's state; the match sets its states itself.
class BallerAnimation : public engine::Component {
public:
    // These strings must match the animator's parameter names exactly. The first two are set as
    // bools, the other three as triggers.
    static constexpr const char* ANIM_PARAM_ISIDLE = "isIdle";
    static constexpr const char* ANIM_PARAM_ISREADY = "isReady";
    static constexpr const char* ANIM_PARAM_ISKICK = "isKick";
    static constexpr const char* ANIM_PARAM_ISLOSE = "isLose";
    static constexpr const char* ANIM_PARAM_ISWIN = "isWin";

    // While true, LateUpdate rewrites both flags from player, so a different state passed in by
    // hand does not last.
    bool isSingle = true;
    engine::Ref<engine::Animator> animator;
    engine::Ref<::Player> player;

    engine::Animator* Animator() const { return animator.get(); }
    void SetAnimator(engine::Animator* a) { animator = a; }
    void LateUpdate() override;
    void UpdateAnimation();
    void UpdateAnimation(PlayerState state);
    void TriggerKickAnim() { Trigger(ANIM_PARAM_ISKICK); }
    void TriggerLoseAnim() { Trigger(ANIM_PARAM_ISLOSE); }
    void TriggerWinAnim() { Trigger(ANIM_PARAM_ISWIN); }

private:
    void Trigger(const char* name);
};

}  // namespace Pelican::VintorSoccer
