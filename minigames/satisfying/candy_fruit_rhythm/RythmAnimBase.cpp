#include "minigames/satisfying/candy_fruit_rhythm/RythmAnimBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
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

void RythmAnimTween::PlayTween(float toScale) {
    // The running squash is dropped where it stands, and the new one starts from there.
    from_ = transform()->localScale().x;
    to_ = toScale;
    clock_ = 0.0f;
}

void RythmAnimTween::Update() {
    if (clock_ >= seconds) return;
    clock_ += engine().time().deltaTime;
    float k = std::min(clock_ / seconds, 1.0f);
    float s = from_ + (to_ - from_) * k;
    transform()->setLocalScale({s, s, 1});
}

}  // namespace Parvand::Game1
