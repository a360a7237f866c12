/*
 * Lays a transparent image over the end screen when enabled, and Update lifts it once the delay
 * has passed and the pointer is up. Both go through SetGuarding, which keeps the flag and the
 * catcher's active state in step.
 */
#include "minigames/challenge/skeleton/EndScreenTapGuard.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace Challenge {

void EndScreenTapGuard::SetGuarding(bool guarding) {
    guarding_ = guarding;
    if (!catcher_ && guarding) {
        catcher_ = engine::UiFactory::AddImage(gameObject(), "TapCatcher", engine::UiPlacement::Stretch(),
                                               engine::Color(0, 0, 0, 0))
                       ->gameObject();
    }
    if (!catcher_) return;
    // Last among its siblings, the catcher lies over buttons added since it was created.
    if (guarding) catcher_->transform()->SetAsLastSibling();
    catcher_->SetActive(guarding);
}

void EndScreenTapGuard::OnEnable() {
    elapsed_ = 0.0f;
    SetGuarding(true);
}

void EndScreenTapGuard::Update() {
    if (!guarding_) return;
    // Unscaled time keeps the delay running even while the game's time scale is zero.
    elapsed_ += engine().time().unscaledDeltaTime;
    if (elapsed_ < delay) return;
    const engine::Input& input = engine::Input::Of(engine());
    // A press still held, or released this very frame, began on the catcher.
    if (input.GetMouseButton(0) || input.GetMouseButtonUp(0)) return;
    SetGuarding(false);
}

}  // namespace Challenge
