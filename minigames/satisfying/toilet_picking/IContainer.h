#pragma once

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace Quillo::Minigame::ToiletPicking {

class Guest;

// Anything a guest can be dropped into: a toilet or the waiting room, found under the pointer by its
// collider.
class IContainer {
public:
    virtual ~IContainer() = default;
    virtual engine::Transform* ContainerTf() = 0;
    virtual engine::Collider2D* DetectCollider() = 0;
    virtual void EnterContainer(Guest* guest) = 0;
};

}  // namespace Quillo::Minigame::ToiletPicking
