/*
 * Show raises the cover as the last sibling and starts a delayed call that hides it and then runs
 * the caller's action; an earlier Hide kills that call, so the action does not run.
 */
#include "hub/ui/WaitingCanvas.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Pelican::UI {

void WaitingCanvas::OnAwake() {
    if (isDestroy) return;
    if (!isShow) Hide();
}

void WaitingCanvas::Show(const std::string&, std::function<void()> timeoutAction, float timeout) {
    // Set before the object is activated, so that an OnAwake running from here on leaves the cover
    // up.
    isShow = true;
    timeOutDisposable.Kill();
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
    engine::Ref<WaitingCanvas> self = this;
    // Real time: the cover must give up even while the game is paused.
    timeOutDisposable = engine::Tween::DelayedCall(timeout, [self, action = std::move(timeoutAction)] {
                            if (!self) return;
                            self->Hide();
                            if (action) action();
                        }).SetTarget(this);
}

void WaitingCanvas::Hide() {
    if (!IsAlive()) return;
    gameObject()->SetActive(false);
    isShow = false;
    timeOutDisposable.Kill();
}

}  // namespace Pelican::UI
