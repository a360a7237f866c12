/*
 * Shows a score gain in two labels: one pops up over a world position, the other bobs beside the
 * thrower's score. The overload with a position places and animates the first, then calls the
 * other overload for the second. Each label has its own sequence, which a new gain cuts short and
 * replaces.
 */
#include "minigames/tap_timing/throwing/ScoreHitText.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MiniGame::ThrowingBall {

namespace {

void SetAlpha(engine::Text* text, float alpha) {
    engine::Color c = text->color;
    c.a = alpha;
    text->color = c;
}

}  // namespace

// Runs its setup once. Reading basePosition again on a later enable could catch the label in the
// middle of its movement and shift its resting place for good.
void ScoreHitText::OnEnable() {
    if (started_) return;
    started_ = true;
    if (gameplayText) SetAlpha(gameplayText.get(), 0.0f);
    if (addScore) {
        SetAlpha(addScore.get(), 0.0f);
        basePosition = addScore->transform()->localPosition();
    }
}

void ScoreHitText::DisplayText(const std::string& text, engine::Color color, engine::Transform* position) {
    if (!position) return;
    if (rectTransform && camera) {
        engine::Vector3 screen = camera->WorldToScreenPoint(position->position() + offset);
        engine::Vector3 world;
        auto* parent = rectTransform->transform()->parent();
        auto* parentRect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        // A point behind the camera has no usable screen position; the label then stays where it
        // was, but the text is still shown.
        if (screen.z > 0.0f && parentRect &&
            engine::RectTransform::ScreenPointToWorldPointInRectangle(parentRect, {screen.x, screen.y},
                                                                      nullptr, world))
            rectTransform->transform()->setPosition(world);
    }
    if (gameplayText) {
        // The old sequence would otherwise go on to fade the label and empty the new text.
        if (currentSeq.IsActive()) currentSeq.Kill();
        engine::Text* label = gameplayText.get();
        label->setText(text);
        // Makes the text opaque whatever alpha the caller passes, and undoes the 0 left by the
        // last fade.
        color.a = 1.0f;
        label->color = color;
        engine::Transform* tf = label->transform();
        tf->setLocalScale({0, 0, 0});
        engine::Tween::KillTarget(tf->gameObject());
        engine::Tween::KillTarget(label);
        engine::Ref<engine::Text> ref(label);
        currentSeq = engine::Tween::Sequence();
        // Grows to 1.2 in 0.3 s, settles at 1 in 0.1 s, holds for 0.5 s and fades in 0.5 s, 1.4 s
        // in all.
        currentSeq.Append(engine::Tweens::DOScale(tf, 1.2f, 0.3f).SetEase(engine::Ease::OutBack))
            .Append(engine::Tweens::DOScale(tf, 1.0f, 0.1f))
            .AppendInterval(0.5f)
            .Append(engine::Tweens::DOFade(label, 0.0f, 0.5f))
            .AppendCallback([ref] {
                // The label may be destroyed before the sequence ends, so the callback checks its
                // reference first.
                if (ref) ref->setText("");
            });
    }
    // Reached even without a pop-up label, so the text beside the score does not depend on it.
    DisplayText(text, color);
}

void ScoreHitText::DisplayText(const std::string& text, engine::Color color) {
    if (!addScore) return;
    if (currentSeq1.IsActive()) currentSeq1.Kill();
    engine::Text* label = addScore.get();
    label->setText(text);
    color.a = 1.0f;
    label->color = color;
    engine::Transform* tf = label->transform();
    // An interrupted sequence leaves the label off its place, so each one starts from the stored
    // position.
    tf->setLocalPosition(basePosition);
    engine::Tween::KillTarget(tf->gameObject());
    engine::Tween::KillTarget(label);
    engine::Ref<engine::Text> ref(label);
    currentSeq1 = engine::Tween::Sequence();
    // Takes 1 s in all. From a base y of 100 the label rises to 106, drops to 94, waits 0.3 s and
    // fades there.
    currentSeq1
        .Append(engine::Tweens::DOLocalMoveY(tf, basePosition.y + 6.0f, 0.3f).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::DOLocalMoveY(tf, basePosition.y - 6.0f, 0.1f))
        .AppendInterval(0.3f)
        .Append(engine::Tweens::DOFade(label, 0.0f, 0.3f))
        .AppendCallback([ref] {
            if (ref) ref->setText("");
        });
}

}  // namespace MiniGame::ThrowingBall
