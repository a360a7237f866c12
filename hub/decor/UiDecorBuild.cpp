/*
 * Runs the build screen's purchase cycle. Refresh fills the rows with a group of objects and
 * CheckFill updates the progress bar. A bought row comes back through OnRowPurchased: the purchase
 * is stored first, then stamps fly, the screen hides while the room's object unlocks, and it
 * returns to tick the row off. OnRowTickDone then slides the remaining rows up or, once all three
 * are done, loads the next group. isDoneArr carries the row states between these steps, and the
 * build and close buttons stay off from the purchase until CheckFill switches them on again.
 */
#include "hub/decor/UiDecorBuild.h"

#include <cctype>
#include <string>

#include "core/data/SaveStep.h"
#include "core/game/Yielders.h"
#include "core/utilities/Helper.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/decor/ChapterController.h"
#include "hub/decor/ChapterObject.h"
#include "hub/decor/ChapterPreviewReward.h"
#include "hub/decor/D_ChapterInfo.h"
#include "hub/decor/DecorContext.h"
#include "hub/decor/DecorManager.h"
#include "hub/decor/DecorTutorialManager.h"
#include "hub/decor/ItemDecorBuild.h"
#include "hub/decor/LobbyDecorDataManager.h"
#include "hub/decor/UiLobbyDecoration.h"
#include "hub/decor/UiNotEnoughStars.h"
#include "hub/decor/UiOpenChapterReward.h"
#include "hub/decor/UiUnlockNewChapter.h"
#include "hub/navigation/NavigationBar.h"
#include "hub/top/UiTop.h"
#include "services/analytics/Analytics.h"

namespace Quillo::Minigame::LobbyDecoration {
namespace {

std::string Upper(std::string s) {
    // toupper is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// Show and Refresh call this too, since either may run before the engine's own Start; the flag
// keeps listeners and toggles from being added twice.
void UiDecorBuild::Start() {
    if (started_) return;
    started_ = true;
    engine::Ref<UiDecorBuild> self = this;
    if (btnClose)
        btnClose->onClick.AddListener([self] {
            Pelican::SoundManager::PlayClick();
            if (!self) return;
            self->Show(false, false);
            if (self->chapterPreviewReward) self->chapterPreviewReward->Close();
        });
    for (size_t i = 0; i < arrItems.size(); ++i) {
        ItemDecorBuild* row = arrItems[i].get();
        if (!row) continue;
        row->Start();
        engine::Ref<ItemDecorBuild> rowRef = row;
        OnToggleBtnBuilds.push_back([rowRef](bool isOn) {
            if (rowRef) rowRef->ToggleBtnBuildInteractable(isOn);
        });
        row->OnPurchased = [self](int chapter, int object, int num) {
            if (self) self->OnRowPurchased(chapter, object, num);
        };
        row->OnClicked = [self] {
            if (self && self->chapterPreviewReward) self->chapterPreviewReward->Close();
        };
        row->OnNotEnoughStars = [self] {
            if (!self) return;
            // This screen is closed before the popup opens, so the two are not up together.
            self->Show(false, false);
            if (self->decorManager && self->decorManager->uiNotEnoughStars)
                self->decorManager->uiNotEnoughStars->Show(true, false);
        };
        // The row's position is fixed here; it comes back in the callbacks as the index into
        // arrItems and isDoneArr.
        int num = static_cast<int>(i);
        row->OnTickDone = [self, num] {
            if (self) self->OnRowTickDone(num);
        };
        row->numInArr = num;
    }
    if (btnPreviewReward)
        btnPreviewReward->onClick.AddListener([self] {
            if (self) self->OnClickBtnPreview();
        });
}

const D_ChapterInfo* UiDecorBuild::Current() const {
    ChapterController* chapter = decorManager ? decorManager->Chapter() : nullptr;
    return chapter ? chapter->DataChapter() : nullptr;
}

// Opening leaves the close button off. CheckFill turns it on again, reached through Refresh or
// through the tick animation after a purchase, so a caller that only shows the screen leaves it
// locked.
void UiDecorBuild::Show(bool isShown, bool isShowAni) {
    Start();
    UICanvas::Show(isShown, isShowAni);
    if (!isShown) return;
    ToggleBtnCloseInteractable(false);
    if (auto* tutorial = DecorTutorialManager::Instance()) tutorial->ToggleStep(2, true);
}

// Back follows the close button, so it cannot interrupt a purchase either.
bool UiDecorBuild::ClosesOnBack() const {
    return btnClose && btnClose->interactable();
}

void UiDecorBuild::ToggleBuilds(bool isOn) {
    for (auto& toggle : OnToggleBtnBuilds)
        if (toggle) toggle(isOn);
}

void UiDecorBuild::ToggleBtnCloseInteractable(bool isOn) {
    if (btnClose) btnClose->setInteractable(isOn);
}

void UiDecorBuild::ToggleTutHand(bool isOn) {
    if (decorTutHand) decorTutHand->SetActive(isOn);
}

// Object ids are taken to run from 0 to GetNumberOfObjects() - 1; an id without an info entry is
// not counted.
int UiDecorBuild::GetNumberOfUnlockedObjects() const {
    const D_ChapterInfo* data = Current();
    if (!data) return 0;
    int count = 0;
    for (int id = 0; id < data->GetNumberOfObjects(); ++id)
        if (data->FindInfo(id) && LobbyDecorDataManager::IsObjectUnlocked(data->chapterIndex, id)) ++count;
    return count;
}

// Loads the current group into the rows and resets isDoneArr to match. Rows without an object and
// rows already bought are both hidden and marked done, so a group that was partly bought earlier
// opens with its remaining rows closed up.
void UiDecorBuild::Refresh() {
    Start();
    const D_ChapterInfo* data = Current();
    if (txtTitle) txtTitle->setText(data ? Upper(data->chapterName) : "");
    CheckFill();
    std::vector<int> group =
        data ? DecorManager::GetObjectsToDisplay(data->chapterIndex, data->GetUnlockOrder())
             : std::vector<int>{};
    for (size_t i = 0; i < arrItems.size() && i < isDoneArr.size(); ++i) {
        ItemDecorBuild* row = arrItems[i].get();
        if (!row) continue;
        // Marking spare rows done lets CheckDoneNow finish a short group: with two objects the
        // array starts as false, false, true.
        if (i >= group.size()) {
            row->gameObject()->SetActive(false);
            isDoneArr[i] = true;
            continue;
        }
        int id = group[i];
        const InfoObject* info = data->FindInfo(id);
        if (!info) continue;
        if (LobbyDecorDataManager::IsObjectUnlocked(data->chapterIndex, id)) {
            row->gameObject()->SetActive(false);
            isDoneArr[i] = true;
            continue;
        }
        row->gameObject()->SetActive(true);
        row->ResetBtnItem();
        isDoneArr[i] = false;
        row->SetIndexes(data->chapterIndex, id);
        row->Display(info->iconObject, Upper(info->objectDescription), info->numberToUnlock);
    }
    // Must come after the loop, because the layout is worked out from isDoneArr.
    SetUpNoAnim();
}

// Moves the open rows into the top slots without gaps. Row 0 is never moved, as nothing can be
// above it.
void UiDecorBuild::PlaceRows(bool isAnim) {
    auto place = [&](size_t row, size_t slot) {
        if (row >= arrItems.size() || !arrItems[row]) return;
        engine::Transform* t = arrItems[row]->transform();
        engine::Vector3 target{pointMoveUp[slot].x, pointMoveUp[slot].y, 0};
        if (isAnim) {
            engine::Tweens::DOLocalMove(t, target, 0.5f);
        } else {
            t->setLocalPosition(target);
        }
    };
    // Rows may still sit in the slots of the previous group, so they go back to their own before
    // the gaps are closed.
    if (!isAnim) {
        place(1, 1);
        place(2, 2);
    }
    // With only row 0 done, row 1 takes slot 0 and row 2 slot 1; with only row 1 done, row 2 takes
    // slot 1; with both done, row 2 takes slot 0.
    if (isDoneArr[0] && isDoneArr[1]) {
        place(2, 0);
    } else if (isDoneArr[0] && !isDoneArr[1]) {
        place(1, 0);
        if (!isDoneArr[2]) place(2, 1);
    } else if (!isDoneArr[0] && isDoneArr[1]) {
        place(2, 1);
    }
}

void UiDecorBuild::SetUpNoAnim() {
    PlaceRows(false);
}

void UiDecorBuild::SetUpAnim() {
    CheckFill();
    PlaceRows(true);
}

// Besides drawing the progress, this ends the locked phase: it turns the buttons back on, or opens
// the gift when the chapter is complete. With 3 of 12 objects bought the text is "3/12" and the
// bar fills to 0.25.
void UiDecorBuild::CheckFill() {
    const D_ChapterInfo* data = Current();
    int total = data ? data->GetNumberOfObjects() : 0;
    int bought = GetNumberOfUnlockedObjects();
    if (txtProgress) txtProgress->setText(std::to_string(bought) + "/" + std::to_string(total));
    float ratio = total > 0 ? static_cast<float>(bought) / total : 0.0f;
    // Nothing bought, or no chapter data: there is no bar to animate, so the buttons are released
    // at once.
    if (ratio <= 0.0f) {
        if (imgProgressFill) imgProgressFill->setFillAmount(0.0f);
        ToggleBtnCloseInteractable(true);
        ToggleBuilds(true);
        return;
    }
    engine::Ref<UiDecorBuild> self = this;
    // Takes the counts by value, so the outcome matches the progress that was drawn even if the
    // store changes during the tween.
    auto done = [self, bought, total] {
        if (!self) return;
        if (bought < total) {
            self->ToggleBtnCloseInteractable(true);
        } else {
            self->Show(false, false);
            if (self->decorManager && self->decorManager->uiOpenChapterReward)
                self->decorManager->uiOpenChapterReward->OpenGift();
        }
        self->ToggleBuilds(true);
    };
    // Without a bar there is no tween to wait for; the follow-up still has to run or the buttons
    // would stay off.
    if (!imgProgressFill) {
        done();
        return;
    }
    engine::Tweens::DOFillAmount(imgProgressFill.get(), ratio, 0.5f)
        .SetEase(engine::Ease::Linear)
        .OnComplete(done);
}

void UiDecorBuild::OnClickBtnPreview() {
    DecorContext::Sound(Pelican::GameSound::Bubble_Pop);
    if (!chapterPreviewReward) return;
    if (chapterPreviewReward->IsOpen()) {
        chapterPreviewReward->Close();
    } else if (const D_ChapterInfo* data = Current()) {
        chapterPreviewReward->Open(data->arrRewards);
    }
}

// Checks and stores a purchase before any animation starts, so closing the game halfway through
// the stamps does not lose it. Returns false with nothing changed if the data is missing, the
// object is already owned or the stars fall short.
bool UiDecorBuild::StorePurchase(int chapterIndex, int objectIndex) {
    auto* store = Pelican::PlayerDataManager::Instance();
    const D_ChapterInfo* data = decorManager ? decorManager->ChapterData(chapterIndex) : nullptr;
    const InfoObject* info = data ? data->FindInfo(objectIndex) : nullptr;
    if (!store || !info) {
        engine::Log::Error("UiDecorBuild: object " + std::to_string(objectIndex) + " of chapter " +
                           std::to_string(chapterIndex) + " cannot be bought.");
        return false;
    }
    // Stops a repeated request from charging for the same object twice.
    if (LobbyDecorDataManager::IsObjectUnlocked(chapterIndex, objectIndex)) return false;
    int price = info->numberToUnlock;
    if (store->GetStar() < price) return false;
    // The stars, the object and a finished chapter's rewards are saved as one step.
    Pelican::SaveStep::Run("Decoration", [&] {
        store->AddStar(-price);
        store->SetTotalStampSpend(price);
        Analytics::LogEventSpendStamp(price, "unlock_item_chapter", store->GetTotalStampSpend());
        LobbyDecorDataManager::SetObjectUnlocked(chapterIndex, objectIndex);
        if (!DecorTutorialManager::IsDoneTutorial()) DecorTutorialManager::SetTutorialDone();
        // Has to follow SetObjectUnlocked, since the object just bought may be the one that
        // completes the chapter. decorManager cannot be null here: `data` was obtained through it.
        if (decorManager->IsAllObjectsUnlocked(chapterIndex)) {
            int next = chapterIndex + 1;
            // The last chapter has no successor: with 4 chapters, finishing index 3 gives next = 4
            // and unlocks nothing. The rewards are granted all the same.
            if (next < decorManager->ChapterCount() && !LobbyDecorDataManager::IsChapterUnlocked(next)) {
                LobbyDecorDataManager::SetChapterUnlocked(next);
                LobbyDecorDataManager::SetCurrentChapter(next);
            }
            UiOpenChapterReward::GrantRewards(data->arrRewards);
        }
    });
    if (auto* ui = DecorContext::Ui(); ui && ui->NavigationBar) ui->NavigationBar->CheckNotiBlindBag();
    return true;
}

// The price is passed on to the stamp animation. It falls back to 0 without data, but
// StorePurchase then fails and nothing is played.
void UiDecorBuild::OnRowPurchased(int chapterIndex, int objectIndex, int numInArr) {
    const D_ChapterInfo* data = decorManager ? decorManager->ChapterData(chapterIndex) : nullptr;
    const InfoObject* info = data ? data->FindInfo(objectIndex) : nullptr;
    int price = info ? info->numberToUnlock : 0;
    if (!StorePurchase(chapterIndex, objectIndex)) return;
    // Locked only after a successful purchase; a failed one leaves the screen usable, with no
    // animation to unlock it later.
    ToggleBuilds(false);
    ToggleBtnCloseInteractable(false);
    StartCoroutine(StampRoutine(chapterIndex, objectIndex, numInArr, price));
}

engine::Routine UiDecorBuild::StampRoutine(int chapterIndex, int objectIndex, int numInArr, int price) {
    DecorContext::Sound(Pelican::GameSound::Stamp_Flying);
    ItemDecorBuild* row = numInArr >= 0 && static_cast<size_t>(numInArr) < arrItems.size()
                              ? arrItems[static_cast<size_t>(numInArr)].get()
                              : nullptr;
    engine::Ref<ItemDecorBuild> rowRef = row;
    for (int i = 0; i < price; ++i) {
        // The purchase is stored already; the counter takes the stars one by one as the stamps fly.
        ShowTopStars(price - i - 1);
        if (rowRef && rowRef->btnBuild)
            SpawnStampAnim(rowRef->btnBuild->transform(), [rowRef] {
                if (rowRef) rowRef->ScaleBtn();
            });
        co_await Pelican::Yielders::Get(0.15f);
    }
    // A stamp flies for 0.5 s, so the last one has landed and counted the price down before the
    // screen hides.
    co_await Pelican::Yielders::Get(1.0f);
    OnObjectPurchased(chapterIndex, objectIndex, numInArr);
}

void UiDecorBuild::ShowTopStars(int stillToTake) {
    auto* ui = DecorContext::Ui();
    if (ui && ui->UiTop) ui->UiTop->OnChangeStar(DecorContext::Stars() + stillToTake);
}

// Throws a temporary stamp image onto the target; on landing it plays the sound, runs the callback
// and destroys the image.
void UiDecorBuild::SpawnStampAnim(engine::Transform* pointMove, std::function<void()> actRotate) {
    if (!pointMove) return;
    engine::Image* stamp = engine::UiFactory::AddImage(gameObject(), "StampMoveDown",
                                                       engine::UiPlacement::Center(pointSpawnStamp, {90, 90}),
                                                       stampSprite, engine::Color(1.0f, 0.8f, 0.2f, 1.0f));
    // Keeps the flying stamp from catching taps meant for the widgets under it.
    stamp->raycastTarget = false;
    engine::Ref<engine::SceneObject> copy = stamp->gameObject();
    engine::Tweens::DOJump(stamp->transform(), pointMove->position(), 100.0f, 1, 0.5f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([copy, actRotate] {
            if (auto* sound = Pelican::SoundManager::Instance()) sound->PlaySoundStampIn();
            if (actRotate) actRotate();
            if (copy) copy->engine().Destroy(copy.get());
        });
}

// Second half of a purchase, after the stamps: hides the screen so the room is visible, unlocks
// the object there and later brings the screen back. The store was updated earlier, so only events
// and visuals are left.
void UiDecorBuild::OnObjectPurchased(int chapterIndex, int objectIndex, int numInArr) {
    Analytics::LogEventByName("OBJECT_" + std::to_string(objectIndex) + "_CHAPTER_" +
                              std::to_string(chapterIndex) + "_UNLOCKED_AT_DAY_" +
                              Pelican::Utilities::Helper::GetStoryDayToFireEvent());
    const D_ChapterInfo* data = Current();
    if (const InfoObject* info = data ? data->FindInfo(objectIndex) : nullptr)
        Analytics::LogEventUnlockItem(chapterIndex, info->name);
    ToggleTutHand(false);
    Show(false, false);
    if (!decorManager) return;
    bool isLastChapter = chapterIndex + 1 >= decorManager->ChapterCount();
    // True already for the object that completes the chapter, because StorePurchase has saved it.
    bool isChapterDone = decorManager->IsAllObjectsUnlocked(chapterIndex);
    // Room controls stay off until the inner delayed call turns them on again, 2.25 s later in
    // total.
    decorManager->ToggleInteractableUi(false);
    engine::Ref<UiDecorBuild> self = this;
    engine::Ref<DecorManager> manager = decorManager;
    decorManager->CoroutineDelayedCall(
        0.25f, [self, manager, chapterIndex, objectIndex, numInArr, isLastChapter, isChapterDone] {
            if (!manager) return;
            if (ChapterController* chapter = manager->Chapter())
                if (ChapterObject* object = chapter->GetObject(objectIndex)) object->Unlock();
            // The gift and new-chapter screens are only prepared here. CheckFill opens the gift
            // once this screen is back and its bar is full.
            if (isChapterDone) {
                if (!isLastChapter && manager->uiUnlockNewChapter)
                    manager->uiUnlockNewChapter->SetChapterIndex(chapterIndex + 1);
                if (manager->uiOpenChapterReward) {
                    const D_ChapterInfo* done = manager->ChapterData(chapterIndex);
                    manager->uiOpenChapterReward->Setup(
                        done ? done->arrRewards : std::vector<InfoChapterReward>{}, isLastChapter);
                }
            }
            manager->CoroutineDelayedCall(2.0f, [self, manager, numInArr] {
                if (!manager || !self) return;
                manager->ToggleInteractableUi(true);
                // The screen must be shown again before the tick plays; the tick's end leads to
                // CheckFill, which releases the buttons this call leaves locked.
                self->Show(true, true);
                self->PlayAnimDone(numInArr);
            });
        });
}

void UiDecorBuild::PlayAnimDone(int numInArr) {
    if (numInArr < 0 || static_cast<size_t>(numInArr) >= arrItems.size()) return;
    if (auto* row = arrItems[static_cast<size_t>(numInArr)].get()) row->SetOffSelf();
}

// Marks the row done before the check, so that the layout or the refresh takes it into account.
void UiDecorBuild::OnRowTickDone(int numInArr) {
    if (numInArr >= 0 && static_cast<size_t>(numInArr) < isDoneArr.size())
        isDoneArr[static_cast<size_t>(numInArr)] = true;
    CheckDoneNow();
}

// While a row is still open the others slide up; after the third one Refresh loads the next group.
// Both ways run CheckFill, so the buttons are released either way.
void UiDecorBuild::CheckDoneNow() {
    if (isDoneArr[0] && isDoneArr[1] && isDoneArr[2])
        Refresh();
    else
        SetUpAnim();
}

}  // namespace Quillo::Minigame::LobbyDecoration
