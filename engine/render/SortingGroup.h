#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// Makes every renderer below its object sort as one unit at the group's layer and order; inside the group
// the renderers sort among themselves as usual.
class SortingGroup : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace engine
