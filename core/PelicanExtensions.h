#pragma once

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

// Small vector, angle and random helpers shared by many minigames. Random numbers come from the engine's
// generator: integer ranges exclude the maximum, float ranges include both ends.
class PelicanExtensions {
public:
    static engine::Vector3 RandomPoint(const engine::Bounds& box);
    // True when the mouse pointer, or the first touch when there is one, is over a UI element.
    static bool IsPointerOverUIObject();
    static engine::Vector3 GetVectorFromAngle(float angleDegrees);
    static float GetAngleFromVector(engine::Vector3 v);
    static engine::Vector3 Set(engine::Vector3 v, std::optional<float> x = {}, std::optional<float> y = {},
                               std::optional<float> z = {});
    static engine::Vector2 Set(engine::Vector2 v, std::optional<float> x = {}, std::optional<float> y = {});
    static engine::Vector3 Move(engine::Vector3 v, engine::Vector3 direction) { return v + direction; }
    static engine::Vector2 ToVectorXZ(engine::Vector3 v) { return {v.x, v.z}; }
    static engine::Vector3 ToVectorXZ(engine::Vector2 v) { return {v.x, 0.0f, v.y}; }
    static bool Approximately(const engine::Quaternion& a, const engine::Quaternion& b,
                              float acceptableRange);

    template <typename T>
    static T GetRandom(const std::vector<T>& items) {
        return items[static_cast<size_t>(Rng().Range(0, static_cast<int>(items.size())))];
    }
    template <typename T>
    static T GetRandomAndRemove(std::vector<T>& items, bool retainOrder) {
        size_t i = static_cast<size_t>(Rng().Range(0, static_cast<int>(items.size())));
        T picked = items[i];
        if (retainOrder) {
            items.erase(items.begin() + static_cast<long>(i));
        } else {
            items[i] = items.back();
            items.pop_back();
        }
        return picked;
    }
    // Swaps each index with a uniformly drawn index over the whole range (kept as the game always did).
    template <typename T>
    static void Shuffle(std::vector<T>& items) {
        int n = static_cast<int>(items.size());
        for (int i = 0; i < n; ++i)
            std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(Rng().Range(0, n))]);
    }

private:
    static engine::Random& Rng();
};
