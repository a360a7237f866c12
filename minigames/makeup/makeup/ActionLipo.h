#pragma once

#include <vector>

#include "minigames/makeup/common/TransformRef.h"
#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

class ActionLipo;
class LipoAnim;

// The one fat spot of a liposuction: the cannula docks once, its push fades the fat away and the slim
// look shows.
class LipoManager : public engine::Component {
public:
    engine::Ref<ActionLipo> actionLipo;
    TransformRef pointsCheck;
    TransformRef posMove;
    std::vector<engine::Ref<engine::SceneObject>> objTurnOn;  // the slim look
    engine::Ref<engine::SpriteRenderer> spriteBotox;          // the fat
    bool isCheckDone = false;
    float distanceCheck = 0.6f;

    void CheckObject(float x, float y);
    bool CheckDone() const { return isCheckDone; }
    // The fat is gone and the slim look is on.
    void EndAction();
};

// The liposuction step.
class ActionLipo : public ActionBase {
public:
    engine::Ref<LipoManager> lipoManager;
    engine::Ref<engine::SceneObject> tutMove;
    engine::Ref<LipoAnim> lipoAnim;

    void Enter() override;
    void UpdateInGame() override;
    void Check() override;
    void EndAction() override;
    void End();
};

// The cannula's animation: the push, whose end fades the fat and ends the step.
class LipoAnim : public engine::Component {
public:
    engine::Ref<ActionLipo> actionLipo;
    float pushSeconds = 0.8f;

    // The push animation starts (the animator's "isPush").
    void PlayPush();
    void EndAnimPush();

private:
    bool pushed_ = false;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
