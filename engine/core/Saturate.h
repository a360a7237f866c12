#pragma once

#include <cstdint>
#include <limits>

namespace engine {

// a + b, held at the ends of int's range instead of overflowing (a saved counter may hold anything).
constexpr int AddSaturated(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace engine
