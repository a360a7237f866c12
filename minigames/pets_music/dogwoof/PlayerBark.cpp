#include "minigames/pets_music/dogwoof/PlayerBark.h"

#include <algorithm>

#include "core/kits/MicrophoneInput.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/pets_music/dogwoof/BattleManager.h"
#include "minigames/pets_music/dogwoof/GameManagerDogWoof.h"

namespace Minigame::DogWoof {

const char* PoseWord(CharacterState state) {
    switch (state) {
        case CharacterState::Woof:
            return "WOOF!";
        case CharacterState::Win:
            return "YAY!";
        case CharacterState::Lose:
            return "...";
        default:
            return "";
    }
}

void PlayerBark::LoadPlayerData(const LevelDogWoof& level) {
    transform()->setLocalScale({1, 1, 1});
    if (characterImage) characterImage->color = level.color;
    ChangeState(CharacterState::Wait);
}

float PlayerBark::Intensity(float v) const {
    if (maxLoudness == noiseThreshold) return 0.0f;
    return std::clamp((v - noiseThreshold) / (maxLoudness - noiseThreshold), 0.0f, 1.0f);
}

void PlayerBark::SetMeter(float value) {
    if (!fillMicro) return;
    fillMicro->setFillAmount(value);
    if (auto* rect = fillMicro->gameObject()->GetComponent<engine::RectTransform>())
        rect->setAnchorMax({1.0f, fillMicro->fillAmount()});
}

void PlayerBark::ScaleTowards(float target) {
    float t = std::clamp(engine().time().deltaTime * 50.0f, 0.0f, 1.0f);
    float s = transform()->localScale().x;
    s += (target - s) * t;
    transform()->setLocalScale({s, s, 1});
}

void PlayerBark::Update() {
    GameManagerDogWoof* gm = GameManagerDogWoof::Instance.get();
    if (!gm || gm->GameState != StateGame::Play || !battleManager) return;
    float v = (micInput ? micInput->GetCurrentMicVolume() : 0.0f) * 5.0f;
    float k = 1.0f + battleManager->SliderRatio() * maxScaleBonus;
    if (v <= noiseThreshold) {
        isBarking = false;
        if (currentState != CharacterState::Idle) ChangeState(CharacterState::Idle);
        SetMeter(0.0f);
        if (fxWoof) fxWoof->SetActive(false);
        ScaleTowards(k);
        return;
    }
    gm->OnPlayerBark();
    battleManager->AddForce(v * forceMultiplier);
    SetMeter(v);
    if (gm->GameState != StateGame::Play) return;
    float t = Intensity(v);
    isBarking = true;
    if (fxWoof) fxWoof->SetActive(true);
    if (currentState != CharacterState::Woof) ChangeState(CharacterState::Woof);
    ScaleTowards(k * (1.0f + 0.3f * t));
    gm->FlashPlayer();
}

void PlayerBark::ChangeState(CharacterState newState) {
    currentState = newState;
    if (poseLabel) poseLabel->setText(PoseWord(newState));
}

void PlayerBark::HandleEndGame(bool isWinner) {
    isBarking = false;
    if (fxWoof) fxWoof->SetActive(false);
    ChangeState(isWinner ? CharacterState::Win : CharacterState::Lose);
    float s = isWinner ? 1.5f : 1.0f;
    transform()->setLocalScale({s, s, 1});
}

}  // namespace Minigame::DogWoof
