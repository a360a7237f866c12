/*
 * Turns the share of tiles already removed into a target fill and eases the bar toward it each
 * frame. Stars are judged by the fill on show, not by the target, so the manager's win flag is
 * raised only after the bar has caught up.
 */
#include "minigames/board_arcade/onet/puzzle/Score.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "minigames/board_arcade/onet/puzzle/GameManager.h"

namespace OnetPuzzle::SamoLD {

void Score::Awake() {
    targetFillAmount = Fill();
    for (auto& s : stars)
        if (s) s->SetActive(false);
}

float Score::Fill() const {
    engine::Image* image = scoreFillImage.get();
    return image ? image->fillAmount() : 0.0f;
}

void Score::UpdateScoreFill() {
    GameManager* gm = gameManager.get();
    if (!gm) return;
    // The outer ring holds no tiles, so only inner cells count: a 6 by 6 board has 16, and 4 tiles
    // left give a target of 0.75.
    int total = (gm->gridHeight - 2) * (gm->gridWidth - 2);
    float left = total > 0 ? static_cast<float>(gm->remainedTiles) / static_cast<float>(total) : 0.0f;
    targetFillAmount = 1.0f - std::clamp(left, 0.0f, 1.0f);
}

void Score::Update() {
    engine::Image* image = scoreFillImage.get();
    if (!image) return;
    // A target this low means a full board, so the bar empties at once and the stars can light
    // again. Even on a board of 96 tiles, removing one pair gives about 0.021, above the 0.01
    // limit.
    if (targetFillAmount < snapThreshold) {
        image->setFillAmount(0.0f);
        for (size_t i = 0; i < stars.size(); ++i) {
            if (stars[i]) stars[i]->SetActive(false);
            starActivated[i] = false;
        }
        return;
    }
    float fill = image->fillAmount();
    // Closes part of the remaining gap: 4 percent in a frame of 0.02 seconds at speed 2. The clamp
    // keeps a long frame from overshooting.
    fill += (targetFillAmount - fill) * std::clamp(fillSpeed * engine().time().deltaTime, 0.0f, 1.0f);
    image->setFillAmount(fill);
    CheckAndActivateStars(fill);
}

void Score::CheckAndActivateStars(float fillAmount) {
    for (int i = 0; i < 3; ++i) {
        if (fillAmount < kThresholds[i] || starActivated[static_cast<size_t>(i)]) continue;
        ActivateStar(i);
        if (i == 2)
            if (GameManager* gm = gameManager.get()) gm->isWin = true;
    }
}

void Score::ActivateStar(int index) {
    size_t i = static_cast<size_t>(index);
    starActivated[i] = true;
    engine::SceneObject* star = stars[i].get();
    if (!star) return;
    star->SetActive(true);
    engine::Vector3 full{1, 1, 1};
    star->transform()->setLocalScale({0, 0, 0});
    engine::Tweens::DOScale(star->transform(), full, 0.4f).SetEase(engine::Ease::OutBack);
}

}  // namespace OnetPuzzle::SamoLD
