#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/brainrot_voice/merge/MergeTypes.h"

namespace engine {
class Collider2D;
class CircleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace Minigame::MergeBrainrot {

// One piece of the drop-and-merge board: waits at the drop point, is aimed and released, merges with an
// equal piece it touches, shows its emoji face now and then, and counts down while it stays in the top zone.
class FruitCircle : public engine::Component {
public:
    float offset = 1.0f;
    engine::Ref<engine::Rigidbody2D> rgBody;
    engine::Ref<engine::CircleCollider2D> circleCol;
    engine::Ref<engine::SpriteRenderer> spriteFruit;
    std::vector<std::string> spriteFruits;
    FruitType fruitType = FruitType::One;
    FruitState fruitState = FruitState::Ready;
    int fruitScore = 1;
    float limit_x = 3.8f;
    engine::Ref<engine::SceneObject> objLine;
    engine::Ref<engine::SceneObject> objSelect;
    engine::Ref<engine::SceneObject> pointFruit;
    bool isMerge = false;
    bool isCanEmoji = false;
    bool isStopSelect = false;
    bool isTouchFinish = false;
    bool isNotKinematic = false;
    bool isDelete = false;
    bool isCanMove = true;
    float timeAllowEmoji = 1.95f;
    float timeTurnOnEmoji = 4.0f;
    float timeCheckLose = 2.0f;

    static constexpr const char* kTag = "Fruit";
    static constexpr const char* kWallTag = "Wall";
    static constexpr const char* kFinishTag = "Finish";

    int TypeIndex() const { return static_cast<int>(fruitType); }
    // The larger half-extent of the face's bounds, times 1.3.
    float GetRadius() const;
    // The larger half-extent of the face's bounds.
    float HalfExtent() const;
    void SetFace(int index);
    void TurnOnEmoji();
    void TurnOffEmoji();
    // The dead face of a knife hit.
    void TurnOnEmoDead(bool brainrotTheme);
    // Ends the selection mark of the waiting piece and restores the bar.
    void StopSelect();
    // Released: falls under the game's gravity with a solid collider.
    void Release(float gravityScale);
    void SetSolid(bool solid);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    void UpdateReady();
    void UpdateSelection();
    void UpdateScale();
    // Merges with the pieces under the drop point at the moment of release.
    void CheckImmediateCollision();
    bool stopSelectQueued_ = false;
    bool sawPress_ = false;
    bool frozen_ = false;
};

}  // namespace Minigame::MergeBrainrot
