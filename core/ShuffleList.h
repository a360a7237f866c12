/*
 * Shuffles a vector in place with a generator the caller passes in.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"

// An unbiased in-place shuffle (Fisher-Yates from the end).
class ShuffleList {
public:
    template <typename T>
    static void Shuffle(std::vector<T>& list, engine::Random& random) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) {
            // The maximum is excluded, so k can equal n - 1, which leaves that element where it
            // is.
            int k = random.Range(0, n);
            std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n - 1)]);
        }
    }
};
