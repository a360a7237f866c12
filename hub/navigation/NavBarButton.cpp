/*
 * Gives one tab its looks by switching three overlay objects and tinting its image, and animates
 * the image height. The references are checked before use, so a tab may lack parts.
 */
#include "hub/navigation/NavBarButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void NavBarButton::ToggleInteractable(bool isOn) {
    // This also takes the lock look off, so a locked tab needs ChangeLockStage again afterwards.
    if (lockObject) lockObject->SetActive(false);
    if (button) button->setInteractable(isOn);
    if (activeObject) activeObject->SetActive(isOn);
    if (inactiveObject) inactiveObject->SetActive(!isOn);
}

void NavBarButton::SetHeight(float height) {
    // Two running tweens would both write the height, so the old one ends first.
    tweenHeight.Kill();
    if (!imgInteract) return;
    engine::RectTransform* rect = engine::RectTransform::Require(imgInteract->gameObject());
    // Starting from the present height lets an interrupted change go on without a jump.
    tmpHeight = rect->sizeDelta().y;
    engine::Ref<NavBarButton> self = this;
    engine::Ref<engine::RectTransform> r = rect;
    auto write = [r](float h) {
        if (r) r->setSizeDelta({r->sizeDelta().x, h});
    };
    // OutBack runs past its target before settling: going from 150 to 190, the image is briefly
    // taller than 190. The completion step then writes the exact height.
    tweenHeight = engine::Tween::To(
                      this, [self] { return self ? self->tmpHeight : 0.0f; },
                      [self, write](float h) {
                          if (!self) return;
                          self->tmpHeight = h;
                          write(h);
                      },
                      height, 0.25f)
                      .SetEase(engine::Ease::OutBack)
                      .SetAutoKill(false)
                      .OnComplete([write, height] { write(height); });
}

void NavBarButton::ChangeImageInteract(const engine::SpriteRef& sprite) {
    if (imgInteract) imgInteract->setSprite(sprite);
}

void NavBarButton::ChangeLockStage() {
    if (activeObject) activeObject->SetActive(false);
    if (inactiveObject) inactiveObject->SetActive(false);
    if (lockObject) lockObject->SetActive(true);
    if (imgInteract) imgInteract->color = engine::Color(0.4f, 0.4f, 0.4f, 1.0f);
}

void NavBarButton::BackNormal() {
    if (activeObject) activeObject->SetActive(true);
    if (inactiveObject) inactiveObject->SetActive(false);
    if (lockObject) lockObject->SetActive(false);
    if (imgInteract) imgInteract->color = engine::Color::white();
}
