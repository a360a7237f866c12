#pragma once

#include <vector>

#include "minigames/makeup/common/TransformRef.h"
#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class SceneObject;
class TweenAnimation;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

class ActionMedicine;
class AnimOpenMedi;

// The wounds a cream heals: the first wound within reach gets its blob of cream (one a frame); the step
// ends when every blob's tween is over.
class MedicineManager : public engine::Component {
public:
    engine::Ref<ActionMedicine> actionMedicine;
    std::vector<engine::Ref<engine::SceneObject>> Hurts;
    std::vector<engine::Ref<engine::TweenAnimation>> CleanDone;  // one cream blob per wound
    std::vector<TransformRef> pointsCheck;
    std::vector<bool> isCheckDone;
    int intCheck = 0;
    float distanceCheck = 0.6f;
    bool isSmall = false;

    void Awake() override;
    void CheckObject(float x, float y);
    // A cream blob's tween is over.
    void CheckDone();
    void EndAction();

private:
    void Cream(size_t n);
};

// The cream jar step.
class ActionMedicine : public ActionBase {
public:
    engine::Ref<MedicineManager> medicineManager;
    engine::Ref<AnimOpenMedi> animOpenMedi;

    // The jar's intro is over: it opens.
    void StartAnim() override;
    void UpdateInGame() override;
    void Check() override;
    void EndAction() override;
    void End();
};

// The jar's opening; its end lets the player work.
class AnimOpenMedi : public engine::Component {
public:
    engine::Ref<ActionMedicine> actionMedicine;
    float openSeconds = 0.5f;

    void PlayOpen();
    void EndAnim();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
