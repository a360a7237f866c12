/*
 * Pointer down plays the pop-out on each listed animation and pointer up the pop-in, passing over
 * references that are empty.
 */
#include "hub/ui/kit/effects/JumpButtonHelper.h"

#include "engine/ui/UiPopAnimation.h"

void JumpButtonHelper::OnPointerDown(engine::PointerEventData&) {
    for (const auto& ref : jumpAnims)
        if (engine::UiPopAnimation* a = ref.get()) a->PlayPopOut();
}

void JumpButtonHelper::OnPointerUp(engine::PointerEventData&) {
    for (const auto& ref : jumpAnims)
        if (engine::UiPopAnimation* a = ref.get()) a->PlayPopIn();
}
