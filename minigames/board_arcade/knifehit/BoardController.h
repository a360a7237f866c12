#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "minigames/board_arcade/knifehit/LevelData.h"

namespace engine {
class CircleCollider2D;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace KnifeHit::SamoLD {

// The spinning board of one stage: its pre-placed knives and apples, the knives that stick in it, the hit
// feedback and the break at the end of the stage.
class BoardController : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> knifeBoards;
    std::vector<engine::Ref<engine::SceneObject>> apple;
    // Makes the broken board of a board skin index at a position and rotation.
    std::function<void(int skinIndex, engine::Transform* board)> boardBreak;
    float currentSpinSpeed = 0.0f;
    float targetSpinSpeed = 0.0f;
    int spinDirection = 1;
    float spinChangeStartDelayTimer = 0.0f;
    float spinChangeDurationTimer = 0.0f;
    bool isChangingSpin = false;
    bool isBreakInstance = false;
    int knifeBoardCount = 0;
    engine::Ref<engine::CircleCollider2D> circleCollider2D;
    LevelData currentLevelData;
    engine::SequenceHandle blinkSequence;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void Initialization();
    void HandleSpin(float deltaTime);
    void SpawnKnifeAndApple();
    void StartBlinkAndShake();
    void EjectAllKnives();
    void ClearBoard(bool isBreak);
};

}  // namespace KnifeHit::SamoLD
