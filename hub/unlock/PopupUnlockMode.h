#pragma once

#include <functional>

#include "core/SharedEnums.h"
#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Pelican {

struct DataUnlockModeMinigame;

// Unlocks a locked play mode of a minigame by rewarded videos; the count is saved per mode.
class PopupUnlockMode : public UICanvas {
public:
    engine::Ref<engine::Button> btnUnlockVideo;
    engine::Ref<engine::Button> btnClosePopUp;
    engine::Ref<engine::Image> imgIconLevel;
    engine::Ref<engine::Text> txtLimitLevel;
    engine::Ref<engine::Text> txtVideo;
    engine::Ref<engine::Text> txtVideoBtn;
    engine::Ref<engine::Text> txtProgress;
    int numVideoUnlock = 0;
    std::function<void()> ActUnlockDone;
    const DataUnlockModeMinigame* data = nullptr;
    TypeModeUnlock typeModeUnlock = TypeModeUnlock::Challenge_Candy;

    void Start() override;
    void Init(TypeModeUnlock type);
    void OnUnlockVideo();
    void OnClosePopup();
    // What a paid video does (the ad facade's reward callback).
    void OnVideoRewarded();
};

}  // namespace Pelican
