#pragma once

#include "core/SharedEnums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The lose screen of challenge play: keep going for a rewarded video, replay (no thanks), home through a
// tea-break interstitial (more games), settings and no-ads. Showing it sends the level-lose event.
class UIGameLose : public engine::Component {
public:
    engine::Ref<engine::Button> btnKeepGoing;
    engine::Ref<engine::Button> btnNoThanks;
    engine::Ref<engine::Button> btnMoreGames;
    engine::Ref<engine::Button> btnMoreSetting;
    engine::Ref<engine::Button> btnNoAds;
    // The reason its level-lose event gives.
    REASON_LOSE reasonLose = REASON_LOSE::STUCK_LEVEL;
    // The title: "TIME'S UP!" when the level's countdown ran out, "YOU LOSE" for any other loss.
    engine::Ref<engine::Text> txtTitle;

    void Show(bool isShow);
    void OnClickBtnKeepGoing();
    void OnClickBtnNoThanks();
    void OnClickBtnMoreGame();
    void OnClickBtnSetting();
    void OnClickNoAds();
    void SetTutHand();
    bool IsTutHand() const;

    void Start() override;
    void OnDestroy() override;

private:
    bool TimeRanOut() const;
};
