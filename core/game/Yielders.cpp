/*
 * Hands out shared wait objects from a cache that is filled on demand and never emptied, so a
 * returned reference stays valid while the map grows.
 */
#include "core/game/Yielders.h"

#include <cmath>
#include <map>
#include <memory>

namespace Pelican {
namespace {

std::map<float, std::unique_ptr<engine::WaitSeconds>>& Cache() {
    static std::map<float, std::unique_ptr<engine::WaitSeconds>> cache;
    return cache;
}

}  // namespace

const engine::WaitSeconds& Yielders::Get(float seconds) {
    // Rounded to hundredths, ties to even, as single precision.
    float key = static_cast<float>(std::nearbyint(static_cast<double>(seconds) * 100.0) / 100.0);
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, std::make_unique<engine::WaitSeconds>(key)).first;
    return *it->second;
}

const engine::EndOfFrame& Yielders::EndOfFrame() {
    static const engine::EndOfFrame wait;
    return wait;
}

size_t Yielders::CachedCount() {
    return Cache().size();
}

}  // namespace Pelican
