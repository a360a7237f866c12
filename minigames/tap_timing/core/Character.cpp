/*
 * Runs one racer from ring contact to end pose. The trigger callbacks keep targetRingTrigger,
 * isOnRing and timeGetHitBox, and the two judges read them: EvaluateByDistance measures how far
 * the racer is from the ring, EvaluateByTime how long ago it was touched. A tap enters through
 * EvaluateDistance, which passes it to the tap strategy, and a judgement feeds back into the word,
 * the score and the strategy. Poses go mostly through ChangeAnim, which remembers the last one, so
 * code that swaps the animator must clear that memory.
 */
#include "minigames/tap_timing/core/Character.h"

#include <cmath>

#include "core/game/Yielders.h"
#include "core/kits/ParticlePool.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "core/kits/valdek/GameUnit.h"
#include "core/kits/valdek/SimplePool.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/tap_timing/core/CharacterStepController.h"
#include "minigames/tap_timing/core/ConfigManager.h"
#include "minigames/tap_timing/core/Const.h"
#include "minigames/tap_timing/core/GamePlayText.h"
#include "minigames/tap_timing/core/GameobjectOnHand.h"
#include "minigames/tap_timing/core/ITapStrategy.h"
#include "minigames/tap_timing/core/RingTargets.h"
#include "minigames/tap_timing/core/WeaponOnHand.h"

namespace MiniGame::HorseRacing {

using engine::Color;
using MiniGame::HorseRacing::SoundEffect;

namespace {

// The racer's animator triggers, for a model that brings an animator without its own controller.
void GiveRacerTriggers(engine::Animator* animator) {
    // An animator that is already initialized keeps the controller it has.
    if (!animator || animator->isInitialized()) return;
    // Built on the first call and then shared by all animators that need it.
    static const engine::AnimatorControllerRef controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("TapTimingRacer");
        for (const char* name :
             {"Run", "Idle", "Walk", "Win", "Lose", "Hit", "FruitHit", "FruitIdle", "FruitClear"})
            c->AddTrigger(name);
        return c;
    }();
    animator->setRuntimeAnimatorController(controller);
}

}  // namespace

engine::Transform* Character::TF() {
    return transform();
}

void Character::Awake() {
    characterRigid = GetComponent<engine::Rigidbody>();
    niceCount = 0;
    // The marker's resting scale is taken before any pop has changed it; PopCircleBelow returns to
    // this value.
    if (circleOnGround) originalScale = circleOnGround->transform()->localScale();
}

void Character::OnEnable() {
    RegisterEvent();
}

void Character::OnDisable() {
    DeregisterEvent();
}

void Character::RegisterEvent() {
    // Registering again while the token is still live would play the end pose twice for one event.
    if (endGameToken_ && EventManager::OnEndGame().Has(endGameToken_)) return;
    engine::Ref<Character> self = this;
    endGameToken_ = EventManager::OnEndGame().Add([self](int xValue) {
        if (self) self->PlayEndGameAnim(xValue);
    });
}

void Character::DeregisterEvent() {
    if (endGameToken_) EventManager::OnEndGame().Remove(endGameToken_);
    // Zero means not registered, so the next RegisterEvent adds the handler again.
    endGameToken_ = 0;
}

int Character::Lane() const {
    // Truncation goes towards zero: an x of 2.9 gives lane 2 and -2.9 gives -2. PlayEndGameAnim
    // repeats this calculation, so the two must change together.
    return static_cast<int>(std::trunc(transform()->position().x));
}

// --- Ring contact ---

void Character::OnTriggerEnter(engine::Collider3D* other) {
    ContactEntered(other);
}

void Character::ContactEntered(engine::Collider3D* other) {
    if (!other || !other->gameObject()->CompareTag(Const::RING_TRIGGER_TAG)) return;
    // The contact time doubles as a marker: EvaluateByDistance reads 0.0 as no contact. The ring
    // entered last is the one tracked.
    timeGetHitBox = engine().time().time;
    isOnRing = true;
    targetRingTrigger = other->gameObject();
}

void Character::OnTriggerStay(engine::Collider3D* other) {
    if (!other || !other->gameObject()->CompareTag(Const::RING_TRIGGER_TAG) || !targetRingTrigger) return;
    // The racer runs along +z, so d is negative before the ring and positive past it. With the
    // racer at z 10.5, the ring at 10 and a radius of 0.8, d is 0.5 and the marker turns green.
    // EvaluateByDistance uses the same window, so green marks where a tap is nice.
    float d = transform()->position().z - targetRingTrigger->transform()->position().z;
    SetMarkerColor(d >= -niceHitRadius && d <= niceHitRadius ? Color(0, 1, 0, 1) : Color::white());
}

void Character::OnTriggerExit(engine::Collider3D* other) {
    if (!other || !other->gameObject()->CompareTag(Const::RING_TRIGGER_TAG)) return;
    // All three contact fields are cleared together, so a tap judged by distance after this is a
    // miss.
    isOnRing = false;
    targetRingTrigger = nullptr;
    timeGetHitBox = 0.0;
    SetMarkerColor(Color::white());
}

void Character::SetMarkerColor(Color color) {
    for (engine::MeshRenderer* r : {circleOnGround.get(), insideCircle.get()})
        if (r) r->material()->SetColor("_BaseColor", color);
}

void Character::ResetColorCircle() {
    SetMarkerColor(Color::white());
}

// --- Judgement ---

void Character::ShowWord(const std::string& word, Color color) {
    if (gamePlayText) gamePlayText->DisplayText(word, color);
}

void Character::AddScore(int points) {
    score += points;
    // In games with the speed boost the score is still counted, but this label is not written.
    if (!isUsingSpeedBoost && scoreText) scoreText->setText(std::to_string(score));
}

void Character::PlayHitParticle() {
    ParticlePool::Play(ParticleType::Hit, transform()->position() + engine::Vector3{0, 1.5f, 0},
                       transform()->rotation(), transform());
}

void Character::EvaluateDistance() {
    if (!tapStrategy) return;
    tapStrategy->EvaluateDistanceHit(*this);
    tapStrategy->TapHandler(*this);
}

void Character::EvaluateByDistance() {
    // No ring is being touched, or no contact time is recorded: the tap hit nothing.
    if ((!isOnRing && !targetRingTrigger) || timeGetHitBox == 0.0) {
        ShowWord("Miss!", Color::white());
        if (tapStrategy) tapStrategy->TapHandler(*this);
        return;
    }
    // Neither a miss nor a score: the racer still counts as on a ring, but the ring is gone or
    // inactive. This happens when FierceFruit has cleared the target and isOnRing is still set.
    if (!isOnRing || !targetRingTrigger || !targetRingTrigger->activeInHierarchy()) return;
    JumpZone* jumpZone = targetRingTrigger->GetComponent<JumpZone>();
    // Copied before PopBox runs, so the step evaluation further down does not depend on where the
    // ring is by then.
    const float ringZ = targetRingTrigger->transform()->position().z;
    const float d = transform()->position().z - ringZ;
    if (d >= -niceHitRadius && d <= niceHitRadius) {
        ShowWord("Nice!", NiceColor());
        // The strategy gets the judgement as a number: 0 for nice, 1 for early, 2 for late.
        if (tapStrategy) tapStrategy->TriggerZoneHandle(*this, 0);
        PlayHitParticle();
        SoundManager::PlaySound(SoundEffect::NiceHit, nullptr, 1.0f);
        SpeedBoost();
        if (jumpZone) jumpZone->PopBox(true);
        AddScore(3);
        // Counting from 0, the check passes for 0 to 5, so six nice taps reach EvaluateStep as
        // nice. A seventh finds 6 and skips it, but still earns its points and boost.
        if (niceCount <= 5 && isUsingSpeedBoost && characterStepController) {
            characterStepController->EvaluateStep(true, ringZ);
            niceCount += 1;
        }
        return;
    }
    AddScore(1);
    if (jumpZone) jumpZone->PopBox(false);
    // The sign of gameoffset sets which side of the ring is late. With 1, a d of 1.2 is late and
    // -1.2 is early; a negative offset swaps them.
    const bool late = d * gameoffset > 0.0f;
    ShowWord(late ? "Late!" : "Early!", Color::white());
    if (tapStrategy) tapStrategy->TriggerZoneHandle(*this, late ? 2 : 1);
    if (isUsingSpeedBoost && characterStepController) characterStepController->EvaluateStep(false, ringZ);
}

// Judges by the time since the ring was entered, with no regard to distance. It gives the same
// points as the distance judgement but starts no speed boost and pops no box.
void Character::EvaluateByTime() {
    if (!isOnRing) {
        if (!targetRingTrigger) {
            ShowWord("Miss!", Color::white());
            if (tapStrategy) tapStrategy->TapHandler(*this);
        }
        return;
    }
    if (!targetRingTrigger || !targetRingTrigger->activeInHierarchy()) return;
    // Under 0.4 seconds is early, 0.4 to 0.7 is nice and anything longer is late. A ring entered
    // at 12.0 and tapped at 12.5 gives 0.5, so nice and 3 points.
    const double t = engine().time().time - timeGetHitBox;
    if (t < 0.0) return;
    if (t < 0.4) {
        AddScore(1);
        ShowWord("Early!", Color::white());
        if (tapStrategy) tapStrategy->TriggerZoneHandle(*this, 1);
    } else if (t <= 0.7) {
        ShowWord("Nice!", NiceColor());
        PlayHitParticle();
        SoundManager::PlaySound(SoundEffect::GainCoin, nullptr, 1.0f);
        if (tapStrategy) tapStrategy->TriggerZoneHandle(*this, 0);
        AddScore(3);
    } else {
        AddScore(1);
        ShowWord("Lately!", Color::white());
        if (tapStrategy) tapStrategy->TriggerZoneHandle(*this, 2);
    }
}

// --- Movement and poses ---

void Character::StartGame() {
    if (tapStrategy) tapStrategy->PlaySoundLoopWhilePlay();
}

void Character::ResetRigid() {
    if (characterRigid) characterRigid->setUseGravity(true);
    ChangeAnim(Const::WALK_ANIM);
}

void Character::StopMoving() {
    if (characterRigid) characterRigid->setVelocity({0, 0, 0});
    ChangeAnim(Const::IDLE_ANIM);
    // Ends the sound loop that StartGame began.
    if (tapStrategy) tapStrategy->EndSoundLoopWhilePlay();
}

void Character::SpeedBoost() {
    if (!isUsingSpeedBoost) return;
    // An older boost left running would drop the speed in the middle of the new one. With a
    // duration of 1 second, nice taps at 0 and 0.6 keep the boost until 1.6 instead of 1.0.
    if (speedBoostRoutine) StopCoroutine(speedBoostRoutine);
    speedBoostRoutine = StartCoroutine(BoostRoutine());
}

engine::Routine Character::BoostRoutine() {
    ChangeAnim(Const::RUN_ANIM);
    movingSpeed = boostedMovingSpeed;
    if (speedBoostEffect) speedBoostEffect->SetActive(true);
    // When the routine is stopped during this wait, the lines below do not run, which lets a
    // restarted boost carry on without a dip.
    co_await Pelican::Yielders::Get(speedBoostDuration);
    movingSpeed = baseMovingSpeed;
    ChangeAnim(Const::WALK_ANIM);
    if (speedBoostEffect) speedBoostEffect->SetActive(false);
}

void Character::PopCircleBelow() {
    // Runs before the marker check, so a racer without a marker still makes its tap movement.
    MovementOnTap();
    if (!circleOnGround) return;
    engine::Transform* marker = circleOnGround->transform();
    // A killed tween leaves the marker at the scale it had reached, so it is put back to rest
    // before the next pop starts.
    if (currentTween.IsActive()) {
        currentTween.Kill();
        marker->setLocalScale(originalScale);
    }
    // Grows to 1.2 times the resting scale in 0.3 seconds and shrinks back in 0.25, so a full pop
    // takes 0.55.
    currentTween =
        engine::Tween::Sequence()
            .Append(
                engine::Tweens::DOScale(marker, originalScale * 1.2f, 0.3f).SetEase(engine::Ease::OutQuad))
            .Append(engine::Tweens::DOScale(marker, originalScale, 0.25f).SetEase(engine::Ease::InQuad));
}

void Character::Jumping() {
    // The tween drives the position during the jump, so the running velocity is removed first. The
    // jump lands 2 units further along z after 0.3 seconds.
    if (characterRigid) characterRigid->setVelocity({0, 0, 0});
    isJumping = true;
    engine::Ref<Character> self = this;
    engine::Tweens::DOJump(transform(), transform()->position() + engine::Vector3{0, 0, 2}, 2.0f, 1, 0.3f)
        .OnComplete([self] {
            if (self) self->isJumping = false;
        });
}

void Character::ChangeAnim(const std::string& name) {
    // Asking for the pose already playing does nothing, so callers may repeat a request without
    // restarting it. Without a main animator the extra one is not driven either.
    if (!animator || currentAnimName == name) return;
    animator->ResetTrigger(name);
    currentAnimName = name;
    animator->SetTrigger(name);
    if (extraAnimator) {
        extraAnimator->ResetTrigger(name);
        extraAnimator->SetTrigger(name);
    }
}

// Leaves currentAnimName alone, so ChangeAnim still ignores this name if it is the current pose.
void Character::ResetTriggerAnim(const std::string& name) {
    if (animator) animator->ResetTrigger(name);
}

void Character::PlayEndGameAnim(int xValue) {
    // A boost or fruit clearing still waiting would otherwise fire its walk or idle trigger over
    // the end pose.
    StopAllCoroutines();
    speedBoostRoutine = {};
    clearFruitRoutine = {};
    if (objectOnHand) objectOnHand->SetActive(false);
    engine::Vector3 p = transform()->position();
    // A zOffset of 0 means the racer stays where it finished; any other value is the world z it is
    // moved to. Its x is kept, so the lane is unchanged.
    if (zOffset != 0.0f) transform()->setPosition({p.x, p.y, zOffset});
    // Half a turn about y makes the racer face back along -z, against its running direction.
    transform()->setEulerAngles({0, 180, 0});
    if (currentAnimalModel && zOffset != 0.0f) {
        engine::Transform* model = currentAnimalModel->transform();
        // The catalogue model is shifted 3 more units along world -z. It is a child of the racer,
        // so this comes after the racer's own move.
        model->setPosition(model->position() + engine::Vector3{0, 0, -3});
    }
    ChangeAnim(xValue == static_cast<int>(std::trunc(p.x)) ? Const::WIN_ANIM : Const::LOSE_ANIM);
}

void Character::SetSteps(CharacterStepController* controller) {
    characterStepController = controller;
}

// --- Animals ---

void Character::SetAnimal(AnimalRider animalRider) {
    const AnimalCharacterData* catalogue = ConfigManager::Catalogue();
    // A built-in bird needs no catalogue, while the others need one that holds a model template
    // for them.
    if (!AnimalRiders::IsValid(static_cast<int>(animalRider)) ||
        (!AnimalRiders::IsBuiltIn(animalRider) && (!catalogue || !catalogue->CanShow(animalRider)))) {
        engine::Log::Error("Character: animal " + std::to_string(static_cast<int>(animalRider)) +
                           " is not in the catalogue, showing the built-in bird 0");
        animalRider = AnimalRider::Chicken;
    }
    const int value = static_cast<int>(animalRider);
    if (AnimalRiders::IsBuiltIn(animalRider)) {
        // The model of an earlier catalogue animal is destroyed, so it does not stand beside the
        // bird.
        if (currentAnimalModel) {
            engine().Destroy(currentAnimalModel.get());
            currentAnimalModel = nullptr;
        }
        // The index is the animal's value: Duck, value 2, switches on model 2 and switches the
        // others off.
        for (size_t i = 0; i < characterModel.size(); ++i)
            if (characterModel[i]) characterModel[i]->SetActive(static_cast<int>(i) == value);
        // A catalogue model may have replaced the held object with its own, so the bird's object
        // is put back and its weapon looked up again.
        if (birdObjectOnHand) {
            objectOnHand = birdObjectOnHand;
            objectOnHand->SetActive(true);
            SetWeapon();
        }
        if (value < static_cast<int>(characterModel.size()) && characterModel[static_cast<size_t>(value)]) {
            engine::Animator* a =
                characterModel[static_cast<size_t>(value)]->GetComponentInChildren<engine::Animator>();
            if (a) {
                GiveRacerTriggers(a);
                animator = a;
                // The new animator has not been given any pose yet. With the old name kept,
                // ChangeAnim would ignore a request for that same pose.
                currentAnimName.clear();
            }
        }
    } else {
        SetAnimalModel(animalRider);
    }
    // Comes after the fallback, so the icon shows the animal actually used and not the one
    // requested.
    if (characterIcon && catalogue) characterIcon->setSprite(catalogue->GetSprite(animalRider));
}

void Character::SetAnimalModel(AnimalRider animalRider) {
    const AnimalCharacterData* catalogue = ConfigManager::Catalogue();
    if (!catalogue) return;
    engine::TemplateRegistry::Factory prefab = catalogue->GetAnimalPrefab(animalRider);
    // Leaves before anything is hidden or destroyed, so an animal without a template keeps the
    // present look.
    if (!prefab) return;
    for (auto& model : characterModel)
        if (model) model->SetActive(false);
    if (currentAnimalModel) engine().Destroy(currentAnimalModel.get());
    engine::Transform* parent = modelParent ? modelParent->transform() : transform();
    currentAnimalModel = engine().Instantiate(prefab, parent);
    if (!currentAnimalModel) return;
    animator = currentAnimalModel->GetComponentInChildren<engine::Animator>();
    GiveRacerTriggers(animator.get());
    currentAnimName.clear();
    if (auto* hand = currentAnimalModel->GetComponentInChildren<GameobjectOnHand>()) {
        // The model holds its own: what the racer held before is put away.
        if (objectOnHand && objectOnHand != hand->objectOnHand) objectOnHand->SetActive(false);
        objectOnHand = hand->objectOnHand;
        SetWeapon();
    }
}

void Character::SetWeapon() {
    if (!objectOnHand) return;
    // A held object without a WeaponOnHand leaves the weapon reference unchanged.
    if (auto* w = objectOnHand->GetComponent<WeaponOnHand>()) weapon = w;
}

// --- Game-specific taps ---

void Character::FierceFruit() {
    ResetColorCircle();
    if (!targetRingTrigger || !targetRingTrigger->activeInHierarchy()) return;
    auto* unit = targetRingTrigger->GetComponent<MiniGame::ValdekJO::GameUnit>();
    if (unit) {
        // The pool type is read from the unit before the unit goes back to its pool.
        if (weapon) weapon->SpawnFruitOnWeapon(unit->poolType);
        MiniGame::ValdekJO::SimplePool::Despawn(unit);
    }
    // The fruit is used up, so OnTriggerStay stops colouring the marker for it and the next tap
    // cannot take it again.
    targetRingTrigger = nullptr;
}

void Character::SmashMouse() {
    if (!targetRingTrigger) return;
    // Unlike FierceFruit, this keeps the target, so the same one can be hit again while it is
    // tracked.
    if (auto* mouse = targetRingTrigger->GetComponent<SmashTarget>()) mouse->MouseBeated();
}

void Character::ShakeWeapon(float seconds) {
    engine::SceneObject* held = weapon ? weapon->gameObject() : nullptr;
    if (!held) return;
    weaponShake_.Kill();
    engine::Transform* t = held->transform();
    // The resting angles are read only when the weapon changes. Read again during a shake, a tilt
    // of say 20 degrees would become the new rest, and the weapon would drift with each clearing.
    if (shakenWeapon_.get() != held) {
        shakenWeapon_ = held;
        weaponShakeRest_ = t->localEulerAngles();
    }
    t->setLocalEulerAngles(weaponShakeRest_);
    // The middle swing covers 60 degrees and the outer two 30 each, so it gets two quarters of the
    // time. For 0.6 seconds that is 0.15, 0.3 and 0.15.
    const float quarter = seconds / 4.0f;
    weaponShake_ = engine::Tween::Sequence();
    weaponShake_.Append(
        engine::Tweens::DOLocalRotate(t, weaponShakeRest_ + engine::Vector3{0, 0, 30}, quarter));
    weaponShake_.Append(
        engine::Tweens::DOLocalRotate(t, weaponShakeRest_ + engine::Vector3{0, 0, -30}, 2.0f * quarter));
    weaponShake_.Append(engine::Tweens::DOLocalRotate(t, weaponShakeRest_, quarter));
}

void Character::ClearFruit() {
    if (clearFruitRoutine) StopCoroutine(clearFruitRoutine);
    clearFruitRoutine = StartCoroutine(ClearFruitRoutine());
}

engine::Routine Character::ClearFruitRoutine() {
    // With no weapon or no fruit on it there is nothing to clear, and no pose or shake plays.
    if (!weapon || !weapon->HasFruit()) co_return;
    weapon->ClearFruitList();
    // Goes straight to the animator, past ChangeAnim, so the pose plays on each clearing and
    // currentAnimName stays as it was.
    if (animator) animator->SetTrigger("FruitClear");
    ShakeWeapon(0.6f);
    // Lasts as long as the shake, so the idle pose begins when the weapon is back at rest.
    co_await Pelican::Yielders::Get(0.6f);
    if (animator) animator->SetTrigger("Idle");
}

}  // namespace MiniGame::HorseRacing
