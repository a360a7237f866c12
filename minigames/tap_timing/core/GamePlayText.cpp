/*
 * Animates a judgement word and the points that go with it. GamePlayText pops the word by scale,
 * then passes points and colour to AddScoreText, which moves its own text up and down. Each keeps
 * one tween sequence, which a new call kills and replaces, so quick taps do not pile up
 * animations.
 */
#include "minigames/tap_timing/core/GamePlayText.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MiniGame::HorseRacing {

namespace {

void SetAlpha(engine::Text* text, float alpha) {
    engine::Color c = text->color;
    c.a = alpha;
    text->color = c;
}

}  // namespace

void AddScoreText::OnEnable() {
    if (gameplayText) SetAlpha(gameplayText.get(), 0.0f);
    // Taken once only: enabling again in mid-animation would record a shifted place as the base,
    // and the text would drift.
    if (!baseTaken_) {
        basePosition = transform()->localPosition();
        baseTaken_ = true;
    }
}

void AddScoreText::DisplayText(int score, engine::Color textColor) {
    if (!gameplayText) return;
    if (currentSeq.IsActive()) currentSeq.Kill();
    engine::Text* label = gameplayText.get();
    label->setText(std::string("+ ").append(std::to_string(score)));
    // The previous run may have left the label faded, and the caller's colour may carry any alpha.
    textColor.a = 1.0f;
    label->color = textColor;
    // A killed sequence can stop anywhere on its path, so the new rise starts from the base again.
    transform()->setLocalPosition(basePosition);
    // Stops tweens bound to the label or its object as well, which could otherwise compete with
    // the new sequence.
    engine::Tween::KillTarget(label);
    engine::Tween::KillTarget(gameObject());
    engine::Ref<engine::Text> keep = label;
    currentSeq = engine::Tween::Sequence();
    // From a base y of 10 the text rises to 16, drops to 4, holds and fades, taking 0.3 + 0.1 +
    // 0.3 + 0.3 = 1.0 s.
    currentSeq
        .Append(engine::Tweens::DOLocalMoveY(transform(), basePosition.y + 6.0f, 0.3f)
                    .SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::DOLocalMoveY(transform(), basePosition.y - 6.0f, 0.1f))
        .AppendInterval(0.3f)
        .Append(engine::Tweens::DOFade(label, 0.0f, 0.3f))
        .AppendCallback([keep] {
            if (keep) keep->setText("");
        });
}

void GamePlayText::OnEnable() {
    if (gameplayText) SetAlpha(gameplayText.get(), 0.0f);
}

void GamePlayText::LateUpdate() {
    if (!player1Transform || !camera || !rectTransform) return;
    engine::Vector3 screen = camera->WorldToScreenPoint(player1Transform->transform()->position() + offset);
    // A depth of 0 or less means the racer is not in front of the camera and its projection is
    // meaningless, so the word keeps its last place.
    if (screen.z > 0.0f) rectTransform->transform()->setPosition({screen.x, screen.y, 0});
}

void GamePlayText::DisplayText(const std::string& text, engine::Color textColor) {
    if (!gameplayText) return;
    if (currentSeq.IsActive()) currentSeq.Kill();
    engine::Text* label = gameplayText.get();
    engine::Transform* t = label->transform();
    label->setText(text);
    textColor.a = 1.0f;
    label->color = textColor;
    t->setLocalScale({0, 0, 0});
    engine::Tween::KillTarget(label);
    engine::Tween::KillTarget(t->gameObject());
    engine::Ref<engine::Text> keep = label;
    currentSeq = engine::Tween::Sequence();
    // The word grows from 0 past full size to 1.2, settles at 1, holds and fades, 1.2 s in all.
    currentSeq.Append(engine::Tweens::DOScale(t, 1.2f, 0.3f).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::DOScale(t, 1.0f, 0.1f))
        .AppendInterval(0.5f)
        .Append(engine::Tweens::DOFade(label, 0.0f, 0.3f))
        .AppendCallback([keep] {
            if (keep) keep->setText("");
        });
    // The points follow the exact wording: "Nice!" shows 3, "Miss!" shows none and any other text
    // shows 1, so a reworded judgement in a caller changes the number shown.
    if (scoreText && text != "Miss!") scoreText->DisplayText(text == "Nice!" ? 3 : 1, textColor);
}

}  // namespace MiniGame::HorseRacing
