/*
 * Gives the pads their press and release behaviour. OnPressed asks the shared player for the next
 * note and then calls the subclass's look change, and OnRelease undoes the look without a sound.
 * One kind of pad swaps sprites, the other restarts tweens.
 */
#include "minigames/satisfying/candy_fruit_rhythm/RythmAnimBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "minigames/satisfying/candy_fruit_rhythm/RythmBoxPlayer.h"

namespace Parvand::Game1 {

void RythmAnimBase::OnPressed() {
    pressed_ = true;
    PlayNote();
    HandlePressed();
}

void RythmAnimBase::OnRelease() {
    pressed_ = false;
    HandleReleased();
}

void RythmAnimBase::PlayNote() {
    if (player) player->PlayCurrentNote();
}

// The area is an upright box with its edges included, and depth is ignored: a pad at x -2 with
// half width 1.5 covers -3.5 to -0.5.
bool RythmAnimBase::Contains(engine::Vector3 world) const {
    engine::Vector3 p = transform()->position();
    return std::fabs(world.x - p.x) <= halfSize.x && std::fabs(world.y - p.y) <= halfSize.y;
}

void RythmAnimSprite::Start() {
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    SetSprite(staySprite);
}

void RythmAnimSprite::SetSprite(const std::string& sprite) {
    if (spriteRenderer) spriteRenderer->sprite = engine::SpriteLibrary::Load(sprite);
}

void RythmAnimTween::PlayTween(const std::vector<engine::Ref<engine::TweenAnimation>>& list) {
    engine::TweenManager* tweens = engine::TweenManager::Current();
    // Killing is a separate pass because listed tweens can share one object, and a kill inside the
    // second loop would stop a tween just started.
    for (const auto& t : list)
        if (t && tweens) tweens->KillTarget(t->gameObject(), false);
    for (const auto& t : list) {
        engine::TweenAnimation* anim = t.get();
        if (!anim) continue;
        if (!anim->HasTween()) anim->RecreateTween();
        anim->DORewind();
        anim->DOPlay();
    }
}

}  // namespace Parvand::Game1
