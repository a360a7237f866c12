/*
 * Drives the computer dog as a two-phase loop, bark and rest, whose lengths and strength are drawn
 * at random within the bounds of its difficulty. LoadDataEnemy must come first: it takes the look,
 * the bounds and the base scale and sets the first phase. During play, Update counts the phase
 * down, pushes the bar through BattleManager while barking and moves the scale and the pose. On
 * level 0 the loop halts after one bark until the game manager's firstPlay is cleared.
 */
#include "minigames/pets_music/dogwoof/EnemyAI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "minigames/pets_music/dogwoof/BattleManager.h"
#include "minigames/pets_music/dogwoof/GameManagerDogWoof.h"
#include "minigames/pets_music/dogwoof/UIBrain.h"
#include "minigames/pets_music/dogwoof/UIIngame.h"

namespace Minigame::DogWoof {

// The enum's value is the row number, so both must keep the same order. On false `out` is
// untouched, and SetupDifficulty then keeps the bounds it had.
bool EnemyAI::StatsOf(DifficultyLevel level, BarkStats& out) {
    static const BarkStats table[] = {
        {30, 50, 0.4f, 1.0f, 0.3f, 0.7f},
        {40, 70, 0.5f, 1.15f, 0.2f, 0.6f},
        {45, 90, 0.6f, 1.4f, 0.15f, 0.5f},
        {50, 110, 0.7f, 1.7f, 0.1f, 0.4f},
    };
    int at = static_cast<int>(level);
    if (at < 0 || at > 3) return false;
    out = table[at];
    return true;
}

void EnemyAI::LoadDataEnemy(const LevelDogWoof& level) {
    currentDifficulty = level.enemyDifficulty;
    TakeLook(level);
    if (nameLabel) nameLabel->setText(level.name);
    SetupDifficulty();
    Init();
}

void EnemyAI::Init() {
    // Read after TakeLook has put the scale back to one; otherwise the shrink from the last battle
    // would become the new base.
    baseScale = transform()->localScale();
    ConfigureWoofFx();
    SetupDifficulty();
    SetNextState();
    ChangeState(CharacterState::Wait);
}

void EnemyAI::ConfigureWoofFx() {
    if (!fxWoof) return;
    fxWoof->looping = false;
    fxWoof->playOnAwake = false;
    fxWoof->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

void EnemyAI::SetupDifficulty() {
    BarkStats s{};
    if (!StatsOf(currentDifficulty, s)) return;
    SetStats(s.minBarkForce, s.maxBarkForce, s.minBarkDuration, s.maxBarkDuration, s.minRestDuration,
             s.maxRestDuration);
}

void EnemyAI::SetStats(float forceMin, float forceMax, float barkMin, float barkMax, float restMin,
                       float restMax) {
    minBarkForce = forceMin;
    maxBarkForce = forceMax;
    minBarkDuration = barkMin;
    maxBarkDuration = barkMax;
    minRestDuration = restMin;
    maxRestDuration = restMax;
}

void EnemyAI::SetNextState() {
    // Flips the phase it finds, so from false, the value at creation and after HandleEndGame, the
    // next phase is a bark.
    isBarking = !isBarking;
    engine::Random& random = engine().random();
    if (!isBarking) {
        stateTimer = random.Range(minRestDuration, maxRestDuration);
        return;
    }
    stateTimer = random.Range(minBarkDuration, maxBarkDuration);
    // A bark rises from the lowest force towards the highest for its first 0.1 s, and random
    // targets follow. On Easy at 60 frames a second the first push is 30 + 20 / 3, about 36.7.
    currentTargetForce = maxBarkForce;
    currentSmoothForce = minBarkForce;
    forceChangeTimer = 0.1f;
    woofFxTimer = 0.0f;
    playWoofImmediately = true;
}

void EnemyAI::ChangeState(CharacterState newState) {
    if (newState == currentState) return;
    currentState = newState;
    ShowPose(newState);
}

void EnemyAI::TryPlayWoofFx() {
    woofFxTimer -= engine().time().deltaTime;
    if (!playWoofImmediately && woofFxTimer > 0.0f) return;
    if (fxWoof) {
        // Cleared first, so that each woof starts its burst from the beginning.
        fxWoof->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        fxWoof->Play();
    }
    if (UIIngame* ui = UIBrain::Ingame()) ui->ImageFadeEnemy();
    playWoofImmediately = false;
    woofFxTimer = engine().random().Range(minWoofFxInterval, maxWoofFxInterval);
}

void EnemyAI::StopWoofFx() {
    if (fxWoof && fxWoof->isPlaying()) fxWoof->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
}

void EnemyAI::Update() {
    GameManagerDogWoof* gm = GameManagerDogWoof::Instance.get();
    // Outside play the phase timer stands still as well, so the countdown uses up none of the
    // first phase.
    if (!gm || gm->GameState != StateGame::Play || !battleManager) {
        StopWoofFx();
        return;
    }
    // The dog waits here after its tutorial bark. Once firstPlay is false, the spent timer makes
    // the next Update start a new bark.
    if (dogWoofFirstPlay && gm->firstPlay) return;
    float dt = engine().time().deltaTime;
    stateTimer -= dt;
    // The dog shrinks as the slider ratio grows: with a bonus of 0.5, a ratio of 0.5 gives 0.75 of
    // the base scale.
    float k = 1.0f - battleManager->SliderRatio() * maxScaleBonus;
    engine::Vector3 target = baseScale * k;
    if (isBarking) {
        if (currentState != CharacterState::Woof) ChangeState(CharacterState::Woof);
        forceChangeTimer -= dt;
        if (forceChangeTimer <= 0.0f) {
            currentTargetForce = engine().random().Range(minBarkForce, maxBarkForce);
            forceChangeTimer = engine().random().Range(0.05f, 0.15f);
        }
        // Closes a third of the gap per frame at 60 frames a second. The clamp stops a long frame
        // from overshooting the target.
        currentSmoothForce += (currentTargetForce - currentSmoothForce) * std::clamp(dt * 20.0f, 0.0f, 1.0f);
        // Negative, so that it pulls the bar against the player.
        battleManager->AddForce(-currentSmoothForce);
        // The push that ended the battle leaves the dog to its end pose.
        if (gm->GameState != StateGame::Play) return;
        pulseTimer += dt * pulseSpeed;
        // Turns the sine into 0 to 1, so the scale swings between the target and 1.2 times it. A
        // bark starts halfway, at 1.1, and one swing takes about 0.35 s.
        float p = std::clamp((std::sin(pulseTimer) + 1.0f) * 0.5f, 0.0f, 1.0f);
        transform()->setLocalScale(target + (target * 1.2f - target) * p);
        TryPlayWoofFx();
    } else {
        if (currentState != CharacterState::Idle) ChangeState(CharacterState::Idle);
        pulseTimer = 0.0f;
        StopWoofFx();
        engine::Vector3 s = transform()->localScale();
        // Eases back to the unpulsed size instead of jumping when a bark stops.
        transform()->setLocalScale(s + (target - s) * std::clamp(dt * 10.0f, 0.0f, 1.0f));
    }
    if (stateTimer > 0.0f) return;
    if (currentState == CharacterState::Woof && gm->firstPlay) {
        // The tutorial bark is over: the computer dog stays quiet and the player is shown what to do.
        isBarking = false;
        StopWoofFx();
        transform()->setLocalScale(target);
        ChangeState(CharacterState::Idle);
        if (UIIngame* ui = UIBrain::Ingame()) ui->ShowTut(true);
        dogWoofFirstPlay = true;
    } else {
        SetNextState();
    }
}

void EnemyAI::HandleEndGame(bool isWinner) {
    // Also makes the next Init open with a bark.
    isBarking = false;
    StopWoofFx();
    ChangeState(isWinner ? CharacterState::Win : CharacterState::Lose);
    SlideToEnd(isWinner, isWinner ? kWinX : kLoseX);
}

}  // namespace Minigame::DogWoof
