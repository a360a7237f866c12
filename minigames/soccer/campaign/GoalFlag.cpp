/*
 * Puts one flag picture on the renderers that make up a flag, for the goal and for the kicker
 * alike, and remembers it as the current one.
 */
#include "minigames/soccer/campaign/GoalFlag.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Pelican::VintorSoccer {

namespace {

// Empty renderers are skipped, so a flag may be built with just one of the three.
void ShowOn(const engine::SpriteRef& flag, engine::SpriteRenderer* a, engine::SpriteRenderer* b,
            engine::SpriteRenderer* c) {
    for (engine::SpriteRenderer* r : {a, b, c})
        if (r) r->sprite = flag;
}

}  // namespace

void GoalFlag::ChangeFlag(const engine::SpriteRef& flagSprite) {
    currentFlag = flagSprite;
    ShowOn(flagSprite, flagRenderer.get(), bgRenderer.get(), outlineBlocker.get());
}

void GoalFlag::KeepRotation() {
    // Sets the rotation itself, not the local one, so a turned parent does not tilt the flag.
    if (engine::SceneObject* flag = flagObject.get()) flag->transform()->setRotation(engine::Quaternion());
}

void PlayerFlag::ChangeFlag(const engine::SpriteRef& flagSprite) {
    currentFlag = flagSprite;
    ShowOn(flagSprite, flagRenderer.get(), bgRenderer.get(), outlineBlocker.get());
}

}  // namespace Pelican::VintorSoccer
