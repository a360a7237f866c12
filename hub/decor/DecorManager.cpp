/*
 * Decides which decoration chapter is on show and answers the purchase questions the screens ask.
 * Toggle(true) runs Initialize, which picks a chapter from the unlock records of
 * LobbyDecorDataManager; ShowOnly then hides the other chapters and starts the music. The queries
 * read those records on each call and cache nothing, so a purchase counts at once. Chapter indexes
 * are positions in arrChapters, which must be filled before the room is first opened.
 */
#include "hub/decor/DecorManager.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/game/Yielders.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "hub/decor/ChapterController.h"
#include "hub/decor/ChapterObject.h"
#include "hub/decor/D_ChapterInfo.h"
#include "hub/decor/InteractManager.h"
#include "hub/decor/LobbyDecorDataManager.h"
#include "hub/decor/UiDecorBuild.h"
#include "hub/decor/UiDecorStory.h"
#include "hub/decor/UiLobbyDecoration.h"
#include "hub/decor/UiNotEnoughStars.h"
#include "hub/decor/UiOpenChapterReward.h"
#include "hub/decor/UiPopupChapterReward.h"
#include "hub/decor/UiUnlockNewChapter.h"

namespace Quillo::Minigame::LobbyDecoration {
namespace {
engine::Ref<DecorManager> g_decorManager;

template <typename T>
void HideNow(const engine::Ref<T>& screen) {
    if (screen && screen->gameObject()->activeSelf()) screen->Show(false, false);
}

}  // namespace

DecorManager* DecorManager::Instance() {
    return g_decorManager.get();
}

void DecorManager::Awake() {
    g_decorManager = this;
    // The first chapter has no earlier one whose completion could open it, so it is opened here.
    if (!LobbyDecorDataManager::IsChapterUnlocked(0)) LobbyDecorDataManager::SetChapterUnlocked(0);
}

void DecorManager::OnDestroy() {
    // If another manager has woken since, the pointer is already its own and must survive this
    // one's destruction.
    if (g_decorManager.get() == this) g_decorManager = nullptr;
}

const D_ChapterInfo* DecorManager::ChapterData(int index) const {
    if (index < 0 || index >= ChapterCount()) return nullptr;
    const auto& chapter = arrChapters[static_cast<size_t>(index)];
    return chapter ? chapter->DataChapter() : nullptr;
}

void DecorManager::Toggle(bool isOn) {
    isOpen_ = isOn;
    if (roomView) roomView->SetActive(isOn);
    if (interactManager) interactManager->gameObject()->SetActive(isOn);
    if (isOn) {
        Initialize();
        if (uiLobbyDecoration) uiLobbyDecoration->Show(true, true);
    } else {
        DisableUi();
    }
}

void DecorManager::DisableUi() {
    HideNow(uiLobbyDecoration);
    HideNow(uiDecorBuild);
    HideNow(uiDecorStory);
    HideNow(uiUnlockNewChapter);
    HideNow(uiNotEnoughStars);
    HideNow(uiPopupChapterReward);
    HideNow(uiOpenChapterReward);
}

// There are three cases. With every chapter unlocked and the last one complete, the player's
// choice is shown; with the last one incomplete, that one is shown. Otherwise it is the latest
// unlocked chapter, or the one after if that is complete. Of three chapters with 0 and 1 unlocked,
// 1 is shown while it has objects left, and then 2 is unlocked and shown.
void DecorManager::Initialize() {
    int count = ChapterCount();
    if (count == 0) {
        engine::Log::Warning("DecorManager: the room has no chapters.");
        currentChapter = nullptr;
        return;
    }
    int last = count - 1;
    if (IsAllChapterUnlocked()) {
        if (IsAllObjectsUnlocked(last)) {
            // The room is complete: the chapter last chosen on the story screen stays on show.
            int chosen = LobbyDecorDataManager::GetCurrentChapter();
            if (chosen >= 0 && chosen < count) {
                currentChapter = arrChapters[static_cast<size_t>(chosen)];
            } else if (!currentChapter) {
                engine::Log::Warning("DecorManager: the chosen chapter " + std::to_string(chosen) +
                                     " is not in the room; showing the last one.");
                currentChapter = arrChapters[static_cast<size_t>(last)];
            }
        } else {
            currentChapter = arrChapters[static_cast<size_t>(last)];
        }
    } else {
        int latest = GetLatestUnlockedChapter();
        // A room with one locked chapter gives latest 0 and last 0, so the first test keeps latest
        // + 1 inside arrChapters.
        if (latest != last && IsAllObjectsUnlocked(latest)) {
            // A finished chapter whose successor was never unlocked (an interrupted purchase).
            latest += 1;
            LobbyDecorDataManager::SetChapterUnlocked(latest);
            LobbyDecorDataManager::SetCurrentChapter(latest);
        }
        currentChapter = arrChapters[static_cast<size_t>(latest)];
    }
    ShowOnly(currentChapter.get());
}

void DecorManager::ShowOnly(ChapterController* chapter) {
    for (auto& c : arrChapters)
        if (c && c.get() != chapter) c->Toggle(false);
    if (!chapter) return;
    chapter->Toggle(true);
    const D_ChapterInfo* data = chapter->DataChapter();
    if (auto* sound = Pelican::SoundManager::Instance(); sound && data && !data->audioBgm.empty())
        sound->PlayBGMDecor(engine::AudioClipLibrary::Of(engine()).Get(data->audioBgm));
}

// The move isn't recorded with SetCurrentChapter, so a caller that wants the choice kept must do
// that itself. A bad index is logged and leaves the present chapter and music as they are.
void DecorManager::ChangeChapter(int index) {
    if (index < 0 || index >= ChapterCount()) {
        engine::Log::Error("DecorManager: there is no chapter " + std::to_string(index) + ".");
        return;
    }
    if (currentChapter) currentChapter->Toggle(false);
    // Must come before ShowOnly, which starts the new chapter's track; stopping afterwards could
    // silence it.
    if (auto* sound = Pelican::SoundManager::Instance()) sound->StopSound(Pelican::GameSound::BGM);
    currentChapter = arrChapters[static_cast<size_t>(index)];
    ShowOnly(currentChapter.get());
}

bool DecorManager::IsAllChapterUnlocked() const {
    for (int i = 0; i < ChapterCount(); ++i)
        if (!LobbyDecorDataManager::IsChapterUnlocked(i)) return false;
    return true;
}

bool DecorManager::IsAllObjectsUnlocked(int index) const {
    if (index < 0 || index >= ChapterCount() || !arrChapters[static_cast<size_t>(index)]) return true;
    for (const auto& object : arrChapters[static_cast<size_t>(index)]->ArrObjects())
        if (object && !LobbyDecorDataManager::IsObjectUnlocked(index, object->Id())) return false;
    return true;
}

// Looks for the first locked chapter and gives the one before it: with 0 and 1 unlocked and 2
// locked the result is 1, whatever the state of 3. Initialize calls it only when some chapter is
// locked.
int DecorManager::GetLatestUnlockedChapter() const {
    for (int i = 0; i < ChapterCount(); ++i)
        if (!LobbyDecorDataManager::IsChapterUnlocked(i)) return i > 0 ? i - 1 : 0;
    return 0;
}

int DecorManager::GetNextChapter() const {
    for (int i = 0; i < ChapterCount(); ++i)
        if (arrChapters[static_cast<size_t>(i)] == currentChapter) return i + 1 < ChapterCount() ? i + 1 : -1;
    return -1;
}

// Only the current purchase group counts, so a cheap object in a later group gives false. A price
// equal to the balance is enough: 3 stars buy an object priced 3. The unlocked test is needed
// because a finished chapter still returns group 0.
bool DecorManager::IsAbleToUnlockAtLeastOneObject(int chapterIndex) const {
    const D_ChapterInfo* data = ChapterData(chapterIndex);
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!data || !store) return false;
    for (int id : GetObjectsToDisplay(chapterIndex, data->GetUnlockOrder())) {
        const InfoObject* info = data->FindInfo(id);
        if (info && !LobbyDecorDataManager::IsObjectUnlocked(chapterIndex, id) &&
            info->numberToUnlock <= store->GetStar())
            return true;
    }
    return false;
}

std::vector<int> DecorManager::GetObjectsToDisplay(int chapterIndex,
                                                   const std::vector<std::vector<int>>& unlockOrder) {
    // With groups {0, 1, 2} and {3, 4}, the first is returned whole, bought objects included,
    // until all three are bought; then the second.
    for (const auto& group : unlockOrder)
        for (int id : group)
            if (!LobbyDecorDataManager::IsObjectUnlocked(chapterIndex, id)) return group;
    return unlockOrder.empty() ? std::vector<int>{} : unlockOrder.front();
}

void DecorManager::CoroutineDelayedCall(float delayTime, std::function<void()> callback) {
    StartCoroutine(DelayedCall(delayTime, std::move(callback)));
}

// The callback is taken by value so that it lives in the routine while it waits; a reference would
// dangle once CoroutineDelayedCall returned.
engine::Routine DecorManager::DelayedCall(float delayTime, std::function<void()> callback) {
    co_await Pelican::Yielders::Get(delayTime);
    if (callback) callback();
}

void DecorManager::ToggleInteractableUi(bool isOn) {
    if (uiLobbyDecoration) uiLobbyDecoration->ToggleInteractable(isOn);
}

void DecorManager::EnableFireworks() {
    if (fxFireworks) fxFireworks->Play();
}

void DecorManager::DisableFireworks() {
    if (fxFireworks) fxFireworks->Stop();
}

// Call this once the screen fields are filled: an empty field is skipped, yet isInitUi_ is set all
// the same.
void DecorManager::InitializeUi() {
    engine::Ref<DecorManager> self = this;
    if (uiLobbyDecoration) uiLobbyDecoration->Init(this);
    if (uiDecorBuild) uiDecorBuild->decorManager = self;
    if (uiDecorStory) uiDecorStory->decorManager = self;
    if (uiUnlockNewChapter) uiUnlockNewChapter->decorManager = self;
    if (uiOpenChapterReward) uiOpenChapterReward->decorManager = self;
    isInitUi_ = true;
}

bool DecorManager::IsNewVersion(int version) {
    return engine::Engine::Current()->prefs().GetInt("DECOR_NEW_VERSION" + std::to_string(version), 0) != 0;
}

void DecorManager::SetNewVersion(int version) {
    engine::Engine::Current()->prefs().SetInt("DECOR_NEW_VERSION" + std::to_string(version), 1);
}

}  // namespace Quillo::Minigame::LobbyDecoration
