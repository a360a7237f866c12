/*
 * Slides one object between its resting place at local x 0 and a spot 210 units to the side. Every
 * route ends in Toggle, which flips the state; the CheckMove methods call it only while the panel
 * is in, so they open but never close it.
 */
#include "core/ui/UILeftMove.h"

#include "core/ui/EndScreenKit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

void UILeftMove::Awake() {
    // Without a button bound_ stays false, so a later call can still bind.
    if (bound_ || !btnMove) return;
    bound_ = true;
    btnMove->onClick.AddListener([this] { OnClickBtnMove(); });
}

void UILeftMove::Toggle() {
    isLeft = !isLeft;
    if (objMove) objMove->SetActive(isLeft);
    engine::SceneObject* o = pointMove.get();
    if (!o) return;
    // isLeft means the panel is out, on whichever side; isMoveLeft picks the side. Out gives -210
    // or 210, and in gives 0.
    float target = isLeft ? (isMoveLeft ? -kMoveX : kMoveX) : 0.0f;
    engine::Ref<engine::SceneObject> ref(o);
    // Ends a slide still under way, so that two tweens don't both write x; the new one reads its
    // start from the current position.
    engine::Tween::KillTarget(o);
    engine::Tween::To(
        o, [ref] { return ref ? ref->transform()->localPosition().x : 0.0f; },
        [ref](float x) {
            if (!ref) return;
            engine::Vector3 p = ref->transform()->localPosition();
            ref->transform()->setLocalPosition({x, p.y, p.z});
        },
        target, kMoveSeconds);
}

void UILeftMove::OnClickBtnMove() {
    EndScreenKit::Click();
    Toggle();
}

void UILeftMove::AutoMove() {
    Toggle();
}

void UILeftMove::CheckMoveLeft() {
    if (!isLeft) OnClickBtnMove();
}

void UILeftMove::CheckMoveLeftNoSoundBtn() {
    if (!isLeft) Toggle();
}
