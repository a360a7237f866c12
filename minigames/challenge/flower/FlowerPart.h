#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Challenge::Flower {

class FlowerFall;

// One flower: its petals.
class FlowerPart : public engine::Component {
public:
    std::vector<engine::Ref<FlowerFall>> flowerFalls;

    // True when every petal has fallen (a flower without petals counts as bare).
    bool AllFallen() const;
};

}  // namespace Challenge::Flower
