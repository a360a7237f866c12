#pragma once

#include <vector>

#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class ScratchCardManager;
class SceneObject;
class TweenAnimation;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

class CheckPoints;

// Spreading a face mask with a brush (a scratch-off layer that the brush puts back), then a relaxing pause
// of 3.1 s of game time under the screen's overlay. The full form puts the mask on with a tween before the
// pause and takes it off with another after it; the plain form (`withTweens` false) advances when the pause
// ends.
class ActionMask : public ActionBase {
public:
    static constexpr float kPauseSeconds = 3.1f;

    engine::Ref<engine::ScratchCardManager> ScratchCardManager;
    engine::Ref<CheckPoints> checkPoints;
    engine::Ref<engine::TweenAnimation> maskDoTweenIn;
    engine::Ref<engine::TweenAnimation> maskDoTweenOut;
    float timeMask = 0.0f;
    bool isStartUI = false;
    std::vector<engine::Ref<engine::SceneObject>> objOff;

    // The mask layer shows and starts empty: the brush spreads it on.
    void Enter() override;
    void UpdateInGame() override;
    void Check() override;
    void EndAction() override;
    void End();
    // The pause starts (bound to the end of the put-on tween).
    void ShowUIMask();
    // The mask is off (bound to the end of the take-off tween).
    void DoneMask();

protected:
    bool withTweens = true;

private:
    void PauseOver();
    bool ending_ = false;
};

// The face mask without the put-on and take-off tweens.
class ActionMaskOnly : public ActionMask {
public:
    ActionMaskOnly() { withTweens = false; }
};

// The mask tool's animation events: the intro is over (either event), and a snore.
class EventAnimMask : public engine::Component {
public:
    bool isMaskOnly = false;
    engine::Ref<ActionMask> actionMask;
    engine::Ref<ActionMaskOnly> actionMaskOnly;

    void AnimEnd();
    void EndAnim();
    void TiengNguay();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
