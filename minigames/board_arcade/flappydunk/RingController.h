/*
 * Holds the references and flags that tie one ring to its sensors, its piece and its pool. The
 * flags set how a clean pass raises the reward and how the ring leaves the course.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace FlappyDunk::SamoLD {

class CheckAfter;
class CheckBefore;
class CheckDown;
class CheckUp;
class ObjectPool;

// One ring of a course piece: judges the ball's pass from its four sensors every frame.
class RingController : public engine::Component {
public:
    // CheckBall limits the word index to one less than this, so it has to match the length of the
    // list.
    static constexpr int kComboWords = 20;
    static const std::vector<std::string>& ComboWords();

    std::vector<engine::Ref<engine::SpriteRenderer>> srFrontAndBack;
    // Its SpriteController, if it has one, is made translucent whenever the ring is enabled.
    engine::Ref<engine::SceneObject> parentObj;
    engine::Ref<CheckUp> checkUpCollider;
    engine::Ref<CheckDown> checkDownCollider;
    engine::Ref<CheckBefore> checkBeforeCollider;
    engine::Ref<CheckAfter> checkAfterCollider;
    // Place of the leaving effect; when it is not set, the ring goes without one.
    engine::Ref<engine::SceneObject> posSpawnFX;
    // Starts as a copy of the shared list; with a shorter list, higher rewards leave the combo
    // text unchanged.
    std::vector<std::string> comboTexts = ComboWords();
    engine::Ref<ObjectPool> objectPool;
    bool isDoubleRing = false;
    bool isRingLock = false;
    bool isRingShield = false;
    bool isRingScore = false;
    bool isRingFever = false;
    bool isActiveFX = false;

    void OnEnable() override;
    void Update() override;

    void CheckBall();
    int SetSpawnFXIndex() const;

private:
    void RemoveRing();
};

}  // namespace FlappyDunk::SamoLD
