/*
 * Opens and closes a screen around one flag, isShow, which changes at once, while the object may
 * stay active until its close animation ends. Show runs the callbacks and then closes directly or
 * starts CloseRoutine, which rewinds the tweens, waits and hands over to FinishClose.
 */
#include "core/ui/UICanvas.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"

bool UICanvas::ClosesOnBack() const {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (!gm) return true;
    const engine::Scene* scene = gameObject()->scene();
    return scene == gm->gameObject()->scene() || scene == engine().scenes().persistentScene();
}

void UICanvas::Show(bool isShown, bool isShowAni) {
    if (isShown == isShow) {
        if (isShown && isAutoSetSortingLayer) transform()->SetAsLastSibling();
        return;
    }
    isShow = isShown;
    if (isShown) {
        // Reopening during a close animation cancels the pending close, so the screen stays open.
        if (closing_) {
            StopCoroutine(closing_);
            closing_ = {};
        }
        if (isAutoSetSortingLayer) transform()->SetAsLastSibling();
        gameObject()->SetActive(true);
        for (auto* anim : gameObject()->GetComponentsInChildren<engine::TweenAnimation>(false))
            if (anim->autoPlay) anim->DOPlayForward();
        if (ActionOpen) ActionOpen();
        return;
    }
    if (ActionClose) ActionClose();
    if (isShowAni && gameObject()->activeInHierarchy()) {
        closing_ = StartCoroutine(CloseRoutine());
    } else {
        // Destruction needs isDestroyWhenClosed set and isDisableWhenClosed cleared; with both
        // set, the object is only deactivated and can be opened again.
        if (isDisableWhenClosed || !isDestroyWhenClosed) {
            gameObject()->SetActive(false);
        } else {
            engine().Destroy(gameObject());
        }
    }
}

engine::Routine UICanvas::CloseRoutine() {
    float longest = 0.0f;
    for (auto* anim : gameObject()->GetComponentsInChildren<engine::TweenAnimation>(false)) {
        if (!anim->autoPlay) continue;
        anim->DOSmoothRewind();
        // The tweens rewind together, so the wait is the longest duration and not the sum: 0.2 and
        // 0.5 seconds give 0.5.
        longest = std::max(longest, anim->Duration());
    }
    if (longest > 0.0f) {
        engine::WaitSeconds wait(longest);
        co_await wait;
    }
    // Cleared before FinishClose, so that an OnClose listener which reopens the screen doesn't
    // make Show stop this routine.
    closing_ = {};
    FinishClose();
}

void UICanvas::FinishClose() {
    if (isDisableWhenClosed || !isDestroyWhenClosed) {
        gameObject()->SetActive(false);
    } else {
        engine().Destroy(gameObject());
    }
    OnClose.Invoke();
}
