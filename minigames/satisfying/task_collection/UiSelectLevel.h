#pragma once

#include <string>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "minigames/satisfying/task_collection/LevelInfo.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Moravind {

class Page : public engine::Component {
public:
    int numberOfLevelItem = 0;
    int numberOfAdItem = 0;
    void AutoCount();
};

class PageIndicator : public engine::Component {
public:
    engine::Ref<engine::Image> imgPi;
    std::vector<std::string> arrSprite;  // current page, other page
    void Toggle(bool isActive);
};

// A cell of the paged select: a level, or an advertisement slot.
class ItemSelectLevel : public engine::Component {
public:
    bool isNativeAd = false;
    engine::Ref<engine::Button> btnSelect;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::SceneObject> starHolder, lockHolder, adNativeHolder;
    std::vector<engine::Ref<engine::Image>> arrStars;
    std::vector<std::string> starSprites;  // lit, unlit
    LevelInfo levelInfo;
    bool isUnlocked = false;

    bool IsNativeAd() const { return isNativeAd; }
    void Start() override;
    void DisplayNativeAd();
    void DisplayLevelInfo(const LevelInfo& level);
    void InitStar(int numberOfStar);
    void OnClickBtnSelectLevel();
};

// The paged level select: pages of cells with indicators, snapping to the nearest page when let go.
class UiSelectLevel : public UICanvas {
public:
    engine::Ref<engine::ScrollRect> scrollBar;
    engine::Ref<engine::Button> btnPrev, btnNext;
    const D_LevelInfo* dataLevel = nullptr;
    std::vector<engine::Ref<Page>> arrPages;
    std::vector<engine::Ref<PageIndicator>> arrPageIndicators;
    std::vector<engine::Ref<ItemSelectLevel>> arrItems;
    float scrollPos = 0.0f;
    std::vector<float> pos;
    int currentIndex = 0;

    const D_LevelInfo* DataLevel() const { return dataLevel; }
    void Start() override;
    void Show(bool isShown, bool isHideMain) override;
    void Refresh();
    void InitPage();
    void Update() override;
    void LateUpdate() override;
    void UpdateIndicator();
    void UpdateButton();
    void OnClickBtnNext();
    void OnClickBtnPrev();
    // The number of pages shown for the level count.
    int VisiblePages() const;

    // Authoring: collects the cells, pages and indicators among the screen's children and keeps (shown)
    // only the pages, indicators and cells the levels need; with too few level cells nothing changes.
    void AutoConfigure();
    // Authoring: the cells, the pages (each counting its cells) and the indicators among the children,
    // inactive ones included.
    void AutoFindItem();
    void AutoFindPagesAndCount();
    void AutoFindIndicators();
};

// Offers a locked level for a rewarded video.
class UiUnlockLevel : public UICanvas {
public:
    LevelInfo levelInfo;
    engine::Ref<engine::Button> btnClose, btnWatch;

    void Start() override;
    void Display(const LevelInfo& level);
    void OnClickBtnWatch();
    void OnRewardVideo();
};

// Effect and music volumes, vibration, and the way back to the select.
class UiSetting : public UICanvas {
public:
    engine::Ref<engine::Button> btnSfxDown, btnSfxUp, btnMusicDown, btnMusicUp;
    engine::Ref<engine::Image> sfxSlider, musicSlider;  // filled bars
    engine::Ref<engine::Button> btnVibration, btnClose, btnHome;
    std::vector<std::string> arrVibrateIcon;  // on, off
    engine::Ref<engine::Image> vibrationIcon;

    void Start() override;
    void Open() { Show(true, true); }
    void Show(bool isShown, bool isHideMain) override;
    void Refresh();
    void OnClickBtnVibration();
    void OnSfxSliderChanged(float value);
    void OnMusicSliderChanged(float value);
    void OnClickBtnHome();
};

}  // namespace Quillo::Moravind
