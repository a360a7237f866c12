#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class LayoutGroup;
}

namespace Pelican {

// Clamping, colour text, list searches and small collection helpers.
class Extensions {
public:
    // "RGBA(r, g, b, a)": components above 1 are divided by 1000 (the dress-up kit saved them that way).
    static engine::Color StringToColor(const std::string& text);
    static int Round(float value, int step);
    static int Claim(int value, int min, int max);
    static float Claim(float value, float min, float max);
    static bool InClaim(int value, int min, int max) { return min <= value && value <= max; }
    static bool InClaim(float value, float min, float max) { return min <= value && value <= max; }
    static int Abs(int v) { return v < 0 ? -v : v; }
    static float Abs(float v) { return v < 0 ? -v : v; }
    // True when some entry contains the text; false for a missing list.
    static bool Containss(const std::vector<std::string>* list, const std::string& text);
    static bool Contains(const std::vector<std::string>& list, const std::string& text);
    static bool InStickBound(engine::Vector3 position, engine::Vector3 center, float width, float height);
    // A sprite over a whole texture, pivot at the lower left corner.
    static engine::SpriteRef ConvertToSprite(const std::string& textureName, int width, int height);
    // Recomputes a layout group's layout at once.
    static void UpdateUI(engine::LayoutGroup* group);
    // Empties the saved data-JSON file of the core utilities.
    static void ClearDataJsons();

    // The first component whose object is inactive is activated and returned; when all are active, the last.
    template <typename T>
    static T* ActiveOutermostList(const std::vector<T*>& list) {
        for (T* c : list) {
            if (c && !c->gameObject()->activeSelf()) {
                c->gameObject()->SetActive(true);
                return c;
            }
        }
        return list.empty() ? nullptr : list.back();
    }
    template <typename T, typename S>
    static std::vector<T> ConvertArray(const std::vector<S>& items) {
        return std::vector<T>(items.begin(), items.end());
    }
    template <typename T>
    static const std::vector<T>& ForEach(const std::vector<T>& items,
                                         const std::function<void(const T&)>& action) {
        for (const T& t : items) action(t);
        return items;
    }
};

}  // namespace Pelican
