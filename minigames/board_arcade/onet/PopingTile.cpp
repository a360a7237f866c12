/*
 * Animates the copy of a matched tile from spawn to despawn. OnInit resets the pooled object's
 * transform and starts ApplyEffects, which lowers the game's tile count, throws the body upward
 * with random spin, and fades and shrinks the sprite until the object goes back to the pool.
 */
#include "minigames/board_arcade/onet/PopingTile.h"

#include <algorithm>

#include "core/kits/ParticlePool.h"
#include "core/kits/valdek/SimplePool.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "minigames/board_arcade/onet/OnetGame.h"

namespace Onet {

void PopingTile::Awake() {
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
}

void PopingTile::OnInit() {
    engine::Transform* t = transform();
    // The effect is started before the lines below change the position and rotation, so it uses
    // the tile's original pose.
    ParticlePool::Play(ParticleType::PopTileEffect, t->position(), t->rotation(), t);
    t->setPosition(t->position() + engine::Vector3{0, 0, -1});
    t->setRotation(engine::Quaternion::identity());
    t->setLocalScale({1, 1, 1});
    StartCoroutine(ApplyEffects());
}

engine::Routine PopingTile::ApplyEffects() {
    // The count drops when the animation starts, not when it ends, so exactly one copy must be
    // spawned per matched tile.
    if (OnetGame* gm = OnetGame::Current()) --gm->remainedTiles;
    engine::Random& random = engine().random();
    if (engine::Rigidbody2D* body = rb.get()) {
        // A reused body may still carry the motion of its last flight, which would add to the new
        // impulse.
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
        body->AddForce({random.Range(-1.0f, 1.0f), random.Range(3.0f, 4.0f)}, engine::ForceMode2D::Impulse);
        body->AddTorque(random.Range(-2.0f, 2.0f), engine::ForceMode2D::Impulse);
    }
    engine::Color color = sr ? sr->color : engine::Color::white();
    float elapsed = 0.0f;
    while (elapsed < kFadeSeconds) {
        if (engine::SpriteRenderer* s = sr.get())
            s->color = engine::Color(color.r, color.g, color.b,
                                     std::clamp(1.0f - elapsed / kFadeSeconds, 0.0f, 1.0f));
        engine::Vector3 scale = transform()->localScale();
        // The shrink is per frame, not per second: at 60 frames per second, 0.6 seconds is about
        // 36 steps, which takes the scale from 1 to about 0.46.
        transform()->setLocalScale({scale.x - 0.015f, scale.y - 0.015f, scale.z - 0.015f});
        co_await engine::NextFrame();
        elapsed += engine().time().deltaTime;
    }
    MiniGame::ValdekJO::SimplePool::Despawn(this);
}

}  // namespace Onet
