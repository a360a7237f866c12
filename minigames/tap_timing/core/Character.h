#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "minigames/tap_timing/core/AnimalRider.h"
#include "minigames/tap_timing/core/EventManager.h"

namespace engine {
class Animator;
class Image;
class MeshRenderer;
class Rigidbody;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace MiniGame::HorseRacing {

class CharacterStepController;
class GamePlayText;
class ITapStrategy;
class WeaponOnHand;

// A racer of the tap-timing games: runs along +z, tracks the ring it touches, judges a tap as nice, early,
// late or a miss, keeps the score and plays its poses. What a tap does is the game's tap strategy.
class Character : public engine::Component {
public:
    // The colour of the word "Nice!".
    static engine::Color NiceColor() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }

    engine::Ref<GamePlayText> gamePlayText;
    engine::Ref<engine::MeshRenderer> circleOnGround;
    engine::Ref<engine::MeshRenderer> insideCircle;
    engine::Ref<CharacterStepController> characterStepController;
    float movingSpeed = 8.0f;
    float baseMovingSpeed = 8.0f;
    float boostedMovingSpeed = 12.0f;
    engine::Ref<engine::Rigidbody> characterRigid;
    int niceCount = 0;
    engine::Ref<engine::SceneObject> targetRingTrigger;
    bool isOnRing = false;
    engine::RoutineHandle speedBoostRoutine;
    float speedBoostDuration = 1.0f;
    engine::TweenHandle currentTween;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Animator> extraAnimator;
    engine::Ref<engine::SceneObject> speedBoostEffect;
    bool isUsingSpeedBoost = true;
    ITapStrategy* tapStrategy = nullptr;  // a component on this racer's object
    std::string currentAnimName;
    bool isJumping = false;
    int score = 0;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::SceneObject> modelParent;
    engine::Ref<engine::SceneObject> currentAnimalModel;
    float niceHitRadius = 0.8f;
    float gameoffset = 1.0f;
    engine::Ref<WeaponOnHand> weapon;
    engine::Ref<engine::Image> characterIcon;
    double timeGetHitBox = 0.0;
    engine::Ref<engine::SceneObject> objectOnHand;
    // What the built-in birds hold, when the game gives them something (a catalogue model brings its own).
    engine::Ref<engine::SceneObject> birdObjectOnHand;
    engine::Vector3 originalScale{1, 1, 1};
    float zOffset = 360.0f;
    engine::RoutineHandle clearFruitRoutine;
    std::vector<engine::Ref<engine::SceneObject>> characterModel;  // the built-in birds 0 to 7

    engine::Transform* TF();
    float NiceHitRadius() const { return niceHitRadius; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider3D* other) override;
    void OnTriggerStay(engine::Collider3D* other) override;
    void OnTriggerExit(engine::Collider3D* other) override;

    void StartGame();
    void ResetRigid();
    void StopMoving();
    // One tap: the strategy judges (when its game judges at the tap), then acts.
    virtual void EvaluateDistance();
    void EvaluateByDistance();
    void EvaluateByTime();
    virtual void SpeedBoost();
    void PopCircleBelow();
    virtual void MovementOnTap() {}
    void Jumping();
    void ChangeAnim(const std::string& name);
    void ResetTriggerAnim(const std::string& name);
    void ResetColorCircle();
    // The end pose: win when xValue is this racer's lane (its x truncated), else lose.
    void PlayEndGameAnim(int xValue);
    int GetScore() const { return score; }
    void SetTapStrategy(ITapStrategy* strategy) { tapStrategy = strategy; }
    void SetSteps(CharacterStepController* controller);
    void SetAnimal(AnimalRider animalRider);
    void SetAnimalModel(AnimalRider animalRider);
    void SetWeapon();
    void FierceFruit();
    void SmashMouse();
    void ClearFruit();
    // The lane this racer runs on: its x truncated towards zero.
    int Lane() const;

    virtual void RegisterEvent();
    virtual void DeregisterEvent();

protected:
    // The contact-entered step: tracks a ring.
    virtual void ContactEntered(engine::Collider3D* other);
    void ShowWord(const std::string& word, engine::Color color);
    void AddScore(int points);
    void PlayHitParticle();
    void SetMarkerColor(engine::Color color);

private:
    engine::Routine BoostRoutine();
    engine::Routine ClearFruitRoutine();
    // The weapon wiggles over the clearing: the stand-in for the "FruitClear" animation.
    void ShakeWeapon(float seconds);
    RaceEvent<int>::Token endGameToken_ = 0;
    engine::SequenceHandle weaponShake_;
    engine::Ref<engine::SceneObject> shakenWeapon_;
    engine::Vector3 weaponShakeRest_;
};

}  // namespace MiniGame::HorseRacing
