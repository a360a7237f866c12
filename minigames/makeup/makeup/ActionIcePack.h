#pragma once

#include <vector>

#include "minigames/makeup/common/TransformRef.h"
#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class SpriteRenderer;
}

namespace TobiRK::Minigame::MakeUpASMR {

class ActionIcePack;

// The swollen spots an ice pack calms: every spot within reach starts to fade at once (1 s); the step
// ends when the last fade is over.
class IcePackManager : public engine::Component {
public:
    static constexpr float kFadeSeconds = 1.0f;

    engine::Ref<ActionIcePack> actionIcePack;
    std::vector<TransformRef> pointsCheck;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteBotox;
    std::vector<bool> isCheckDone;
    float distanceCheck = 0.5f;
    int intCheck = 0;

    void Awake() override;
    void CheckObject(float x, float y);
    void EndAction();

private:
    void Faded(size_t i);
};

// An ice pack held over the swollen spots, with no docking.
class ActionIcePack : public ActionBase {
public:
    engine::Ref<IcePackManager> icePackManager;

    void UpdateInGame() override;
    void Check() override;
    void EndAction() override;
    void End();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
