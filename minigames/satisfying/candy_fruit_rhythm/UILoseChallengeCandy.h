#pragma once

#include <cstdint>

#include "core/ui/UICanvas.h"

namespace engine {
class Button;
}

namespace Parvand::Game2 {

// The lose screen of the candy's challenge mode: keep going (a rewarded video replays the level), no
// thanks (replay with an interstitial) and home.
class UILoseChallengeCandy : public UICanvas {
public:
    static constexpr const char* kSkipPlacement = "video_skip_lvl_challeng_candy";

    engine::Ref<engine::Button> btnKeepGoing;
    engine::Ref<engine::Button> btnNoThanks;
    engine::Ref<engine::Button> btnMoreSetting;

    void Start() override;
    void OnDestroy() override;
    using UICanvas::Show;
    void Show(bool shown);
    bool ClosesOnBack() const override { return false; }
    void OnClickKeepGoing();
    void OnClickNoThanks();
    void OnClickMoreSetting();

private:
    uint64_t collabToken_ = 0;
};

}  // namespace Parvand::Game2
