/*
 * Runs one thrower: its animal's look, its ball colour, the timed throw and its score.
 * ThrowingBallLow and ThrowingBallHigh both lead to Throw, which sets up the flight and starts
 * ThrowRoutine; the routine releases the ball through throwBall. isThrowing guards against
 * overlapping throws. The look is either one of the built-in models or a spawned catalogue model,
 * and animator follows whichever is set up.
 */
#include "minigames/tap_timing/throwing/CharacterThrowing.h"

#include "core/game/Yielders.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/tap_timing/core/AnimalCharacterData.h"
#include "minigames/tap_timing/throwing/ScoreHitText.h"
#include "minigames/tap_timing/throwing/ThrowBall.h"
#include "minigames/tap_timing/throwing/ThrowPoint.h"
#include "minigames/tap_timing/throwing/ThrowingBallManager.h"

namespace MiniGame::ThrowingBall {

using HorseRacing::SoundEffect;
using HorseRacing::SoundManager;

engine::Transform* CharacterThrowing::TF() const {
    return transform();
}

// The index is copied to throwBall as well, so both must be changed together through this method.
// The colour is drawn at random from the four ball types.
void CharacterThrowing::SetUpIndex(int index) {
    characterIndex = index;
    if (throwBall) throwBall->index = index;
    ballType = kBallTypes[engine().random().Range(0, 4)];
    SetUpBallOnHand();
}

// The slots of ballOnHand run parallel to kBallTypes, so a ball type equal to entry 2 shows slot 2
// and hides the rest. The test i < 4 keeps extra slots hidden and stops the table being read past
// its four entries.
void CharacterThrowing::SetUpBallOnHand() {
    for (size_t i = 0; i < ballOnHand.size(); ++i)
        if (ballOnHand[i]) ballOnHand[i]->SetActive(i < 4 && kBallTypes[i] == ballType);
}

// Shows the model at this position and hides the others; -1 matches none and so hides them all.
void CharacterThrowing::ShowBuiltIn(int animal) {
    for (size_t i = 0; i < characterModel.size(); ++i)
        if (characterModel[i]) characterModel[i]->SetActive(static_cast<int>(i) == animal);
}

// Without a manager there is no animal data, so a catalogue animal falls back to the chicken. With
// data, the choice is resolved first, and both the model and the icon use the resolved animal.
void CharacterThrowing::SetAnimal(AnimalRider animal) {
    ThrowingBallManager* manager = ThrowingBallManager::Instance;
    const AnimalCharacterData* data = manager ? &manager->characterData : nullptr;
    if (data) animal = data->Resolve(animal);
    if (AnimalRiders::IsBuiltIn(animal) || !data) {
        if (!AnimalRiders::IsBuiltIn(animal)) animal = AnimalRider::Chicken;
        // A built-in bird takes the place of a placed catalogue model.
        if (currentAnimalModel) engine().Destroy(currentAnimalModel.get());
        // Must be null for a built-in bird, because ThrowRoutine swings the catalogue model
        // whenever there is one.
        currentAnimalModel = nullptr;
        if (currentAnimal >= 0 && currentAnimal < static_cast<int>(characterModel.size()) &&
            characterModel[static_cast<size_t>(currentAnimal)])
            characterModel[static_cast<size_t>(currentAnimal)]->SetActive(false);
        currentAnimal = static_cast<int>(animal);
        ShowBuiltIn(currentAnimal);
        if (currentAnimal < static_cast<int>(characterModel.size()) &&
            characterModel[static_cast<size_t>(currentAnimal)])
            animator = characterModel[static_cast<size_t>(currentAnimal)]->GetComponent<engine::Animator>();
    } else {
        SetAnimalModel(animal);
    }
    if (characterAnimalIcon && data) characterAnimalIcon->setSprite(data->GetSprite(animal));
}

void CharacterThrowing::SetAnimalModel(AnimalRider animal) {
    ThrowingBallManager* manager = ThrowingBallManager::Instance;
    engine::TemplateRegistry::Factory prefab = manager ? manager->GetAnimalPrefab(animal) : nullptr;
    // Checked before anything is removed, so a missing model leaves the present look in place.
    if (!prefab) {
        engine::Log::Error("CharacterThrowing: no model for the animal " + AnimalRiders::Name(animal));
        return;
    }
    if (currentAnimalModel) engine().Destroy(currentAnimalModel.get());
    ShowBuiltIn(-1);
    currentAnimalModel = engine().Instantiate(prefab, TF());
    if (currentAnimalModel) {
        currentAnimalModel->transform()->setLocalPosition({0, 0, 0});
        currentAnimalModel->transform()->setLocalEulerAngles({0, 0, 0});
        animator = currentAnimalModel->GetComponent<engine::Animator>();
    }
    // The new animator has played nothing yet; with the old name kept, ChangeAnim would skip a
    // request for the same animation.
    currentAnimName.clear();
    // Catalogue animals throw red balls, which replaces the random colour of an earlier
    // SetUpIndex.
    ballType = ValdekJO::PoolType::RedBall;
    SetUpBallOnHand();
}

void CharacterThrowing::ThrowingBallLow(ThrowDirection direction) {
    Throw(direction, 0.15f);
}

void CharacterThrowing::ThrowingBallHigh(ThrowDirection direction) {
    Throw(direction, 4.0f);
}

// Ignored while a throw is in progress. A wrong direction shifts the target 3 units left or right
// along x, and the others aim straight at it. The arc height is 0.15 for a low throw and 4 for a
// high one.
void CharacterThrowing::Throw(ThrowDirection direction, float arcHeight) {
    if (isThrowing) return;
    throwOffset = direction == ThrowDirection::WrongLeft    ? engine::Vector3{-3, 0, 0}
                  : direction == ThrowDirection::WrongRight ? engine::Vector3{3, 0, 0}
                                                            : engine::Vector3{0, 0, 0};
    ThrowingBallManager* manager = ThrowingBallManager::Instance;
    if (manager && manager->throwPosition2) destination = manager->throwPosition2->gameObject();
    if (throwBall) {
        throwBall->duration = 1.0f;
        throwBall->arcHeight = arcHeight;
    }
    // ThrowRoutine does not reset this handle when it ends, so it may belong to an earlier throw.
    // Clearing the name lets the Throw trigger fire again.
    if (throwBallRoutine) {
        StopCoroutine(throwBallRoutine);
        currentAnimName.clear();
    }
    throwBallRoutine = StartCoroutine(ThrowRoutine());
}

// The ball leaves the hand 0.4 s after the start and the thrower is free again at 0.65 s, just
// after the 0.6 s swing ends.
engine::Routine CharacterThrowing::ThrowRoutine() {
    ChangeAnim("Throw");
    SoundManager::PlaySound(SoundEffect::SwingWeapon);
    isThrowing = true;
    // The swing stands for the throw animation.
    engine::Transform* body = currentAnimalModel ? currentAnimalModel->transform() : nullptr;
    if (!body && currentAnimal >= 0 && currentAnimal < static_cast<int>(characterModel.size()) &&
        characterModel[static_cast<size_t>(currentAnimal)])
        body = characterModel[static_cast<size_t>(currentAnimal)]->transform();
    if (body) engine::Tweens::DOPunchRotation(body, {-30, 0, 0}, 0.6f, 2);
    co_await Pelican::Yielders::Get(0.4f);
    // Target, colour and offset are read at the moment of release, so a change during the first
    // 0.4 s still affects this ball.
    if (throwBall && destination) throwBall->ThrowingBall(destination->transform(), ballType, throwOffset);
    co_await Pelican::Yielders::Get(0.25f);
    ChangeAnim("Idle");
    isThrowing = false;
}

// A request for the current animation does nothing. Resetting the trigger first drops one that is
// still pending, so it cannot fire twice.
void CharacterThrowing::ChangeAnim(const std::string& name) {
    if (!animator || name == currentAnimName) return;
    animator->ResetTrigger(name);
    currentAnimName = name;
    animator->SetTrigger(name);
}

void CharacterThrowing::GainPoint(int bonus) {
    point += bonus;
    // A bonus of 1 gets the normal sound and any other value the triple one.
    SoundManager::PlaySound(bonus == 1 ? SoundEffect::ThrowingNormal : SoundEffect::ThrowingTriplePoint);
    if (scoreText) scoreText->setText(std::to_string(point));
}

void CharacterThrowing::ShowText(int bonus, engine::Transform* position) {
    if (!gameplayText) return;
    std::string text = "+";
    text.append(std::to_string(bonus));
    // The pop-up takes the colour of the thrower's current ball type.
    gameplayText->DisplayText(text, Const::ForBall(ballType), position);
}

void CharacterThrowing::StopThrowingAnim() {
    if (throwBallRoutine) StopCoroutine(throwBallRoutine);
    throwBallRoutine = {};
    // A stopped routine never reaches its own last line, so the flag is cleared here; otherwise
    // Throw would refuse all further throws.
    isThrowing = false;
}

}  // namespace MiniGame::ThrowingBall
