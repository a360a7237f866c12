#pragma once

#include "engine/core/Math.h"

namespace Quillo::Minigame::ToiletPicking {

class Guest;

// Anything a guest can be dropped into: a toilet or the waiting room. Drops find it by its area.
class IContainer {
public:
    virtual ~IContainer() = default;
    virtual engine::Vector3 ContainerPos() const = 0;
    // Whether a world point lies on the container's drop area.
    virtual bool Contains(engine::Vector3 world) const = 0;
    virtual void EnterContainer(Guest* guest) = 0;
};

}  // namespace Quillo::Minigame::ToiletPicking
