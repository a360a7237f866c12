#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Pelican::VintorSoccer {

// The flag over a goal: its picture on two images and an outline.
class GoalFlag : public engine::Component {
public:
    engine::SpriteRef currentFlag;
    engine::Ref<engine::SceneObject> flagObject;
    engine::Ref<engine::SpriteRenderer> flagRenderer;
    engine::Ref<engine::SpriteRenderer> bgRenderer;
    engine::Ref<engine::SpriteRenderer> outlineBlocker;

    void ChangeFlag(const engine::SpriteRef& flagSprite);
    void KeepRotation();
};

// The flag the kicker carries.
class PlayerFlag : public engine::Component {
public:
    engine::SpriteRef currentFlag;
    engine::Ref<engine::SpriteRenderer> flagRenderer;
    engine::Ref<engine::SpriteRenderer> bgRenderer;
    engine::Ref<engine::SpriteRenderer> outlineBlocker;

    void ChangeFlag(const engine::SpriteRef& flagSprite);
};

}  // namespace Pelican::VintorSoccer
