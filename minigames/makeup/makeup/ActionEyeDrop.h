#pragma once

#include <vector>

#include "minigames/makeup/common/TransformRef.h"
#include "minigames/makeup/makeup/ActionClean.h"

namespace engine {
class SpriteRenderer;
}

namespace TobiRK::Minigame::MakeUpASMR {

class ActionEyeDrop;

// The red eyes: the dropper docks over the first one within reach (one a frame), and each drop that lands
// fades that eye's redness.
class EyeChecks : public engine::Component {
public:
    std::vector<TransformRef> pointsCheck;
    std::vector<TransformRef> posMove;
    std::vector<engine::Ref<engine::SpriteRenderer>> eyesRed;
    std::vector<bool> isCheckDone;
    float distanceCheck = 0.5f;
    int intCheck = 0;
    int numCheckNow = 0;
    bool isDropFirst = false;
    bool isFullDone = false;
    engine::Ref<ActionEyeDrop> actionEyeDrop;

    void Awake() override;
    void CheckObject(float x, float y);
    // A drop landed on eye `numCheckNow`.
    void CheckDone();
    // Every red eye gone.
    void EndAction();
};

// The eye-drop step; offered and resumed as a scrub is.
class ActionEyeDrop : public ActionClean {
public:
    engine::Ref<EyeChecks> eyeChecks;

    void UpdateInGame() override;
    void Check() override;
    void EnterUIChoose() override;
    void End() override;

protected:
    void HideDirt() override;
};

// The dropper's animation events.
class EventAnimEyes : public engine::Component {
public:
    engine::Ref<EyeChecks> eyeChecks;
    engine::Ref<ActionEyeDrop> actionEyeDrop;
    float dropSeconds = 0.6f;

    // The drop animation starts (the animator's "isDrop" changed).
    void PlayDrop();
    void AnimOpenEnd();
    void AnimDropEnd();
    void BatNap();
    void EventCheckEye();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
