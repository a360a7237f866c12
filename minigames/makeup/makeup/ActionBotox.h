#pragma once

#include <vector>

#include "minigames/makeup/common/TransformRef.h"
#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

class ActionBotox;
class AnimBotox;

// The injection spots: the tool docks on the first one it reaches (one a frame), its push animation fades
// the spot's mark, and the player drags again until every spot is done.
class BotoxManager : public engine::Component {
public:
    engine::Ref<ActionBotox> actionBotox;
    std::vector<TransformRef> pointsCheck;
    std::vector<TransformRef> posMove;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteBotox;
    std::vector<bool> isCheckDone;
    float distanceCheck = 0.6f;
    int intCheck = 0;
    int numMove = 0;

    void Awake() override;
    void CheckObject(float x, float y);
    void MoveZip(int spot);
    void DOFadeSprite();
    bool CheckDone() const { return intCheck == static_cast<int>(spriteBotox.size()); }
    void EndAction();
};

// The injection step.
class ActionBotox : public ActionBase {
public:
    engine::Ref<BotoxManager> botoxManager;
    std::vector<engine::Ref<engine::SceneObject>> tutMoves;
    engine::Ref<AnimBotox> animBotox;

    void Enter() override;
    void UpdateInGame() override;
    void Check() override;
    void EndAction() override;
    void End();
    void PlaySoundUhOh();
};

// The syringe's animation: the push (its end fades the spot) and the pull back.
class AnimBotox : public engine::Component {
public:
    engine::Ref<ActionBotox> actionBotox;
    float pushSeconds = 0.6f;

    // The push animation starts (the animator's "isPush").
    void PlayPush();
    void EndAnimPush();
    void EndAnim();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
