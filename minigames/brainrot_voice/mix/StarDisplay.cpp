/*
 * Places the stars around the centre of their row and reveals as many as the rating asks for.
 * ShowStars runs the Count coroutine, which pops the stars in, stretches the background, fades in
 * the rarity label and then calls onShown; ShowStarNoAnim sets the final star and label state at
 * once and does not call onShown.
 */
#include "minigames/brainrot_voice/mix/StarDisplay.h"

#include <algorithm>

#include "core/game/Yielders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/brainrot_voice/mix/BrainrotMixData.h"
#include "minigames/brainrot_voice/mix/MergeMixManager.h"

namespace TobiRK::Minigame::BrainrotMix {

void StarDisplay::LayOut(int starCount) {
    spacing = SpacingFor(starCount);
    // Two stars stand further apart than a row of one, three, four or five.
    float step = starCount == 2 ? 240.0f : 170.0f;
    // Centres the first starCount stars on x = 0: five stars start at -170 * 4 / 2 = -340, two at
    // -120. A count of 0 is treated as 1 here, which avoids a shifted start.
    float x0 = -step * (static_cast<float>(std::max(starCount, 1)) - 1.0f) / 2.0f;
    for (size_t i = 0; i < starTransforms.size(); ++i)
        if (engine::SceneObject* star = starTransforms[i].get())
            if (auto* rt = star->GetComponent<engine::RectTransform>())
                rt->setAnchoredPosition({x0 + step * static_cast<float>(i), rt->anchoredPosition().y});
}

std::string StarDisplay::GetRareText(int count) {
    return RareText(count);
}

engine::Color StarDisplay::GetColorText(int count) {
    return RareColor(count);
}

void StarDisplay::ShowStars(int starCount) {
    LayOut(starCount);
    gameObject()->SetActive(true);
    // A count still running is stopped first, since two coroutines would scale and hide the same
    // stars.
    if (routine_) StopCoroutine(routine_);
    // Count indexes starTransforms up to n, so n must not exceed the stars present.
    int n = std::clamp(starCount, 0, static_cast<int>(starTransforms.size()));
    routine_ = StartCoroutine(Count(n));
}

engine::Routine StarDisplay::Count(int n) {
    counting_ = true;
    for (size_t i = 0; i < starTransforms.size(); ++i) {
        engine::SceneObject* star = starTransforms[i].get();
        if (!star) continue;
        star->SetActive(static_cast<int>(i) < n);
        star->transform()->setLocalScale({0, 0, 0});
    }
    if (txtRare) txtRare->gameObject()->SetActive(false);
    for (int i = 0; i < n; ++i) {
        // With the default timings, three stars take 3 * 0.2 = 0.6 seconds and the label follows
        // 0.4 seconds later.
        co_await Pelican::Yielders::Get(delayBetweenStars);
        if (engine::SceneObject* star = starTransforms[static_cast<size_t>(i)].get())
            engine::Tweens::DOScale(star->transform(), engine::Vector3{scaleTarget, scaleTarget, scaleTarget},
                                    scaleDuration)
                .SetEase(engine::Ease::OutBack);
        if (MergeMixManager* m = MergeMixManager::Ins.get()) m->PlayFx(0);
    }
    if (imgBG) {
        // The original height is kept from the first run, so repeated counts stretch from the same
        // base instead of multiplying 1.5 by 1.5.
        if (bgHeight_ < 0.0f) bgHeight_ = imgBG->sizeDelta().y;
        imgBG->setSizeDelta({imgBG->sizeDelta().x, bgHeight_});
        engine::Tweens::DOSizeDelta(imgBG.get(), {imgBG->sizeDelta().x, bgHeight_ * bgScaleFactor},
                                    bgScaleDuration)
            .SetEase(engine::Ease::OutBack);
    }
    co_await Pelican::Yielders::Get(bgScaleDuration);
    if (txtRare) {
        txtRare->setText(GetRareText(n));
        engine::Color c = GetColorText(n);
        txtRare->color = c.WithAlpha(0.0f);
        txtRare->gameObject()->SetActive(true);
        engine::Tweens::DOFade(txtRare.get(), 1.0f, 0.5f);
    }
    counting_ = false;
    // Called as the label's half-second fade begins, not when it ends.
    if (onShown) onShown();
}

void StarDisplay::ShowStarNoAnim(int starCount) {
    LayOut(starCount);
    gameObject()->SetActive(true);
    for (size_t i = 0; i < starTransforms.size(); ++i)
        if (engine::SceneObject* star = starTransforms[i].get()) {
            star->SetActive(static_cast<int>(i) < starCount);
            star->transform()->setLocalScale({scaleTarget, scaleTarget, scaleTarget});
        }
    if (txtRare) {
        txtRare->setText(GetRareText(starCount));
        txtRare->color = GetColorText(starCount);
        txtRare->gameObject()->SetActive(true);
    }
}

}  // namespace TobiRK::Minigame::BrainrotMix
