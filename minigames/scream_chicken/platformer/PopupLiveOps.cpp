/*
 * Drives the live event popup: it lists levels, tasks and rewards, starts event levels, and pays
 * event currency in and out through the event's data manager. Opening goes from Toggle to a
 * one-time Initialize and then to ActiveContentTab, which shows one content and refreshes it. The
 * contents make their rows once and bind them to event data again on Refresh. A claim on a task or
 * reward row writes the saved state first and then calls the popup's Refresh, so the rows,
 * balances and badges are read back from that state. The event data has to be set before the popup
 * is opened.
 */
#include "minigames/scream_chicken/platformer/PopupLiveOps.h"

#include <algorithm>
#include <cctype>

#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "core/data/ScreamChickenDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/MicrophoneInput.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "minigames/scream_chicken/common/ShopActions.h"
#include "minigames/scream_chicken/common/SoundController.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/PlayerMovement.h"
#include "minigames/scream_chicken/platformer/QuilloBrain.h"
#include "minigames/scream_chicken/platformer/UIChooseControl.h"
#include "services/analytics/Analytics.h"

namespace Quillo::Minigame::LiveOps::Ui {
namespace {

using HoriEndless::PlatformLevelManager;
using HoriEndless::QuilloBrain;
using HoriEndless::SC_TypeLevel;
using Data = LiveOpsDataManager;

void Click() {
    Pelican::SoundManager::PlayClick();
}

// An index past the end of the list leaves the image as it was, so a short sprite list is allowed.
void SetSprite(engine::Image* image, const std::vector<std::string>& sprites, size_t i) {
    if (image && i < sprites.size()) image->setSprite(engine::SpriteLibrary::Load(sprites[i]));
}

// Takes sprite 0 for an active button and sprite 1 for an inactive one, and blocks clicks on the
// inactive one.
void ButtonLook(engine::Button* button, const std::vector<std::string>& sprites, bool active) {
    if (!button) return;
    button->setInteractable(active);
    SetSprite(button->gameObject()->GetComponent<engine::Image>(), sprites, active ? 0 : 1);
}

void HideNormalBar() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->uiController && gm->uiController->uiInGameNormal)
        gm->uiController->uiInGameNormal->Show(false, true);
}

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Passes a count of 1 to the setter that matches the buff. A buff without a case here changes
// nothing.
void AddBooster(HoriEndless::TypeBuff buff) {
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    if (!store) return;
    switch (buff) {
        case HoriEndless::TypeBuff::BUBBLE_SHIELD:
            store->SetNumberBoosterBubble(1);
            break;
        case HoriEndless::TypeBuff::LIFE_BOAY:
            store->SetNumberBoosterLifeBoay(1);
            break;
        case HoriEndless::TypeBuff::HELICAP:
            store->SetNumberBoosterHelicap(1);
            break;
    }
}

}  // namespace

// The listener reads index and popupLiveOps when the click comes, so it works whether Initialize
// ran before or after Start.
void TabLiveOps::Start() {
    if (buttonTab)
        buttonTab->onClick.AddListener([this] {
            Click();
            if (popupLiveOps) popupLiveOps->ActiveContentTab(index);
        });
}

void TabLiveOps::Initialize(int i, PopupLiveOps* popup) {
    index = i;
    popupLiveOps = popup;
}

void ContentLiveOps::Initialize(PopupLiveOps* popup) {
    _popupLiveOps = popup;
}

void ContentLiveOps::Toggle(bool isOn) {
    gameObject()->SetActive(isOn);
}

void ContentLiveOps::ToggleNotification(bool isOn) {
    if (objNoti) objNoti->SetActive(isOn);
}

void PopupLiveOps::Start() {
    if (buttonClose) buttonClose->onClick.AddListener([this] { OnClickClose(); });
}

// Turns the immersive ads back on, which Toggle(true) turned off.
void PopupLiveOps::OnClickClose() {
    Click();
    gameObject()->SetActive(false);
    if (PlatformLevelManager* m = PlatformLevelManager::Instance()) m->ToggleImmersiveAds(true);
}

void PopupLiveOps::Toggle(bool isOn) {
    gameObject()->SetActive(isOn);
    if (!isOn) return;
    // Over the screen that opened it.
    transform()->SetAsLastSibling();
    // Has to run before ActiveContentTab, which compares the tab indices set here and refreshes
    // the rows made here.
    Initialize();
    // On the first opening currentTabIndex is -1, so this takes the full switching path. If tab 0
    // is already current, it just refreshes that content.
    ActiveContentTab(0);
    if (PlatformLevelManager* m = PlatformLevelManager::Instance()) m->ToggleImmersiveAds(false);
}

// Runs its body once. Without data the flag stays false, so a later opening tries again.
void PopupLiveOps::Initialize() {
    if (isInitialized || !data) return;
    isInitialized = true;
    // The first level needs no video: it is unlocked here, and the write is skipped if it is
    // already saved as unlocked.
    if (!Data::IsLiveOpsLevelUnlocked(data->Id(), 0)) Data::SetLiveOpsLevelUnlocked(data->Id(), 0);
    // A tab's index is its position in tabs, and ActiveContentTab uses the same number as a
    // position in contents, so the two lists must be in the same order.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) tabs[i]->Initialize(static_cast<int>(i), this);
    for (auto& c : contents)
        if (c) c->Initialize(this);
}

// Redraws what is on screen after saved state has changed. The range check covers the time before
// the first tab is chosen, when the index is -1.
void PopupLiveOps::Refresh() {
    if (currentTabIndex >= 0 && currentTabIndex < static_cast<int>(contents.size()) &&
        contents[static_cast<size_t>(currentTabIndex)])
        contents[static_cast<size_t>(currentTabIndex)]->Refresh();
    RefreshCurrency();
    RefreshNoti();
}

void PopupLiveOps::ActiveContentTab(int index) {
    // A click on the open tab rereads its content but leaves the sprites, visibility, balances and
    // badges alone.
    if (index == currentTabIndex) {
        if (index >= 0 && index < static_cast<int>(contents.size()) && contents[static_cast<size_t>(index)])
            contents[static_cast<size_t>(index)]->Refresh();
        return;
    }
    // Must be set before RefreshNoti below, which hides the badge of the current tab.
    currentTabIndex = index;
    for (auto& tab : tabs) {
        if (!tab) continue;
        tab->selected = tab->index == index;
        SetSprite(tab->imageTab.get(), tab->visualSprites, tab->selected ? 0 : 1);
    }
    for (size_t i = 0; i < contents.size(); ++i) {
        if (!contents[i]) continue;
        bool on = static_cast<int>(i) == index;
        contents[i]->Toggle(on);
        // Just the content being shown is refreshed; the hidden ones catch up when their tab is
        // opened.
        if (on) contents[i]->Refresh();
    }
    RefreshCurrency();
    RefreshNoti();
}

void PopupLiveOps::RefreshCurrency() {
    if (!data) return;
    if (textTimeLeft) textTimeLeft->setText("Ends in: " + data->GetTimeLeft());
    for (size_t i = 0; i < arrTextDisplayCurrency.size(); ++i) {
        if (!arrTextDisplayCurrency[i]) continue;
        // Text slots and currencies are paired by position. With three slots and two currencies
        // the third slot gets no currency and its text is cleared.
        const D_Lo_TypeCurrency* c =
            i < data->arrCurrencyToDisplay.size() ? data->arrCurrencyToDisplay[i] : nullptr;
        arrTextDisplayCurrency[i]->setText(c ? std::to_string(Data::GetCurrencyAmount(c->id))
                                             : std::string());
    }
}

// The positions are fixed: content 1 gets the badge for claimable tasks and content 2 the one for
// affordable rewards, so reordering contents would put the badges on the wrong tabs. A badge is
// hidden while its own tab is open, and also when there is no controller to ask.
void PopupLiveOps::RefreshNoti() {
    LiveOpsController* live = LiveOpsController::Instance();
    if (contents.size() > 1 && contents[1])
        contents[1]->ToggleNotification(currentTabIndex != 1 && live && live->TaskManager() &&
                                        live->TaskManager()->IsAnyTaskAbleToClaim());
    if (contents.size() > 2 && contents[2])
        contents[2]->ToggleNotification(currentTabIndex != 2 && live && live->IsAbleToExchangeReward());
}

void ContentLevelPlay::Start() {
    if (btnSelectVoice)
        btnSelectVoice->onClick.AddListener([this] {
            SelectControl(SC_TypeLevel::VOICE);
            Click();
        });
    if (btnSelectTap)
        btnSelectTap->onClick.AddListener([this] {
            SelectControl(SC_TypeLevel::TAP);
            Click();
        });
}

void ContentLevelPlay::Initialize(PopupLiveOps* popup) {
    // The base call comes first because it stores the popup, and the Refresh at the end finds the
    // event data through it.
    ContentLiveOps::Initialize(popup);
    // Hands over the starting choice, so the brain agrees with the buttons even if the player
    // never touches them.
    if (QuilloBrain* brain = QuilloBrain::Instance()) brain->SetTypeControl(typeControl);
    // Makes one row per level. A factory that returns null adds no row, which is why Refresh
    // checks the size of both lists.
    if (popup->Data() && itemPrefab && layoutHolder)
        for (size_t i = 0; i < popup->Data()->levels.size(); ++i)
            if (ItemLiveOpsLevel* item = itemPrefab(layoutHolder.get())) {
                item->popup = popup;
                items.push_back(item);
            }
    Refresh();
}

// Binds rows to levels by position and works out where the list should scroll to, but leaves the
// scrolling itself to Update.
void ContentLevelPlay::Refresh() {
    D_LiveOps* data = _popupLiveOps ? _popupLiveOps->Data() : nullptr;
    if (!data) return;
    int x = 0;
    bool run = true;
    for (size_t i = 0; i < items.size() && i < data->levels.size(); ++i) {
        int index = static_cast<int>(i);
        if (items[i]) items[i]->Refresh(data->Id(), index, data->levels[i]);
        // Finds the last level of the unbroken unlocked run from the start. If levels 0, 1 and 3
        // are unlocked, x ends at 1, because the locked level 2 ends the run.
        if (run && Data::IsLiveOpsLevelUnlocked(data->Id(), index))
            x = index;
        else
            run = false;
    }
    // An odd index is rounded up to the next even one, so levels 3 and 4 give the same scroll
    // position.
    if (x % 2 != 0) ++x;
    // Each index step moves the list down by 0.1 from the top value of 1. For x = 4 this is 4 *
    // -0.5 / 5 + 1 = 0.6, and for x = 0 it is 1.
    scrollValue = static_cast<float>(x) * -0.5f / 5.0f + 1.0f;
    scrollFrame_ = engine().time().frameCount;
    RefreshButtons();
}

void ContentLevelPlay::Update() {
    // The list is laid out by the frame after a refresh; the scroll position is set then.
    if (scrollFrame_ < 0 || engine().time().frameCount <= scrollFrame_) return;
    scrollFrame_ = -1;
    if (scrollbar) scrollbar->setVerticalNormalizedPosition(scrollValue);
}

// Keeps the choice in two places: here for the look of the buttons, and in the brain for the start
// of a level.
void ContentLevelPlay::SelectControl(SC_TypeLevel type) {
    typeControl = type;
    if (QuilloBrain* brain = QuilloBrain::Instance()) brain->SetTypeControl(type);
    RefreshButtons();
}

// The chosen control gets sprite 1 and cannot be clicked again, while the other gets sprite 0 and
// stays clickable.
void ContentLevelPlay::RefreshButtons() {
    auto look = [this](engine::Button* b, bool chosen) {
        if (!b) return;
        b->setInteractable(!chosen);
        SetSprite(b->gameObject()->GetComponent<engine::Image>(), spritesButton, chosen ? 1 : 0);
    };
    look(btnSelectVoice.get(), typeControl == SC_TypeLevel::VOICE);
    look(btnSelectTap.get(), typeControl == SC_TypeLevel::TAP);
    // The ticks stay hidden whichever control is chosen; the button sprites show the choice.
    if (voiceTick) voiceTick->SetActive(false);
    if (tapTick) tapTick->SetActive(false);
}

void ItemLiveOpsLevel::Start() {
    if (buttonPlay) buttonPlay->onClick.AddListener([this] { OnClickPlay(); });
    if (buttonPlayVideo) buttonPlayVideo->onClick.AddListener([this] { OnClickPlayVideo(); });
}

// Shows exactly one of the two play buttons, by the saved unlock state, and keeps that state in
// locked_ for OnClickPlay. The index counts from 0 but the label from 1, so index 0 reads "1".
void ItemLiveOpsLevel::Refresh(const std::string& eventId, int i, const InfoLevelLiveOps& level) {
    index = i;
    if (imageIcon) imageIcon->setSprite(engine::SpriteLibrary::Load(level.iconMap));
    if (textLevel) textLevel->setText(std::to_string(i + 1));
    locked_ = !Data::IsLiveOpsLevelUnlocked(eventId, i);
    if (lockHolder) lockHolder->SetActive(locked_);
    if (buttonPlay) buttonPlay->gameObject()->SetActive(!locked_);
    if (buttonPlayVideo) buttonPlayVideo->gameObject()->SetActive(locked_);
}

void ItemLiveOpsLevel::OnClickPlay() {
    Click();
    // A locked level opens only through its video.
    if (locked_) {
        OnClickPlayVideo();
        return;
    }
    Play();
}

void ItemLiveOpsLevel::OnClickPlayVideo() {
    Click();
    // The reward callback may run after the row is gone, so it holds a Ref and tests it instead of
    // using this.
    engine::Ref<ItemLiveOpsLevel> self = this;
    ScreenAds::Reward(
        [self] {
            if (!self || !self->popup || !self->popup->Data()) return;
            // The unlock is stored before the level starts, so it stays open for later visits.
            // locked_ is then cleared by hand, since the row is not refreshed on this path.
            Data::SetLiveOpsLevelUnlocked(self->popup->Data()->Id(), self->index);
            self->locked_ = false;
            self->Play();
        },
        PopupLiveOps::VIDEO_REWARD_PLAY_LIVE_OPS);
}

// Starts the level of this row. Tap control starts at once, while the other choice first asks for
// the microphone and starts in a callback. Without a brain or a manager nothing happens.
void ItemLiveOpsLevel::Play() {
    QuilloBrain* brain = QuilloBrain::Instance();
    PlatformLevelManager* manager = PlatformLevelManager::Instance();
    if (!brain || !manager) return;
    brain->isPlayingLiveOpsChicken = true;
    // The level index is stored before either path calls InitializeMap, so it is already in place
    // when the map is set up.
    if (manager->GetPopupLiveOps()) manager->GetPopupLiveOps()->SetSelectLevel(index);
    engine::Ref<PopupLiveOps> owner = popup;
    // Runs once the microphone is granted, which may be later, so it looks the manager up again
    // and checks the popup through a Ref. The popup is hidden here and not earlier, so it is still
    // open if access is refused.
    auto startVoice = [owner] {
        PlatformLevelManager* m = PlatformLevelManager::Instance();
        if (!m) return;
        HideNormalBar();
        if (m->uiChooseControl) m->uiChooseControl->OnBackPressed();
        if (owner) owner->gameObject()->SetActive(false);
        if (m->uiChooseControl) m->uiChooseControl->ToggleObjWarning(false);
        // Voice play switches this controller off and tap play switches it on. Both paths set it,
        // so a change of control between levels leaves no old setting behind.
        if (m->GetSoundController()) m->GetSoundController()->isEnabled = false;
        if (m->Player()) {
            // The microphone is initialised before the movement is switched to voice control.
            if (m->Player()->Movement()->microphoneInput) m->Player()->Movement()->microphoneInput->Init();
            m->Player()->Movement()->ToggleControlMode(true);
        }
        m->InitializeMap(SC_TypeLevel::VOICE);
        if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
            gm->MINIGAME_CURRENT_MODE = HoriEndless::LaunchMode::NONE;
        Analytics::LogEventByNameMKT("play_live_ops_voice");
    };
    if (brain->TypeControl == SC_TypeLevel::TAP) {
        HideNormalBar();
        if (manager->uiChooseControl) manager->uiChooseControl->OnBackPressed();
        if (owner) owner->gameObject()->SetActive(false);
        if (manager->GetSoundController()) manager->GetSoundController()->isEnabled = true;
        if (manager->Player()) manager->Player()->Movement()->ToggleControlMode(false);
        manager->InitializeMap(SC_TypeLevel::TAP);
        Analytics::LogEventByNameMKT("play_live_ops_tap");
        return;
    }
    // The second callback is for refused access: it shows the warning and a message and refreshes
    // the popup, and no map is started.
    HoriEndless::RequestMicrophone(*this, startVoice, [owner] {
        PlatformLevelManager* m = PlatformLevelManager::Instance();
        if (m && m->uiChooseControl) m->uiChooseControl->ToggleObjWarning(true);
        HoriEndless::ShopActions::PopupText("GRANT MICROPHONE ACCESS!!");
        if (owner) owner->Refresh();
    });
}

void ItemLiveOpsTask::Start() {
    if (buttonClaim) buttonClaim->onClick.AddListener([this] { OnClickClaim(); });
    if (buttonClaimVideo) buttonClaimVideo->onClick.AddListener([this] { OnClickClaimVideo(); });
}

// Binds the row to a task and draws its state. The pointer is kept for the claim handlers; null
// clears it and leaves the old visuals in place.
void ItemLiveOpsTask::Refresh(const D_LiveOpsTask* t) {
    task = t;
    if (!task) return;
    int progress = Data::GetTaskProgress(task->idTask);
    // The casts avoid integer division: progress 1 of 3 fills about 0.33, where whole numbers
    // would give 0. A target of 0 or less shows a full bar and avoids dividing by zero.
    if (progressFill)
        progressFill->setFillAmount(task->numberToComplete > 0
                                        ? static_cast<float>(progress) /
                                              static_cast<float>(task->numberToComplete)
                                        : 1.0f);
    if (textProgress)
        textProgress->setText(std::to_string(progress) + "/" + std::to_string(task->numberToComplete));
    if (textTitle) textTitle->setText(task->description);
    if (textAmountReward) textAmountReward->setText(std::to_string(task->reward.amount));
    if (iconRewardCurrency && task->reward.typeCurrency)
        iconRewardCurrency->setSprite(engine::SpriteLibrary::Load(task->reward.typeCurrency->icon));
    // Three saved marks decide the look. Until the video reward is taken both buttons are visible;
    // afterwards they give way to objReceived. objNormalReceived marks the state between, with the
    // plain reward taken and the video still on offer.
    bool done = Data::IsTaskDone(task->idTask);
    bool claimed = Data::IsTaskRewardReceived(task->idTask);
    bool video = Data::IsTaskRewardVideoReceived(task->idTask);
    auto show = [](engine::Button* b, bool on) {
        if (b) b->gameObject()->SetActive(on);
    };
    show(buttonClaim.get(), !video);
    show(buttonClaimVideo.get(), !video);
    if (objNormalReceived) objNormalReceived->SetActive(!video && done && claimed);
    if (objReceived) objReceived->SetActive(video);
    if (video) return;
    // The plain claim works once, when the task is done. The video claim stays active after it, so
    // the second share can still be fetched.
    ButtonLook(buttonClaim.get(), spritesButtonClaim, done && !claimed);
    ButtonLook(buttonClaimVideo.get(), spritesButtonClaimVideo, done);
}

void ItemLiveOpsTask::OnClickClaim() {
    Click();
    if (!task || !task->reward.typeCurrency) return;
    multiplyValue = 1;
    const std::string& id = task->reward.typeCurrency->id;
    // The new balance and the claimed mark belong in one step, so that the currency is not stored
    // without the mark that stops a second claim.
    Pelican::SaveStep::Run("Event task reward", [&] {
        Data::SetCurrencyAmount(id, Data::GetCurrencyAmount(id) + task->reward.amount);
        Data::SetTaskRewardReceived(task->idTask);
    });
    // This sorts the tasks again and may bind this row to another one, so task must not be relied
    // on to be the claimed task after this call.
    if (popup) popup->Refresh();
    Analytics::LogEventByNameMKT("receive_lo_task_reward");
}

void ItemLiveOpsTask::OnClickClaimVideo() {
    Click();
    if (!task || !task->reward.typeCurrency) return;
    // The video brings the total to twice the reward. For a reward of 50, an unclaimed task pays 2
    // * 50 = 100 here, and one already claimed for 50 pays 1 * 50 more.
    multiplyValue = Data::IsTaskRewardReceived(task->idTask) ? 1 : 2;
    engine::Ref<ItemLiveOpsTask> self = this;
    // The task is remembered apart from the row, because a refresh during the video can bind the
    // row to a different task.
    const D_LiveOpsTask* claimed = task;
    ScreenAds::Reward(
        [self, claimed] {
            if (!self || !claimed->reward.typeCurrency) return;
            const std::string& id = claimed->reward.typeCurrency->id;
            Pelican::SaveStep::Run("Event task reward", [&] {
                Data::SetCurrencyAmount(
                    id, Data::GetCurrencyAmount(id) + self->multiplyValue * claimed->reward.amount);
                // Both marks are set, so a video claim also uses up the plain claim.
                Data::SetTaskRewardReceived(claimed->idTask);
                Data::SetTaskRewardVideoReceived(claimed->idTask);
            });
            if (self->popup) self->popup->Refresh();
        },
        PopupLiveOps::VIDEO_REWARD_CLAIM_TASK_LIVE_OPS);
}

// Makes one row per task but binds none of them; Refresh does that when the tab is opened.
void ContentMission::Initialize(PopupLiveOps* popup) {
    ContentLiveOps::Initialize(popup);
    if (popup->Data() && itemPrefab && layoutHolder)
        for (size_t i = 0; i < popup->Data()->tasks.size(); ++i)
            if (ItemLiveOpsTask* item = itemPrefab(layoutHolder.get())) {
                item->popup = popup;
                items.push_back(item);
            }
}

// Sorts the tasks into four groups and deals them out to the rows from the top. Rows are not tied
// to a task, so the order can change without making new ones.
void ContentMission::Refresh() {
    D_LiveOps* data = _popupLiveOps ? _popupLiveOps->Data() : nullptr;
    if (!data) return;
    std::vector<const D_LiveOpsTask*> groups[4];
    for (const D_LiveOpsTask* t : data->tasks) {
        if (!t) continue;
        bool done = Data::IsTaskDone(t->idTask), claimed = Data::IsTaskRewardReceived(t->idTask),
             video = Data::IsTaskRewardVideoReceived(t->idTask);
        // Group 0 is done and unclaimed, 1 is claimed with the video share left, 2 is not done,
        // and 3 has had the video reward. Tasks in the states not done, claimed, done are
        // therefore shown as done, claimed, not done.
        int g = !done ? 2 : video ? 3 : claimed ? 1 : 0;
        // Tasks are appended, so within a group they keep the event's own order.
        groups[g].push_back(t);
    }
    size_t at = 0;
    for (auto& group : groups)
        for (const D_LiveOpsTask* t : group)
            if (at < items.size() && items[at]) items[at++]->Refresh(t);
}

void ItemLiveOpsReward::Start() {
    if (buttonClaim) buttonClaim->onClick.AddListener([this] { OnClickClaim(); });
}

// Binds the row to a reward and picks an icon by the reward's type. A missing icon source gives an
// empty icon name. A null reward leaves the visuals as they were.
void ItemLiveOpsReward::Refresh(const std::string& eventId, int position, const InfoRewardLiveOps* reward) {
    infoReward = reward;
    if (!reward) return;
    std::string icon;
    switch (reward->typeReward) {
        case TypeReward::SKIN:
            icon = dataSkin ? dataSkin->IconOf(reward->typeSkin) : std::string();
            break;
        case TypeReward::AVATAR:
            icon = avatarIcon ? avatarIcon(reward->rewardId) : std::string();
            break;
        case TypeReward::AVATAR_BORDER:
            icon = frameIcon ? frameIcon(reward->rewardId) : std::string();
            break;
        case TypeReward::BOOSTER: {
            // The buff's enum value is the index into spritesBuff, so that list must follow the
            // enum's order. Converted to size_t, a negative value becomes huge and fails the range
            // check too.
            size_t b = static_cast<size_t>(reward->typeBuff);
            icon = b < spritesBuff.size() ? spritesBuff[b] : std::string();
            break;
        }
    }
    if (imageIconReward) imageIconReward->setSprite(engine::SpriteLibrary::Load(icon));
    // The border alternates by place in the displayed list: positions 0, 1, 2 take sprites 0, 1,
    // 0. It therefore changes when a reward moves.
    SetSprite(imageBorder.get(), spritesBorder, position % 2 == 1 ? 1 : 0);
    if (imageIconCurrency && reward->price.typeCurrency)
        imageIconCurrency->setSprite(engine::SpriteLibrary::Load(reward->price.typeCurrency->icon));
    if (textPrice) textPrice->setText(std::string("x").append(std::to_string(reward->price.amount)));
    bool exchanged = Data::IsLiveOpsRewardReceived(eventId, reward->id);
    if (claimedHolder) claimedHolder->SetActive(exchanged);
    if (buttonClaim) buttonClaim->gameObject()->SetActive(!exchanged);
}

void ItemLiveOpsReward::OnClickClaim() {
    Click();
    if (!infoReward || !infoReward->price.typeCurrency || !popup || !popup->Data()) return;
    const D_Lo_TypeCurrency* currency = infoReward->price.typeCurrency;
    int balance = Data::GetCurrencyAmount(currency->id);
    // A balance equal to the price is enough. The check comes before the save step, so a refused
    // exchange changes no saved state.
    if (balance < infoReward->price.amount) {
        HoriEndless::ShopActions::PopupText("NOT ENOUGH " + Upper(currency->displayName) + "!");
        return;
    }
    // The event currency and the reward it buys are saved as one step.
    Pelican::SaveStep::Run("Event reward", [&] {
        // Uses the balance read above: with 100 in hand and a price of 30, 70 is stored.
        Data::SetCurrencyAmount(currency->id, balance - infoReward->price.amount);
        Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
        std::string kind(ToString(infoReward->typeReward));
        switch (infoReward->typeReward) {
            case TypeReward::AVATAR_BORDER:
                if (store) store->SetFramesUnlocked(infoReward->rewardId);
                Analytics::LogEventByNameMKT("lo_reward_" + kind + "_" +
                                             std::to_string(infoReward->rewardId));
                break;
            case TypeReward::AVATAR:
                if (store) store->SetAvatarUnlocked(infoReward->rewardId);
                Analytics::LogEventByNameMKT("lo_reward_" + kind + "_" +
                                             std::to_string(infoReward->rewardId));
                break;
            case TypeReward::SKIN:
                HoriEndless::ScreamChickenDataManager::SetSkinUnlocked(infoReward->typeSkin, true);
                Analytics::LogEventByNameMKT("lo_reward_" + kind + "_" +
                                             std::string(HoriEndless::ToString(infoReward->typeSkin)));
                break;
            case TypeReward::BOOSTER:
                // The booster lands in the player's stock.
                AddBooster(infoReward->typeBuff);
                break;
        }
        // The received mark is written in the same step as the payment. It turns the claim button
        // into the claimed sign and moves the reward to the end of the list.
        Data::SetLiveOpsRewardReceived(popup->Data()->Id(), infoReward->id);
    });
    popup->Refresh();
}

void ContentRewards::Initialize(PopupLiveOps* popup) {
    ContentLiveOps::Initialize(popup);
    if (popup->Data() && itemPrefab && layoutHolder)
        for (size_t i = 0; i < popup->Data()->rewards.size(); ++i)
            if (ItemLiveOpsReward* item = itemPrefab(layoutHolder.get())) {
                item->popup = popup;
                items.push_back(item);
            }
}

// Two passes put the open rewards first and the exchanged ones last, each part in the event's
// order. If the second of three is exchanged, the list shows the first, third, second.
void ContentRewards::Refresh() {
    D_LiveOps* data = _popupLiveOps ? _popupLiveOps->Data() : nullptr;
    if (!data) return;
    std::vector<const InfoRewardLiveOps*> order;
    // The loop variable must be a reference: its address is kept by the rows and has to point into
    // data->rewards, not at a copy that ends with the loop step.
    for (const auto& r : data->rewards)
        if (!Data::IsLiveOpsRewardReceived(data->Id(), r.id)) order.push_back(&r);
    for (const auto& r : data->rewards)
        if (Data::IsLiveOpsRewardReceived(data->Id(), r.id)) order.push_back(&r);
    for (size_t p = 0; p < order.size() && p < items.size(); ++p)
        if (items[p]) items[p]->Refresh(data->Id(), static_cast<int>(p), order[p]);
}

}  // namespace Quillo::Minigame::LiveOps::Ui
