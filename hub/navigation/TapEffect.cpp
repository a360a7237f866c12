/*
 * Listens for pointer presses while the component lives and spawns a pooled effect at the pressed
 * point, converted from screen to world space. Without an input handler, a camera or a prefab path
 * it does nothing.
 */
#include "hub/navigation/TapEffect.h"

#include "core/kits/SimplePool.h"
#include "core/utilities/input/InputHandler.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

void TapEffect::Start() {
    if (!inputHandler) return;
    engine::Ref<TapEffect> self = this;
    token_ = inputHandler->pointerDownAction.Add([self](engine::PointerEventData&) {
        if (self) self->OnPointerDown();
    });
}

void TapEffect::OnDestroy() {
    if (inputHandler && token_) inputHandler->pointerDownAction.Remove(token_);
}

void TapEffect::OnPointerDown() {
    if (!camera || fxTapPrefab.empty()) return;
    engine::Vector3 screen = engine::Input::Of(engine()).mousePosition();
    engine::Vector3 world = camera->ScreenToWorldPoint(screen);
    // Drops the depth left by the conversion, keeping the effect on the z = 0 plane.
    world.z = 0.0f;
    SimplePool::Spawn(fxTapPrefab, world, engine::Quaternion::identity());
}
