#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The short hub notice: its background rises to its place and fades in with the text over 0.5 s, stays
// 0.75 s, then the background fades out over 0.75 s while the text goes in 0.5 s, and the notice hides
// itself. A new notice restarts it with its own text.
class UiPopupNoti : public engine::Component {
public:
    static constexpr float kIn = 0.5f;
    static constexpr float kStay = 0.75f;
    static constexpr float kBgOut = 0.75f;
    static constexpr float kTextOut = 0.5f;

    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Text> txtDisplay;
    bool isStarted = false;
    engine::TweenHandle animSequence;
    float startY = -80.0f;  // where the background rises from, below its place at local y 0

    void Init(const std::string& txtToDisplay);
    const std::string& LastText() const { return lastText_; }

private:
    void BuildAnimation();
    void Pose(float t);
    std::string lastText_;
};
