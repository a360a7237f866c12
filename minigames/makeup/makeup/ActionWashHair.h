#pragma once

#include <vector>

#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class ScratchCardManager;
class SpriteRenderer;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

// Bubbles rinsed away: a bubble within reach drifts one unit to the left and fades out in 1.5 s, and
// counts at once.
class CheckWashHair : public engine::Component {
public:
    static constexpr float kRinseSeconds = 1.5f;

    std::vector<engine::Ref<engine::SpriteRenderer>> CreateBots;
    std::vector<bool> isCheckDone;
    int intCheck = 0;
    float distanceCheck = 0.5f;
    bool isFullDone = false;

    void Awake() override;
    void CheckFullPoints(float x, float y);
    void CheckFullDone();
    void EndAction();
};

enum class TypeWash { HAIR = 0, TOOTH = 1 };

// A shower (HAIR) or a rinse (TOOTH) over the bubbles, washing a dirt layer off as it goes.
class ActionWashHair : public ActionBase {
public:
    engine::Ref<CheckWashHair> checkWashHair;
    engine::Ref<engine::ScratchCardManager> ScratchCardManager;
    TypeWash typeWash = TypeWash::HAIR;
    bool isNotWashDirty = false;

    void Enter() override;
    void StartTouchMove() override;
    void UpdateInGame() override;
    void Check() override;
    void EndAction() override;
    void End();

private:
    bool ending_ = false;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
