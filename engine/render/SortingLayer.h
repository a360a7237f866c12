#pragma once

#include <string>
#include <vector>

namespace engine {

// The ordered list of sorting layers shared by all renderers: a layer later in the list draws on top.
// "Default" always exists. A name never declared is appended on first use, so it draws above the
// declared layers.
class SortingLayer {
public:
    // Replaces the list (in drawing order). "Default" is added at the front when missing.
    static void SetLayers(const std::vector<std::string>& names);
    static const std::vector<std::string>& layers();
    // Position of the layer in drawing order.
    static int GetLayerValueFromName(const std::string& name);
};

}  // namespace engine
