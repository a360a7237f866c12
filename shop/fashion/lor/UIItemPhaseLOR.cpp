/*
 * Shows one step of the phase track according to its state. ChangeState swaps the background and
 * markers, and Select also records the item in a pointer shared by all steps.
 */
#include "shop/fashion/lor/UIItemPhaseLOR.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Pelican::LeftOrRight {

engine::RectTransform* UIItemPhaseLOR::ReactTransform() const {
    return gameObject()->GetComponent<engine::RectTransform>();
}

void UIItemPhaseLOR::SetIconPhase(const engine::SpriteRef& sprite) {
    if (!iconPhase) return;
    iconPhase->setSprite(sprite);
    iconPhase->SetNativeSize();
}

// Leaving Select does not clear the shared pointer; it stays until another item is selected. A
// missing background sprite keeps the previous picture.
void UIItemPhaseLOR::ChangeState(ItemState state) {
    state_ = state;
    const engine::SpriteRef& bg = state == ItemState::Done     ? imgBgDone
                                  : state == ItemState::Select ? imgBgSelect
                                                               : imgBgNormal;
    if (imgBackground && bg) imgBackground->setSprite(bg);
    if (iconTick) iconTick->SetActive(state == ItemState::Done);
    if (iconStar) iconStar->SetActive(state == ItemState::Select);
    if (state == ItemState::Select) current_ = this;
}

// Prevents a dangling static pointer without dropping another item's selection.
void UIItemPhaseLOR::OnDestroy() {
    if (current_ == this) current_ = nullptr;
}

}  // namespace Pelican::LeftOrRight
