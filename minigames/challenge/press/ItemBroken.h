#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace Challenge::Hydra {

struct DataCollect;

// An object riding the belt: whole until the press head meets it, then broken for good.
class ItemBroken : public engine::Component {
public:
    static constexpr const char* kIgnoredTag = "SugarCandy";

    const DataCollect* dataInfor = nullptr;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::BoxCollider2D> box;
    int id = 0;
    bool _isBroken = false;
    std::function<void()> ActionBroke;
    // The counter's step and the played-minigame record, called on a counted contact.
    std::function<void()> onCount;

    // Shows the whole object of the catalogue entry; an id outside the catalogue shows entry 0.
    void Setup(int itemId);
    void Break();
    void OnUpdateMove(float speed);
    // The collider takes the sprite's size, standing on the object's foot.
    void ResetCollider();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Challenge::Hydra
