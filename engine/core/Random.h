#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace engine {

// Seedable random numbers. Integer ranges exclude the maximum, float ranges include it.
class Random {
public:
    explicit Random(uint32_t seed = 12345u) : gen_(seed) {}

    void Seed(uint32_t seed) { gen_.seed(seed); }
    // [min, max) for integers; answers min when max <= min.
    int Range(int min, int max);
    // [min, max] for floats; the bounds may come in either order.
    float Range(float min, float max);
    // [0, 1] inclusive.
    float Value();
    bool Chance(float probability) { return Value() < probability; }

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            int j = Range(0, i + 1);
            std::swap(items[i], items[j]);
        }
    }

    std::mt19937& Generator() { return gen_; }

private:
    std::mt19937 gen_;
};

}  // namespace engine
