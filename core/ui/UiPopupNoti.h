#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

// The short hub notice: it moves in and fades in over 0.5 s, stays 0.75 s, fades out over 0.75 s and hides
// itself. A new notice restarts it with its own text.
class UiPopupNoti : public engine::Component {
public:
    engine::Ref<engine::Text> txtNoti;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::RectTransform> panel;
    float startY = -80.0f;
    float shownY = 0.0f;

    void Show(const std::string& text);
    const std::string& LastText() const { return lastText_; }

private:
    engine::TweenHandle sequence_;
    std::string lastText_;
};
