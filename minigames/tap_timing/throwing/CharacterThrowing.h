#pragma once

#include <string>
#include <vector>

#include "core/kits/valdek/PoolType.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/core/AnimalRider.h"
#include "minigames/tap_timing/throwing/ThrowingTypes.h"

namespace engine {
class Animator;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace MiniGame::ThrowingBall {

class ScoreHitText;
class ThrowBall;

// A participant of the contest, the player or a computer: an animal that lobs balls of its colour on a
// low or a high arc at the far ring and collects the points of its balls that pass an open ring.
class CharacterThrowing : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    std::string currentAnimName;
    engine::Ref<ThrowBall> throwBall;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<ScoreHitText> gameplayText;
    engine::RoutineHandle throwBallRoutine;
    bool isThrowing = false;
    engine::Ref<engine::SceneObject> destination;
    int characterIndex = 0;
    int point = 0;
    std::vector<engine::Ref<engine::SceneObject>> ballOnHand;  // Blue, Red, Yellow, Green
    ValdekJO::PoolType ballType = ValdekJO::PoolType::BlueBall;
    engine::Vector3 throwOffset;
    engine::Ref<engine::SceneObject> currentAnimalModel;
    engine::Ref<engine::Image> characterAnimalIcon;
    int currentAnimal = 0;
    std::vector<engine::Ref<engine::SceneObject>> characterModel;  // the built-in birds 0 to 7

    engine::Transform* TF() const;

    void SetUpIndex(int index);
    void SetUpBallOnHand();
    void SetAnimal(AnimalRider animal);
    void SetAnimalModel(AnimalRider animal);
    void ThrowingBallLow(ThrowDirection direction);
    void ThrowingBallHigh(ThrowDirection direction);
    void ChangeAnim(const std::string& name);
    void GainPoint(int bonus);
    void ShowText(int bonus, engine::Transform* position);
    void StopThrowingAnim();

protected:
    void Throw(ThrowDirection direction, float arcHeight);
    engine::Routine ThrowRoutine();
    void ShowBuiltIn(int animal);
};

}  // namespace MiniGame::ThrowingBall
