/*
 * Keeps a bubble's popped flag and its sprite in step. Init makes the bubble whole again, SetOff
 * pops it, and Contains is the round hit test for the finger.
 */
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Challenge::Kneading {

// A pop-it bubble: whole until a finger passes over it, then popped for good.
class Touch : public engine::Component {
public:
    std::string listSprs[2];  // 0 whole, 1 popped
    engine::Ref<engine::SpriteRenderer> image;
    float radius = 50.0f;
    bool isPopitDone = false;

    void Init() {
        isPopitDone = false;
        if (image) image->sprite = engine::SpriteLibrary::Load(listSprs[0]);
    }
    void SetOff() {
        // A finger resting on a popped bubble gets no further, so the popped sprite is loaded once
        // per Init.
        if (isPopitDone) return;
        isPopitDone = true;
        if (image) image->sprite = engine::SpriteLibrary::Load(listSprs[1]);
    }
    void Active(bool on) { gameObject()->SetActive(on); }
    bool IsPopitDone() const { return isPopitDone; }
    bool Contains(engine::Vector3 point) const {
        engine::Vector3 p = transform()->position();
        // Both points are flattened so that depth does not count towards the distance. The radius
        // is compared as it stands, without the object's scale.
        point.z = p.z = 0;
        return (point - p).magnitude() <= radius;
    }
};

}  // namespace Challenge::Kneading
