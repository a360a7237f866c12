#include "shop/fashion/IconFlyingFx.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Pelican {

using engine::Tweens::DOMove;
using engine::Tweens::DORotate;
using engine::Tweens::DOScale;

void IconFlyingFx::Awake() {
    presets_.clear();
    for (engine::Image* icon : presetIcons)
        presets_.push_back({icon ? icon->rectTransform()->anchoredPosition() : engine::Vector2{}});
}

void IconFlyingFx::ResetPoint() {
    for (size_t i = 0; i < presetIcons.size() && i < presets_.size(); ++i)
        if (presetIcons[i])
            presetIcons[i]->rectTransform()->setAnchoredPosition(presets_[i].anchoredPosition);
}

void IconFlyingFx::SetTargetPosition(engine::Vector3 destination) {
    if (targetPosition) targetPosition->setPosition(destination);
}

void IconFlyingFx::PlayFX() {
    Play(static_cast<int>(presetIcons.size()));
}

void IconFlyingFx::PlayFx(const std::vector<engine::SpriteRef>& sprites) {
    int count = static_cast<int>(std::min(sprites.size(), presetIcons.size()));
    for (int i = 0; i < count; ++i)
        if (presetIcons[i]) presetIcons[i]->setSprite(sprites[i]);
    Play(count);
}

void IconFlyingFx::PlayFx(const std::vector<engine::SpriteRef>& sprites, engine::Vector3 position,
                          engine::Vector3 destination) {
    ResetPoint();
    if (parentStartIcons) parentStartIcons->transform()->setPosition(position);
    SetTargetPosition(destination);
    PlayFx(sprites);
}

void IconFlyingFx::PlayFx(const engine::SpriteRef& sprite, engine::Transform* shakeTarget,
                          engine::Vector3 position, engine::Vector3 destination,
                          std::function<void()> callback) {
    targetShakeIcon = shakeTarget;
    PlayFx(sprite, position, destination, std::move(callback));
}

void IconFlyingFx::PlayFx(const engine::SpriteRef& sprite, engine::Vector3 position,
                          engine::Vector3 destination, std::function<void()> callback) {
    ResetPoint();
    completeAction_ = std::move(callback);
    SetTargetPosition(destination);
    if (!presetIcons.empty() && presetIcons[0]) presetIcons[0]->transform()->setPosition(position);
    PlayFx(std::vector<engine::SpriteRef>{sprite});
}

void IconFlyingFx::Play(int count) {
    if (parentStartIcons) parentStartIcons->SetActive(true);
    engine::Vector3 destination = targetPosition ? targetPosition->position() : engine::Vector3{};
    float d = 0.0f;
    for (int i = 0; i < count; ++i, d += 0.1f) {
        engine::Image* icon = presetIcons[i];
        if (!icon) continue;
        engine::Transform* t = icon->transform();
        icon->gameObject()->SetActive(true);
        DOScale(t, 1.0f, 0.3f).SetDelay(d).SetEase(engine::Ease::OutBack);
        DOMove(t, destination, 0.8f)
            .SetDelay(d + 0.5f)
            .SetEase(engine::Ease::InBack)
            .SetTarget(this)
            .OnComplete([this] {
                if (completeAction_) {
                    auto action = std::move(completeAction_);
                    completeAction_ = nullptr;
                    action();
                }
            });
        DORotate(t, {0, 0, 0}, 0.5f).SetDelay(d + 0.5f);
        DOScale(t, 0.0f, 0.5f).SetDelay(d + 1.3f);
        if (targetShakeIcon)
            DOScale(targetShakeIcon, 1.1f, 0.1f)
                .SetDelay(1.2f)
                .SetLoops(10, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::InOutSine);
    }
}

}  // namespace Pelican
