/*
 * Declares the parts of the event popup: tabs that select, contents that fill a tab, and item rows
 * that act on a click. PopupLiveOps holds the event data along with the tabs and contents, and the
 * other parts keep a Ref back to it to reach that data and to ask for a redraw. Rows are made by
 * itemPrefab functions supplied from outside. Task and reward rows hold plain pointers into the
 * event data, so that data must outlive their use.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/D_SkinInfoScreamChicken.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/scream_chicken/platformer/LiveOps.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace Quillo::Minigame::LiveOps::Ui {

// Declared ahead because the tabs, contents and rows refer back to the popup before its definition
// below.
class PopupLiveOps;

// A tab button that passes its index to the popup; the popup sets selected and the sprite in
// return.
class TabLiveOps : public engine::Component {
public:
    engine::Ref<engine::Image> imageTab;
    engine::Ref<engine::Button> buttonTab;
    std::vector<std::string> visualSprites;  // selected, unselected
    int index = 0;
    engine::Ref<PopupLiveOps> popupLiveOps;
    bool selected = false;

    void Start() override;
    void Initialize(int i, PopupLiveOps* popup);
};

// A tab's content: items made under layoutHolder, and a badge.
class ContentLiveOps : public engine::Component {
public:
    engine::Ref<engine::SceneObject> layoutHolder;
    engine::Ref<engine::SceneObject> objNoti;
    engine::Ref<PopupLiveOps> _popupLiveOps;

    // Stores the popup. An override has to call this before it uses _popupLiveOps.
    virtual void Initialize(PopupLiveOps* popup);
    virtual void Refresh() {}
    void Toggle(bool isOn);
    void ToggleNotification(bool isOn);
};

// A row for one event level, with either a play button or a play-by-video button showing.
class ItemLiveOpsLevel : public engine::Component {
public:
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Button> buttonPlay;
    engine::Ref<engine::Button> buttonPlayVideo;
    engine::Ref<engine::SceneObject> lockHolder;
    int index = 0;
    engine::Ref<PopupLiveOps> popup;

    void Start() override;
    void Refresh(const std::string& eventId, int i, const InfoLevelLiveOps& level);
    void Play();
    void OnClickPlay();
    void OnClickPlayVideo();

private:
    // Starts as true, so a click on play before the first Refresh leads to the video and does not
    // start the level.
    bool locked_ = true;
};

// The level list with the choice between voice and tap control.
class ContentLevelPlay : public ContentLiveOps {
public:
    engine::Ref<engine::SceneObject> voiceTick, tapTick;
    engine::Ref<engine::Button> btnSelectVoice, btnSelectTap;
    // Makes a row under the given parent. If it is empty no rows are made, and a null result is
    // skipped.
    std::function<ItemLiveOpsLevel*(engine::SceneObject*)> itemPrefab;
    std::vector<std::string> spritesButton;  // unselected, selected
    std::vector<engine::Ref<ItemLiveOpsLevel>> items;
    HoriEndless::SC_TypeLevel typeControl = HoriEndless::SC_TypeLevel::VOICE;
    engine::Ref<engine::ScrollRect> scrollbar;
    float scrollValue = 1.0f;  // the list's scrollbar: 1 at the top

    void Start() override;
    void Update() override;
    void Initialize(PopupLiveOps* popup) override;
    void Refresh() override;
    void SelectControl(HoriEndless::SC_TypeLevel type);
    void RefreshButtons();

private:
    int scrollFrame_ = -1;  // the frame of the refresh whose scroll value is still to be applied
};

// A row for one task, which pays its reward once plainly and tops it up to double through a video.
class ItemLiveOpsTask : public engine::Component {
public:
    engine::Ref<engine::Image> progressFill;
    engine::Ref<engine::Image> iconRewardCurrency;
    engine::Ref<engine::Button> buttonClaim, buttonClaimVideo;
    engine::Ref<engine::Text> textProgress, textAmountReward, textTitle;
    engine::Ref<engine::SceneObject> objReceived, objNormalReceived;
    std::vector<std::string> spritesButtonClaim, spritesButtonClaimVideo;  // active, inactive
    // Not owned; it changes as ContentMission sorts the tasks.
    const D_LiveOpsTask* task = nullptr;
    // The factor for the reward, fixed before the video starts and read when it has been watched.
    int multiplyValue = 1;
    engine::Ref<PopupLiveOps> popup;

    void Start() override;
    void Refresh(const D_LiveOpsTask* t);
    void OnClickClaim();
    void OnClickClaimVideo();
};

// The task list, sorted again on each Refresh so that claimable tasks come first.
class ContentMission : public ContentLiveOps {
public:
    std::function<ItemLiveOpsTask*(engine::SceneObject*)> itemPrefab;
    std::vector<engine::Ref<ItemLiveOpsTask>> items;
    void Initialize(PopupLiveOps* popup) override;
    void Refresh() override;
};

// A row for one reward that is bought with event currency.
class ItemLiveOpsReward : public engine::Component {
public:
    engine::Ref<engine::Image> imageBorder, imageIconReward, imageIconCurrency;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::Button> buttonClaim;
    engine::Ref<engine::SceneObject> claimedHolder;
    // Sprite 0 is for even list positions and 1 for odd ones.
    std::vector<std::string> spritesBorder;
    const HoriEndless::D_SkinInfoScreamChicken* dataSkin = nullptr;
    // Turn a reward id into an icon name; either may be empty, which gives an empty name.
    std::function<std::string(int)> avatarIcon, frameIcon;
    // Indexed by the value of the reward's typeBuff.
    std::vector<std::string> spritesBuff;
    // Points at an element of the event's reward list, so that list must not be resized while rows
    // are bound.
    const InfoRewardLiveOps* infoReward = nullptr;
    engine::Ref<PopupLiveOps> popup;

    void Start() override;
    void Refresh(const std::string& eventId, int position, const InfoRewardLiveOps* reward);
    void OnClickClaim();
};

class ContentRewards : public ContentLiveOps {
public:
    std::function<ItemLiveOpsReward*(engine::SceneObject*)> itemPrefab;
    std::vector<engine::Ref<ItemLiveOpsReward>> items;
    void Initialize(PopupLiveOps* popup) override;
    void Refresh() override;
};

// The live event's screen: event levels with the control choice, missions, rewards; the time left and
// the event currencies.
class PopupLiveOps : public engine::Component {
public:
    // Passed along with the reward callback to tell the two video offers apart.
    static constexpr const char* VIDEO_REWARD_PLAY_LIVE_OPS = "vr_play_lo";
    static constexpr const char* VIDEO_REWARD_CLAIM_TASK_LIVE_OPS = "vr_claim_taskx2_lo";

    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Text> textTimeLeft;
    std::vector<engine::Ref<engine::Text>> arrTextDisplayCurrency;
    std::vector<engine::Ref<TabLiveOps>> tabs;
    // In the same order as tabs; positions 1 and 2 also have a badge rule in RefreshNoti.
    std::vector<engine::Ref<ContentLiveOps>> contents;
    // The popup's share keeps the event alive for the plain pointers held in the rows.
    std::shared_ptr<D_LiveOps> data;
    // The value -1 means no tab chosen yet, which makes the first choice of tab 0 count as a
    // change.
    int currentTabIndex = -1;
    int selectLevelIndex = 0;
    // Guards against making the rows twice when the popup is opened again.
    bool isInitialized = false;

    D_LiveOps* Data() const { return data.get(); }
    // Call this before the first opening, since the rows are made once from the data present then.
    void SetData(std::shared_ptr<D_LiveOps> d) { data = std::move(d); }
    int SelectLevelIndex() const { return selectLevelIndex; }
    void SetSelectLevel(int i) { selectLevelIndex = i; }

    void Start() override;
    void Toggle(bool isOn);
    void Initialize();
    void Refresh();
    void ActiveContentTab(int index);
    void RefreshCurrency();
    void RefreshNoti();
    void OnClickClose();
};

}  // namespace Quillo::Minigame::LiveOps::Ui
