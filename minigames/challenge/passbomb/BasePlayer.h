#pragma once

#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Challenge::PassBomb {

// A player of the ring. The one whose bomb shows holds it; after its take it may pass the bomb on to the
// next player. The human passes on a tap (the controller reads it); computer players override OnUpdate.
class BasePlayer : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> body;
    bool isScared = false;
    bool canGiveBomb = false;
    int id = 0;
    std::vector<engine::Ref<engine::SpriteRenderer>> listSprRenders;  // the burnt look
    bool IsPlayer = false;
    engine::Ref<engine::SceneObject> hand;
    engine::Ref<engine::SceneObject> bomb;  // shown while this player holds the bomb
    std::function<void(int)> ActStartGiveBomb;
    bool isDie = false;
    bool IsWarning = false;
    bool IsEndGame = false;

    static constexpr float kHandSeconds = 0.2f;

    void Init(int ringId, bool holds);
    bool HoldsBomb() const;
    void GiveBomb();
    void TakeBomb();
    void Die();
    void Update() override;
    virtual void OnUpdate() {}

private:
    engine::Routine GiveRoutine();
    engine::Routine TakeRoutine();
    void SetScared(bool scared);
};

// A computer player: it holds the bomb for a random while (shorter once the clock is low), then passes.
class BotController : public BasePlayer {
public:
    void OnUpdate() override;

private:
    float wait_ = -1.0f;
};

}  // namespace Challenge::PassBomb
