#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/makeup/common/TransformRef.h"

namespace engine {
class Animator;
class Camera;
class Transform;
class TweenAnimation;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

class LevelController;

// One step of a make-up level. The base moves the camera to the step's zoom on entry, drags the step's
// tool with the pointer and springs it back on release, and advances the level once.
class ActionBase : public engine::Component {
public:
    engine::Ref<engine::TweenAnimation> ObjectTweenFirst;  // the tool's intro, played when the step is ready
    TransformRef ObjectUpdate;                             // the tool
    TransformRef tranformCheck;                            // the tool's working point
    bool isZoomOut = true;
    float targetOrthoSize = 6.75f;
    engine::Vector3 targetCameraPos{0.0f, -1.8f, -10.0f};
    bool isStartUpdate = false;
    bool isTouch = false;
    bool isNextLevel = false;
    engine::Vector2 posFirst;
    engine::Camera* mainCamera = nullptr;
    engine::Ref<engine::Animator> cachedAnimator;
    float deltaX = 0.0f;
    float deltaY = 0.0f;

    void Awake() override;

    virtual void Enter();
    virtual void SetUpEnter();
    virtual void NextLevel();
    virtual void StartTouchMove();
    virtual void StopTouchMove();
    virtual void StartAnim();
    virtual void MoveMouse();
    virtual void Check() {}
    virtual void UpdateInGame() {}
    virtual void EndAction() {}
    virtual void EnterUIChoose() {}
    virtual void EnterFinal() {}

    // The working point in the plane, or the tool's position without one.
    engine::Vector2 WorkPoint() const;

protected:
    // The standard exit, run once: the loop stops, the tool slides to x = 12 in 1 s after 0.5 s, then the
    // level advances.
    void SlideOutAndAdvance(bool stopLoop = true);

    static LevelController* Level();

private:
    bool slidOut_ = false;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
