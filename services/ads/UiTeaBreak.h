#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The pause in front of an in-game interstitial: the game freezes, a ring drains for 2.5 s of real time,
// then the ad shows and the game runs again half a second later.
class UiTeaBreak : public engine::Component {
public:
    static UiTeaBreak* Instance();
    static constexpr float kDuration = 2.5f;

    engine::Ref<engine::SceneObject> teaBreakPanel;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Text> txtTeaBreakCountDown;

    void Awake() override;
    void OnDestroy() override;

    void ShowTeaBreak(const std::string& placement);
    bool IsRunning() const { return running_; }

private:
    engine::Routine TeaBreakRoutine(std::string placement, float duration);
    void SetCountDown(float secondsLeft);
    bool running_ = false;
};
