#pragma once

#include "engine/core/Event.h"

namespace Onet {

// A gravity rule run after every match: it rearranges the board's grid, animates the moved tiles and
// raises OnTilesMoved once they are all at rest (at once when nothing moved).
class ICollapseStrategy {
public:
    virtual ~ICollapseStrategy() = default;
    engine::Event<> OnTilesMoved;
    virtual void MoveTiles() = 0;
};

}  // namespace Onet
