#pragma once

namespace engine {
class Transform;
}

namespace Pelican::Shop {

// Helpers the wardrobe's lists share.
class ShopExtention {
public:
    // Destroys every child of `transform` at once, from the last to the first.
    static void DestroyAllChildren(engine::Transform* transform);
};

}  // namespace Pelican::Shop
