#include "minigames/pets_music/dogwoof/BattleManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/pets_music/dogwoof/EnemyAI.h"
#include "minigames/pets_music/dogwoof/GameManagerDogWoof.h"
#include "minigames/pets_music/dogwoof/PlayerBark.h"

namespace Minigame::DogWoof {

void BattleManager::Awake() {
    currentScore = 0.0f;
    sliderValue = 0.0f;
}

void BattleManager::Update() {
    float dt = engine().time().deltaTime;
    sliderValue += (currentScore - sliderValue) * std::clamp(dt / 0.2f * 3.0f, 0.0f, 1.0f);
    if (!barFill) return;
    float ratio = 0.5f + 0.5f * SliderRatio();
    barFill->setFillAmount(ratio);
    if (auto* rect = barFill->gameObject()->GetComponent<engine::RectTransform>())
        rect->setAnchorMax({ratio, 1.0f});
}

void BattleManager::AddForce(float forceAmount) {
    currentScore += engine().time().deltaTime * forceAmount;
    currentScore = std::clamp(currentScore, -maxScore, maxScore);
    CheckWinCondition();
}

void BattleManager::CheckWinCondition() {
    GameManagerDogWoof* gm = GameManagerDogWoof::Instance.get();
    if (!gm || gm->GameState != StateGame::Play) return;
    if (currentScore >= maxScore)
        gm->EndBattle(true);
    else if (currentScore <= -maxScore)
        gm->EndBattle(false);
}

}  // namespace Minigame::DogWoof
