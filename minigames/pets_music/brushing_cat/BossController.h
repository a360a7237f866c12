/*
 * Declares the component that shows the cat's head in one of three poses and runs the glare and
 * the bite as routines. The game manager binds a theme first, calls Init when play starts, and
 * reads isGlare whenever the brush moves. On a loss it calls StopRoutine before BossBite, then
 * waits for OnLoseComplete to open the next screen. Most art fields have a counterpart of the same
 * name in the theme prefab.
 */
#pragma once

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class SceneObject;
class Transform;
}  // namespace engine

namespace Minigame::BrushingCat {

class BrushingCatThemePrefab;

// The cat's head: breathes, glares (a short warning, then the dangerous part), and bites with a darkening
// lose panel. Its art comes from the bound theme.
class BossController : public engine::Component {
public:
    enum class HeadState { Normal = 0, Glare = 1, Bite = 2 };
    static constexpr float kWarningSeconds = 0.4f;
    static constexpr float kShortWarningSeconds = 0.3f;
    static constexpr int kShortWarningAfterScore = 30;

    engine::Ref<engine::Image> panelLose;
    engine::Ref<engine::Image> headerBoss;
    engine::SpriteRef spNormal, spGlare, spBite;
    // Chooses where the poses come from: false means one image swapping spNormal, spGlare and
    // spBite, true means the three separate objects normalBrushing, glareBrushing and
    // biteBrushing.
    bool isNotUseSprite = false;
    bool isBall = false;
    engine::Ref<engine::SceneObject> normalBrushing, glareBrushing, biteBrushing, breathingTarget, ball;
    engine::Vector3 normalBrushingDefaultScale{1, 1, 1}, glareBrushingDefaultScale{1, 1, 1},
        biteBrushingDefaultScale{1, 1, 1}, breathingTargetDefaultScale{1, 1, 1}, ballDefaultScale{1, 1, 1};
    engine::Vector2 normalHeadPosition, glareHeadPosition, biteHeadPosition{-8, 529}, ballBitePosition;
    engine::Vector3 normalHeadScale{1, 1, 1}, glareHeadScale{1, 1, 1}, biteHeadScale{1.5f, 1.5f, 1.5f},
        ballBiteScale{1.5f, 1.5f, 1.5f};
    float ballBiteMoveDuration = 0.45f;
    engine::AudioClipRef audioBite, audioStare;

    // The manager ends the run on the first brush movement reported while this is true, so raising
    // it during the warning would make the warning itself fatal.
    bool isGlare = false;
    // May be empty, and calling an empty std::function throws, so test it first. The manager
    // clears it on every theme change and sets it again only when the new theme has a player
    // controller.
    std::function<void()> OnLoseComplete;

    void BindThemePrefab(BrushingCatThemePrefab* theme);
    void Init();
    void ApplyNormalState();
    void ApplyGlareState();
    void ApplyBiteState();
    void SetHeadObjectState(HeadState state);
    void StartBreathing();
    void Glare();
    void BossBite();
    void Bite();
    void StopRoutine();
    void Revive();

    HeadState headState() const { return headState_; }
    bool IsBreathing() const { return breatheTween_.IsActive(); }

    void OnDestroy() override;

private:
    engine::Routine BossGlare();
    engine::Routine DelayBite();
    void AnimateBallBite();
    void AnimateNormalObjectBite();
    void ShowLosePanelThenComplete();
    engine::Routine LoseCompleteAfterPanel();
    engine::Transform* GetBreathTarget() const;
    engine::Vector3 GetBreathBaseScale() const;
    static engine::Vector3 GetDefaultScale(const engine::Transform* target);
    static void ResetTransform(engine::Transform* target, engine::Vector3 scale);
    static void KillTransformTween(engine::Transform* target);
    static void SetActive(engine::Transform* target, bool active);
    void KillBreathing();
    void PlayOneShot(const engine::AudioClipRef& clip);

    engine::RoutineHandle glareRoutine_;
    engine::RoutineHandle biteRoutine_;
    engine::TweenHandle breatheTween_;
    HeadState headState_ = HeadState::Normal;
};

}  // namespace Minigame::BrushingCat
