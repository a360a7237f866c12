/*
 * Keeps one endless tween for the texture drift: created on the first enable with a picture,
 * paused on disable, resumed on the next enable and killed with the component.
 */
#include "hub/ui/kit/effects/UIScrollGoBrrrrrrr.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RawImage.h"

void UIScrollGoBrrrrrrr::OnEnable() {
    engine::RawImage* image = _img.get();
    if (!image) return;
    if (_tween.IsActive()) {
        _tween.Play();
        return;
    }
    // Incremental loops begin each one-second pass where the last one ended, so the picture does
    // not jump back.
    _tween = engine::Tweens::DOOffset(image, {_x, _y}, 1.0f)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Incremental)
                 .SetUpdate(_unScaleTime);
}

void UIScrollGoBrrrrrrr::OnDisable() {
    _tween.Pause();
}

void UIScrollGoBrrrrrrr::OnDestroy() {
    _tween.Kill();
}
