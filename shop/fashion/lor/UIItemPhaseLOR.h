#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Pelican::LeftOrRight {

// One step of the phase track: normal, the current one (a star) or done (a tick).
class UIItemPhaseLOR : public engine::Component {
public:
    enum class ItemState { Normal = 0, Select = 1, Done = 2 };

    engine::Image* imgBackground = nullptr;
    engine::SceneObject* iconTick = nullptr;
    engine::SceneObject* iconStar = nullptr;
    engine::Image* iconPhase = nullptr;
    engine::SpriteRef imgBgNormal, imgBgSelect, imgBgDone;

    // The item last put into Select.
    static UIItemPhaseLOR* UIItemCurrentPhase() { return current_; }
    engine::RectTransform* ReactTransform() const;
    ItemState State() const { return state_; }

    void SetIconPhase(const engine::SpriteRef& sprite);
    void ChangeState(ItemState state);
    void OnDestroy() override;

private:
    ItemState state_ = ItemState::Normal;
    static inline UIItemPhaseLOR* current_ = nullptr;
};

}  // namespace Pelican::LeftOrRight
