#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"

// The brainrot gameplays' in-place shuffle: a forward Fisher-Yates pass (each place from the first takes an
// item drawn from itself to the end), so every order is equally likely.
class BrainrotShuffle {
public:
    template <typename T>
    static void ShuffleList(std::vector<T>& list, engine::Random& random) {
        int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            int j = random.Range(i, count);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }
};
