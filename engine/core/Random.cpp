#include "engine/core/Random.h"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(gen_);
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Draw on a 24-bit lattice that includes both ends.
    uint32_t bits = gen_() >> 8;
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
    return min + (max - min) * t;
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace engine
