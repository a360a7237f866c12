#pragma once

#include <string>
#include <vector>

#include "core/data/D_SkinInfoScreamChicken.h"
#include "core/data/MusicBoxThemeAll.h"
#include "core/ui/UICanvas.h"
#include "core/utilities/level/DataChooseItem.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"
#include "hub/blindbag/DataBlindBag.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace TobiRK::Minigame::BlindBag {

class UIOpenBlindBag;

// The blind-bag tab: one bag or ten for stars, and one free bag a day for a rewarded video (the day ends
// at local midnight). It owns the reward table.
class UIBlindBag : public UICanvas {
public:
    bool ClosesOnBack() const override { return false; }
    static constexpr const char* kVideoPlacement = "video_open_blind_bag";
    static constexpr const char* kSpendPosition = "open_blind_bag";

    engine::Ref<UIOpenBlindBag> uiOpenBlindBag;
    engine::Ref<engine::SceneObject> objBlindBagDemo;
    DataBlindBag dataBlindBag;
    engine::Ref<engine::SceneObject> objTutHand;
    engine::Ref<engine::Button> btnVideoOpen;
    engine::Ref<engine::Text> buttonText;
    engine::DateTime nextResetTime;
    int maxClicksPerDay = 1;
    int clicksToday = 0;
    engine::Ref<engine::SceneObject> objIconVideo;
    std::vector<std::string> spriteBGVideo{"btn_video_free", "btn_video_used"};
    engine::Ref<engine::Image> imgVideoOpen;
    engine::Vector3 originalScale{1, 1, 1};
    // A timed cool-down of the free bag, kept as scene settings; the daily reset above decides instead.
    float cooldownTime = 900.0f;
    float remainingTime = 0.0f;
    bool isButtonHidden = false;
    engine::Ref<engine::Button> btnStampOpen;
    engine::Ref<engine::Text> txtStampBtn;
    engine::Ref<engine::Button> btnStampOpenX10;
    engine::Ref<engine::Text> txtStampBtnX10;
    float moveDistance = 90.0f;
    float moveDuration = 0.75f;
    float scaleFactor = 0.9f;

    void Start() override;
    void Update() override;
    void Show(bool isShown, bool isShowAni) override;
    void Init();
    void OnButtonClickBtnStampOpen();
    void OnButtonClickBtnStampOpenX10();
    void OnButtonClickBtnVideoOpen();
    void OpenBlindBag(bool isClickX10);

    void LoadData();
    void SaveData();
    void SetNextResetTime();
    void ResetDailyClicks();
    void UpdateButtonState();
    static std::string FormatTimeRemaining(engine::TimeSpan span);
    void ResetScale();
    void PlayScale();
    void ScaleFromZero();

private:
    void BuyWithStars(bool isX10);
    void OnFreeBag();
    engine::DateTime Now();
    engine::TweenHandle scaleTween;
    bool started_ = false;
};

}  // namespace TobiRK::Minigame::BlindBag
