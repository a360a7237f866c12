#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Challenge::PinWood {

// The post the pins go into: it moves by offsetY with every pin; its segments and the target marker
// are laid out for the target count.
class Wood : public engine::Component {
public:
    float offsetY = -1.5f;
    std::function<engine::SceneObject*(engine::SceneObject* parent)> objCot;  // a segment
    engine::Ref<engine::SceneObject> pointDich;                               // the target marker

    // n = (target - 4) x 1.5 / 1.96 (halves to even) segments from local height 1.96 up, and the marker
    // at the height of the last pin.
    void Build(int target);
    static int SegmentCount(int target);
    static float MarkerHeight(int target);
};

// A pin: it waits at the start, is driven to the post in 0.15 s and then belongs to it.
class Pin : public engine::Component {
public:
    static constexpr float kDriveX = -1.9f;
    static constexpr float kDriveSeconds = 0.15f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::vector<std::string> listSpr;
    engine::Ref<engine::SceneObject> parent;  // the post
    std::function<void()> ActMoveDone;
    bool driven = false;

    void Drive();
};

// A cat on the post. A pin that touches it from at most 0.7 below (not exactly level) kills it; any other
// contact makes it hop.
class Cat : public engine::Component {
public:
    static constexpr float kHitReach = 0.7f;
    engine::Ref<engine::Rigidbody2D> rigi;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    std::function<void()> ActHitCat;
    engine::Ref<engine::SceneObject> parentDie;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    int numSkinNow = 0;  // the sprite index of this cat (3 x skin + its place)
    std::vector<std::string> liveSprites;
    std::vector<std::string> deadSprites;
    bool isDead = false;

    void StartPlay();
    void ApplySprite(int index);
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // Whether a pin at pinY touching this cat at catY kills it.
    static bool IsHit(float catY, float pinY);

private:
    void Die();
};

}  // namespace Challenge::PinWood
