/*
 * Passes loading transitions to the animation screen and switches the menu background, running the
 * caller's callbacks along the way.
 */
#include "minigames/satisfying/task_collection/UiBrain.h"

#include "engine/scene/SceneObject.h"
#include "minigames/satisfying/task_collection/LoadingAnim.h"

namespace Quillo::Moravind {

void UiBrain::OpenLoadingWithAnim(const std::function<void()>& onAnimFinished) {
    if (uiLoadingWithAnim)
        uiLoadingWithAnim->Appear(onAnimFinished);
    else if (onAnimFinished)
        onAnimFinished();
}

void UiBrain::CloseLoadingWithAnim(const std::function<void()>& onAnimFinished) {
    if (uiLoadingWithAnim)
        uiLoadingWithAnim->Disappear(onAnimFinished);
    else if (onAnimFinished)
        onAnimFinished();
}

void UiBrain::ToggleMenuBackground(bool isOn) {
    if (!menuBackground) return;
    menuBackground->SetActive(isOn);
    // Runs after the background is active, and only when showing; hiding it triggers no refresh.
    if (isOn && onMenuShown) onMenuShown();
}

}  // namespace Quillo::Moravind
