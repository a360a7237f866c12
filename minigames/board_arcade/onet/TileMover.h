#pragma once

#include <memory>

#include "minigames/board_arcade/onet/ICollapseStrategy.h"

namespace Onet {

// Holds the gravity rule of the latest match and runs it.
class TileMover {
public:
    void SetMovementStrategy(std::shared_ptr<ICollapseStrategy> strategy) {
        movementStrategy = std::move(strategy);
    }
    ICollapseStrategy* GetMovementStrategy() const { return movementStrategy.get(); }
    void MoveTilesBasedOnLevel() {
        if (movementStrategy) movementStrategy->MoveTiles();
    }

    std::shared_ptr<ICollapseStrategy> movementStrategy;
};

}  // namespace Onet
