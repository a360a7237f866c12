/*
 * Turns the microphone volume into a push on the battle and into the look of the player's dog.
 * LoadPlayerData applies the look and the place, then Init stores the scale that Update works from
 * while the game is in Play. A volume at or below the threshold leaves the dog idle; a louder one
 * pushes through BattleManager, fills the meter and makes the dog grow. HandleEndGame sets the
 * closing pose once the contest is decided.
 */
#include "minigames/pets_music/dogwoof/PlayerBark.h"

#include <algorithm>

#include "core/kits/MicrophoneInput.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "minigames/pets_music/dogwoof/BattleManager.h"
#include "minigames/pets_music/dogwoof/GameManagerDogWoof.h"
#include "minigames/pets_music/dogwoof/UIBrain.h"
#include "minigames/pets_music/dogwoof/UIIngame.h"

namespace Minigame::DogWoof {

void PlayerBark::LoadPlayerData(const LevelDogWoof& level) {
    TakeLook(level);
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
        rect->setAnchoredPosition(kPosition);
    Init();
}

void PlayerBark::Init() {
    // The scale found at this moment becomes factor 1 for ScaleTowards.
    baseScale = transform()->localScale();
    ChangeState(CharacterState::Wait);
}

float PlayerBark::Intensity(float v) const {
    // Guards the division below. With the default fields, v = 0.26 gives 0.24 / 0.48 = 0.5, and
    // anything beyond maxLoudness stays at 1.
    if (maxLoudness == noiseThreshold) return 0.0f;
    return std::clamp((v - noiseThreshold) / (maxLoudness - noiseThreshold), 0.0f, 1.0f);
}

void PlayerBark::ScaleTowards(float factor) {
    // A frame of 0.02 s or longer reaches the target at once, while one of 0.01 s covers half the
    // way.
    float t = std::clamp(engine().time().deltaTime * 50.0f, 0.0f, 1.0f);
    engine::Vector3 target = baseScale * factor;
    engine::Vector3 s = transform()->localScale();
    transform()->setLocalScale(s + (target - s) * t);
}

void PlayerBark::PlayWoof() {
    if (fxWoof) fxWoof->Play();
}

void PlayerBark::Update() {
    GameManagerDogWoof* gm = GameManagerDogWoof::Instance.get();
    if (!gm || gm->GameState != StateGame::Play || !battleManager) return;
    float v = (micInput ? micInput->GetCurrentMicVolume() : 0.0f) * 5.0f;
    float k = 1.0f + battleManager->SliderRatio() * maxScaleBonus;
    UIIngame* ui = UIBrain::Ingame();
    if (v <= noiseThreshold) {
        isBarking = false;
        if (currentState != CharacterState::Idle) ChangeState(CharacterState::Idle);
        if (ui) ui->FillMic(0.0f);
        ScaleTowards(k);
        return;
    }
    if (gm->LevelNow() == 0 && ui) ui->ShowTut(false);
    battleManager->AddForce(v * forceMultiplier);
    if (ui) ui->FillMic(v);
    // The state is read again in case it left Play during AddForce, so that an end pose is not
    // replaced by the barking one.
    if (gm->GameState != StateGame::Play) return;
    float t = Intensity(v);
    if (!isBarking) {
        isBarking = true;
        PlayWoof();
    }
    if (currentState != CharacterState::Woof) ChangeState(CharacterState::Woof);
    ScaleTowards(k * (1.0f + 0.3f * t));
    if (fxWoof && !fxWoof->isPlaying()) PlayWoof();
    if (ui) ui->ImageFadePlayer();
}

void PlayerBark::ChangeState(CharacterState newState) {
    currentState = newState;
    ShowPose(newState);
}

void PlayerBark::HandleEndGame(bool isWinner) {
    isBarking = false;
    ChangeState(isWinner ? CharacterState::Win : CharacterState::Lose);
    SlideToEnd(isWinner, isWinner ? kWinX : kLoseX);
    if (isWinner) engine::Tweens::DOScale(transform(), kWinScale, kEndSlide);
}

}  // namespace Minigame::DogWoof
