#pragma once

#include <string>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A marker with an icon and a distance text.
class UiIndicator : public UICanvas {
public:
    engine::Ref<engine::Text> distanceText;
    engine::Ref<engine::Image> Icon;

    std::string GetDistanceText() const;
    void SetDistanceText(const std::string& text);
};
