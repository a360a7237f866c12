#pragma once

#include "engine/scene/Component.h"

namespace Minigame::SaveTheCat {

// The cat's body: a hazard entering it ends the level lost.
class CatCharacter : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// The band around the screen: hazards leaving through it count out of the level; solid bodies vanish.
class KillZone : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Minigame::SaveTheCat
