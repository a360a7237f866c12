#include "core/ui/UiPopupNoti.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void UiPopupNoti::Show(const std::string& text) {
    lastText_ = text;
    sequence_.Kill();
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
    if (txtNoti) txtNoti->setText(text);
    engine::Ref<UiPopupNoti> self = this;
    // One driver over 2 s of unscaled time: 0.5 s in, 0.75 s shown, 0.75 s out.
    sequence_ =
        engine::Tween::Float(
            0.0f, 2.0f, 2.0f,
            [self](float t) {
                if (!self) return;
                float alpha = t < 0.5f ? t / 0.5f : t < 1.25f ? 1.0f : 1.0f - (t - 1.25f) / 0.75f;
                float in = t < 0.5f ? t / 0.5f : 1.0f;
                if (self->group) self->group->setAlpha(alpha);
                if (self->panel)
                    self->panel->setAnchoredPosition({self->panel->anchoredPosition().x,
                                                      self->startY + (self->shownY - self->startY) * in});
            })
            .SetEase(engine::Ease::Linear)
            .SetUpdate(true)
            .SetTarget(this)
            .OnComplete([self] {
                if (self) self->gameObject()->SetActive(false);
            });
}
