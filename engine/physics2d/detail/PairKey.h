#pragma once

namespace engine::physics2d_detail {

// Two colliders in contact, by instance id (the lower first), and whether either is a trigger.
struct PairKey {
    int a = 0;
    int b = 0;
    bool trigger = false;
    auto operator<=>(const PairKey&) const = default;
};

}  // namespace engine::physics2d_detail
