#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
}

// Sets its sprite's draw order by height once and puts the listed child sprites just in front of it.
class SortByYOnceParent : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> childrenSprites;
    void Start() override;
};
